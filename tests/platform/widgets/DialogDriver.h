#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tvx::test {

/// Acts on a modal dialog from inside its exec(): once the event loop runs,
/// `action` gets the visible top-level widget of type W and is expected to
/// close it. A dialog still open two seconds later is closed and the test
/// fails, so a forgotten button never hangs the suite.
template <class W> void whenShown(std::function<void(W*)> action)
{
    QTimer::singleShot(0, [action] {
        W* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<W*>(w); candidate && candidate->isVisible())
                found = candidate;
        if (!found) {
            ADD_FAILURE() << "the expected dialog was not shown";
            return;
        }
        QPointer<W> shown(found);
        action(found);
        QTimer::singleShot(2000, [shown] {
            if (shown && shown->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                shown->close();
            }
        });
    });
}

/// Clicks the child button called `name` of `dialog`; fails the test when there is none.
template <class Button> void clickChild(QWidget* dialog, const char* name)
{
    auto* b = dialog->findChild<Button*>(QLatin1String(name));
    if (!b) {
        ADD_FAILURE() << "no button " << name;
        dialog->close();
        return;
    }
    b->click();
}

} // namespace tvx::test
