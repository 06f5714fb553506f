#include "FormTools.h"

#include "platform/system/Interaction.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QToolButton>

namespace tvx::measure {

QToolButton* toolButton(const QString& caption, const QString& hint, const QString& objectName,
                        QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setObjectName(objectName);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(false);
    return b;
}

void openHelpDocument(const QString& fileName)
{
    const QString path = paths::helpDocument(fileName);
    if (!QFileInfo::exists(path)) {
        interaction().inform(
            QStringLiteral("Nie znaleziono dokumentu:\r%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!interaction().openWithShell(path))
        interaction().error(
            QStringLiteral("Nie udało się otworzyć dokumentu:\r%1").arg(QDir::toNativeSeparators(path)));
}

void showBusyMessage(const QString& text)
{
    interaction().komunikat(text, Interaction::FirstOnly, QStringLiteral("O.K."));
}

} // namespace tvx::measure
