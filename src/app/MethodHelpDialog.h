#pragma once
// TForm138

#include <QDialog>

class QTableWidget;

namespace tvx::app {

/// "Pomoc do metod badawczych.": lists the PDF files of the POMOC folder and
/// opens the chosen one with the desktop's viewer.
class MethodHelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit MethodHelpDialog(const QString& folder, QWidget* parent = nullptr);
    QStringList fileNames() const;
    /// Opens the selected file (the "Otwórz plik pomocy" button and a double click).
    void openSelected();
    QTableWidget* grid() const { return grid_; }

private:
    QString folder_;
    QTableWidget* grid_;
};

} // namespace tvx::app
