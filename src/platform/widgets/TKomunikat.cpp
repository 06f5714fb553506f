#include "TKomunikat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace tvx::widgets {

namespace {
constexpr int kTextWidth = 340;
}

TKomunikat::TKomunikat(const QString& text, int mode, const QString& firstCaption, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Komunikat"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("iconLabel"));
    const QStyle::StandardPixmap kind =
        mode == 1 ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxQuestion;
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(kind, nullptr, this).pixmap(extent, extent));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* label = new QLabel(displayedText(text), this);
    label->setObjectName(QStringLiteral("textLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedWidth(kTextWidth);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(label, 1);

    buttonRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(buttonRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    QPushButton* first = addButton(firstCaption, "firstButton", FirstPressed);
    if (mode == 0 || mode == 2)
        addButton(QStringLiteral("Nie"), "noButton", NoPressed);
    if (mode == 0)
        addButton(QStringLiteral("Anuluj"), "cancelButton", CancelPressed);
    row->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(buttonRow_);
    // A fixed border: the dialog takes the size its text needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    first->setDefault(true);
    first->setFocus();
}

QPushButton* TKomunikat::addButton(const QString& caption, const char* objectName, int result)
{
    auto* button = new QPushButton(caption, buttonRow_);
    button->setObjectName(QLatin1String(objectName));
    buttonRow_->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, result] {
        answer_ = result;
        accept();
    });
    return button;
}

void TKomunikat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen, not on the parent: the program's messages appear
    // in the middle whatever window asked.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

int TKomunikat::ask(QWidget* parent, const QString& text, int mode, const QString& firstCaption)
{
    TKomunikat dialog(text, mode, firstCaption, parent);
    dialog.exec();
    return dialog.answer();
}

QString TKomunikat::displayedText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace tvx::widgets
