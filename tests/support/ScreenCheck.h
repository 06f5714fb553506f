#pragma once

#include "platform/data/DataSet.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/ScreenFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScrollArea>
#include <QStringList>
#include <QTableView>
#include <QWidget>

namespace tvx::test {

/// What keeps a window from being used on the smallest screen the program
/// serves (1366 × 768 less a task bar and title bar, widgets::kSmallScreen):
/// a window or its least size larger than that room, a button outside the
/// window or cut by the panel holding it (a button inside a scroll area is
/// reached by scrolling and counts as inside), a value cut by its edit (a
/// number, a date, or a short read-only text). Empty when it fits. The
/// window is shown first, so its layout has placed everything.
inline QStringList screenFitProblems(QWidget* window)
{
    QStringList problems;
    if (!window->isVisible())
        window->show();
    QApplication::processEvents();
    const QSize room = widgets::kSmallScreen;
    const QString name =
        window->objectName() + QStringLiteral(" \"") + window->windowTitle() + QLatin1Char('"');
    if (window->width() > room.width() || window->height() > room.height())
        problems << QStringLiteral("%1 is %2 × %3").arg(name).arg(window->width()).arg(window->height());
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    if (least.width() > room.width() || least.height() > room.height())
        problems << QStringLiteral("%1 cannot be made smaller than %2 × %3")
                        .arg(name)
                        .arg(least.width())
                        .arg(least.height());

    const auto scrolled = [window](QWidget* w) {
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QScrollArea*>(p) && !qobject_cast<QAbstractItemView*>(p))
                return true;
        return false;
    };
    const auto cutBy = [window](QWidget* w) -> QWidget* {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            const QRect inside(w->mapTo(p, QPoint(0, 0)), w->size());
            if (!p->rect().contains(inside))
                return p;
            if (p == window)
                break;
        }
        return nullptr;
    };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || b->width() == 0 || scrolled(b))
            continue;
        // The buttons of item views (a table's corner) belong to the view.
        if (b->parentWidget() && qobject_cast<QAbstractItemView*>(b->parentWidget()))
            continue;
        if (QWidget* p = cutBy(b))
            problems << QStringLiteral("%1: button \"%2\" (%3) is cut by %4")
                            .arg(name, b->text().isEmpty() ? b->toolTip() : b->text(), b->objectName(),
                                 p == window ? QStringLiteral("the window") : p->metaObject()->className());
    }
    // A field beyond the right edge of what holds it cannot be reached: the
    // program's scroll areas scroll up and down only.
    const auto cutSideways = [window](QWidget* w) -> QWidget* {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            const int left = w->mapTo(p, QPoint(0, 0)).x();
            if (left < 0 || left + w->width() > p->width())
                return p;
            if (p == window)
                break;
        }
        return nullptr;
    };
    for (widgets::DbEdit* e : window->findChildren<widgets::DbEdit*>()) {
        if (!e->isVisibleTo(window) || e->width() == 0)
            continue;
        if (QWidget* p = cutSideways(e))
            problems << QStringLiteral("%1: %2 is cut at the side by %3")
                            .arg(name, e->fieldName(),
                                 p == window ? QStringLiteral("the window") : p->metaObject()->className());
    }
    // A list squeezed below three rows cannot be read or chosen from (in a
    // scroll area too: scrolling the window does not make it taller).
    for (QTableView* v : window->findChildren<QTableView*>()) {
        if (!v->isVisibleTo(window))
            continue;
        const int rowHeight = v->verticalHeader()->defaultSectionSize();
        if (v->viewport()->height() < 3 * rowHeight)
            problems << QStringLiteral("%1: the list %2 shows fewer than three rows (%3 px)")
                            .arg(name, v->objectName())
                            .arg(v->viewport()->height());
    }
    for (widgets::DbEdit* e : window->findChildren<widgets::DbEdit*>()) {
        if (!e->isVisibleTo(window) || !e->dataSet() || scrolled(e) || e->text().isEmpty())
            continue;
        const int at = e->dataSet()->fieldIndex(e->fieldName());
        if (at < 0)
            continue;
        const data::FieldType type = e->dataSet()->fieldDefs().at(at).type;
        const bool shortValue = type == data::FieldType::Float || type == data::FieldType::Integer ||
                                type == data::FieldType::Short || type == data::FieldType::Date ||
                                (e->isReadOnly() && type == data::FieldType::Text && e->text().size() <= 24);
        if (!shortValue)
            continue;
        const QMargins text = e->textMargins();
        const int width = e->contentsRect().width() - text.left() - text.right() - 4;
        if (e->fontMetrics().horizontalAdvance(e->text()) > width)
            problems << QStringLiteral("%1: %2 shows \"%3\" cut").arg(name, e->fieldName(), e->text());
    }
    return problems;
}

} // namespace tvx::test
