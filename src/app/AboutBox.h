#pragma once

#include <QDialog>

namespace tvx::app {

/// "O programie": the program's name and version, its licence, and the
/// versions of Qt and SQLite in use (support asks for them first).
class AboutBox : public QDialog {
    Q_OBJECT
public:
    /// `sqliteVersion` as the open database reports it.
    AboutBox(const QString& sqliteVersion, QWidget* parent = nullptr);
    QString text() const;

private:
    QString text_;
};

} // namespace tvx::app
