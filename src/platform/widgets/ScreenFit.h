#pragma once

#include <QSize>

class QTableView;
class QWidget;

namespace tvx::widgets {

/// The room a window has on the smallest screen the program serves, a
/// 1366 × 768 laptop: the whole width, and the height less a task bar and
/// the window's title bar.
inline constexpr QSize kSmallScreen{1366, 720};

/// Sizes a window to `wanted`, but never beyond the smallest screen; a
/// window whose content needs more room shows it in a scroll area
/// (scrollingContent) rather than growing past the screen's edge.
void resizeWithinScreen(QWidget* window, const QSize& wanted);

/// `content` in a frameless scroll area that scrolls it up and down when the
/// window showing it is lower than the content's natural height; the window
/// is kept as wide as the content needs.
QWidget* scrollingContent(QWidget* content);

/// Keeps `view` tall enough for `rows` rows under its header, with room for
/// a horizontal scroll bar: a window too small for its lists then scrolls
/// (scrollingContent) instead of squeezing them unreadable.
void keepRowsVisible(QTableView* view, int rows);

} // namespace tvx::widgets
