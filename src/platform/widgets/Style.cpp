#include "Style.h"

namespace tvx::widgets {

QColor alternateRowColor()
{
    return QColor(208, 211, 238);
}

QColor navyColor()
{
    return QColor(0, 0, 128);
}

QString applicationStyleSheet()
{
    return QStringLiteral(R"(
QMainWindow#TForm1, QWidget#mainBackground, QWidget#topBar { background-color: #000080; }
QScrollArea#navigationScroll { background-color: #000080; border: none; }
QScrollArea#navigationScroll > QWidget#qt_scrollarea_viewport { background-color: #000080; }
QWidget#navigationColumn { background-color: #000080; }
QLabel#programName { color: #ffff00; font-size: 20pt; font-weight: bold; }
QLabel#exitText { color: #ffffff; font-weight: bold; }
QMainWindow#TForm1 QStatusBar, QMainWindow#TForm1 QStatusBar QLabel { color: #ffffff; }
QLabel#exitText[hot="true"] { color: #ffff00; }
QLabel#navHeader, QLabel#navItem { background-color: #000080; color: #ffffff; }
QLabel#navHeader { border-top: 1px solid #4040a0; border-bottom: 1px solid #000040; }
QLabel#navHeader[highlighted="true"], QLabel#navItem[highlighted="true"] { color: #ffff00; }
QLabel#navHeader[hovered="true"], QLabel#navItem[hovered="true"] { font-weight: bold; }
QLabel#navItem:disabled { color: #6c6cb0; }
QFrame#captionStrip { background-color: #ffffff; }
QLabel#captionTitle, QLabel#captionCurrent { color: #000080; font-weight: bold; }
QFrame#captionStrip QToolButton:disabled { background-color: transparent; }
QTableView { background-color: #ffffff; alternate-background-color: rgb(208, 211, 238); }
QTableView QHeaderView::section {
    background-color: #ffff00; color: #000080; border: 1px solid #a0a0a0; padding: 2px 4px;
}
QTableView QTableCornerButton::section { background-color: #ffff00; border: 1px solid #a0a0a0; }
)");
}

} // namespace tvx::widgets
