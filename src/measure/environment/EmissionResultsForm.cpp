#include "measure/environment/EmissionResultsForm.h"

#include "measure/common/EllipsisDelegate.h"
#include "measure/common/FormTools.h"
#include "measure/common/FormattedTable.h"
#include "measure/kit/MethodSettings.h"
#include "measure/common/ResultsDelegates.h"
#include "measure/environment/EmissionCalculation.h"
#include "measure/environment/EnvironmentSchema.h"
#include "measure/environment/ReadingsEditor.h"
#include "methods/Refusal.h"
#include "platform/system/Formats.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/ScreenFit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure::environment {

namespace {

const QString kKey = QStringLiteral("NumerRec");

QList<widgets::GridColumn> rowColumns()
{
    return {{QStringLiteral("ZrodloHalasu"), QStringLiteral("Pracujące źródła hałasu"), {}, 200},
            {QStringLiteral("CzasTp"), QStringLiteral("Czas pracy źródeł tp [min]"), {}, 110},
            {QStringLiteral("LAK"), QStringLiteral("Zmierzony poziom dźwięku LAk [dB]"), {}, 220},
            {QStringLiteral("LATlo"), QStringLiteral("Zmierzony poziom tła LA,t [dB]"), {}, 150},
            {QStringLiteral("LAsr"), QStringLiteral("Średni poziom LAśr [dB]"), {}, 110},
            {QStringLiteral("LAek"), QStringLiteral("Poziom emisji LAek [dB]"), {}, 110},
            {QStringLiteral("LAsrTlo"), QStringLiteral("Średni poziom tła LAśr,t [dB]"), {}, 130}};
}

} // namespace

EmissionResultsForm::EmissionResultsForm(data::Table& points, const MethodSettings& method, QWidget* parent)
    : RecordDialog(parent), points_(points), pattern_(method.resultPattern()), sign_(method.sign())
{
    setObjectName(QStringLiteral("TForm83"));
    setWindowTitle(QStringLiteral("Emisja hałasu do środowiska od instalacji - wyniki badań"));
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel;
    heading_->setObjectName(QStringLiteral("pointHeading"));
    layout->addWidget(heading_);

    for (const Period period : {Period::Day, Period::Night}) {
        const bool isDay = period == Period::Day;
        auto rows = std::make_unique<FormattedTable>(points.connection(),
                                                     QLatin1String(isDay ? kDayRows : kNightRows));
        rows->setIndexName(QStringLiteral("NumerPunktu"));
        rows->setMaster(&points, {{QStringLiteral("NrHalPPom"), kKey}});
        rows->setDisplayFormat({QStringLiteral("LAsr"), QStringLiteral("LAek"), QStringLiteral("LAsrTlo")}, pattern_);
        rows->open();
        addRecordTable(rows.get());
        rows->addAfterPost([this](data::Table&) { rowsChanged(); });
        rows->addAfterDelete([this](data::Table&) { rowsChanged(); });

        auto* grid = new widgets::DbGrid(rows.get(), rowColumns());
        grid->setObjectName(isDay ? QStringLiteral("dayGrid") : QStringLiteral("nightGrid"));
        grid->setEditable(true);
        grid->setItemDelegateForColumn(1, new ValueListDelegate(grid));
        grid->setItemDelegateForColumn(
            2, new EllipsisDelegate([this, period] { widgets::guarded([this, period] { editReadings(period); }); }, grid));
        grid->setItemDelegateForColumn(3, new ValueListDelegate(grid));
        for (int c = 4; c < 7; ++c)
            grid->setItemDelegateForColumn(c, new ComputedColumnDelegate(grid));
        auto* navigator = new widgets::DbNavigator(rows.get(), widgets::DbNavigator::allButtons());
        QToolButton* add = toolButton(QStringLiteral("Dodaj rekord na końcu"), QStringLiteral("Dodaj rekord na końcu"),
                                      isDay ? QStringLiteral("addDay") : QStringLiteral("addNight"));
        connect(add, &QToolButton::clicked, this, [this, period] { addRowAtEnd(period); });
        auto* tools = new QHBoxLayout;
        tools->addWidget(navigator);
        tools->addWidget(add);
        tools->addStretch(1);
        layout->addWidget(new QLabel(periodTitle(period)));
        layout->addLayout(tools);
        layout->addWidget(grid, 1);
        (isDay ? day_ : night_) = std::move(rows);
        (isDay ? dayGrid_ : nightGrid_) = grid;
    }

    auto* panels = new QHBoxLayout;
    for (const Period period : {Period::Day, Period::Night}) {
        const bool isDay = period == Period::Day;
        const QString s = isDay ? QStringLiteral("D") : QStringLiteral("N");
        auto* box = new QGroupBox(isDay ? QStringLiteral("Pora dnia") : QStringLiteral("Pora nocy"));
        auto* lines = new QVBoxLayout(box);
        const auto line = [&](const QString& field) {
            auto* l = new QLabel;
            l->setObjectName(field);
            labels_.insert(field, l);
            lines->addWidget(l);
        };
        line(QStringLiteral("T") + s);
        line(QStringLiteral("LAeq") + s);
        line(QStringLiteral("LAeq") + s + QStringLiteral("T"));
        panels->addWidget(box);
    }
    layout->addLayout(panels);

    auto* buttons = new QHBoxLayout;
    QToolButton* calc = toolButton(QStringLiteral("Oblicz"), QStringLiteral("Wykonaj obliczenia"),
                                   QStringLiteral("calculate"));
    connect(calc, &QToolButton::clicked, this, &EmissionResultsForm::calculateClicked);
    QToolButton* help = toolButton(QStringLiteral("Pomoc"), QStringLiteral("Pomoc"), QStringLiteral("help"));
    connect(help, &QToolButton::clicked, this, [] { openHelpDocument(QStringLiteral("EmisjaHalasu.pdf")); });
    QToolButton* close = toolButton(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."),
                                    QStringLiteral("close"));
    connect(close, &QToolButton::clicked, this, &QDialog::close);
    buttons->addStretch(1);
    for (QToolButton* b : {calc, help, close})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    showPoint();
    widgets::resizeWithinScreen(this, QSize(1150, 800));
}

