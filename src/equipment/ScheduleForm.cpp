#include "ScheduleForm.h"

#include "EquipmentDocuments.h"
#include "EquipmentTexts.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/print/PrintPath.h"
#include "platform/print/Report.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/GridColumns.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tvx::equipment {

namespace {

const EquipmentOrder kOrders[] = {EquipmentOrder::Name, EquipmentOrder::InventoryNumber,
                                  EquipmentOrder::Label, EquipmentOrder::NextCalibration,
                                  EquipmentOrder::NextMaintenance};
const ControlFilter kControls[] = {ControlFilter::All, ControlFilter::Calibration,
                                   ControlFilter::Maintenance};

QString date(const QVariant& v)
{
    return texts::date(v, {});
}

} // namespace

ScheduleForm::ScheduleForm(data::Connection& connection, const QDate& today, QWidget* parent)
    : RegisterListForm(connection, "TForm120",
                       QStringLiteral("Harmonogram kontroli metrologicznych wyposażenia"),
                       QStringLiteral("Rejestry.pdf"), parent),
      today_(today)
{
    auto* row = new QHBoxLayout;
    order_ =
        addChoices(row, QStringLiteral("Sortuj według:"),
                   {QStringLiteral("Nazwy wyposażenia"), QStringLiteral("Numeru ewidencyjnego wyposażenia"),
                    QStringLiteral("Etykiety wyposażenia"), QStringLiteral("Daty następnego wzorcowania"),
                    QStringLiteral("Daty następnej konserwacji")},
                   1);
    kind_ = addChoices(
        row, QStringLiteral("Pokazuj tylko:"),
        {QStringLiteral("Wszystko"), QStringLiteral("Wzorce"), QStringLiteral("Przyrządy pomiarowe")});
    state_ =
        addChoices(row, QStringLiteral("Pokazuj tylko:"),
                   {QStringLiteral("Wszystko"), QStringLiteral("Sprawne"), QStringLiteral("Nie sprawne")});
    control_ = addChoices(row, QStringLiteral("Pokazuj tylko:"),
                          {QStringLiteral("Wszystko"), QStringLiteral("Podlegające wzorcowaniu"),
                           QStringLiteral("Podlegające konserwacji")});
    filterLayout()->addLayout(row);
    auto* dueRow = new QHBoxLayout;
    due_ = new QCheckBox(QStringLiteral("Najbliższy termin"));
    due_->setObjectName(QStringLiteral("dueCheck"));
    days_ = new QSpinBox;
    days_->setObjectName(QStringLiteral("dueDays"));
    days_->setRange(1, 10000);
    days_->setValue(30);
    days_->setEnabled(false);
    connect(due_, &QCheckBox::toggled, days_, &QWidget::setEnabled);
    dueRow->addWidget(due_);
    dueRow->addWidget(new QLabel(
        QStringLiteral("Pokazuj tylko podlegające wzorcowaniu/konserwacji w ciągu najbliższych ")));
    dueRow->addWidget(days_);
    dueRow->addWidget(new QLabel(QStringLiteral("dni")));
    dueRow->addStretch(1);
    filterLayout()->addLayout(dueRow);
    filterFrame()->setObjectName(QStringLiteral("TFrame120"));

    rebuildQuery();
    query().open();
    setColumns({widgets::gridColumn("Nazwa", "Nazwa", 200), widgets::gridColumn("TypModel", "Typ model", 100),
                widgets::gridColumn("NrEwidencyjny", "Nr ewi.", 80),
                widgets::gridColumn("Etykieta", "Etykieta", 80),
                widgets::gridColumn("Wzorcowanie", "W", 30, texts::markOf),
                widgets::gridColumn("CzasookresWzorcowan", "Częstość w-ań [mies.]", 80),
                widgets::gridColumn("DataWO", "Data ostatniego wzorcowania", 110, date),
                widgets::gridColumn("DataW", "Data następnego wzorcowania", 110, date),
                widgets::gridColumn("Konserwacja", "K", 30, texts::markOf),
                widgets::gridColumn("CzasookresKonserwacji", "Częstość k-cji [mies.]", 80),
                widgets::gridColumn("DataKO", "Data ostatniej konserwacji", 110, date),
                widgets::gridColumn("DataK", "Data następnej konserwacji", 110, date)});
}

ScheduleFilter ScheduleForm::filter() const
{
    ScheduleFilter f;
    f.order = kOrders[std::max(0, order_->checkedId())];
    f.kind = KindFilter(std::max(0, kind_->checkedId()));
    f.state = StateFilter(std::max(0, state_->checkedId()));
    f.control = kControls[std::max(0, control_->checkedId())];
    if (due_->isChecked())
        f.dueWithinDays = days_->value();
    return f;
}

void ScheduleForm::setFilter(const ScheduleFilter& f)
{
    for (int i = 0; i < 5; ++i)
        if (kOrders[i] == f.order)
            checkChoice(order_, i);
    checkChoice(kind_, int(f.kind));
    checkChoice(state_, int(f.state));
    for (int i = 0; i < 3; ++i)
        if (kControls[i] == f.control)
            checkChoice(control_, i);
    due_->setChecked(f.dueWithinDays.has_value());
    if (f.dueWithinDays)
        days_->setValue(*f.dueWithinDays);
}

ScheduleScope ScheduleForm::scope() const
{
    switch (kControls[std::max(0, control_->checkedId())]) {
    case ControlFilter::Calibration:
        return ScheduleScope::Calibration;
    case ControlFilter::Maintenance:
        return ScheduleScope::Maintenance;
    default:
        return ScheduleScope::Both;
    }
}

void ScheduleForm::setQuery(const SqlText& sql)
{
    query().setSql(sql.sql);
    for (auto it = sql.params.constBegin(); it != sql.params.constEnd(); ++it)
        query().setParam(it.key(), it.value());
}

void ScheduleForm::rebuildQuery()
{
    setQuery(scheduleSql(filter(), today_, query().connection().dialect()));
}

void ScheduleForm::showDue(const QDate& horizon)
{
    query().close();
    setQuery(reminderSql(horizon, query().connection().dialect()));
    query().open();
}

void ScheduleForm::printList()
{
    const ScheduleScope s = scope();
    print::PrintPath().run([this, s] { return scheduleReport(query(), s); });
}

void ScheduleForm::exportList()
{
    query().first();
    registers::RegisterExportDialog dialog(scheduleExport(query(), scope()), this);
    dialog.exec();
}

void offerControlReminder(data::Connection& connection, const QDate& today, QWidget* parent)
{
    const QString question = QStringLiteral(
        "Pamiętaj o harmonogramie kontroli metrologicznej wyposażenia.\r\rCzy uruchomić sprawdzenie "
        "wyposażenia.?\r\rWciśnij „Yes\" jeśli tak, „No\" jeśli nie.");
    if (!interaction().warnYesNo(question))
        return;
    ScheduleForm schedule(connection, today, parent);
    int days = 30;
    {
        data::Table settings(connection, QStringLiteral("USTAWIENIA"));
        settings.open();
        if (!settings.isEmpty()) {
            settings.first();
            settings.edit();
            settings.field(QStringLiteral("KontrolujWPBData")).setValue(today);
            settings.post();
            const data::Field lookAhead = settings.field(QStringLiteral("KontrolujWPBNaOkres"));
            if (!lookAhead.isNull())
                days = lookAhead.asInteger();
        }
    }
    schedule.showDue(today.addDays(days));
    schedule.exec();
}

} // namespace tvx::equipment
