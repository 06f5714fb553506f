// The lighting forms: "Wprowadź" of the lighting requirements copies a
// requirement into the current zone; choosing a point of PN-EN 1838 fills an
// emergency zone's requirement while its form is open; luminaires only for a
// stored room; "Oblicz" refuses a zone without readings and writes nothing.
#include "../MeasureFixture.h"

#include "measure/common/PositionSession.h"
#include "measure/common/PositionsListForm.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"

#include "measure/common/ResultsCopyForm.h"
#include "measure/common/ResultsForm.h"
#include "measure/kit/PositionCalculation.h"
#include "measure/lighting/EmergencyLightingResultsForm.h"
#include "measure/lighting/EmergencyPointsForm.h"
#include "measure/lighting/RequirementRows.h"
#include "measure/lighting/RoomCopy.h"
#include "measure/lighting/RoomCopyForm.h"
#include "measure/lighting/RoomDescriptionForms.h"
#include "measure/lighting/WorkplaceLightingResultsForm.h"
#include "methods/ReferenceListForm.h"
#include "methods/Refusal.h"
#include "platform/data/Table.h"
#include <QLineEdit>
#include <QTest>

namespace {

using namespace tvx::measure;
using namespace tvx::measure::lighting;

class LightingFormsTest : public tvx::test::MeasureFixture {
protected:
    void open(const char* code, const char* rooms)
    {
        const qint64 client = makeClient(QStringLiteral("Biurowiec"));
        const qint64 order = makeOrder(client, QStringLiteral("L/1"));
        line = makeScopeLine(order, makeMethod(QLatin1String(code)));
        room = insert(QStringLiteral("INSERT INTO %1 (NrZleceniaZakr, DataBadan, DataObliczen, MiejscePomiarow) "
                                     "VALUES (?, '2026-03-05', '2026-03-06', 'Biuro 12')")
                          .arg(QLatin1String(rooms)),
                      {line});
        goTo(client, order, line);
        domain = builtDomains().find(QLatin1String(code));
        session = std::make_unique<PositionSession>(*module, builtDomains(), *domain);
        ASSERT_TRUE(session->positions().locate(QStringLiteral("NumerRec"), room));
    }
    qint64 workplaceZone(const char* readings)
    {
        return insert(QStringLiteral("INSERT INTO OSWWYNIKI (NrOswZlec, Strefa, Natezenie, NormaTyt, NormaE) "
                                     "VALUES (?, 'Biurko', ?, 'Tabela', 500)"),
                      {room, QString::fromLatin1(readings)});
    }
    void TearDown() override
    {
        session.reset();
        MeasureFixture::TearDown();
    }
    /// Moves the copy form's list to room `key` of domain `code` (keys repeat across the two tables).
    static bool chooseRoom(RoomCopyForm& copy, qint64 key, const char* code)
    {
        tvx::data::Query& rooms = copy.rooms();
        for (rooms.first(); !rooms.eof(); rooms.next())
            if (rooms.field(QStringLiteral("NumerRec")).asInteger() == key &&
                rooms.field(QStringLiteral("Dziedzina")).asString() == QLatin1String(code))
                return true;
        return false;
    }

