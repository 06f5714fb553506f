#pragma once

#include <QColor>
#include <QString>

/// The program's look as one application style sheet: a navy main window,
/// navigation column and top bar; white navigation text, yellow for the
/// program's name and for the highlighted section or item; white caption
/// strips and grids with yellow column titles in navy letters. Nothing is
/// painted by hand: widgets take part through their object names and a few
/// boolean properties, listed in applicationStyleSheet().
namespace tvx::widgets {

/// The colour of shaded grid rows: RGB(208, 211, 238).
QColor alternateRowColor();
/// The navy of the main window and its navigation.
QColor navyColor();

/// The style sheet the application installs with QApplication::setStyleSheet.
/// It styles these object names:
///  - "TForm1", "mainBackground", "topBar": navy background;
///  - "navigationScroll" (its viewport too): navy background, no frame;
///  - "programName": large bold yellow; "exitText": white, yellow while its
///    property "hot" is true;
///  - "navHeader", "navItem": navy with white text; yellow while
///    "highlighted" is true, bold while "hovered" is true;
///  - "captionStrip": white; "captionTitle", "captionCurrent": bold navy text;
/// and every QTableView: white, with yellow header sections in navy letters.
/// A widget whose property changes must be repolished to show it. A QWidget
/// subclass paints a sheet background only with Qt::WA_StyledBackground.
/// Grids shade odd record numbers (rows 0, 2, 4 ...) themselves with
/// alternateRowColor(); QTableView's alternatingRowColors shades the other
/// rows, so the sheet's alternate colour is only for views that want that.
QString applicationStyleSheet();

} // namespace tvx::widgets
