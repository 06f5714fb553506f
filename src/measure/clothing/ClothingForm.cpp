#include "measure/clothing/ClothingForm.h"

#include "db/DatabaseModule.h"
#include "measure/clothing/ClothingCalculator.h"
#include "measure/clothing/GarmentList.h"
#include "measure/common/DescriptionCopyForm.h"
#include "measure/common/DomainDescriptor.h"
#include "measure/common/FormTools.h"
#include "measure/common/PositionSession.h"
#include "measure/kit/PositionCalculation.h"
#include "methods/Refusal.h"
#include "orders/ScopeStaffGrid.h"
#include "platform/data/Table.h"
#include "platform/system/Formats.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbDateEdit.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/ScreenFit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>
#include <utility>

namespace tvx::measure::clothing {

namespace {

using Kind = ResultsColumn::Kind;

const QString kPostFailed = QStringLiteral("Błąd zapisu opisu stanowiski i miejsca pomiarów. Wypełnij pola "
                                           "wymaganie (oznaczone gwiazdką) i zatwierdź "
                                           "wprowadzone dane, a następnie wprowadź elementy odzieży.");
const QString kNotStored = QStringLiteral(
    "Wprowadź opis stanowiska, miejsca pomiarów i zatwierdź rekord, a następnie wprowadź elementy odzieży.");

QList<ResultsColumn> itemColumns()
{
    return {{{QStringLiteral("Odziez"), QStringLiteral("Określenie odzieży"), {}, 520}, Kind::Description},
            {{QStringLiteral("Clo"), QStringLiteral("Icl [clo]"), {}, 90}, Kind::Input}};
}

/// The toggles in the order the filter tests them, with the body part each shows.
const struct {
    const char* caption;
    char part; ///< 0: every row
} kParts[] = {{"Wszystko", 0}, {"Głowa", 'G'}, {"Tułów", 'T'},  {"Ręce", 'D'},
              {"Nogi", 'N'},   {"Stopy", 'S'}, {"Zestawy", 'Z'}};

} // namespace

ClothingForm::ClothingForm(PositionSession& session, QWidget* parent)
    : ResultsForm(session, QStringLiteral("Izolacyjność cieplna odzieży - wyniki oceny"), itemColumns(),
                  QStringLiteral("Clo.pdf"), parent)
{
    setObjectName(QStringLiteral("TForm93"));
    addRecordTable(&session.positions());
    // The items come from the garment list; nothing is copied from other positions.
    for (const char* hidden : {"copyResults", "addAtEnd"})
        if (auto* b = findChild<QToolButton*>(QLatin1String(hidden)))
            b->hide();
    if (auto* b = findChild<QToolButton*>(QStringLiteral("calculate")))
        b->setToolTip(QStringLiteral("Wykonaj obliczenia"));

    // The position: its navigator, its four fields, "Kopiuj opis", and the staff.
    auto* head = new QHBoxLayout;
    auto* positionNavigator =
        new widgets::DbNavigator(&session.positions(), widgets::DbNavigator::allButtons());
    positionNavigator->setObjectName(QStringLiteral("positionNavigator"));
    head->addWidget(positionNavigator);
    QToolButton* copy = toolButton(QStringLiteral("Kopiuj opis"), QStringLiteral("Kopiuj opis stanowiska"),
                                   QStringLiteral("copyDescription"));
    connect(copy, &QToolButton::clicked, this, &ClothingForm::copyDescription);
    head->addWidget(copy);
    head->addStretch(1);
    auto* fields = new QFormLayout;
    auto* measured = new widgets::DbDateEdit(&session.positions(), QStringLiteral("DataBadan"));
    measured->setObjectName(QStringLiteral("DataBadan"));
    fields->addRow(QStringLiteral("Data badań *)"), measured);
    auto* calculated = new widgets::DbDateEdit(&session.positions(), QStringLiteral("DataObliczen"));
    calculated->setObjectName(QStringLiteral("DataObliczen"));
    fields->addRow(QStringLiteral("Data obliczeń *)"), calculated);
    for (const auto& [caption, field] :
         {std::pair{"Miejsce badań *)", "MiejscePomiarow"}, std::pair{"Stanowisko *)", "Stanowisko"}}) {
        auto* e = new widgets::DbEdit(&session.positions(), QLatin1String(field));
        e->setObjectName(QLatin1String(field));
        fields->addRow(QString::fromUtf8(caption), e);
    }
    staff_ = new orders::ScopeStaffGrid(session.database());
    // The staff are a few names: the height goes to the garment lists.
    staff_->setMaximumHeight(130);
    auto* description = new QHBoxLayout;
    description->addLayout(fields, 2);
    description->addWidget(staff_, 1);

    // The garment list, read only, filtered by body part.
    garments_ = std::make_unique<data::Table>(session.database().connection(), QLatin1String(kGarmentTable));
    garments_->setReadOnly(true);
    garments_->open();
    auto* list = new widgets::DbGrid(
        garments_.get(),
        {{QStringLiteral("Okreslenie"), QStringLiteral("Określenie części odzieży"), {}, 460},
         {QStringLiteral("CloW"), QStringLiteral("Icl [clo]"), {}, 70}});
    list->setObjectName(QStringLiteral("garmentGrid"));
    widgets::keepRowsVisible(list, 4);
    garmentMemo_ = new QPlainTextEdit;
    garmentMemo_->setObjectName(QStringLiteral("garmentMemo"));
    garmentMemo_->setReadOnly(true);
    garmentMemo_->setMaximumHeight(garmentMemo_->fontMetrics().lineSpacing() * 2 + 12);
    const auto showGarment = [this] {
        garmentMemo_->setPlainText(
            garments_->isEmpty() ? QString() : garments_->value(QStringLiteral("Okreslenie")).toString());
    };
    connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, showGarment);
    parts_ = new QButtonGroup(this);
    parts_->setExclusive(true);
    auto* toggles = new QHBoxLayout;
    for (int i = 0; i < int(std::size(kParts)); ++i) {
        auto* b = new QToolButton;
        b->setText(QString::fromUtf8(kParts[i].caption));
        b->setObjectName(QStringLiteral("part%1").arg(i));
        b->setCheckable(true);
        parts_->addButton(b, i);
        toggles->addWidget(b);
    }
    parts_->button(0)->setChecked(true);
    connect(parts_, &QButtonGroup::idClicked, this, &ClothingForm::showPart);
    QToolButton* take =
        toolButton(QStringLiteral("Wprowadź nowy"), QStringLiteral("Wprowadź wybrany element odzieży"),
                   QStringLiteral("addGarment"));
    connect(take, &QToolButton::clicked, this, &ClothingForm::addGarment);
    toggles->addStretch(1);
    toggles->addWidget(take);
    auto* reference = new QVBoxLayout;
    reference->addWidget(
        new QLabel(QStringLiteral("Izolacyjność cieplna elementów odzieży i zestawy [clo]")));
    reference->addLayout(toggles);
    reference->addWidget(list, 1);
    reference->addWidget(garmentMemo_);
    showGarment();

