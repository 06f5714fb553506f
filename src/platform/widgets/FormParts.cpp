#include "FormParts.h"

#include "platform/system/Interaction.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace tvx::widgets::ui {

QPushButton* button(const QString& caption, const QString& hint, const char* objectName, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(objectName));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAutoDefault(false);
    return b;
}

QLabel* label(const QString& text, const char* objectName, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    if (objectName)
        l->setObjectName(QLatin1String(objectName));
    return l;
}

void openHelp(const QString& fileName)
{
    interaction().openWithShell(paths::helpDocument(fileName));
}

} // namespace tvx::widgets::ui