EmissionResultsForm::~EmissionResultsForm()
{
    day_->close();
    night_->close();
}

FormattedTable& EmissionResultsForm::rows(Period period) const
{
    return period == Period::Day ? *day_ : *night_;
}

widgets::DbGrid* EmissionResultsForm::grid(Period period) const
{
    return period == Period::Day ? dayGrid_ : nightGrid_;
}

void EmissionResultsForm::addRowAtEnd(Period period)
{
    widgets::guarded([this, period] {
        FormattedTable& t = rows(period);
        if (t.isEditing())
            t.post();
        t.last();
        t.append();
    });
}

void EmissionResultsForm::editReadings(Period period)
{
    FormattedTable& t = rows(period);
    if (t.isEmpty() && !t.isEditing())
        t.append();
    ReadingsEditor editor(t, this);
    editor.exec();
}

QString EmissionResultsForm::shown(const QString& field) const
{
    const QLabel* l = labels_.value(field);
    return l ? l->text() : QString();
}

void EmissionResultsForm::showPoint()
{
    heading_->setText(QStringLiteral("Punkt pomiarowy: ") + points_.value(QStringLiteral("NumPunktuPom")).toString());
    const auto number = [this](const QString& field) {
        const QVariant v = points_.value(field);
        return v.isNull() ? QString() : formats::number(v.toDouble(), pattern_);
    };
    for (const QString& s : {QStringLiteral("D"), QStringLiteral("N")}) {
        const QVariant time = points_.value(QStringLiteral("T") + s);
        labels_[QStringLiteral("T") + s]->setText(QStringLiteral("Czas pracy źródeł hałasu T= ") +
                                                  (time.isNull() ? QString() : formats::number(time.toDouble(), QStringLiteral("0.#"))) +
                                                  QStringLiteral(" min"));
        const QString index = number(QStringLiteral("LAeq") + s);
        labels_[QStringLiteral("LAeq") + s]->setText(
            (s == QLatin1String("D") ? QStringLiteral("Wskaźnik LAeq,D= ") : QStringLiteral("Wskaźnik LAeq,N= ")) + index +
            (index.isEmpty() ? QString() : QLatin1Char(' ') + sign_ + number(QStringLiteral("ULAeq") + s) + QStringLiteral(") dB")));
        labels_[QStringLiteral("LAeq") + s + QStringLiteral("T")]->setText(
            (s == QLatin1String("D") ? QStringLiteral("Wskaźnik LAeq,D (z tłem)=") : QStringLiteral("Wskaźnik LAeq,N  (z tłem)=")) +
            QLatin1Char(' ') + number(QStringLiteral("LAeq") + s + QStringLiteral("T")) + QStringLiteral(" dB"));
    }
}

void EmissionResultsForm::rowsChanged()
{
    if (clearing_)
        return;
    if (points_.value(QStringLiteral("LAeqD")).isNull() && points_.value(QStringLiteral("LAeqN")).isNull() &&
        points_.value(QStringLiteral("LAeqDT")).isNull() && points_.value(QStringLiteral("LAeqNT")).isNull())
        return;
    // The results no longer follow from the rows.
    markPointNotComputed(points_.connection(), points_.value(kKey));
    points_.refresh();
    showPoint();
}

void EmissionResultsForm::calculateClicked()
{
    widgets::guarded([this] { calculate(); });
}

void EmissionResultsForm::calculate()
{
    for (FormattedTable* t : {day_.get(), night_.get()})
        if (t->isEditing())
            t->post();
    if (points_.isEditing())
        points_.post();
    if (day_->isEmpty() && night_->isEmpty())
        throw methods::Refusal(noResultsText());
    if ((!points_.value(QStringLiteral("LAeqD")).isNull() || !points_.value(QStringLiteral("LAeqN")).isNull()) &&
        !interaction().askYesNo(QStringLiteral("Wykonać ponownie obliczenia ?")))
        return;
    const QVariant key = points_.value(kKey);
    const CalcOutcome outcome = computeAndStorePoint(points_.connection(), key);
    for (const CalcError& w : outcome.warnings)
        interaction().error(w.message);
    if (outcome.error) {
        const CalcError& e = *outcome.error;
        widgets::DbGrid* grid = e.table == QLatin1String(kNightRows) ? nightGrid_ : dayGrid_;
        if (e.row > 0 && e.column > 0 && grid->model())
            grid->setCurrentIndex(grid->model()->index(e.row - 1, e.column - 1));
        interaction().error(e.message);
        return;
    }
    clearing_ = true;
    points_.refresh();
    clearing_ = false;
    showPoint();
}

} // namespace tvx::measure::environment
