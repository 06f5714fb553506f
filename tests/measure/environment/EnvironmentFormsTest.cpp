// Environmental noise emission stored and through its windows: the sample
// description, the field with parentheses, the cascade, "Oblicz" of a point
// (all or nothing), the measurement editor, the copy, the description form
// and the protocol.
#include "measure/MeasureFixture.h"

#include "measure/environment/EmissionCalculation.h"
#include "measure/environment/EmissionCopy.h"
#include "measure/environment/EmissionCopyForm.h"
#include "measure/environment/EmissionDescriptionForm.h"
#include "measure/environment/EmissionResultsForm.h"
#include "measure/environment/EnvironmentSchema.h"
#include "measure/environment/ReadingsEditor.h"

#include "measure/common/FormattedTable.h"
#include "measure/common/PositionsListForm.h"
#include "platform/data/Table.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QTableWidget>
#include <QTest>

#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace {

using namespace tvx::measure::environment;

class EnvironmentFormsTest : public tvx::test::MeasureFixture {
protected:
    /// A scope line of its own with a description, one source and one point with
    /// the given day and night rows (LAK texts, operating time `tp`).
    void open(const QStringList& day = {QStringLiteral("55/30")}, const QStringList& night = {},
              bool withDescription = true)
    {
        client = makeClient(QStringLiteral("Zakład Emisja"));
        order = makeOrder(client, QStringLiteral("E/1"));
        method = makeMethod(QStringLiteral("HZ"), 1, 2, 2, 0.0);
        line = makeScopeLine(order, method);
        if (withDescription) {
            description = insert(QStringLiteral("INSERT INTO HALSRZLEC (NrZleceniaZakr, DataBadan, DataObliczen, "
                                                "CharDzialalnosci, \"lokppom(opis)\") VALUES (?, '2026-03-05', "
                                                "'2026-03-06', 'Tłocznia', 'Przy płocie')"),
                                 {line});
            insert(QStringLiteral("INSERT INTO HALSRZRODLO (NrHalSrZlec, ZrudloHalasu, CzasPracy) VALUES (?, "
                                  "'Prasa', '6-22')"),
                   {description});
            point = addPoint(QStringLiteral("1"), day, night);
        }
        goTo(client, order, line);
        session = std::make_unique<tvx::measure::PositionSession>(
            *module, tvx::measure::builtDomains(), *tvx::measure::builtDomains().find(QStringLiteral("HZ")));
    }
    qint64 addPoint(const QString& number, const QStringList& day, const QStringList& night)
    {
        const qint64 p = insert(QStringLiteral("INSERT INTO HALSRPPOM (NrHalSrZlec, NumPunktuPom, WysokoscPunktu, WspN, "
                                               "WspE, Temp, TempNoc) VALUES (?, ?, '4', 'N1', 'E1', '20', '12')"),
                                {description, number});
        for (const QString& lak : day)
            insert(QStringLiteral("INSERT INTO HALSRDWYNIKI (NrHalPPom, CzasTp, LAK) VALUES (?, '480', ?)"), {p, lak});
        for (const QString& lak : night)
            insert(QStringLiteral("INSERT INTO HALSRNWYNIKI (NrHalPPom, CzasTp, LAK, LATlo) VALUES (?, '60', ?, '40')"),
                   {p, lak});
        return p;
    }
    void TearDown() override
    {
        session.reset();
        MeasureFixture::TearDown();
    }

    qint64 client = 0, order = 0, method = 0, line = 0, description = 0, point = 0;
    std::unique_ptr<tvx::measure::PositionSession> session;
};

TEST_F(EnvironmentFormsTest, SampleOrderHasAComputedDescriptionWithSourcesPointsAndRows)
{
    const QString described = QStringLiteral(
        "NrHalSrZlec IN (SELECT H.NumerRec FROM HALSRZLEC H JOIN ZAKRESZLECENIA Z ON (H.NrZleceniaZakr = "
        "Z.NumerRec) JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) WHERE M.Dziedzina = 'HZ')");
    EXPECT_EQ(count(QStringLiteral("HALSRZLEC")), 1);
    EXPECT_EQ(count(QStringLiteral("HALSRZRODLO"), described), 2);
    EXPECT_EQ(count(QStringLiteral("HALSRPPOM"), described), 2);
    EXPECT_EQ(count(QStringLiteral("HALSRPPOM"), described + QStringLiteral(" AND LAeqD IS NOT NULL AND ULAeqD IS NOT "
                                                                           "NULL AND LAeqN IS NOT NULL")),
              2);
    EXPECT_EQ(count(QStringLiteral("HALSRDWYNIKI"), QStringLiteral("LAek IS NOT NULL")), 3);
    EXPECT_EQ(count(QStringLiteral("HALSRNWYNIKI"), QStringLiteral("LAek IS NOT NULL")), 2);
}