    qint64 line = 0, room = 0;
    const DomainDescriptor* domain = nullptr;
    std::unique_ptr<PositionSession> session;
};

TEST_F(LightingFormsTest, EnterCopiesTheChosenRequirementIntoTheCurrentZone)
{
    open("OS", "OSWZLEC");
    const qint64 zone = workplaceZone("500 510");
    const qint64 table = insert(QStringLiteral("INSERT INTO O_OSWIETLENIE_TAB (Tabela) VALUES (?)"),
                                {QStringLiteral("PN-EN 12464-1 tabela 5.26 Biura")});
    for (const auto& [item, lx, u0] : {std::tuple{"Archiwizacja", 300.0, 0.4}, std::tuple{"Pisanie, czytanie", 500.0, 0.6}})
        insert(QStringLiteral("INSERT INTO O_OSWIETLENIE_POLE (NumerTAB, Okreslenie, Natezenie, Rownomiernosc) "
                              "VALUES (?, ?, ?, ?)"),
               {table, QString::fromUtf8(item), lx, u0});
    WorkplaceLightingResultsForm form(*session);
    // "Zamknij" of the list copies nothing.
    whenModal([](QWidget* w) { qobject_cast<tvx::methods::ReferenceListForm*>(w)->dismiss(); });
    form.pickRequirement();
    EXPECT_FALSE(form.results().isEditing());
    // "Wprowadź" on the second requirement of the table.
    whenModal([](QWidget* w) {
        auto* list = qobject_cast<tvx::methods::ReferenceListForm*>(w);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->table().locate(QStringLiteral("Tabela"), QStringLiteral("PN-EN 12464-1 tabela 5.26 Biura")));
        ASSERT_TRUE(list->detailTable()->locate(QStringLiteral("Okreslenie"), QStringLiteral("Pisanie, czytanie")));
        list->choose();
    });
    form.pickRequirement();
    ASSERT_TRUE(form.results().isEditing());
    form.results().post();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valueOf(QStringLiteral("OSWWYNIKI"), QStringLiteral("NormaTyt"), zone).toString(),
              QStringLiteral("PN-EN 12464-1 tabela 5.26 Biura"));
    EXPECT_EQ(valueOf(QStringLiteral("OSWWYNIKI"), QStringLiteral("Okreslenie"), zone).toString(),
              QStringLiteral("Pisanie, czytanie"));
    EXPECT_DOUBLE_EQ(valueOf(QStringLiteral("OSWWYNIKI"), QStringLiteral("NormaE"), zone).toDouble(), 500);
    EXPECT_DOUBLE_EQ(valueOf(QStringLiteral("OSWWYNIKI"), QStringLiteral("NormaU"), zone).toDouble(), 0.6);
}

TEST_F(LightingFormsTest, TheRequirementIsCopiedBetweenZoneRows)
{
    open("OS", "OSWZLEC");
    workplaceZone("500");
    const qint64 second = workplaceZone("400");
    module->connection().exec(QStringLiteral("UPDATE OSWWYNIKI SET NormaTyt = 'Tabela 1', Okreslenie = 'Czytanie', NormaE = 750, "
                        "NormaU = 0.7 WHERE NumerRec <> ?"),
         {second});
    FormattedTable& zones = session->results();
    zones.open();
    zones.first();
    EXPECT_FALSE(copyRequirementFromAbove(zones)); // nothing above the first row
    zones.last();
    ASSERT_TRUE(copyRequirementFromAbove(zones));
    zones.post();
    EXPECT_DOUBLE_EQ(valueOf(QStringLiteral("OSWWYNIKI"), QStringLiteral("NormaE"), second).toDouble(), 750);
    EXPECT_EQ(valueOf(QStringLiteral("OSWWYNIKI"), QStringLiteral("Okreslenie"), second).toString(),
              QStringLiteral("Czytanie"));
    EXPECT_FALSE(copyRequirementFromBelow(zones)); // nothing below the last row
    zones.close();
}

TEST_F(LightingFormsTest, CalculateRefusesAZoneWithoutReadingsAndLeavesNoResults)
{
    open("OS", "OSWZLEC");
    const qint64 good = workplaceZone("500 520 480 510");
    ASSERT_TRUE(computeAndStore(module->connection(), *domain, room).ok());
    ASSERT_FALSE(valueOf(QStringLiteral("OSWWYNIKI"), QStringLiteral("SrednieE"), good).isNull());
    const qint64 empty = workplaceZone(" ; ");
    {
        WorkplaceLightingResultsForm form(*session);
        ui.answerKomunikat(1); // "Wykonać ponownie obliczenia ?": Tak
        form.calculateClicked();
    }
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Błąd danych: kolumna 4, wiersz 2 ! Popraw dane.")))
        << ui.texts().join(QLatin1Char('|')).toStdString();
    // Results that the stored readings no longer give are not left standing.
    EXPECT_TRUE(valueOf(QStringLiteral("OSWWYNIKI"), QStringLiteral("SrednieE"), good).isNull());
    EXPECT_TRUE(valueOf(QStringLiteral("OSWWYNIKI"), QStringLiteral("SrednieE"), empty).isNull());
}

