#include "ScreenFit.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>

namespace tvx::widgets {

void resizeWithinScreen(QWidget* window, const QSize& wanted)
{
    window->resize(wanted.boundedTo(kSmallScreen));
}

QWidget* scrollingContent(QWidget* content)
{
    auto* area = new QScrollArea;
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
