#include "ScreenFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace tvx::widgets {

void resizeWithinScreen(QWidget* window, const QSize& wanted)
{
    window->resize(wanted.boundedTo(kSmallScreen));
}

namespace {

/// A scroll area that scrolls up and down only: it asks its window for the
/// content's least width, so the window widens (within the screen) rather
/// than hiding part of every line behind a sideways scroll.
class VerticalScrollArea : public QScrollArea {
public:
    QSize minimumSizeHint() const override
    {
        const QSize least = QScrollArea::minimumSizeHint();
        if (!widget())
            return least;
        const int width =
            widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
        return QSize(std::max(least.width(), width), least.height());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's layout keeps the least width it asked for until told
        // that the content (filled in after the area was made) has changed.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

QWidget* scrollingContent(QWidget* content)
{
    auto* area = new VerticalScrollArea;
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

void keepRowsVisible(QTableView* view, int rows)
{
    const int header =
        view->horizontalHeader()->isHidden() ? 0 : view->horizontalHeader()->sizeHint().height();
    view->setMinimumHeight(header + rows * view->verticalHeader()->defaultSectionSize() +
                           view->horizontalScrollBar()->sizeHint().height() + 2 * view->frameWidth());
}

} // namespace tvx::widgets
