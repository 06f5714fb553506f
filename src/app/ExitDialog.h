#pragma once
// TForm2

#include <QDialog>

namespace tvx::app {

/// "Zakończ pracę z programem": asks before the program ends.
class ExitDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExitDialog(QWidget* parent = nullptr);
};

} // namespace tvx::app
