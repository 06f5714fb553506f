#include "LimitValueSearchDialog.h"

#include "FormHelpers.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/ErrorHandling.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::methods {

LimitValueSearchDialog::LimitValueSearchDialog(data::Connection& connection, data::Table& limits, const QString& filter,
               const QVariantList& params, QWidget* parent)
    : QDialog(parent), search_(connection, limits, filter, params)
{
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Znajdź"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::label(QStringLiteral("Wprowadź poszukiwany łańcuch znaków.")));
    layout->addWidget(ui::label(QStringLiteral("Wielkość liter bez znaczenia.")));
    layout->addWidget(ui::label(QStringLiteral(" nie musisz wprowadzać pełnego ciągu znaków.")));
    text_ = new QLineEdit;
    text_->setObjectName(QStringLiteral("searchText"));
    layout->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    QPushButton* find = ui::button(QStringLiteral("Znajdź"), QStringLiteral("Znajdź"), "findButton");
    QPushButton* close = ui::button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij"), "closeButton");
    find->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(find);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(text_, &QLineEdit::textChanged, this, [this] { search_.textChanged(); });
    connect(find, &QPushButton::clicked, this, [this] { widgets::guarded([this] { findNext(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void LimitValueSearchDialog::findNext()
{
    switch (search_.find(text_->text())) {
    case LimitValueSearch::Outcome::NotFound:
        interaction().komunikat(QStringLiteral("Nie znaleziono rekordu: ") + text_->text(),
                                Interaction::FirstOnly, QStringLiteral("O.K."));
        break;
    case LimitValueSearch::Outcome::Finished:
        interaction().komunikat(QStringLiteral("Zakończono przeszukiwanie."), Interaction::FirstOnly,
                                QStringLiteral("O.K."));
        break;
    case LimitValueSearch::Outcome::Found:
        break;
    }
}

} // namespace tvx::methods
