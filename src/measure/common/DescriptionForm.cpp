#include "DescriptionForm.h"

#include "DomainDescriptor.h"

#include "CharacterFilter.h"
#include "DescriptionCopyForm.h"
#include "FormTools.h"
#include "PositionSession.h"
#include "db/DatabaseModule.h"
#include "orders/ScopeEquipmentGrid.h"
#include "orders/ScopeStaffGrid.h"
#include "platform/widgets/DbDateEdit.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbRadioGroup.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/ScreenFit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure {

namespace {

QString requiredCaption(const QString& caption)
{
    return caption + QStringLiteral(" *)");
}

} // namespace

DescriptionForm::DescriptionForm(PositionSession& session, const QString& caption, QWidget* parent)
    : RecordDialog(parent), session_(session)
{
    setWindowTitle(caption);
    data::Table& position = session.positions();
    addRecordTable(&position);

    auto* tools = new QHBoxLayout;
    const auto tool = [this, tools](const QString& text, const QString& hint, const char* name,
                                    void (DescriptionForm::*slot)()) {
        QToolButton* b = toolButton(text, hint, QLatin1String(name));
        connect(b, &QToolButton::clicked, this, slot);
        tools->addWidget(b);
    };
    tool(QStringLiteral("Zatwierdź"), QStringLiteral("Zatwierdź zmiany w bieżącym rekrdzie"), "post",
         &DescriptionForm::postPosition);
    tool(QStringLiteral("Cofnij"), QStringLiteral("Cofnij zmiany w bieżącym rekordzie"), "cancel",
         &DescriptionForm::cancelPosition);
    tool(QStringLiteral("Kopiuj opis"), QStringLiteral("Kopiuj opis stanowiska"), "copyDescription",
         &DescriptionForm::copyDescription);
    tools->addStretch(1);
    QToolButton* close =
        toolButton(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), QStringLiteral("close"));
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    tools->addWidget(close);

    fields_ = new QFormLayout;
    measured_ = new widgets::DbDateEdit(&position, QStringLiteral("DataBadan"));
    measured_->setObjectName(QStringLiteral("DataBadan"));
    fields_->addRow(requiredCaption(QStringLiteral("Data badań")), measured_);
    calculated_ = new widgets::DbDateEdit(&position, QStringLiteral("DataObliczen"));
    calculated_->setObjectName(QStringLiteral("DataObliczen"));
    fields_->addRow(requiredCaption(QStringLiteral("Data obliczeń")), calculated_);
    if (session.domain().shape == DescriptionShape::Room)
        addRoomFields();
    else
        addPositionFields();
    if (session.domain().shape == DescriptionShape::Workload)
        addWorkerFields();

    db::DatabaseModule& database = session.database();
    staff_ = new orders::ScopeStaffGrid(database);
    equipment_ = new orders::ScopeEquipmentGrid(database);
    // Scrolled on a small screen, the staff and equipment still show a few rows.
    widgets::keepRowsVisible(staff_->grid(), 4);
    widgets::keepRowsVisible(equipment_->grid(), 4);
    auto* assignments = new QHBoxLayout;
    assignments->addWidget(staff_, 1);
    assignments->addWidget(equipment_, 3);
    if (!session.domain().descriptionEquipment)
        equipment_->hide();

    below_ = new QVBoxLayout;
    // The fields, the rows below them and the assignments scroll on a small
    // screen; the tool bar stays in view.
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(fields_);
    contentLayout->addLayout(below_);
    contentLayout->addLayout(assignments, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(widgets::scrollingContent(content), 1);
    widgets::resizeWithinScreen(this, QSize(980, 720));
}

DescriptionForm::~DescriptionForm() = default;

void DescriptionForm::addPositionFields()
{
    addEdit(QStringLiteral("Stanowisko"), QStringLiteral("Stanowisko"), true);
    addEdit(QStringLiteral("Miejsce pomiarów"), QStringLiteral("MiejscePomiarow"), true);
    addEdit(QStringLiteral("Opis pomieszczenia, obszaru"), QStringLiteral("OpisPomieszczenia"));
    addEdit(QStringLiteral("Procesy pracy"), QStringLiteral("ProcesyPracy"));
    addEdit(QStringLiteral("Urządzenia, narzędzia"), QStringLiteral("Narzedzia"));
    if (session_.domain().shape != DescriptionShape::Workload) {
        addEdit(QStringLiteral("Ochrony osobiste"), QStringLiteral("OchronyOsobiste"));
        addEdit(QStringLiteral("Ochrony zbiorowe"), QStringLiteral("OchronyZbiorowe"));
    }
    addEdit(QStringLiteral("System pracy"), QStringLiteral("SystemPracy"));
    addEdit(QStringLiteral("Liczebność skład grupy"), QStringLiteral("LiczebnoscSkladGrupy"));
    addEdit(QStringLiteral("Warniki metrologiczne"), QStringLiteral("WarunkiBadan"));

    data::Table& position = session_.positions();
    auto* day = new widgets::DbEdit(&position, QStringLiteral("CzasTrwaniaDniaRob"));
    day->setObjectName(QStringLiteral("CzasTrwaniaDniaRob"));
    day->setValidator(CharacterFilter::forDigits(day));
    day->setMaximumWidth(90);
    edits_ << day;
    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(day);
    dayRow->addWidget(new QLabel(session_.domain().workingTimeUnit));
    dayRow->addStretch(1);
    fields_->addRow(session_.domain().workingTimeLabel, dayRow);
}

