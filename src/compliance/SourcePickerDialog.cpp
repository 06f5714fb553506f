#include "SourcePickerDialog.h"

#include "platform/system/Formats.h"
#include "platform/widgets/FormParts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tvx::compliance {

SourcePickerDialog::SourcePickerDialog(QList<SourceResult> offered, const QString& agent, double limit,
                                       QWidget* parent)
    : QDialog(parent), offered_(std::move(offered))
{
    setObjectName(QStringLiteral("SourcePickerDialog"));
    setWindowTitle(QStringLiteral("Wybierz wyniki ze stanowisk klienta"));
    resize(1000, 520);
    table_ = new QTableWidget(int(offered_.size()), 8, this);
    table_->setObjectName(QStringLiteral("sourcesTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Dodaj"), QStringLiteral("Data badań"),
                                       QStringLiteral("Stanowisko"), QStringLiteral("Zlecenie"),
                                       QStringLiteral("Dziedzina"), QStringLiteral("Czynnik"),
                                       QStringLiteral("Wynik"), QStringLiteral("Wartość dopuszczalna")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    const QString groupAgent = agent.simplified().toCaseFolded();
    for (int row = 0; row < offered_.size(); ++row) {
        const SourceResult& s = offered_[row];
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const bool sameAgent = groupAgent.isEmpty() || s.agent.simplified().toCaseFolded() == groupAgent;
        const bool sameLimit = !(limit > 0) || std::fabs(s.limit - limit) <= 1e-9 * limit;
        check->setCheckState(sameAgent && sameLimit ? Qt::Checked : Qt::Unchecked);
        table_->setItem(row, 0, check);
        const QStringList cells{
            formats::date(s.date),
            s.person + (s.place.isEmpty() ? QString() : QStringLiteral(" (") + s.place + QLatin1Char(')')),
            s.order,
            s.domain,
            s.agent,
            s.text,
            s.limit > 0 ? formats::general(s.limit) : QString()};
        for (int c = 0; c < cells.size(); ++c)
            table_->setItem(row, c + 1, new QTableWidgetItem(cells[c]));
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    auto* add = widgets::ui::button(QStringLiteral("Dodaj zaznaczone"),
                                    QStringLiteral("Dodaj zaznaczone wyniki do grupy"), "addChosenButton");
    connect(add, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = widgets::ui::button(QStringLiteral("Anuluj"), QStringLiteral("Zamknij bez dodawania"),
                                       "cancelButton");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(
        offered_.isEmpty() ? QStringLiteral("Brak nowych wyników tego rodzaju na stanowiskach klienta.")
                           : QStringLiteral("Zaznaczono wyniki czynnika i wartości dopuszczalnej grupy.")));
    bar->addStretch(1);
    bar->addWidget(add);
    bar->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(bar);
}

QList<SourceResult> SourcePickerDialog::chosen() const
{
    QList<SourceResult> list;
    for (int row = 0; row < offered_.size(); ++row)
        if (table_->item(row, 0)->checkState() == Qt::Checked)
            list << offered_[row];
    return list;
}

} // namespace tvx::compliance