TEST_F(EnvironmentFormsTest, TheFieldWithParenthesesIsReadAndWrittenThroughTheDataset)
{
    open();
    tvx::data::Table& d = session->positions();
    ASSERT_FALSE(d.isEmpty());
    EXPECT_EQ(d.value(QLatin1String(kPointLocations)).toString(), QStringLiteral("Przy płocie"));
    d.edit();
    d.field(QLatin1String(kPointLocations)).setValue(QStringLiteral("Na granicy (północ)"));
    d.post();
    EXPECT_EQ(valueOf(QStringLiteral("halsrzlec"), QStringLiteral("lokppom(opis)"), description).toString(),
              QStringLiteral("Na granicy (północ)"));
}

TEST_F(EnvironmentFormsTest, DeletingAPointTakesItsRowsAndTheDescriptionEverything)
{
    open({QStringLiteral("55/30")}, {QStringLiteral("45/30")});
    const qint64 other = addPoint(QStringLiteral("2"), {QStringLiteral("50/30")}, {QStringLiteral("44/30")});
    tvx::data::Table& points = session->rows(QLatin1String(kPoints));
    points.open();
    ASSERT_TRUE(points.locate(QStringLiteral("NumerRec"), point));
    points.remove();
    EXPECT_EQ(count(QStringLiteral("HALSRDWYNIKI"), QStringLiteral("NrHalPPom = ?"), {point}), 0);
    EXPECT_EQ(count(QStringLiteral("HALSRNWYNIKI"), QStringLiteral("NrHalPPom = ?"), {point}), 0);
    EXPECT_EQ(count(QStringLiteral("HALSRDWYNIKI"), QStringLiteral("NrHalPPom = ?"), {other}), 1);
    session->positions().remove();
    EXPECT_EQ(count(QStringLiteral("HALSRZLEC"), QStringLiteral("NumerRec = ?"), {description}), 0);
    EXPECT_EQ(count(QStringLiteral("HALSRZRODLO"), QStringLiteral("NrHalSrZlec = ?"), {description}), 0);
    EXPECT_EQ(count(QStringLiteral("HALSRPPOM"), QStringLiteral("NrHalSrZlec = ?"), {description}), 0);
    EXPECT_EQ(count(QStringLiteral("HALSRNWYNIKI"), QStringLiteral("NrHalPPom = ?"), {other}), 0);
}

TEST_F(EnvironmentFormsTest, APointComputesAloneAndAFailureWritesNothing)
{
    open({QStringLiteral("55/30")}, {QStringLiteral("45/30")});
    const qint64 other = addPoint(QStringLiteral("2"), {QStringLiteral("50/30")}, {});
    const tvx::measure::CalcOutcome ok = computeAndStorePoint(module->connection(), point);
    ASSERT_TRUE(ok.ok()) << ok.error->message.toStdString();
    EXPECT_NEAR(valueOf(QStringLiteral("HALSRPPOM"), QStringLiteral("LAeqD"), point).toDouble(), 55.0, 1e-9);
    EXPECT_NEAR(valueOf(QStringLiteral("HALSRPPOM"), QStringLiteral("TD"), point).toDouble(), 480.0, 1e-9);
    EXPECT_TRUE(valueOf(QStringLiteral("HALSRPPOM"), QStringLiteral("LAeqD"), other).isNull()); // not this one
    // The second point's night row alone: its night stays empty.
    ASSERT_TRUE(computeAndStorePoint(module->connection(), other).ok());
    EXPECT_TRUE(valueOf(QStringLiteral("HALSRPPOM"), QStringLiteral("LAeqN"), other).isNull());
    EXPECT_TRUE(valueOf(QStringLiteral("HALSRPPOM"), QStringLiteral("TN"), other).isNull());

    // A background as loud as the night level: an error, and nothing of the good day row is written.
    markPointNotComputed(module->connection(), point);
    module->connection().exec(QStringLiteral("UPDATE HALSRNWYNIKI SET LATlo = '45' WHERE NrHalPPom = ?"), {point});
    const tvx::measure::CalcOutcome refused = computeAndStorePoint(module->connection(), point);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error->column, 4);
    EXPECT_TRUE(valueOf(QStringLiteral("HALSRPPOM"), QStringLiteral("LAeqD"), point).isNull());
    EXPECT_EQ(count(QStringLiteral("HALSRDWYNIKI"), QStringLiteral("NrHalPPom = ? AND LAsr IS NOT NULL"), {point}), 0);
}