TEST_F(LightingFormsTest, ChoosingAPointOfPnEn1838FillsTheZonesRequirementWhileTheFormIsOpen)
{
    open("OE", "OSWEWZLEC");
    insert(QStringLiteral("INSERT INTO OSWEWWYNIKI (NrOswZlec, RodzajStrefy) VALUES (?, 'Hala')"), {room});
    FormattedTable* zones = nullptr;
    {
        EmergencyLightingResultsForm form(*session);
        zones = &form.results();
        zones->first();
        zones->edit();
        zones->field(QStringLiteral("Norma")).setValue(QStringLiteral("PN-EN 1838:2005 pkt.4.3 - strefa wysokiego ryzyka"));
        EXPECT_DOUBLE_EQ(zones->field(QStringLiteral("NormaEsr")).asFloat(), 15);
        EXPECT_TRUE(zones->field(QStringLiteral("NormaEmin")).isNull());
        EXPECT_TRUE(zones->field(QStringLiteral("NormaEmaxDoEmin")).isNull());
        zones->field(QStringLiteral("Norma")).setValue(QStringLiteral("PN-EN 1838:2005 pkt.4.2 - strefa otwarta"));
        EXPECT_TRUE(zones->field(QStringLiteral("NormaEsr")).isNull());
        EXPECT_DOUBLE_EQ(zones->field(QStringLiteral("NormaEmin")).asFloat(), 0.5);
        EXPECT_DOUBLE_EQ(zones->field(QStringLiteral("NormaEmaxDoEmin")).asFloat(), 40);
        // A text typed by hand that differs in any character, case included, fills nothing.
        zones->field(QStringLiteral("Norma")).setValue(QStringLiteral("pn-en 1838:2005 pkt.4.3 - strefa wysokiego ryzyka"));
        EXPECT_TRUE(zones->field(QStringLiteral("NormaEsr")).isNull());
        EXPECT_DOUBLE_EQ(zones->field(QStringLiteral("NormaEmin")).asFloat(), 0.5);
        zones->post();
    }
    // With the form closed a change of Norma fills nothing.
    zones->open();
    zones->first();
    zones->edit();
    zones->field(QStringLiteral("Norma")).setValue(QStringLiteral("PN-EN 1838:2005 pkt.4.3 - strefa wysokiego ryzyka"));
    EXPECT_TRUE(zones->field(QStringLiteral("NormaEsr")).isNull());
    zones->cancel();
    zones->close();
}

TEST_F(LightingFormsTest, LuminairesAreEnteredOnlyForAStoredRoom)
{
    open("OE", "OSWEWZLEC");
    EmergencyRoomForm form(*session);
    // A stored room that is being edited is stored first.
    session->positions().edit();
    session->positions().field(QStringLiteral("OpisPomieszczenia")).setValue(QStringLiteral("Korytarz"));
    EXPECT_NO_THROW(form.enterLuminaires());
    EXPECT_FALSE(session->positions().isEditing());
    EXPECT_EQ(valueOf(QStringLiteral("OSWEWZLEC"), QStringLiteral("OpisPomieszczenia"), room).toString(),
              QStringLiteral("Korytarz"));
    // A new room without its required fields cannot be stored: no luminaires for it.
    session->positions().append();
    try {
        form.enterLuminaires();
        ADD_FAILURE() << "luminaires accepted for a room that cannot be stored";
    } catch (const tvx::methods::Refusal& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Błąd zapisu opisu pomieszczenia.")));
    }
    EXPECT_TRUE(session->positions().isEditing());
    session->positions().cancel();
}

TEST_F(LightingFormsTest, AClickOnTheLuminairesOfARoomNotStoredSaysSoOnce)
{
    open("OE", "OSWEWZLEC");
    EmergencyRoomForm form(*session);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    session->positions().append(); // a new room, its required fields empty
    auto* grid = form.findChild<tvx::widgets::DbGrid*>(QStringLiteral("luminairesGrid"));
    ASSERT_NE(grid, nullptr);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Błąd zapisu opisu pomieszczenia.")));
    EXPECT_FALSE(grid->hasFocus());
    session->positions().cancel();
}

