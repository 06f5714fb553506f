#include "ScreenFit.h"

#include <QScrollArea>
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

} // namespace tvx::widgets
