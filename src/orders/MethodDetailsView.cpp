#include "MethodDetailsView.h"

#include "db/DomainNames.h"
#include "platform/data/DataSet.h"
#include "platform/system/Formats.h"

#include <QFormLayout>
#include <QLabel>

namespace tvx::orders {

MethodDetailsView::Fields MethodDetailsView::methodFields()
{
    return {QStringLiteral("Dziedzina"),    QStringLiteral("CechaKrotko"),
            QStringLiteral("Opis"),         QStringLiteral("MetodaPobProbekPow"),
            QStringLiteral("Podwykonawca"), QStringLiteral("GranicaOznaczalnosci")};
}

MethodDetailsView::Fields MethodDetailsView::scopeLineFields()
{
    return {QStringLiteral("Dziedzina"),    QStringLiteral("Zwiozek"),
            QStringLiteral("Opis"),         QStringLiteral("MetodaPobierania"),
            QStringLiteral("Podwykonawca"), QStringLiteral("GranicaOznaczalnosci")};
}

MethodDetailsView::MethodDetailsView(data::DataSet* dataSet, Fields fields, QWidget* parent)
    : QWidget(parent),
      dataSet_(dataSet), fields_{fields.domain,   fields.factor,        fields.description,
                                 fields.sampling, fields.subcontractor, fields.quantificationLimit}
{
    const QStringList captions{QStringLiteral("Dziedzina:"),    QStringLiteral("Związek:"),
                               QStringLiteral("Opis:"),         QStringLiteral("Pobieranie na:"),
                               QStringLiteral("Podwykonawca:"), QStringLiteral("Granica ozn.:")};
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    for (const QString& caption : captions) {
        auto* value = new QLabel;
        value->setWordWrap(true);
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, value);
        values_.append(value);
    }
    if (dataSet_) {
        connect(dataSet_, &data::DataSet::currentChanged, this, &MethodDetailsView::refresh);
        connect(dataSet_, &data::DataSet::rowsReset, this, &MethodDetailsView::refresh);
        connect(dataSet_, &data::DataSet::stateChanged, this, &MethodDetailsView::refresh);
    }
    refresh();
}

QStringList MethodDetailsView::shownTexts() const
{
    QStringList texts;
    for (const QLabel* l : values_)
        texts << l->text();
    return texts;
}

void MethodDetailsView::refresh()
{
    const bool hasRecord = dataSet_ && dataSet_->isOpen() && !dataSet_->isEmpty();
    for (int i = 0; i < values_.size(); ++i) {
        QString text;
        const int column = hasRecord ? dataSet_->fieldIndex(fields_[i]) : -1;
        if (column >= 0) {
            const QVariant v = dataSet_->valueAt(dataSet_->recNo() - 1, column);
            if (i == 0)
                text = db::domainName(v.toString());
            else if (i == fields_.size() - 1)
                text = v.isNull() ? QString() : formats::general(v.toDouble());
            else
                text = v.toString();
        }
        values_[i]->setText(text);
    }
}

} // namespace tvx::orders
