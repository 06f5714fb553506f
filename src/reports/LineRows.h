#pragma once

#include "platform/data/Query.h"

#include <QHash>
#include <QList>
#include <QVector>

namespace tvx::reports {

/// The rows of a detail table for every position of a scope line, read by
/// one query whenever its master (the scope line) moves; each position of
/// the line then shows its own rows from memory as it becomes current,
/// instead of a query per position. A row belongs to the position whose
/// `positionField` equals its own `field`.
///
/// Read-only and moved by its masters only: refresh() is not for it.
class LineRows : public data::Query {
public:
    LineRows(data::Connection& connection, const QString& sql, data::DataSet& positions, QString field,
             QString positionField = QStringLiteral("NumerRec"));
    ~LineRows() override;
    LineRows(const LineRows&) = delete;
    LineRows& operator=(const LineRows&) = delete;

private:
    /// The line's rows were read again: remembers them, shows the position's.
    void keepFetched();
    /// Shows the rows of the current position only, the first one current.
    void showPosition();

    struct Row {
        QVector<QVariant> values;
        QVariant id;
    };
    data::DataSet& positions_;
    QString field_;
    QString positionField_;
    data::HookId hook_{};
    QList<Row> fetched_;
    QHash<QString, QList<int>> byPosition_;
    bool narrowing_ = false;
};

} // namespace tvx::reports