/// Types `text` into the current cell of `grid` as a person does: the first
/// key opens the cell's editor, the others go into it, Return ends it.
void typeIntoCurrentCell(tvx::widgets::DbGrid* grid, const QString& text)
{
    QTest::keyClick(grid, text.at(0).toLatin1());
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e; // the editor just opened; a closed one is hidden until it goes
    ASSERT_NE(editor, nullptr) << "typing opened no editor";
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // The grid takes the typed text once the editor has closed.
    QApplication::processEvents();
}

TEST_F(LightingFormsTest, ThePointsOfANewZoneAreAddedInTheirGridByKeysAndTyping)
{
    open("OE", "OSWEWZLEC");
    const qint64 zone = insert(
        QStringLiteral("INSERT INTO OSWEWWYNIKI (NrOswZlec, RodzajStrefy) VALUES (?, 'Droga')"), {room});
    FormattedTable& zones = session->results();
    zones.open();
    ASSERT_TRUE(zones.locate(QStringLiteral("NumerRec"), zone));
    {
        EmergencyPointsForm points(zones);
        points.show();
        tvx::widgets::DbGrid* grid = points.grid();
        grid->setFocus();
        // Insert in the empty grid starts the first point; typing fills it.
        QTest::keyClick(grid, Qt::Key_Insert);
        ASSERT_EQ(grid->model()->rowCount(), 1);
        grid->setCurrentIndex(grid->model()->index(0, 0));
        typeIntoCurrentCell(grid, QStringLiteral("P1"));
        grid->setCurrentIndex(grid->model()->index(0, 1));
        typeIntoCurrentCell(grid, QStringLiteral("2,5"));
        // Down on the last point adds the next one, but not a second empty one.
        QTest::keyClick(grid, Qt::Key_Down);
        ASSERT_EQ(grid->model()->rowCount(), 2) << errors.join(QLatin1Char('|')).toStdString();
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(grid->model()->rowCount(), 2);
        grid->setCurrentIndex(grid->model()->index(1, 0));
        typeIntoCurrentCell(grid, QStringLiteral("P2"));
        grid->setCurrentIndex(grid->model()->index(1, 1));
        typeIntoCurrentCell(grid, QStringLiteral("3,5"));
        points.closeClicked();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("OSWEWPUNKT"), QStringLiteral("NrOswStrefa = ?"), {zone}), 2);
    EXPECT_EQ(count(QStringLiteral("OSWEWPUNKT"), QStringLiteral("NrOswStrefa = ? AND WynikE = 3.5"), {zone}),
              1);

    // Typing into the grid of a zone without points starts its first point too.
    const qint64 other = insert(
        QStringLiteral("INSERT INTO OSWEWWYNIKI (NrOswZlec, RodzajStrefy) VALUES (?, 'Schody')"), {room});
    zones.refresh();
    ASSERT_TRUE(zones.locate(QStringLiteral("NumerRec"), other));
    {
        EmergencyPointsForm more(zones);
        more.show();
        more.grid()->setFocus();
        typeIntoCurrentCell(more.grid(), QStringLiteral("P1"));
        more.grid()->setCurrentIndex(more.grid()->model()->index(0, 1));
        typeIntoCurrentCell(more.grid(), QStringLiteral("4"));
        more.closeClicked();
    }
    EXPECT_EQ(count(QStringLiteral("OSWEWPUNKT"),
                    QStringLiteral("NrOswStrefa = ? AND PunktPomiarowy = 'P1' AND WynikE = 4"), {other}),
              1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    zones.close();
}

