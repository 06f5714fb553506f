#pragma once

#include "platform/data/Table.h"

#include <QHash>

namespace tvx::measure {

/// A table whose fields can be given display formats at run time, as the
/// positions list does from the method's decimal places: every grid, edit and
/// printout showing the field then rounds for display only, while the stored
/// values keep full precision.
class FormattedTable : public data::Table {
public:
    using data::Table::Table;

    /// Shows `field` with `pattern` ("0.0", see tvx::formats::number) from now
    /// on, also after the table is closed and reopened. An unknown field is ignored.
    void setDisplayFormat(const QString& field, const QString& pattern);
    /// The same pattern for several fields.
    void setDisplayFormat(const QStringList& fields, const QString& pattern);

protected:
    void prepareFields() override;

private:
    void applyFormats();

    QHash<QString, QString> formats_;
};

} // namespace tvx::measure
