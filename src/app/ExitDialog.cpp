#include "ExitDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::app {

ExitDialog::ExitDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Zakończ pracę z programem"));
    auto* question = new QLabel(QStringLiteral("Zakończyć pracę z programem ?"));
    question->setAlignment(Qt::AlignCenter);
    auto* yes = new QPushButton(QStringLiteral("&Tak !"));
    yes->setObjectName(QStringLiteral("yes"));
    auto* no = new QPushButton(QStringLiteral("&Nie !"));
    no->setObjectName(QStringLiteral("no"));
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(320, 120)));
}

} // namespace tvx::app
