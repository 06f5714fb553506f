#include "ExposureGroupForm.h"

#include "AssessmentTexts.h"
#include "ExposureGroupPrintout.h"
#include "ExposureGroupStore.h"
#include "ProbabilityPlot.h"
#include "ProbabilityPlotPainter.h"
#include "SourcePickerDialog.h"
#include "platform/data/Table.h"
#include "platform/print/PrintPath.h"
#include "platform/system/Formats.h"
#include "platform/system/Interaction.h"
#include "platform/system/StoredDate.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/FormParts.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/RecordForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace tvx::compliance {

namespace {

const char* const kFigureNames[] = {"countLabel",     "testLabel", "gmLabel",  "gsdLabel",
                                    "urLabel",        "utLabel",   "utlLabel", "exceedanceLabel",
                                    "normalityLabel", "loqLabel"};

QString kindText(const QVariant& code)
{
    return code.isNull() ? QString() : kindCaption(kindFromCode(code.toString()));
}

QString belowText(const QVariant& v)
{
    return v.isNull() ? QString() : (v.toBool() ? QStringLiteral("Tak") : QStringLiteral("Nie"));
}

} // namespace

ExposureGroupForm::ExposureGroupForm(data::Connection& connection, qint64 client, const QString& clientName,
                                     std::optional<GroupDefaults> defaults, const QDate& today,
                                     QWidget* parent)
    : QDialog(parent), connection_(connection), client_(client), clientName_(clientName),
      defaults_(std::move(defaults)), today_(today)
{
    setObjectName(QStringLiteral("ExposureGroupForm"));
    setWindowTitle(QStringLiteral("Grupa narażenia jednorodnego - ocena zgodności z NDS (PN-EN 689) [%1]")
                       .arg(clientName_));
    groups_ = std::make_unique<data::Table>(connection_, QString::fromLatin1(kGroupTable));
    groups_->setIndexName(QStringLiteral("NrKlienta"));
    groups_->setFilter(QStringLiteral("m.NrKlienta = ?"), {client_});
    results_ = std::make_unique<data::Table>(connection_, QString::fromLatin1(kGroupResultTable));
    results_->setIndexName(QStringLiteral("Grupa"));
    results_->setMaster(groups_.get(), {{QStringLiteral("NrGrupy"), QStringLiteral("NumerRec")}});
    groups_->addNewRecord([this](data::Table& t) {
        t.field(QStringLiteral("NrKlienta")).setValue(client_);
        const GroupKind kind = defaults_ ? defaults_->kind : GroupKind::Chemical8h;
        t.field(QStringLiteral("Rodzaj")).setValue(kindCode(kind));
        t.field(QStringLiteral("Jednostka")).setValue(unitOf(kind));
        if (defaults_) {
            if (!defaults_->agent.isEmpty())
                t.field(QStringLiteral("Czynnik")).setValue(defaults_->agent.left(255));
            if (defaults_->limit > 0)
                t.field(QStringLiteral("NDS")).setValue(defaults_->limit);
            if (defaults_->method > 0)
                t.field(QStringLiteral("NrMetody")).setValue(defaults_->method);
            if (defaults_->order > 0)
                t.field(QStringLiteral("NrZlecenia")).setValue(defaults_->order);
        }
    });
    results_->addNewRecord([this](data::Table& t) {
        t.field(QStringLiteral("ZrodloOpis")).setValue(QStringLiteral("wpisany ręcznie"));
        t.field(QStringLiteral("PonizejGO")).setValue(false);
        t.field(QStringLiteral("DataPomiaru")).setValue(today_);
    });
    groups_->open();
    results_->open();
    groups_->addAfterScroll([this](data::DataSet&) { groupChanged(); });

    auto* top = new QSplitter(Qt::Horizontal);
    top->addWidget(buildGroupPanel());
    top->addWidget(buildResultsPanel());
    top->setStretchFactor(1, 1);
    auto* main = new QSplitter(Qt::Vertical);
    main->addWidget(top);
    main->addWidget(buildAssessmentPanel());
    main->setStretchFactor(1, 1);
    main->setSizes({260, 440});

    auto* printButton =
        widgets::ui::button(QStringLiteral("Drukuj"), QStringLiteral("Drukuj ocenę grupy"), "printButton");
    connect(printButton, &QPushButton::clicked, this, [this] { widgets::guarded([this] { print(); }); });
    auto* close =
        widgets::ui::button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), "closeButton");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(printButton);
    bar->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(main, 1);
    layout->addLayout(bar);
    resize(1320, 700);

    // From a scope line: the group of its agent and kind, when the client has one.
    if (defaults_ && !defaults_->agent.isEmpty())
        groups_->locate({QStringLiteral("Czynnik"), QStringLiteral("Rodzaj")},
                        {defaults_->agent.left(255), kindCode(defaults_->kind)}, {});
    groupChanged();
}