TEST_F(EnvironmentFormsTest, ResultsFormComputesShowsAndForgetsResultsWhenRowsChange)
{
    open({QStringLiteral("55/30")}, {QStringLiteral("45/30")});
    tvx::measure::FormattedTable& points = session->rows(QLatin1String(kPoints));
    points.open();
    ASSERT_TRUE(points.locate(QStringLiteral("NumerRec"), point));
    EmissionResultsForm form(points, session->method());
    EXPECT_EQ(form.objectName(), QStringLiteral("TForm83"));
    EXPECT_EQ(form.rows(Period::Day).recordCount(), 1);
    EXPECT_EQ(form.rows(Period::Night).recordCount(), 1);
    form.calculateClicked();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form.shown(QStringLiteral("LAeqD")), QStringLiteral("Wskaźnik LAeq,D= 55,0 (±0,0) dB"));
    EXPECT_EQ(form.shown(QStringLiteral("TN")), QStringLiteral("Czas pracy źródeł hałasu T= 60 min"));
    // Computing again asks first; "Nie" leaves the results.
    ui.answerKomunikat(tvx::Interaction::No);
    form.calculateClicked();
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Wykonać ponownie obliczenia ?")));
    // A stored change of a row: the point is no longer computed.
    form.rows(Period::Day).edit();
    form.rows(Period::Day).field(QStringLiteral("CzasTp")).setValue(QStringLiteral("240"));
    form.rows(Period::Day).post();
    EXPECT_TRUE(valueOf(QStringLiteral("HALSRPPOM"), QStringLiteral("LAeqD"), point).isNull());
    EXPECT_EQ(form.shown(QStringLiteral("LAeqD")), QStringLiteral("Wskaźnik LAeq,D= "));
}

TEST_F(EnvironmentFormsTest, ResultsFormReportsTheFirstBadCellAndStoresNothing)
{
    open({QStringLiteral("60/30; /30")});
    tvx::measure::FormattedTable& points = session->rows(QLatin1String(kPoints));
    points.open();
    EmissionResultsForm form(points, session->method());
    ui.clear();
    form.calculateClicked();
    EXPECT_TRUE(ui.texts().contains(QStringLiteral(
        "Błąd danych, tabela \"Pora dnia (8 najniekorzystniejszych godzin między 6:00 do 22:00 T=480min)\": "
        "kolumna 3, wiersz 1 ! Popraw dane.")))
        << ui.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(valueOf(QStringLiteral("HALSRPPOM"), QStringLiteral("LAeqD"), point).isNull());
}

TEST_F(EnvironmentFormsTest, MeasurementEditorSplitsJoinsAndRefusesTheTwentyFirstRow)
{
    open({QStringLiteral("60/30; 62,5/ 45 /20")});
    tvx::measure::FormattedTable& points = session->rows(QLatin1String(kPoints));
    points.open();
    EmissionResultsForm form(points, session->method());
    ReadingsEditor editor(form.rows(Period::Day));
    EXPECT_EQ(editor.objectName(), QStringLiteral("TForm84"));
    const QList<Reading> expected{{QStringLiteral("60"), QStringLiteral("30")},
                                  {QStringLiteral("62,5"), QString()},
                                  {QString(), QStringLiteral("45")},
                                  {QString(), QStringLiteral("20")}};
    EXPECT_EQ(editor.readings(), expected);
    while (editor.table()->rowCount() < ReadingsEditor::kMaxRows)
        ASSERT_TRUE(editor.addRow());
    ui.clear();
    EXPECT_FALSE(editor.addRow());
    EXPECT_EQ(editor.table()->rowCount(), ReadingsEditor::kMaxRows);
    EXPECT_TRUE(ui.texts().contains(ReadingsEditor::tooManyRowsText()));
    editor.table()->item(4, 0)->setText(QStringLiteral("58"));
    editor.table()->item(4, 1)->setText(QStringLiteral("15"));
    editor.closeClicked();
    // Rows without a level are no measurement: they are left out.
    EXPECT_TRUE(form.rows(Period::Day).isEditing());
    EXPECT_EQ(form.rows(Period::Day).value(QStringLiteral("LAK")).toString(), QStringLiteral("60/30; 62,5/; 58/15"));
}