TEST_F(LightingFormsTest, TheResultsCopyOffersTheRoomsOfEveryClientByTheirClientAndOrder)
{
    for (const auto& [code, rooms, zones, link, titles] :
         {std::tuple{
              "OS", "OSWZLEC", "OSWWYNIKI", "NrOswZlec",
              QStringList{"Nazwa krótka", "Nr zlecenia", "Data zlecenia", "Data badań", "Pomieszczenie"}},
          std::tuple{"OE", "OSWEWZLEC", "OSWEWWYNIKI", "NrOswZlec",
                     QStringList{"Nazwa krótka", "Adres", "Nr zlecenia", "Data zlecenia", "Data badań",
                                 "Pomieszczenie"}}}) {
        SCOPED_TRACE(code);
        open(code, rooms);
        // A room measured for another client.
        const qint64 otherClient = makeClient(QStringLiteral("Szkoła nr 3"));
        const qint64 otherOrder = makeOrder(otherClient, QStringLiteral("L/9"));
        const qint64 otherLine = makeScopeLine(otherOrder, makeMethod(QLatin1String(code)));
        const qint64 otherRoom =
            insert(QStringLiteral("INSERT INTO %1 (NrZleceniaZakr, DataBadan, DataObliczen, "
                                  "MiejscePomiarow) VALUES (?, '2026-02-05', '2026-02-06', 'Sala 7')")
                       .arg(QLatin1String(rooms)),
                   {otherLine});
        insert(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QLatin1String(zones), QLatin1String(link)),
            {otherRoom});
        std::unique_ptr<ResultsForm> form(
            static_cast<ResultsForm*>(domain->resultsForm(*session, nullptr).release()));
        QStringList shownTitles;
        bool offered = false;
        whenModal([&](QWidget* w) {
            auto* copy = qobject_cast<ResultsCopyForm*>(w);
            ASSERT_NE(copy, nullptr);
            for (int c = 0; c < copy->positionsGrid()->model()->columnCount(); ++c)
                shownTitles << copy->positionsGrid()->model()->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < copy->positionsGrid()->model()->rowCount(); ++r)
                offered =
                    offered ||
                    (copy->positionsGrid()->model()->index(r, 0).data().toString() ==
                         QStringLiteral("Szkoła nr 3") &&
                     copy->positionsGrid()->model()->index(r, int(titles.size()) - 1).data().toString() ==
                         QStringLiteral("Sala 7"));
        });
        form->copyResultsClicked();
        EXPECT_EQ(shownTitles, titles);
        EXPECT_TRUE(offered) << "another client's room is not offered";
        form.reset();
        session.reset();
    }
}

TEST(RoomCopy, TheFieldsARoomTakesFromARoomOfEitherDomain)
{
    const QStringList common{"DataBadan",   "DataObliczen", "MiejscePomiarow", "OpisPomieszczenia",
                             "ProcesyPracy", "SystemPracy",  "WarunkiBadan"};
    EXPECT_EQ(roomCopyFields(QStringLiteral("OS"), QStringLiteral("OE")), common);
    EXPECT_EQ(roomCopyFields(QStringLiteral("OE"), QStringLiteral("OS")), common);
    EXPECT_EQ(roomCopyFields(QStringLiteral("OS"), QStringLiteral("OS")),
              common + QStringList({"OswietlenieOg", "WskaznikRa", "OswietlenieMi"}));
    EXPECT_EQ(roomCopyFields(QStringLiteral("OE"), QStringLiteral("OE")),
              common + QStringList({"CzasDzialania", "CzasZadzialania"}));
}

