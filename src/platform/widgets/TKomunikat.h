#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tvx::widgets {

/// The three-button message dialog "Komunikat": an icon, a centred text and
/// up to three buttons in a row. Mode 0 shows the first button, "Nie" and
/// "Anuluj"; mode 1 the first only; mode 2 the first and "Nie". The result
/// is 1, 2 or 3 for the button pressed and 4 when the dialog was closed with
/// its close box (or Escape), which is also the value it starts with.
/// Line breaks in the text are written "\r", as the program's messages have them.
class TKomunikat : public QDialog {
    Q_OBJECT
public:
    enum Result { FirstPressed = 1, NoPressed = 2, CancelPressed = 3, ClosedByBox = 4 };

    TKomunikat(const QString& text, int mode, const QString& firstCaption, QWidget* parent = nullptr);

    /// The result code so far; 4 until a button is pressed.
    int answer() const { return answer_; }

    /// Creates the dialog, shows it modally, destroys it and returns its result.
    static int ask(QWidget* parent, const QString& text, int mode, const QString& firstCaption);

    /// The text as a label shows it: "\r\n" and "\r" become line breaks.
    static QString displayedText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addButton(const QString& caption, const char* objectName, int result);

    int answer_ = ClosedByBox;
    QWidget* buttonRow_ = nullptr;
};

} // namespace tvx::widgets
