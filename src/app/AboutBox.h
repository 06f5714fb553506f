#pragma once

#include <QDialog>

namespace tvx::app {

/// "O programie": the program's name and version, its licence, and the
/// versions of Qt and SQLite in use (support asks for them first).
class AboutBox : public QDialog {
    Q_OBJECT
public:
    /// `databaseEngine`: the open database's engine and version ("SQLite 3.40.1").
    AboutBox(const QString& databaseEngine, QWidget* parent = nullptr);
    QString text() const;

private:
    QString text_;
};

} // namespace tvx::app
