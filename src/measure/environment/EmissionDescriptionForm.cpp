#include "measure/environment/EmissionDescriptionForm.h"

#include "db/DatabaseModule.h"
#include "measure/common/DomainDescriptor.h"
#include "measure/common/FormTools.h"
#include "measure/common/FormattedTable.h"
#include "measure/common/PositionSession.h"
#include "measure/common/ResultsDelegates.h"
#include "measure/common/ScopeLinePrintData.h"
#include "measure/environment/EmissionCopyForm.h"
#include "measure/environment/EmissionProtocol.h"
#include "measure/environment/EmissionResultsForm.h"
#include "measure/environment/EnvironmentSchema.h"
#include "methods/Refusal.h"
#include "orders/ScopeEquipmentGrid.h"
#include "orders/ScopeStaffGrid.h"
#include "platform/print/PrintPath.h"
#include "platform/print/Report.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbDateEdit.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"
#include "platform/widgets/ScreenFit.h"

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure::environment {

namespace {

EmissionDescriptionForm::ReportBuilder& reportBuilder()
{
    static EmissionDescriptionForm::ReportBuilder builder;
    return builder;
}

struct Line {
    const char* caption;
    const char* field;
};

QWidget* fieldsPage(FormattedTable& t, std::initializer_list<Line> lines)
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (const Line& l : lines) {
        auto* e = new widgets::DbEdit(&t, QString::fromUtf8(l.field));
        e->setObjectName(QString::fromUtf8(l.field));
        form->addRow(QString::fromUtf8(l.caption), e);
    }
    return page;
}

constexpr int kSourcesPage = 4;
constexpr int kPointsPage = 5;

} // namespace

void EmissionDescriptionForm::setReportBuilder(ReportBuilder builder)
{
    reportBuilder() = std::move(builder);
}