    QVBoxLayout* area = gridArea(0);
    area->insertLayout(0, head);
    area->insertLayout(1, description);
    area->insertLayout(2, reference, 1);
    area->insertWidget(3, new QLabel(QStringLiteral("Elementy odzieży:")));
    // Taking an item into the grid is the same entry as "Wprowadź nowy".
    connect(grid(), &QAbstractItemView::pressed, this,
            [this] { widgets::guarded([this] { positionReady(); }); });

    addResultLine({QStringLiteral("Wyznaczone Icl"),
                   QStringLiteral("CLO"),
                   QStringLiteral("UCLO"),
                   {},
                   QStringLiteral("[clo]"),
                   120});
    addResultLine({QString(),
                   QStringLiteral("CLOSI"),
                   QStringLiteral("UCLOSI"),
                   {},
                   QStringLiteral("[m²·K·W⁻¹]"),
                   120});
    widgets::resizeWithinScreen(this, QSize(1100, 900));
}

ClothingForm::~ClothingForm()
{
    garments_->close();
}

void ClothingForm::showPart(int index)
{
    widgets::guarded([this, index] {
        if (index < 0 || index >= int(std::size(kParts)))
            return;
        if (parts_->button(index) && !parts_->button(index)->isChecked())
            parts_->button(index)->setChecked(true);
        const char part = kParts[index].part;
        if (part == 0)
            garments_->setFilter(QString());
        else
            garments_->setFilter(QStringLiteral("m.\"CzescCiala\" = ?"), {QString(QLatin1Char(part))});
        garments_->close();
        garments_->open();
        garmentMemo_->setPlainText(
            garments_->isEmpty() ? QString() : garments_->value(QStringLiteral("Okreslenie")).toString());
    });
}

bool ClothingForm::positionReady()
{
    data::Table& position = session().positions();
    if (position.isEditing()) {
        try {
            position.post();
        } catch (const std::exception&) {
            throw methods::Refusal(kPostFailed);
        }
    }
    if (position.isEmpty() || position.state() == data::DataSet::State::Insert)
        throw methods::Refusal(kNotStored);
    return true;
}

void ClothingForm::addGarment()
{
    widgets::guarded([this] {
        positionReady();
        if (garments_->isEmpty())
            return;
        data::Table& items = results();
        if (items.isEditing())
            items.post();
        const QVariant text = garments_->value(QStringLiteral("Okreslenie"));
        const QVariant clo = garments_->value(QStringLiteral("CloW"));
        items.append();
        items.field(QStringLiteral("Odziez")).setValue(text);
        items.field(QStringLiteral("Clo")).setValue(clo);
    });
}

void ClothingForm::copyDescription()
{
    widgets::guarded([this] {
        DescriptionCopyForm copy(session(), this);
        copy.exec();
    });
}

void ClothingForm::calculate()
{
    data::Table& items = results();
    if (items.isEditing())
        items.post();
    if (items.isEmpty())
        throw methods::Refusal(noItemsText());
    positionReady();
    const MethodSettings method =
        readMethodSettings(session().database().connection(), session().methodKey());
    data::Connection& connection = session().database().connection();
    const DomainDescriptor& domain = session().domain();
    const QVariant key = session().positions().value(QStringLiteral("NumerRec"));
    const CalcRequest request = readCalcRequest(connection, domain, key, method);
    const CalcOutcome outcome = domain.calculate(request);
    if (outcome.error) {
        markNotComputed(connection, domain, key);
        session().positions().refresh();
        const CalcError& e = *outcome.error;
        if (e.row > 0 && e.column > 0)
            grid()->setCurrentIndex(grid()->model()->index(e.row - 1, e.column - 1));
        interaction().error(e.message);
        return;
    }
    storeCalcOutcome(connection, domain, request, outcome);
    session().positions().refresh();
}

void ClothingForm::done(int result)
{
    if (closing_)
        return;
    {
        QScopedValueRollback guard(closing_, true);
        if (!mayClose())
            return;
    }
    data::Table& staff = session().database().scopeStaff();
    if (staff.isEditing() && !widgets::guarded([&staff] { staff.post(); }))
        return;
    ResultsForm::done(result);
}

} // namespace tvx::measure::clothing