ExposureGroupForm::~ExposureGroupForm()
{
    // The grids hold the tables' models: take them down first.
    delete resultGrid_;
    delete groupGrid_;
    results_.reset();
    groups_.reset();
}

QWidget* ExposureGroupForm::buildGroupPanel()
{
    auto* box = new QGroupBox(QStringLiteral("Grupy narażenia jednorodnego klienta"));
    groupGrid_ = new widgets::DbGrid(
        groups_.get(),
        {widgets::gridColumn("Nazwa", "Nazwa grupy", 150), widgets::gridColumn("Czynnik", "Czynnik", 120),
         widgets::gridColumn("Rodzaj", "Rodzaj oceny", 150, kindText),
         widgets::gridColumn("Werdykt", "Ostatnia ocena", 100),
         widgets::gridColumn("TerminPomiaru", "Następny pomiar", 90,
                             [](const QVariant& v) { return formats::storedDate(v); })});
    groupGrid_->setObjectName(QStringLiteral("groupGrid"));
    auto* add = widgets::ui::button(QStringLiteral("Nowa grupa"),
                                    QStringLiteral("Dodaj grupę narażenia jednorodnego"), "newGroupButton");
    connect(add, &QPushButton::clicked, this, [this] { widgets::guarded([this] { newGroup(); }); });
    auto* remove = widgets::ui::button(QStringLiteral("Usuń grupę"),
                                       QStringLiteral("Usuń grupę i jej wyniki"), "deleteGroupButton");
    connect(remove, &QPushButton::clicked, this, [this] { widgets::guarded([this] { deleteGroup(); }); });

    kind_ = new QComboBox;
    kind_->setObjectName(QStringLiteral("kindCombo"));
    for (GroupKind k : kAllKinds)
        kind_->addItem(kindCaption(k), kindCode(k));
    connect(kind_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (showingGroup_ || groups_->isEmpty() || index < 0)
            return;
        widgets::guarded([this, index] {
            const GroupKind k = kindFromCode(kind_->itemData(index).toString());
            if (!groups_->isEditing())
                groups_->edit();
            groups_->field(QStringLiteral("Rodzaj")).setValue(kindCode(k));
            groups_->field(QStringLiteral("Jednostka")).setValue(unitOf(k));
            unit_->setText(unitOf(k));
            clearAssessment();
        });
    });
    auto edit = [this](const char* field, const char* name) {
        auto* e = new widgets::DbEdit(groups_.get(), QString::fromLatin1(field));
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    unit_ = widgets::ui::label(QStringLiteral("mg/m3"), "unitLabel");
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(edit("NDS", "limitEdit"));
    limitRow->addWidget(unit_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nazwa grupy:"), edit("Nazwa", "nameEdit"));
    form->addRow(QStringLiteral("Opis grupy:"), edit("Opis", "descriptionEdit"));
    form->addRow(QStringLiteral("Opis pracy:"), edit("OpisPracy", "workEdit"));
    form->addRow(QStringLiteral("Rodzaj oceny:"), kind_);
    form->addRow(QStringLiteral("Czynnik:"), edit("Czynnik", "agentEdit"));
    form->addRow(QStringLiteral("Wartość dopuszczalna:"), limitRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(groupGrid_, 1);
    layout->addLayout(buttons);
    layout->addLayout(form);
    return box;
}

QWidget* ExposureGroupForm::buildResultsPanel()
{
    auto* box =
        new QGroupBox(QStringLiteral("Wyniki grupy (wskaźniki narażenia, jeden na zmianę i pracownika)"));
    resultGrid_ =
        new widgets::DbGrid(results_.get(), {widgets::gridColumn("DataPomiaru", "Data pomiaru", 90),
                                             widgets::gridColumn("Osoba", "Pracownik / stanowisko", 150),
                                             widgets::gridColumn("Wynik", "Wynik", 80),
                                             widgets::gridColumn("PonizejGO", "Poniżej GO", 70, belowText),
                                             widgets::gridColumn("ZrodloOpis", "Źródło wyniku", 260)});
    resultGrid_->setObjectName(QStringLiteral("resultGrid"));
    resultGrid_->setEditable(true);
    resultGrid_->horizontalHeader()->setStretchLastSection(true);
    auto* fromPositions =
        widgets::ui::button(QStringLiteral("Dodaj wyniki ze stanowisk"),
                            QStringLiteral("Wybierz wskaźniki narażenia obliczone na stanowiskach klienta"),
                            "addFromPositionsButton");
    connect(fromPositions, &QPushButton::clicked, this,
            [this] { widgets::guarded([this] { addFromPositions(); }); });
    auto* typed = widgets::ui::button(QStringLiteral("Dodaj wynik"), QStringLiteral("Wpisz wynik ręcznie"),
                                      "addTypedButton");
    connect(typed, &QPushButton::clicked, this, [this] { widgets::guarded([this] { addTypedResult(); }); });
    auto* remove = widgets::ui::button(QStringLiteral("Usuń wynik"),
                                       QStringLiteral("Usuń bieżący wynik z grupy"), "removeResultButton");
    connect(remove, &QPushButton::clicked, this, [this] { widgets::guarded([this] { removeResult(); }); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fromPositions);
    buttons->addWidget(typed);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(resultGrid_, 1);
    layout->addLayout(buttons);
    return box;
}

QWidget* ExposureGroupForm::buildAssessmentPanel()
{
    auto* box = new QGroupBox(QStringLiteral("Ocena zgodności"));
    auto* assessButton = widgets::ui::button(
        QStringLiteral("Oceń"), QStringLiteral("Wykonaj test wstępny lub statystyczny"), "assessButton");
    connect(assessButton, &QPushButton::clicked, this,
            [this] { widgets::guarded([this] { assessGroup(); }); });
    saveDue_ = widgets::ui::button(QStringLiteral("Zapisz termin następnego pomiaru"),
                                   QStringLiteral("Przekaż termin do wyszukiwania mijających terminów badań"),
                                   "saveDueButton");
    saveDue_->setEnabled(false);
    connect(saveDue_, &QPushButton::clicked, this, [this] { widgets::guarded([this] { saveDueDate(); }); });
    // The figures scroll when the verdict, the notes and the warnings need
    // more lines than the panel has, instead of running into each other.
    auto* sheet = new QWidget;
    auto* figures = new QVBoxLayout(sheet);
    figures->setContentsMargins(0, 0, 0, 0);
    for (const char* name : kFigureNames) {
        QLabel* l = widgets::ui::label(QString(), name);
        l->setWordWrap(true);
        figures_ << l;
        figures->addWidget(l);
    }
    verdict_ = widgets::ui::label(QString(), "verdictLabel");
    verdict_->setWordWrap(true);
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    warnings_ = widgets::ui::label(QString(), "warningsLabel");
    warnings_->setWordWrap(true);
    interval_ = widgets::ui::label(QString(), "intervalLabel");
    figures->addWidget(verdict_);
    figures->addWidget(warnings_);
    figures->addWidget(interval_);
    figures->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("figuresArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(sheet);
    auto* actions = new QHBoxLayout;
    actions->addWidget(assessButton);
    actions->addWidget(saveDue_);
    actions->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(scroll, 1);
    left->addLayout(actions);
    plot_ = new ProbabilityPlotWidget;
    auto* layout = new QHBoxLayout(box);
    layout->addLayout(left, 1);
    layout->addWidget(plot_, 1);
    return box;
}

void ExposureGroupForm::groupChanged()
{
    showingGroup_ = true;
    const bool any = !groups_->isEmpty();
    const GroupKind k =
        any ? kindFromCode(groups_->value(QStringLiteral("Rodzaj")).toString()) : GroupKind::Chemical8h;
    kind_->setCurrentIndex(kind_->findData(kindCode(k)));
    kind_->setEnabled(any);
    unit_->setText(unitOf(k));
    showingGroup_ = false;
    clearAssessment();
}

bool ExposureGroupForm::settle()
{
    if (groups_->isEmpty())
        return false;
    if (results_->isEditing())
        results_->post();
    if (groups_->isEditing())
        groups_->post();
    return true;
}

void ExposureGroupForm::newGroup()
{
    if (results_->isEditing())
        results_->post();
    if (groups_->isEditing())
        groups_->post();
    groups_->append();
}

void ExposureGroupForm::deleteGroup()
{
    if (groups_->isEmpty())
        return;
    if (groups_->state() == data::DataSet::State::Insert) {
        groups_->cancel();
        return;
    }
    if (!interaction().askYesNo(
            QStringLiteral("Czy na pewno chcesz usunąć grupę narażenia jednorodnego \"%1\" i "
                           "wszystkie jej wyniki?")
                .arg(groups_->value(QStringLiteral("Nazwa")).toString())))
        return;
    groups_->remove();
}

void ExposureGroupForm::addFromPositions()
{
    if (!settle()) {
        interaction().inform(QStringLiteral("Dodaj grupę narażenia jednorodnego, a następnie jej wyniki."));
        return;
    }
    const qint64 group = groups_->value(QStringLiteral("NumerRec")).toLongLong();
    const GroupKind kind = kindFromCode(groups_->value(QStringLiteral("Rodzaj")).toString());
    const auto inGroup = sourcesInGroup(connection_, group);
    QList<SourceResult> offered;
    for (const SourceResult& s : sourceResults(connection_, client_, kind))
        if (!inGroup.contains(std::make_tuple(s.domain, s.position, s.field)))
            offered << s;
    SourcePickerDialog picker(offered, groups_->value(QStringLiteral("Czynnik")).toString(),
                              groups_->value(QStringLiteral("NDS")).toDouble(), this);
    if (picker.exec() != QDialog::Accepted)
        return;
    const QList<SourceResult> chosen = picker.chosen();
    if (chosen.isEmpty())
        return;
    addSourceResults(connection_, group, chosen);
    results_->refresh();
    clearAssessment();
}

void ExposureGroupForm::addTypedResult()
{
    if (!settle()) {
        interaction().inform(QStringLiteral("Dodaj grupę narażenia jednorodnego, a następnie jej wyniki."));
        return;
    }
    // A result typed in is the group's own: it carries no agent or limit of a source.
    results_->append();
    resultGrid_->setFocus();
    clearAssessment();
}

void ExposureGroupForm::removeResult()
{
    if (results_->isEmpty())
        return;
    if (results_->state() == data::DataSet::State::Insert) {
        results_->cancel();
        return;
    }
    if (!interaction().askYesNo(QStringLiteral("Czy na pewno chcesz usunąć wynik z grupy?")))
        return;
    results_->remove();
    clearAssessment();
}

void ExposureGroupForm::assessGroup()
{
    if (!settle()) {
        interaction().inform(QStringLiteral("Dodaj grupę narażenia jednorodnego, a następnie jej wyniki."));
        return;
    }
    const StoredGroup group = loadGroup(connection_, groups_->value(QStringLiteral("NumerRec")).toLongLong());
    input_ = group.input;
    result_ = assess(input_);
    assessed_ = true;
    showAssessment();
}

void ExposureGroupForm::showAssessment()
{
    const AssessmentTexts t = assessmentTexts(input_, result_, unit_->text(), today_);
    const QString texts[] = {t.count, t.test, t.gm,         t.gsd,       t.ur,
                             t.ut,    t.utl,  t.exceedance, t.normality, t.loq};
    for (int i = 0; i < figures_.size(); ++i)
        figures_[i]->setText(texts[i]);
    verdict_->setText(t.verdict);
    warnings_->setText(t.warnings);
    interval_->setText(t.interval);
    saveDue_->setEnabled(result_.intervalMonths > 0);
    plot_->setPlot(probabilityPlot(input_, result_), input_.limitName);
}

void ExposureGroupForm::clearAssessment()
{
    assessed_ = false;
    result_ = {};
    input_ = {};
    for (QLabel* l : figures_)
        l->clear();
    if (verdict_) {
        verdict_->clear();
        warnings_->clear();
        interval_->clear();
        saveDue_->setEnabled(false);
        plot_->setPlot({}, {});
    }
}

void ExposureGroupForm::saveDueDate()
{
    if (!assessed_ || result_.intervalMonths <= 0)
        return;
    const qint64 group = groups_->value(QStringLiteral("NumerRec")).toLongLong();
    storeAssessment(connection_, group, result_, today_, defaults_ ? defaults_->order : 0);
    const AssessmentInput input = input_;
    const AssessmentResult result = result_;
    groups_->refresh();
    input_ = input;
    result_ = result;
    assessed_ = true;
    showAssessment();
    interaction().inform(
        QStringLiteral("Termin następnego pomiaru grupy: %1. Grupa pojawi się w wyszukiwaniu "
                       "mijających terminów badań.")
            .arg(formats::date(today_.addMonths(result_.intervalMonths))));
}

void ExposureGroupForm::print()
{
    if (!assessed_)
        assessGroup();
    if (!assessed_)
        return;
    const GroupSheet printed = sheet();
    print::PrintPath().run([&] { return assessmentReport(printed, *results_); });
}

GroupSheet ExposureGroupForm::sheet() const
{
    GroupSheet sheet;
    sheet.client = clientName_;
    sheet.name = groups_->value(QStringLiteral("Nazwa")).toString();
    sheet.description = groups_->value(QStringLiteral("Opis")).toString();
    sheet.work = groups_->value(QStringLiteral("OpisPracy")).toString();
    sheet.agent = groups_->value(QStringLiteral("Czynnik")).toString();
    sheet.kind = kindCaption(kindFromCode(groups_->value(QStringLiteral("Rodzaj")).toString()));
    sheet.limitName = input_.limitName;
    sheet.limit = input_.oel;
    sheet.unit = unit_->text();
    sheet.texts = assessmentTexts(input_, result_, sheet.unit, today_);
    sheet.plot = probabilityPlot(input_, result_);
    return sheet;
}

void ExposureGroupForm::closeEvent(QCloseEvent* event)
{
    // The record-form question on unposted changes: save, drop, or stay.
    if (!widgets::confirmClose({results_.get(), groups_.get()}))
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace tvx::compliance
