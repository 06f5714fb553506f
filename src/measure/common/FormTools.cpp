#include "FormTools.h"

#include "platform/system/Interaction.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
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

CopyFormTools copyFormTools(QWidget* form, const QString& pasteHint, const std::function<void()>& paste,
                            const QString& closeHint)
{
    CopyFormTools tools;
    tools.paste = toolButton(QStringLiteral("Wklej"), pasteHint, QStringLiteral("paste"));
    QObject::connect(tools.paste, &QToolButton::clicked, form, paste);
    QToolButton* close = toolButton(QStringLiteral("Zamknij"), closeHint, QStringLiteral("close"));
    QObject::connect(close, &QToolButton::clicked, form, &QWidget::close);
    tools.bar = new QHBoxLayout;
    tools.bar->addWidget(tools.paste);
    tools.bar->addStretch(1);
    tools.bar->addWidget(close);
    return tools;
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