TEST_F(EnvironmentFormsTest, ReadingsCopiedFromASpreadsheetFillTheListFromTheCurrentCell)
{
    open({QStringLiteral("60/30")});
    tvx::measure::FormattedTable& points = session->rows(QLatin1String(kPoints));
    points.open();
    EmissionResultsForm form(points, session->method());
    ReadingsEditor editor(form.rows(Period::Day));
    editor.show();
    QTableWidget* table = editor.table();
    const auto paste = [table](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    };
    // Into a new row below the first reading, three as a spreadsheet copies them, a decimal point among them.
    ASSERT_TRUE(editor.addRow());
    ui.clear();
    paste(QStringLiteral("61.5\t30\r\n62,1\t30\r\n63\t15\r\n"));
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(QLatin1Char('|')).toStdString();
    const QList<Reading> pasted{{QStringLiteral("60"), QStringLiteral("30")},
                                {QStringLiteral("61,5"), QStringLiteral("30")},
                                {QStringLiteral("62,1"), QStringLiteral("30")},
                                {QStringLiteral("63"), QStringLiteral("15")}};
    EXPECT_EQ(editor.readings(), pasted);
    // A cell typing would refuse stops the paste with its column and row; the list stays as it was.
    table->setCurrentCell(3, 0);
    paste(QStringLiteral("64\t30\n65 dB\t30\n"));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Błąd danych: kolumna 1, wiersz 5 ! Popraw dane.")});
    EXPECT_EQ(editor.readings(), pasted);
    // More rows than the list takes: refused as adding them one by one would be.
    ui.clear();
    QStringList many;
    for (int i = 0; i < ReadingsEditor::kMaxRows; ++i)
        many << QStringLiteral("50\t10");
    paste(many.join(QLatin1Char('\n')));
    EXPECT_EQ(ui.texts(), QStringList{ReadingsEditor::tooManyRowsText()});
    EXPECT_EQ(editor.readings(), pasted);
    editor.closeClicked();
    EXPECT_EQ(form.rows(Period::Day).value(QStringLiteral("LAK")).toString(),
              QStringLiteral("60/30; 61,5/30; 62,1/30; 63/15"));
}

TEST_F(EnvironmentFormsTest, CopyBringsSourcesAndPointsWithoutNightWeatherOrResults)
{
    open({QStringLiteral("55/30")});
    ASSERT_TRUE(computeAndStorePoint(module->connection(), point).ok());
    const qint64 target = makeScopeLine(order, method);
    const QVariant copied = copyDescription(module->connection(), description, target);
    EXPECT_EQ(valueOf(QStringLiteral("HALSRZLEC"), QStringLiteral("CharDzialalnosci"), copied.toLongLong()).toString(),
              QStringLiteral("Tłocznia"));
    EXPECT_EQ(valueOf(QStringLiteral("HALSRZLEC"), QStringLiteral("lokppom(opis)"), copied.toLongLong()).toString(),
              QStringLiteral("Przy płocie"));
    EXPECT_EQ(count(QStringLiteral("HALSRZRODLO"), QStringLiteral("NrHalSrZlec = ?"), {copied}), 1);
    QSqlQuery q = module->connection().exec(
        QStringLiteral("SELECT NumerRec, NumPunktuPom, Temp, TempNoc, LAeqD FROM HALSRPPOM WHERE NrHalSrZlec = ?"),
        {copied});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("1"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("20"));
    EXPECT_TRUE(q.value(3).isNull()); // no night weather
    EXPECT_TRUE(q.value(4).isNull()); // no results
    const QVariant copiedPoint = q.value(0);
    EXPECT_FALSE(q.next());
    q.finish();
    EXPECT_EQ(count(QStringLiteral("HALSRDWYNIKI"), QStringLiteral("NrHalPPom = ?"), {copiedPoint}), 0);
    // The copy form lists the descriptions of HZ lines.
    EXPECT_TRUE(copySourcesSql().contains(QStringLiteral(":Hz")));
}

