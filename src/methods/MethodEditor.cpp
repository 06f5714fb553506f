#include "MethodEditor.h"

#include "BudgetForm.h"
#include "ColdUncertaintyDialog.h"
#include "DomainLayout.h"
#include "FormHelpers.h"
#include "MethodFieldsPanel.h"
#include "MethodRules.h"
#include "ReferencePickers.h"
#include "Refusal.h"
#include "platform/data/Table.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/ChangeHistoryButton.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"
#include "platform/widgets/ScreenFit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tvx::methods {

namespace {

const char* const kCloseQuestion =
    "W bieżącym rekordzie wprowadzono zmiany.\rWciśnij \"Tak\" jeśli chcesz powrócić do formularza i "
    "zatwierdzić "
    "zmiany, lub \"Nie\" jeśli chcesz zamknąć formularz bez wprowadzania zmian.";
const char* const kBudgetRefusal =
    "Wypełnij wszystkie wymagane pola metody badawczej i zatwierdź rekord, a następnie określ składowe "
    "niepewności. Składowe niepewności mogą być określone po zatwierdzeniu lub zapisaniu metody. Użyj "
    "przycisków "
    "nawigacyjnych w lewym górnym rogu formularza.";

const MethodDetail kDetails[] = {MethodDetail::LimitBases, MethodDetail::Norms, MethodDetail::Staff,
                                 MethodDetail::Ranges, MethodDetail::Equipment};

} // namespace

MethodEditor::MethodEditor(data::Connection& connection, data::Table& method, QWidget* parent)
    : QDialog(parent), connection_(connection), method_(method)
{
    setObjectName(QStringLiteral("TForm90"));
    setWindowTitle(QStringLiteral("Metoda badawcza"));
    widgets::resizeWithinScreen(this, QSize(900, 760));
    for (MethodDetail d : kDetails) {
        const MethodDetailDef& def = methodDetailDef(d);
        auto t = std::make_unique<data::Table>(connection_, def.table);
        t->setIndexName(QStringLiteral("Metoda"));
        t->setMaster(&method_, {{QStringLiteral("NrMetody"), QStringLiteral("NumerRec")}});
        t->open();
        details_[std::size_t(d)] = std::move(t);
    }

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    QPushButton* post =
        ui::button(QStringLiteral("Zatwierdź"), QStringLiteral("Zatwierdź zmiany, rekord."), "postButton");
    QPushButton* cancel =
        ui::button(QStringLiteral("Cofnij"), QStringLiteral("Cofnij zmiany."), "cancelButton");
    connect(post, &QPushButton::clicked, this, [this] { widgets::guarded([this] { postMethod(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { widgets::guarded([this] { cancelMethod(); }); });
    bar->addWidget(post);
    bar->addWidget(cancel);
    bar->addSpacing(16);
    for (MethodDetail d : kDetails) {
        const MethodDetailDef& def = methodDetailDef(d);
        QPushButton* b =
            ui::button(def.buttonCaption, def.buttonHint, ("open" + def.formName).toLatin1().constData());
        connect(b, &QPushButton::clicked, this,
                [this, d] { widgets::guarded([this, d] { openDetail(d); }); });
        bar->addWidget(b);
    }
    bar->addStretch(1);
    QPushButton* close =
        ui::button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), "closeButton");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bar->addWidget(close);
    layout->addLayout(bar);
    // The method with its norms, staff, equipment, ranges, bases and budgets.
    widgets::addHistoryButton(this, &method_, true);

    panel_ = new MethodFieldsPanel(method_, MethodFieldsPanel::Use::Editor);
    auto* scroll = new QScrollArea;
    scroll->setWidget(panel_);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);
    connect(panel_, &MethodFieldsPanel::pickFactor, this,
            [this] { widgets::guarded([this] { pickFactor(); }); });
    connect(panel_, &MethodFieldsPanel::pickSampling, this,
            [this] { widgets::guarded([this] { pickSampling(); }); });
    connect(panel_, &MethodFieldsPanel::pickSubcontractor, this,
            [this] { widgets::guarded([this] { pickSubcontractor(); }); });
    connect(panel_, &MethodFieldsPanel::budgetRequested, this,
            [this](int g) { widgets::guarded([this, g] { openBudget(g); }); });
    connect(panel_, &MethodFieldsPanel::ireqRequested, this,
            [this] { widgets::guarded([this] { openIreq(); }); });
}

MethodEditor::~MethodEditor()
{
    for (auto& t : details_)
        t.reset();
}

void MethodEditor::postMethod()
{
    if (method_.isEditing())
        method_.post();
}

void MethodEditor::cancelMethod()
{
    method_.cancel();
    panel_->applyLayout();
}

void MethodEditor::pickFactor()
{
    if (const auto row = pickReference(ReferenceList::LimitValues, connection_, this, QStringLiteral("C")))
        applyLimitValue(method_, *row);
}

void MethodEditor::pickSampling()
{
    if (const auto row = pickReference(ReferenceList::SamplingMethods, connection_, this))
        applySamplingMethod(method_, *row);
}

void MethodEditor::pickSubcontractor()
{
    if (const auto row = pickReference(ReferenceList::Subcontractors, connection_, this))
        applySubcontractor(method_, *row);
}

void MethodEditor::requireSaved(const QString& refusal) const
{
    if (method_.isEmpty() || method_.isEditing())
        throw Refusal(refusal);
}

void MethodEditor::openDetail(MethodDetail which)
{
    const MethodDetailDef& def = methodDetailDef(which);
    requireSaved(def.refusal);
    MethodDetailList list(def, connection_, detail(which), this);
    list.exec();
}

void MethodEditor::openBudget(int group)
{
    requireSaved(QString::fromUtf8(kBudgetRefusal));
    const UncertaintyGroup& g =
        domainLayout(method_.field(QStringLiteral("Dziedzina")).asString()).groups[std::size_t(group)];
    if (g.budget == Budget::None)
        return;
    BudgetForm form(connection_, g.budget, method_, g.units.unit, method_.field(g.percent.field).asFloat(),
                    method_.field(g.units.field).asFloat(), this);
    form.exec();
    if (!widgets::listSelection())
        return;
    if (!method_.isEditing())
        method_.edit();
    method_.field(g.percent.field).setValue(form.percentResult());
    method_.field(g.units.field).setValue(form.unitResult());
    method_.post();
}

void MethodEditor::openIreq()
{
    requireSaved(QString::fromUtf8(kBudgetRefusal));
    ColdUncertaintyDialog form(method_, this);
    form.exec();
}

void MethodEditor::done(int result)
{
    if (method_.isEditing()) {
        switch (interaction().komunikat(QString::fromUtf8(kCloseQuestion), Interaction::FirstAndNo,
                                        QStringLiteral("Tak"))) {
        case Interaction::First:
            return;
        case Interaction::No:
            if (!widgets::guarded([this] { method_.cancel(); }))
                return;
            break;
        default:
            break; // the close box: the catalogue decides what becomes of the record
        }
    }
    for (auto& t : details_)
        t->close();
    QDialog::done(result);
}

} // namespace tvx::methods