void DescriptionForm::addWorkerFields()
{
    data::Table& position = session_.positions();
    auto* body = new QHBoxLayout;
    const struct {
        const char *caption, *field, *unit;
    } numbers[] = {{"Wiek", "Wiek", "lat"}, {"Masa ciała", "Masa", "kg"}, {"Wzrost", "Wzrost", "cm"}};
    for (const auto& n : numbers) {
        auto* e = new widgets::DbEdit(&position, QLatin1String(n.field));
        e->setObjectName(QLatin1String(n.field));
        e->setValidator(CharacterFilter::forDigits(e));
        e->setMaximumWidth(70);
        edits_ << e;
        body->addWidget(new QLabel(QString::fromUtf8(n.caption)));
        body->addWidget(e);
        body->addWidget(new QLabel(QLatin1String(n.unit)));
        body->addSpacing(16);
    }
    auto* sex = new widgets::DbRadioGroup(QStringLiteral("Płeć"));
    sex->setObjectName(QStringLiteral("Plec"));
    sex->setItems({QStringLiteral("Mężczyzna"), QStringLiteral("Kobieta")}, {true, false});
    sex->setColumns(2);
    sex->bind(&position, QStringLiteral("Plec"));
    body->addWidget(sex);
    body->addStretch(1);
    fields_->addRow(QStringLiteral("Pracownik"), body);
}

void DescriptionForm::addRoomFields()
{
    addEdit(QStringLiteral("Badane pomieszczenie, obszar"), QStringLiteral("MiejscePomiarow"), true);
    addEdit(QStringLiteral("Warniki metrologiczne"), QStringLiteral("WarunkiBadan"));
    fields_->addRow(new QLabel(QStringLiteral("Opis pomieszczenia, obszaru i sposobu użytkowania:")));
    addEdit(QStringLiteral("Opis"), QStringLiteral("OpisPomieszczenia"));
    addEdit(QStringLiteral("Procesy pracy"), QStringLiteral("ProcesyPracy"));
    addEdit(QStringLiteral("System pracy"), QStringLiteral("SystemPracy"));
}

widgets::DbEdit* DescriptionForm::addFieldEdit(const QString& caption, const QString& field)
{
    return addEdit(caption, field);
}

void DescriptionForm::addBelowFields(QWidget* widget, int stretch)
{
    below_->addWidget(widget, stretch);
}

widgets::DbEdit* DescriptionForm::addEdit(const QString& caption, const QString& field, bool required)
{
    auto* e = new widgets::DbEdit(&session_.positions(), field);
    e->setObjectName(field);
    edits_ << e;
    fields_->addRow(required ? requiredCaption(caption) : caption, e);
    return e;
}

void DescriptionForm::addField(const QString& caption, QWidget* field)
{
    fields_->addRow(caption, field);
}

widgets::DbEdit* DescriptionForm::edit(const QString& field) const
{
    for (widgets::DbEdit* e : edits_)
        if (e->fieldName().compare(field, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

void DescriptionForm::postPosition()
{
    widgets::guarded([this] {
        if (session_.positions().isEditing())
            session_.positions().post();
    });
}

void DescriptionForm::cancelPosition()
{
    widgets::guarded([this] { session_.positions().cancel(); });
}

void DescriptionForm::copyDescription()
{
    widgets::guarded([this] {
        DescriptionCopyForm copy(session_, this);
        copy.exec();
    });
}

void DescriptionForm::done(int result)
{
    if (closing_)
        return; // a second close while the question is open is the same close
    {
        QScopedValueRollback guard(closing_, true);
        if (!mayClose())
            return;
    }
    // The staff and equipment belong to the scope line and are kept as entered.
    for (data::Table* t : {&session_.database().scopeStaff(), &session_.database().scopeEquipment()})
        if (t->isEditing() && !widgets::guarded([t] { t->post(); }))
            return;
    QDialog::done(result);
}

} // namespace tvx::measure
