#pragma once
// TForm116

#include "platform/widgets/RecordDialog.h"

#include <memory>

class QToolButton;

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data
namespace tvx::widgets {
class DbCheckBox;
}

namespace tvx::measure {

/// "Ustawienia - Karta wyników badań i pomiarów": six check boxes choosing
/// which description sections the measurement cards print, bound to the
/// settings record (opened with the form on its first record, closed with
/// it). "Zastosuj" posts; closing with unsaved changes asks the settings
/// question ("Tak" posts, "Nie" drops them, "Anuluj" stays).
class CardSettingsForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    explicit CardSettingsForm(data::Connection& connection, QWidget* parent = nullptr);
    ~CardSettingsForm() override;

    data::Table& settings() { return *settings_; }
    /// The check box of settings field `field` ("KartaProcesy" ...).
    widgets::DbCheckBox* checkBox(const QString& field) const;

    /// "Zastosuj".
    void apply();

private:
    std::unique_ptr<data::Table> settings_;
    QList<widgets::DbCheckBox*> boxes_;
};

} // namespace tvx::measure