TEST_F(LightingFormsTest, CopyingAnEmergencyRoomBringsItsTimesAndLuminaires)
{
    open("OE", "OSWEWZLEC");
    const qint64 source = insert(
        QStringLiteral("INSERT INTO OSWEWZLEC (NrZleceniaZakr, DataBadan, DataObliczen, MiejscePomiarow, "
                       "OpisPomieszczenia, CzasDzialania, CzasZadzialania) VALUES (?, '2026-01-10', '2026-01-11', "
                       "'Klatka schodowa', 'Schody', '1 h', '2 s')"),
        {line});
    for (const char* type : {"Oprawa LED", "Znak podświetlany"})
        insert(QStringLiteral("INSERT INTO OPREWAK (NrOswZlec, TypRodzaj, IloscOpraw) VALUES (?, ?, 3)"),
               {source, QString::fromUtf8(type)});
    {
        RoomCopyForm copy(*session);
        ASSERT_TRUE(chooseRoom(copy, source, "OE"));
        copy.paste();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    if (session->positions().isEditing())
        session->positions().post();
    EXPECT_EQ(valueOf(QStringLiteral("OSWEWZLEC"), QStringLiteral("MiejscePomiarow"), room).toString(),
              QStringLiteral("Klatka schodowa"));
    EXPECT_EQ(valueOf(QStringLiteral("OSWEWZLEC"), QStringLiteral("CzasZadzialania"), room).toString(),
              QStringLiteral("2 s"));
    EXPECT_EQ(count(QStringLiteral("OPREWAK"), QStringLiteral("NrOswZlec = ?"), {room}), 2);
    EXPECT_EQ(count(QStringLiteral("OPREWAK"), QStringLiteral("NrOswZlec = ?"), {source}), 2);
}

TEST_F(LightingFormsTest, CopyingAWorkplaceRoomIntoAnEmergencyRoomTakesTheCommonFieldsOnly)
{
    open("OE", "OSWEWZLEC");
    QSqlQuery orderOfLine =
        module->connection().exec(QStringLiteral("SELECT NrZlecenia FROM ZAKRESZLECENIA WHERE NumerRec = ?"), {line});
    ASSERT_TRUE(orderOfLine.next());
    const qint64 osLine = makeScopeLine(orderOfLine.value(0).toLongLong(), makeMethod(QStringLiteral("OS")));
    const qint64 source = insert(
        QStringLiteral("INSERT INTO OSWZLEC (NrZleceniaZakr, DataBadan, DataObliczen, MiejscePomiarow, "
                       "OswietlenieOg) VALUES (?, '2026-01-10', '2026-01-11', 'Hala montażu', 'LED')"),
        {osLine});
    module->connection().exec(QStringLiteral("UPDATE OSWEWZLEC SET CzasDzialania = '1 h' WHERE NumerRec = ?"), {room});
    session->positions().refresh();
    {
        RoomCopyForm copy(*session);
        ASSERT_TRUE(chooseRoom(copy, source, "OS"));
        copy.paste();
    }
    session->positions().post();
    EXPECT_EQ(valueOf(QStringLiteral("OSWEWZLEC"), QStringLiteral("MiejscePomiarow"), room).toString(),
              QStringLiteral("Hala montażu"));
    EXPECT_EQ(valueOf(QStringLiteral("OSWEWZLEC"), QStringLiteral("CzasDzialania"), room).toString(),
              QStringLiteral("1 h")); // not a field of the workplace room: kept
    EXPECT_EQ(count(QStringLiteral("OPREWAK"), QStringLiteral("NrOswZlec = ?"), {room}), 0);
}

TEST_F(LightingFormsTest, ARoomIsDescribedAsARoomAndListedUnderItsOwnWords)
{
    open("OS", "OSWZLEC");
    {
        WorkplaceRoomForm form(*session);
        EXPECT_EQ(form.objectName(), QStringLiteral("TForm45"));
        EXPECT_NE(form.edit(QStringLiteral("MiejscePomiarow")), nullptr);
        EXPECT_NE(form.edit(QStringLiteral("OswietlenieOg")), nullptr);
        EXPECT_NE(form.edit(QStringLiteral("WskaznikRa")), nullptr);
        EXPECT_EQ(form.edit(QStringLiteral("Stanowisko")), nullptr); // a room has no work position
        EXPECT_EQ(form.edit(QStringLiteral("OchronyOsobiste")), nullptr);
    }
    PositionsListForm list(*session);
    EXPECT_EQ(list.grid()->dataModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Badane pomieszczenie"));
    // Results asked for on a line without rooms.
    module->connection().exec(QStringLiteral("DELETE FROM OSWZLEC WHERE NumerRec = ?"), {room});
    session->positions().refresh();
    list.enterResults();
    EXPECT_EQ(ui.texts().value(0), QStringLiteral("Wprowadź opis pomieszczenie, a następnie dodaj wyniki."));
}

TEST_F(LightingFormsTest, RequiredValuesTakeOnlyDigitsAndTheDecimalComma)
{
    open("OE", "OSWEWZLEC");
    EmergencyLightingResultsForm form(*session);
    for (int column : {int(EmergencyLightingResultsForm::NormaEsr), int(EmergencyLightingResultsForm::NormaEmin),
                       int(EmergencyLightingResultsForm::NormaEmaxDoEmin)}) {
        std::unique_ptr<QWidget> editor(
            form.grid()->itemDelegateForColumn(column)->createEditor(form.grid(), {}, QModelIndex()));
        auto* edit = qobject_cast<QLineEdit*>(editor.get());
        ASSERT_NE(edit, nullptr) << column;
        QString typed = QStringLiteral("0,5 lx;-1");
        int at = int(typed.size());
        edit->validator()->validate(typed, at);
        EXPECT_EQ(typed, QStringLiteral("0,51")) << column;
    }
}

TEST_F(LightingFormsTest, DeletingAZoneTakesItsPointsAndDeletingARoomEverythingBelowIt)
{
    open("OE", "OSWEWZLEC");
    const qint64 kept = insert(QStringLiteral("INSERT INTO OSWEWWYNIKI (NrOswZlec, RodzajStrefy) VALUES (?, 'Hol')"), {room});
    const qint64 gone = insert(QStringLiteral("INSERT INTO OSWEWWYNIKI (NrOswZlec, RodzajStrefy) VALUES (?, 'Schody')"), {room});
    for (qint64 zone : {kept, gone, gone})
        insert(QStringLiteral("INSERT INTO OSWEWPUNKT (NrOswStrefa, PunktPomiarowy, WynikE) VALUES (?, '1', 1.5)"), {zone});
    insert(QStringLiteral("INSERT INTO OPREWAK (NrOswZlec, TypRodzaj) VALUES (?, 'Oprawa LED')"), {room});

    FormattedTable& zones = session->results();
    zones.open();
    ASSERT_TRUE(zones.locate(QStringLiteral("NumerRec"), gone));
    zones.remove();
    EXPECT_EQ(count(QStringLiteral("OSWEWPUNKT"), QStringLiteral("NrOswStrefa = ?"), {gone}), 0);
    EXPECT_EQ(count(QStringLiteral("OSWEWPUNKT"), QStringLiteral("NrOswStrefa = ?"), {kept}), 1);
    zones.close();

    session->positions().remove();
    EXPECT_EQ(count(QStringLiteral("OSWEWZLEC"), QStringLiteral("NumerRec = ?"), {room}), 0);
    EXPECT_EQ(count(QStringLiteral("OSWEWWYNIKI"), QStringLiteral("NrOswZlec = ?"), {room}), 0);
    EXPECT_EQ(count(QStringLiteral("OSWEWPUNKT"), QStringLiteral("NrOswStrefa = ?"), {kept}), 0);
    EXPECT_EQ(count(QStringLiteral("OPREWAK"), QStringLiteral("NrOswZlec = ?"), {room}), 0);
}

TEST_F(LightingFormsTest, AZonesRequirementLeavesItsResultsAndANewReadingClearsThem)
{
    open("OS", "OSWZLEC");
    const qint64 zone = workplaceZone("500 520 480 510");
    ASSERT_TRUE(computeAndStore(module->connection(), *domain, room).ok());
    FormattedTable& zones = session->results();
    zones.open();
    zones.first();
    zones.edit();
    zones.field(QStringLiteral("NormaE")).setValue(300.0);
    zones.post();
    EXPECT_DOUBLE_EQ(valueOf(QStringLiteral("OSWWYNIKI"), QStringLiteral("SrednieE"), zone).toDouble(), 502.5)
        << "the requirement is no input of the mean";
    zones.edit();
    zones.field(QStringLiteral("Natezenie")).setValue(QStringLiteral("500 520 480"));
    zones.post();
    EXPECT_TRUE(valueOf(QStringLiteral("OSWWYNIKI"), QStringLiteral("SrednieE"), zone).isNull())
        << "results that the readings no longer give are not left standing";
    zones.close();
}

} // namespace
