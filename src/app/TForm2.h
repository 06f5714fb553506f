#pragma once

#include <QDialog>

namespace tvx::app {

/// "Zakończ pracę z programem": asks before the program ends.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

} // namespace tvx::app
