#pragma once

#include "ExposureSources.h"

#include <QDialog>
#include <QList>

class QTableWidget;

namespace tvx::compliance {

/// Lists the exposure indices of the client's positions that a group may
/// take (those already in it left out), each with a check box; the ones of
/// the group's agent and limit come checked. "Dodaj zaznaczone" closes it
/// with the checked ones.
class SourcePickerDialog : public QDialog {
    Q_OBJECT
public:
    SourcePickerDialog(QList<SourceResult> offered, const QString& agent, double limit,
                       QWidget* parent = nullptr);
    QList<SourceResult> chosen() const;
    QTableWidget* table() const { return table_; }

private:
    QList<SourceResult> offered_;
    QTableWidget* table_ = nullptr;
};

} // namespace tvx::compliance
