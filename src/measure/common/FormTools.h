#pragma once

#include <QString>

#include <functional>

class QHBoxLayout;
class QToolButton;
class QWidget;

/// Small helpers the measurement forms share.
namespace tvx::measure {

/// A text button with its hint (tooltip and status tip), named `objectName`
/// for tests.
QToolButton* toolButton(const QString& caption, const QString& hint, const QString& objectName,
                        QWidget* parent = nullptr);

/// The tool bar of a copy form: "Wklej" with `pasteHint` at the left,
/// calling `paste`, and "Zamknij" with `closeHint` at the right, closing `form`.
struct CopyFormTools {
    QHBoxLayout* bar = nullptr;
    QToolButton* paste = nullptr;
};
CopyFormTools copyFormTools(QWidget* form, const QString& pasteHint, const std::function<void()>& paste,
                            const QString& closeHint = QStringLiteral("Zamknij formularz."));

/// Opens the help document `fileName` of the program's Help folder with the
/// desktop's viewer; a missing document is named to the user.
void openHelpDocument(const QString& fileName);

/// Tells the user, with the single button "O.K.", that a record must be posted first.
void showBusyMessage(const QString& text);

} // namespace tvx::measure