EmissionDescriptionForm::EmissionDescriptionForm(PositionSession& session, QWidget* parent)
    : RecordDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("TForm81"));
    setWindowTitle(QStringLiteral("Emisja hałasu do środowiska od instalacji - opis."));
    FormattedTable& d = description();
    sources().open();
    points().open();
    points().setDisplayFormat({QStringLiteral("LAeqD"), QStringLiteral("ULAeqD"), QStringLiteral("LAeqN"),
                               QStringLiteral("ULAeqN")},
                              session.method().resultPattern());
    addRecordTable(&d);
    addRecordTable(&sources());
    addRecordTable(&points());

    pages_ = new QTabWidget;
    pages_->setObjectName(QStringLiteral("pages"));
    // "Opis zakładu": the dates, the plant, the staff and the equipment.
    auto* plant = new QWidget;
    auto* plantLayout = new QVBoxLayout(plant);
    auto* plantFields = new QFormLayout;
    auto* measured = new widgets::DbDateEdit(&d, QStringLiteral("DataBadan"));
    measured->setObjectName(QStringLiteral("DataBadan"));
    plantFields->addRow(QStringLiteral("Data badań"), measured);
    auto* calculated = new widgets::DbDateEdit(&d, QStringLiteral("DataObliczen"));
    calculated->setObjectName(QStringLiteral("DataObliczen"));
    plantFields->addRow(QStringLiteral("Data obliczeń"), calculated);
    for (const Line& l : {Line{"Charakter działalności", "CharDzialalnosci"},
                          Line{"System pracy zakładu", "SystemPracyZakladu"}}) {
        auto* e = new widgets::DbEdit(&d, QString::fromUtf8(l.field));
        e->setObjectName(QString::fromUtf8(l.field));
        plantFields->addRow(QString::fromUtf8(l.caption), e);
    }
    plantLayout->addLayout(plantFields);
    auto* people = new QHBoxLayout;
    people->addWidget(new orders::ScopeStaffGrid(session.database()));
    people->addWidget(new orders::ScopeEquipmentGrid(session.database()));
    plantLayout->addLayout(people, 1);
    pages_->addTab(plant, QStringLiteral("Opis zakładu"));
    pages_->addTab(fieldsPage(d, {{"Organ wydający decyzję o dopuszczalnych poziomach hałasu", "DopOrgan"},
                                  {"Rodzaj decyzji", "DopRodzajDecyzji"},
                                  {"Data wydania decyzji", "DopData"},
                                  {"Dopuszczalne LAeq,D", "DopLD"},
                                  {"Dopuszczalne LAeq,N", "DopLN"}}),
                   QStringLiteral("Decyzja o dopuszczalnych poziomach hałasu "));
    pages_->addTab(fieldsPage(d, {{"Opis terenu", "OpisTerenu"},
                                  {"Określenie terenu według planu zagospodarowania", "OkreslenieWgPlanu"},
                                  {"Rodzaj zabudowy", "RodzajZabudowy"},
                                  {"Odległość pierwszej linii zabudowy od granicy terenu (zakładu)", "OdlegloscZabudowy"},
                                  {"Wysokość pierwszej linii zabudowy lub liczba kondygnacji", "WysokocsZabudowy"},
                                  {"Obiekty odbijające fale w otoczeniu źródła i punktu pomiarowego", "InneObiektyOdb"}}),
                   QStringLiteral("Opis terenu"));
    pages_->addTab(fieldsPage(d, {{"Warunki metrologiczne podczas badań", "WarunkiMetrologiczne"},
                                  {"Data i czas pomiarow", "DataiCzasPomiarow"},
                                  {"Lokalizacja punktów pomiarowych (opis)", kPointLocations},
                                  {"Wyniki kalibracji układu pomiarowego", "WynikiKalibracji"},
                                  {"Uwagi do pomiarów tła akustycznego", "UwagiTlo"},
                                  {"Ogólny opis źródeł hałasu", "ZrudlaHalOpis"}}),
                   QStringLiteral("Warunki badań"));

    auto* sourcesGrid = new widgets::DbGrid(&sources(),
                                            {{QStringLiteral("ZrudloHalasu"), QStringLiteral("Źródło hałasu"), {}, 220},
                                             {QStringLiteral("CzasPracy"), QStringLiteral("Czas pracy źródła hałasu"), {}, 180},
                                             {QStringLiteral("Charakterystyka"), QStringLiteral("Opis źródła hałasu"), {}, 400}});
    sourcesGrid->setObjectName(QStringLiteral("sourcesGrid"));
    sourcesGrid->setEditable(true);
    sourcesPage_ = sourcesGrid;
    QList<widgets::GridColumn> pointColumns = {
        {QStringLiteral("NumPunktuPom"), QStringLiteral("Nr punktu "), {}, 70},
        {QStringLiteral("OpisPunktu"), QStringLiteral("Opis punktu"), {}, 200},
        {QStringLiteral("WysokoscPunktu"), QStringLiteral("Wysokość"), {}, 70},
        {QStringLiteral("WspN"), QStringLiteral("Współrzędna N"), {}, 90},
        {QStringLiteral("WspE"), QStringLiteral("Współrzędna E"), {}, 90},
        {QStringLiteral("Temp"), QStringLiteral("Temperatura (D)"), {}, 80},
        {QStringLiteral("Wilgotnosc"), QStringLiteral("Wilgotność (D)"), {}, 80},
        {QStringLiteral("Cisnienie"), QStringLiteral("Ciśnienie (D)"), {}, 80},
        {QStringLiteral("Predkosc"), QStringLiteral("Predkość wiatru (D)"), {}, 80},
        {QStringLiteral("Kierunek"), QStringLiteral("Kierunek wiatru (D)"), {}, 80},
        {QStringLiteral("TempNoc"), QStringLiteral("Temperatura (N)"), {}, 80},
        {QStringLiteral("WilgotnoscNoc"), QStringLiteral("Wilgotność (N)"), {}, 80},
        {QStringLiteral("CisnienieNoc"), QStringLiteral("Ciśnienie (N)"), {}, 80},
        {QStringLiteral("PrednoscNoc"), QStringLiteral("Predkość wiatru (N)"), {}, 80},
        {QStringLiteral("KierunekNoc"), QStringLiteral("Kierunek wiatru (N)"), {}, 80},
        {QStringLiteral("UwagiObserwacje"), QStringLiteral("Uwagi / obserwacje"), {}, 160},
        {QStringLiteral("LAeqD"), QStringLiteral("Poziom dźwięku LAeqD [dB]"), {}, 100},
        {QStringLiteral("ULAeqD"), QStringLiteral("U (LAeqD) [dB]"), {}, 80},
        {QStringLiteral("LAeqN"), QStringLiteral("Poziom dźwięku LAeqN [dB]"), {}, 100},
        {QStringLiteral("ULAeqN"), QStringLiteral("U (LAeqN) [dB]"), {}, 80}};
    auto* pointsGrid = new widgets::DbGrid(&points(), pointColumns);
    pointsGrid->setObjectName(QStringLiteral("pointsGrid"));
    pointsGrid->setEditable(true);
    for (int c = 16; c < 20; ++c)
        pointsGrid->setItemDelegateForColumn(c, new ComputedColumnDelegate(pointsGrid));
    pointsPage_ = pointsGrid;
    pages_->addTab(sourcesPage_, QStringLiteral("Źródła hałasu"));
    pages_->addTab(pointsPage_, QStringLiteral("Punkty pomiarowe i wyniki z badań"));

    auto* tools = new QHBoxLayout;
    const auto button = [this, tools](const char* caption, const char* hint, const char* name, void (EmissionDescriptionForm::*action)()) {
        QToolButton* b = toolButton(QString::fromUtf8(caption), QString::fromUtf8(hint), QLatin1String(name), this);
        connect(b, &QToolButton::clicked, this, [this, action] { (this->*action)(); });
        tools->addWidget(b);
        return b;
    };
    button("Usuń", "Usuń opis i wszystkie związane z nim dane.", "delete", &EmissionDescriptionForm::deleteClicked);
    results_ = button("Wprowadź wyniki", "Wprowadź wyniki z badań do wybranego punktu pomiarowego", "results",
                      &EmissionDescriptionForm::enterResults);
    button("Cofnij", "Cofnij zmiany w bieżącym rekordzie", "cancel", &EmissionDescriptionForm::cancelClicked);
    button("Zatwierdź", "Zatwierdź zmiany w bieżącym rekordzie", "post", &EmissionDescriptionForm::postClicked);
    button("Kopiuj", "Kopiuj opis i punkty z innego zlecenia", "copy", &EmissionDescriptionForm::copyClicked);
    QToolButton* help = toolButton(QStringLiteral("Pomoc"), QStringLiteral("Pomoc"), QStringLiteral("help"), this);
    connect(help, &QToolButton::clicked, this, [] { openHelpDocument(QStringLiteral("EmisjaHalasu.pdf")); });
    tools->addWidget(help);
    button("Drukuj", "Drukuj protokół z pomiarów", "print", &EmissionDescriptionForm::printProtocol);
    button("Sprawozdanie z badań", "Sprawozdanie z badań", "report", &EmissionDescriptionForm::reportClicked);
    button("Dodaj", "Dodaj nowe źródło, punkt pomiarowy.", "add", &EmissionDescriptionForm::addClicked);
    QToolButton* close = toolButton(QStringLiteral("Zamknij"), QStringLiteral("Zamknij"), QStringLiteral("close"), this);
    connect(close, &QToolButton::clicked, this, &QDialog::close);
    tools->addStretch(1);
    tools->addWidget(close);
    connect(pages_, &QTabWidget::currentChanged, this, [this](int) { results_->setVisible(page() == kPointsPage); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(pages_, 1);
    results_->setVisible(false);
    for (widgets::DbEdit* e : findChildren<widgets::DbEdit*>())
        addCharacterMenu(e);
    addCharacterMenu(sourcesGrid);
    addCharacterMenu(pointsGrid);
    showDetailPages(!d.isEmpty());
    widgets::resizeWithinScreen(this, QSize(1200, 760));
}

EmissionDescriptionForm::~EmissionDescriptionForm() = default;

FormattedTable& EmissionDescriptionForm::description() const
{
    return session_.positions();
}

FormattedTable& EmissionDescriptionForm::sources() const
{
    return session_.rows(QLatin1String(kSources));
}

FormattedTable& EmissionDescriptionForm::points() const
{
    return session_.rows(QLatin1String(kPoints));
}

bool EmissionDescriptionForm::detailPagesShown() const
{
    return pages_->isTabVisible(kSourcesPage) && pages_->isTabVisible(kPointsPage);
}

void EmissionDescriptionForm::showDetailPages(bool shown)
{
    pages_->setTabVisible(kSourcesPage, shown);
    pages_->setTabVisible(kPointsPage, shown);
}

int EmissionDescriptionForm::page() const
{
    return pages_->currentIndex();
}

FormattedTable& EmissionDescriptionForm::pageTable() const
{
    if (page() == kSourcesPage)
        return sources();
    if (page() == kPointsPage)
        return points();
    return description();
}

void EmissionDescriptionForm::postClicked()
{
    widgets::guarded([this] {
        FormattedTable& t = pageTable();
        if (t.isEditing())
            t.post();
        if (&t == &description() && !description().isEmpty())
            showDetailPages(true);
    });
}

void EmissionDescriptionForm::cancelClicked()
{
    widgets::guarded([this] {
        FormattedTable& t = pageTable();
        t.cancel();
        if (&t == &description() && description().isEmpty()) {
            showDetailPages(false);
            pages_->setCurrentIndex(0);
            if (QWidget* date = findChild<QWidget*>(QStringLiteral("DataBadan")))
                date->setFocus();
        }
    });
}

void EmissionDescriptionForm::deleteClicked()
{
    widgets::guarded([this] {
        if (page() == kSourcesPage) {
            if (sources().isEmpty() || !interaction().askYesNo(QStringLiteral("Czy na pewno chcesz usunąć źródło hałasu.")))
                return;
            sources().remove();
            return;
        }
        if (page() == kPointsPage) {
            if (points().isEmpty() ||
                !interaction().askYesNo(
                    QStringLiteral("Czy na pewno chcesz usunąć punkt pomiarowy i związane z nim wyniki badań.")))
                return;
            points().remove();
            return;
        }
        FormattedTable& d = description();
        if (d.isEmpty())
            return;
        if (!interaction().askYesNo(QStringLiteral("Czy na pewno chcesz usunąć opis i wszystkie związane z nim dane "
                                                   "jak wyniki badań (wszystkie wyniki badań).")) ||
            !interaction().askYesNo(QStringLiteral("Jesteś pewien że chcesz usunąć dane !!!")))
            return;
        if (d.state() == data::DataSet::State::Insert)
            d.cancel();
        else
            d.remove();
        if (d.isEmpty()) {
            showDetailPages(false);
            pages_->setCurrentIndex(0);
        }
    });
}

void EmissionDescriptionForm::addClicked()
{
    widgets::guarded([this] {
        FormattedTable& t = page() == kSourcesPage ? sources() : page() == kPointsPage ? points() : description();
        if (&t == &description())
            return;
        if (t.isEditing())
            t.post();
        t.last();
        t.append();
    });
}

void EmissionDescriptionForm::enterResults()
{
    widgets::guarded([this] {
        if (points().isEmpty()) {
            interaction().komunikat(QStringLiteral("Wprowadź punkty pomiarowe, a następnie dodaj wyniki."),
                                    Interaction::FirstOnly, QStringLiteral("OK"));
            return;
        }
        if (points().isEditing())
            points().post();
        EmissionResultsForm form(points(), session_.method(), this);
        form.exec();
    });
}

void EmissionDescriptionForm::copyClicked()
{
    widgets::guarded([this] {
        for (FormattedTable* t : {&description(), &sources(), &points()})
            if (t->isEditing())
                t->post();
        EmissionCopyForm copy(session_, this);
        if (copy.exec() == QDialog::Accepted) {
            description().refresh();
            showDetailPages(!description().isEmpty());
        }
    });
}

void EmissionDescriptionForm::printProtocol()
{
    widgets::guarded([this] {
        if (description().isEditing())
            description().post();
        print::PrintPath().run([this] { return EmissionProtocol::build(loadScopeLinePrintData(session_)); });
    });
}

void EmissionDescriptionForm::reportClicked()
{
    widgets::guarded([this] {
        for (FormattedTable* t : {&description(), &sources(), &points()})
            if (t->isEditing())
                t->post();
        if (reportBuilder())
            reportBuilder()(session_.database(), this);
    });
}

QList<QPair<QString, QChar>> EmissionDescriptionForm::specialCharacters()
{
    return {{QStringLiteral("Fala"), QChar(0x7e)},
            {QStringLiteral("Razy"), QChar(0xd7)},
            {QStringLiteral("Beta"), QChar(0xdf)},
            {QStringLiteral("Stopień"), QChar(0xb0)},
            {QStringLiteral("Paragraf"), QChar(0xa7)}};
}

void EmissionDescriptionForm::typeCharacter(QWidget* editor, QChar c)
{
    if (!editor)
        return;
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(editor, &release);
}

void EmissionDescriptionForm::addCharacterMenu(QWidget* editor)
{
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this, [editor](const QPoint& at) {
        QMenu menu;
        for (const auto& [caption, c] : specialCharacters()) {
            const QChar typed = c;
            menu.addAction(caption, [editor, typed] {
                               // A grid's open cell editor has the focus; else the grid starts editing.
                               QWidget* focused = QApplication::focusWidget();
                               typeCharacter(focused && editor->isAncestorOf(focused) ? focused : editor, typed);
                           });
        }
        menu.exec(editor->mapToGlobal(at));
    });
}

void EmissionDescriptionForm::done(int result)
{
    if (closing_)
        return;
    {
        QScopedValueRollback guard(closing_, true);
        if (!mayClose())
            return;
    }
    for (data::Table* t : {&session_.database().scopeStaff(), &session_.database().scopeEquipment()})
        if (t->isEditing() && !widgets::guarded([t] { t->post(); }))
            return;
    RecordDialog::done(result);
}

} // namespace tvx::measure::environment