// The copy form lists the described HZ lines; "Wklej" copies the chosen
// description into the session's own line and closes the form.
TEST_F(EnvironmentFormsTest, TheCopyFormPastesTheChosenDescriptionIntoItsOwnLine)
{
    open({QStringLiteral("55/30")});
    const qint64 target = makeScopeLine(order, method);
    session.reset();
    goTo(client, order, target);
    session = std::make_unique<tvx::measure::PositionSession>(
        *module, tvx::measure::builtDomains(), *tvx::measure::builtDomains().find(QStringLiteral("HZ")));
    EmissionCopyForm form(*session);
    EXPECT_EQ(form.objectName(), QStringLiteral("TForm82"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kopiuj dane emisji  hałasu do środowiska od instalacji i urządzeń."));
    ASSERT_TRUE(form.descriptions().locate(QStringLiteral("NumerRec"), description));
    EXPECT_EQ(form.descriptions().value(QStringLiteral("NazwaSkrocona")).toString(), QStringLiteral("Zakład Emisja"));
    form.paste();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    QSqlQuery copied = module->connection().exec(
        QStringLiteral("SELECT CharDzialalnosci FROM HALSRZLEC WHERE NrZleceniaZakr = ?"), {target});
    ASSERT_TRUE(copied.next());
    EXPECT_EQ(copied.value(0).toString(), QStringLiteral("Tłocznia"));
    EXPECT_FALSE(copied.next());
}

TEST_F(EnvironmentFormsTest, DescriptionFormShowsItsDetailPagesOnceTheDescriptionIsStored)
{
    open({}, {}, false);
    EmissionDescriptionForm form(*session);
    EXPECT_EQ(form.objectName(), QStringLiteral("TForm81"));
    EXPECT_EQ(form.pages()->count(), 6);
    EXPECT_FALSE(form.detailPagesShown());
    form.description().edit(); // typing into the empty description creates it
    form.description().field(QStringLiteral("DataBadan")).setValue(QDate(2026, 3, 5));
    form.description().field(QStringLiteral("DataObliczen")).setValue(QDate(2026, 3, 6));
    form.description().field(QStringLiteral("CharDzialalnosci")).setValue(QStringLiteral("Kotłownia"));
    form.postClicked();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(form.detailPagesShown());
    EXPECT_EQ(count(QStringLiteral("HALSRZLEC"), QStringLiteral("NrZleceniaZakr = ?"), {line}), 1);
    // "Wprowadź wyniki" without points.
    ui.clear();
    form.enterResults();
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Wprowadź punkty pomiarowe, a następnie dodaj wyniki.")));
    // Delete asks twice; "Nie" the second time keeps the description.
    form.pages()->setCurrentIndex(0);
    ui.answerKomunikat(tvx::Interaction::First);
    ui.answerKomunikat(tvx::Interaction::No);
    form.deleteClicked();
    EXPECT_EQ(count(QStringLiteral("HALSRZLEC"), QStringLiteral("NrZleceniaZakr = ?"), {line}), 1);
    ui.answerKomunikat(tvx::Interaction::First);
    ui.answerKomunikat(tvx::Interaction::First);
    form.deleteClicked();
    EXPECT_EQ(count(QStringLiteral("HALSRZLEC"), QStringLiteral("NrZleceniaZakr = ?"), {line}), 0);
    EXPECT_FALSE(form.detailPagesShown());
}

TEST_F(EnvironmentFormsTest, ThePopUpMenuTypesItsCharactersIntoTheField)
{
    open();
    EmissionDescriptionForm form(*session);
    QStringList captions;
    QString characters;
    for (const auto& [caption, c] : EmissionDescriptionForm::specialCharacters()) {
        captions << caption;
        characters += c;
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Fala"), QStringLiteral("Razy"), QStringLiteral("Beta"),
                                     QStringLiteral("Stopień"), QStringLiteral("Paragraf")}));
    EXPECT_EQ(characters, QStringLiteral("~×ß°§"));
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("InneObiektyOdb"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->contextMenuPolicy(), Qt::CustomContextMenu);
    EmissionDescriptionForm::typeCharacter(edit, QChar(0xb0));
    EXPECT_EQ(edit->text(), QStringLiteral("°"));
    EXPECT_TRUE(form.description().isEditing()); // typed: the description is being edited
    form.postClicked();
    EXPECT_EQ(valueOf(QStringLiteral("HALSRZLEC"), QStringLiteral("InneObiektyOdb"), description).toString(),
              QStringLiteral("°"));
}

TEST_F(EnvironmentFormsTest, ProtocolPrintsTheDescriptionSourcesAndEachPoint)
{
    open({QStringLiteral("55/30")}, {QStringLiteral("45/30")});
    addPoint(QStringLiteral("2"), {QStringLiteral("50/30")}, {});
    ASSERT_TRUE(computeAndStorePoint(module->connection(), point).ok());
    tvx::measure::PositionsListForm list(*session);
    list.print(0);
    ASSERT_EQ(printed.size(), 1);
    const QString text = printed.first();
    for (const char* expected :
         {"PROTOKÓŁ Z POMIARÓW", "OPIS OBIEKTU", "Tłocznia", "Lokalizacja punktów pomiarowych (opis):", "Przy płocie",
          "ŹRÓDŁO HAŁASU", "Prasa", "PUNKT POMIAROWY - 1", "PUNKT POMIAROWY - 2", "WYNIKI POMIARU - PORA NOCY",
          "55,0 (±0,0) dB"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Rodzaj decyzji:"))); // an empty line is not printed
}

} // namespace
