#pragma once
// TForm140

#include <QDialog>

class QCheckBox;

namespace tvx::app {

/// "Ustawienia zaawansowane.": whether the database is reached through the
/// alias QuTervenix. Closing it by any means stores the choice in memory; the
/// options dialog writes it to Tervenix.INI when it is closed with "Zamknij".
class AdvancedSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit AdvancedSettingsDialog(QWidget* parent = nullptr);
    QCheckBox* aliasBox() const { return alias_; }

    void done(int result) override;

private:
    QCheckBox* alias_;
};

} // namespace tvx::app
