#include "MethodDomainDialog.h"

#include "DomainLayout.h"
#include "FormHelpers.h"
#include "db/DomainNames.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tvx::methods {

MethodDomainDialog::MethodDomainDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TForm91"));
    setWindowTitle(QStringLiteral("Dziedzina badań."));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(242, 233, 119));
    setPalette(p);

    auto* layout = new QVBoxLayout(this);
    QLabel* title = ui::label(QStringLiteral("Wybierz dziedzinę badań !"));
    title->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(title);
    auto* box = new QGroupBox(QStringLiteral("Dziedzina badań:"));
    box->setToolTip(QStringLiteral("Wybierz dziedzinę (pole wymagane)"));
    auto* grid = new QGridLayout(box);
    group_ = new QButtonGroup(this);
    const QStringList codes = methodDomainOrder();
    const int rows = int((codes.size() + 1) / 2);
    for (int i = 0; i < codes.size(); ++i) {
        auto* b = new QRadioButton(db::domainName(codes[i]));
        b->setObjectName(codes[i]);
        group_->addButton(b, i);
        grid->addWidget(b, i % rows, i / rows); // two columns, filled top to bottom
    }
    layout->addWidget(box);
    next_ = ui::button(QStringLiteral("Dalej >>"), QStringLiteral("Dalej"), "nextButton");
    next_->setEnabled(false);
    layout->addWidget(next_, 0, Qt::AlignRight);
    connect(group_, &QButtonGroup::idClicked, this, [this] { next_->setEnabled(true); });
    connect(next_, &QPushButton::clicked, this, &QDialog::accept);
}

QString MethodDomainDialog::chosenDomain() const
{
    const int id = group_->checkedId();
    return id < 0 ? QString() : methodDomainOrder().value(id);
}

void MethodDomainDialog::choose(const QString& code)
{
    const int id = int(methodDomainOrder().indexOf(code));
    if (QAbstractButton* b = group_->button(id))
        b->click();
}

} // namespace tvx::methods
