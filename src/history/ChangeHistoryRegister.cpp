#include "ChangeHistoryRegister.h"

#include "ChangeHistory.h"
#include "HistoryList.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/print/PrintPath.h"
#include "platform/print/Report.h"
#include "platform/system/Formats.h"
#include "registers/PeriodFilter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tvx::history {

namespace {

const QString kEverybody = QStringLiteral("(wszyscy)");

} // namespace

ChangeHistoryRegister::ChangeHistoryRegister(data::Connection& connection, QWidget* parent)
    : RegisterListForm(connection, "HistoriaZmian", QStringLiteral("Historia zmian"),
                       QStringLiteral("HistoriaZmian.pdf"), parent)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Osoba:")));
    person_ = new QComboBox;
    person_->setObjectName(QStringLiteral("person"));
    person_->addItem(kEverybody);
    person_->addItems(loggedPersons(connection));
    person_->setMinimumWidth(220);
    row->addWidget(person_);
    row->addStretch(1);
    filterLayout()->addLayout(row);
    period_ = std::make_unique<registers::PeriodFilter>(filterLayout());
    rebuildQuery();
    query().open();
    setColumns(historyColumns(connection.schema()));
}

ChangeHistoryRegister::~ChangeHistoryRegister() = default;

QString ChangeHistoryRegister::about() const
{
    QStringList parts{QStringLiteral("Cała baza danych")};
    if (person_->currentIndex() > 0)
        parts << QStringLiteral("osoba: %1").arg(person_->currentText());
    const std::optional<QDate> from = period_->from(), to = period_->to();
    if (from && to)
        parts << QStringLiteral("okres: od %1 do %2").arg(formats::date(*from), formats::date(*to));
    else if (from)
        parts << QStringLiteral("okres: od %1").arg(formats::date(*from));
    else if (to)
        parts << QStringLiteral("okres: do %1").arg(formats::date(*to));
    return parts.join(QStringLiteral("; "));
}

void ChangeHistoryRegister::checkFilter()
{
    period_->from();
    period_->to();
}

void ChangeHistoryRegister::rebuildQuery()
{
    HistoryFilter f;
    if (person_->currentIndex() > 0)
        f.person = person_->currentText();
    f.from = period_->from();
    f.to = period_->to();
    const HistorySql h = historySql(query().connection().schema(), f);
    query().setSql(h.sql);
    for (int i = 0; i < h.params.size(); ++i)
        query().setParam(QStringLiteral("p%1").arg(i), h.params[i]);
}

void ChangeHistoryRegister::printList()
{
    print::PrintPath().run([this] { return historyReport(query(), query().connection().schema(), {about()}); });
}

void ChangeHistoryRegister::exportList()
{
    query().first();
    registers::RegisterExportDialog dialog(historyExport(query(), query().connection().schema(), about()), this);
    dialog.exec();
}

} // namespace tvx::history
