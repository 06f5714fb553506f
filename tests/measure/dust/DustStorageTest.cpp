// Personal dust sampling stored: the control filter's mass change on post,
// the cascade from a position, "Oblicz" of the results form (stored, or
// refused leaving nothing that reads as computed), the dust kind chosen from
// the limit list, and the protocol and cards of the sample line.
#include "measure/MeasureFixture.h"

#include "measure/common/FormattedTable.h"
#include "measure/common/PositionsListForm.h"
#include "measure/common/SamplesForm.h"
#include "measure/dust/DustDescriptionForm.h"
#include "measure/dust/DustResultsForm.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbRadioGroup.h"
#include "measure/dust/DustStationaryResultsForm.h"
#include "measure/kit/PositionCalculation.h"
#include "platform/data/Connection.h"
#include "platform/data/Table.h"

namespace {

using tvx::measure::DomainDescriptor;

// Fixture for the personal dust domain "PD". SetUp builds a client, an order and one scope line
// for a new PD method, then makes that line current. The helpers add positions, sampling rows and
// control filters under that line.
class DustPersonalStorageTest : public tvx::test::MeasureFixture {
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        client = makeClient(QStringLiteral("Odlewnia"));
        order = makeOrder(client, QStringLiteral("P/1"));
        // The numeric arguments are passed as they stand. Only the method's id is used below.
        const qint64 method = makeMethod(QStringLiteral("PD"), 2, 2, 2, 0);
        // Sets three values of the method row directly, since the fixture's method helper is given
        // no way to set them. The results calculation and the protocol read them from this row.
        module->connection().exec(
            QStringLiteral("UPDATE METODYBADLAB SET NiepewnoscBwProc = 5, NiepewnoscAwJedn = "
                           "0.01, GranicaOznaczalnosci = 0.1 WHERE NumerRec = ?"),
            {method});
        line = makeScopeLine(order, method);
        // Selects the client, order and line in the module. This happens before any test builds
        // its PositionSession, so that session works on this line.
        goTo(client, order, line);
        domain = tvx::measure::builtDomains().find(QStringLiteral("PD"));
        // A fatal failure here stops SetUp, and the test body does not run with a null domain.
        ASSERT_NE(domain, nullptr);
    }
    // Inserts a position with fixed dates, PrzeplywR 2.2, CzasPobRow 1, NDSC 4 and NDSR 1, plus
    // one sampling row. The flow is a QVariant so a caller can store a null or a zero total-dust
    // flow.
    qint64 makeDustPosition(const QString& name, const QVariant& flow = 2.0)
    {
        const qint64 p =
            insert(QStringLiteral("INSERT INTO PYLDIZLEC (NrZleceniaZakr, DataBadan, DataObliczen, "
                                  "MiejscePomiarow, Stanowisko, PrzeplywC, PrzeplywR, CzasPobRow, NDSC, "
                                  "NDSR) VALUES (?, '2026-03-05', '2026-03-06', 'Hala', ?, ?, 2.2, 1, "
                                  "4, 1)"),
                   {line, name, flow});
        // 0,86 mg over 240 min (X 1,79) with 0,28 mg respirable (X 0,53).
        insert(QStringLiteral(
                   "INSERT INTO PYLDIWYNIKI (NrPylDsZlec, OpisCzynnosci, NrProbkiC, CzasPobieraniaC, MoC, "
                   "MkC, NrProbkiR, CzasPobieraniaR, MoR, MkR) VALUES (?, 'Szlifowanie', 'P/1', 240, "
                   "12.35, 13.21, 'R/1', 240, 12.41, 12.69)"),
               {p});
        // Returns the position's id. The sampling row's id is not kept, because rowValue finds
        // that row by position.
        return p;
    }
    /// A control filter posted through a table, as its grid posts it.
    QVariant postControl(qint64 position, double before, double after)
    {
        // A raw INSERT would skip the table's on-post handling, and the handling is what sets DM.
        // So the row goes through a Table: append, set the fields, then post.
        tvx::data::Table t(module->connection(), QStringLiteral("PYLDIKON"));
        t.open();
        t.append();
        t.field(QStringLiteral("NrPylDsZlec")).setValue(position);
        t.field(QStringLiteral("NrProbki")).setValue(QStringLiteral("K/1"));
        t.field(QStringLiteral("Mo")).setValue(before);
        t.field(QStringLiteral("Mk")).setValue(after);
        t.post();
        // DM is read after post and before close, while the posted record is still the current
        // one.
        const QVariant change = t.value(QStringLiteral("DM"));
        t.close();
        return change;
    }

    /// `field` of the position's first sampling row.
    QVariant rowValue(qint64 position, const char* field)
    {
        // The field name is spliced into the SQL text, so callers pass only column literals. ORDER
        // BY NumerRec makes "first" the row inserted first.
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT %1 FROM PYLDIWYNIKI WHERE NrPylDsZlec = ? ORDER BY NumerRec")
                .arg(QLatin1String(field)),
            {position});
        // Returns a null QVariant when the position has no sampling row, which tests read the same
        // way as a null column.
        return q.next() ? q.value(0) : QVariant();
    }

    // Filled in by SetUp. The tests use line and domain to build positions and sessions.
    qint64 client = 0, order = 0, line = 0;
    const DomainDescriptor* domain = nullptr;
};

// The mass change is the mass before minus the mass after, set on every post.
TEST_F(DustPersonalStorageTest, ControlFilterPostSetsItsMassChange)
{
    const qint64 p = makeDustPosition(QStringLiteral("A"));
    // 12.40 - 12.38 = 0.02. A second post on the same position gives 12.30 - 12.34 = -0.04, so the
    // sign is kept and each row gets its own value.
    EXPECT_NEAR(postControl(p, 12.40, 12.38).toDouble(), 0.02, 1e-12);
    EXPECT_NEAR(postControl(p, 12.30, 12.34).toDouble(), -0.04, 1e-12);
}

// Deleting a position takes its sampling rows and control filters, nothing of another position.
TEST_F(DustPersonalStorageTest, DeletingAPositionTakesItsRowsAndControlFilters)
{
    // Two positions each get a sampling row and a control filter, so the asserts below can tell a
    // scoped cascade from a wholesale delete.
    const qint64 gone = makeDustPosition(QStringLiteral("Do usunięcia"));
    postControl(gone, 12.40, 12.38);
    const qint64 kept = makeDustPosition(QStringLiteral("Zostaje"));
    postControl(kept, 12.40, 12.38);
    // The session is built after both positions exist, so its positions table contains them.
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    tvx::measure::PositionsListForm list(session);
    // deletePosition works on the current record, so the position to delete is located first.
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), gone));
    // Sets the reply the fixture gives to the next message, so the delete does not stop on a
    // prompt.
    ui.answerKomunikat(tvx::Interaction::First);
    list.deletePosition();
    EXPECT_EQ(count(QStringLiteral("PYLDIZLEC"), QStringLiteral("NumerRec = ?"), {gone}), 0);
    EXPECT_EQ(count(QStringLiteral("PYLDIWYNIKI"), QStringLiteral("NrPylDsZlec = ?"), {gone}), 0);
    EXPECT_EQ(count(QStringLiteral("PYLDIKON"), QStringLiteral("NrPylDsZlec = ?"), {gone}), 0);
    // The kept position still has exactly its one sampling row and one control filter.
    EXPECT_EQ(count(QStringLiteral("PYLDIWYNIKI"), QStringLiteral("NrPylDsZlec = ?"), {kept}), 1);
    EXPECT_EQ(count(QStringLiteral("PYLDIKON"), QStringLiteral("NrPylDsZlec = ?"), {kept}), 1);
}

// The exposure time counts only when sampling was shorter than the exposure,
// so only then can it be edited; it follows the choice as it changes and as
// the form moves to another position.
TEST_F(DustPersonalStorageTest, TheExposureTimeIsEditableOnlyWhenSamplingWasShorter)
{
    const qint64 whole = makeDustPosition(QStringLiteral("Szlifierz"));
    const qint64 shorter = makeDustPosition(QStringLiteral("Tokarz"));
    // The first position keeps CzasPobRow 1 from makeDustPosition. The second gets 0 in the
    // database, so the form should enable the exposure field when it lands on that position.
    module->connection().exec(QStringLiteral("UPDATE PYLDIZLEC SET CzasPobRow = 0 WHERE NumerRec = ?"), {shorter});
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), whole));
    // resultsForm returns an owning pointer. The base ResultsForm is enough here, because field
    // and samplingTime are all that is used.
    auto dialog = domain->resultsForm(session, nullptr);
    auto* form = qobject_cast<tvx::measure::ResultsForm*>(dialog.get());
    ASSERT_NE(form, nullptr);
    QWidget* exposure = form->field(QStringLiteral("CzasEksp"));
    ASSERT_NE(exposure, nullptr);
    // The located position has CzasPobRow 1, so the exposure field starts disabled.
    EXPECT_FALSE(exposure->isEnabled());
    session.positions().edit();
    // Setting false in edit mode must move the radio group to its second item and enable the field
    // immediately, without a post.
    session.positions().field(QStringLiteral("CzasPobRow")).setValue(false);
    EXPECT_EQ(form->samplingTime()->itemIndex(), 1);
    EXPECT_TRUE(exposure->isEnabled());
    // Cancel restores the stored 1, and the field must follow it back to disabled.
    session.positions().cancel();
    EXPECT_FALSE(exposure->isEnabled());
    // Moving to the position stored with 0 enables the field with no edit, so the state is also
    // recomputed on scroll.
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), shorter));
    EXPECT_TRUE(exposure->isEnabled());
}

// "Oblicz" stores both indices and the control filters' mean; with the flow
// set to 0 it is refused with the missing-flow message and the results, gone
// stale with the change, stay empty.
TEST_F(DustPersonalStorageTest, CalculateStoresBothFractionsOrRefusesAFlowOfZero)
{
    // The two control filters give mass changes 0.02 and -0.04, so their mean is -0.01.
    const qint64 p = makeDustPosition(QStringLiteral("Szlifierz"));
    postControl(p, 12.40, 12.38);
    postControl(p, 12.30, 12.34);
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), p));
    auto dialog = domain->resultsForm(session, nullptr);
    auto* form = qobject_cast<tvx::measure::dust::DustResultsForm*>(dialog.get());
    ASSERT_NE(form, nullptr);
    // The form's object name, title and grid count pin down which results form the PD domain
    // builds.
    EXPECT_EQ(form->objectName(), QStringLiteral("TForm53"));
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Pyły przemysłowe metoda dozymetrii indywidualnej - wyniki badań"));
    ASSERT_EQ(form->gridCount(), 2);
    for (const char* f : {"PrzeplywC", "PrzeplywR", "KrzC", "KrzR", "CzasEksp"})
        EXPECT_NE(form->field(QLatin1String(f)), nullptr) << f;

    // First click: the flows are 2.0 and 2.2, so the calculation should succeed without any
    // message in errors.
    form->calculateClicked();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    // The stored indices are text with a decimal comma. "0,90" and "0,27" are about half of the
    // row values 1,79 and 0,53.
    EXPECT_EQ(valueOf(QStringLiteral("PYLDIZLEC"), QStringLiteral("CwC"), p).toString(),
              QStringLiteral("0,90"));
    EXPECT_EQ(valueOf(QStringLiteral("PYLDIZLEC"), QStringLiteral("CwR"), p).toString(),
              QStringLiteral("0,27"));
    EXPECT_NEAR(valueOf(QStringLiteral("PYLDIZLEC"), QStringLiteral("MSK"), p).toDouble(), -0.01, 1e-12);
    // XC = 860/480 ≈ 1.79, which is 0.86 mg over 2.0 × 240 = 480 dm3 of air.
    EXPECT_NEAR(rowValue(p, "XC").toDouble(), 860.0 / 480.0, 1e-12);

    // The flow is zeroed behind the form's back with SQL. markNotComputed and refresh then bring
    // the stored results and the session's record in line with that change before the second
    // click.
    module->connection().exec(QStringLiteral("UPDATE PYLDIZLEC SET PrzeplywC = 0 WHERE NumerRec = ?"), {p});
    tvx::measure::markNotComputed(module->connection(), *domain, p);
    session.positions().refresh();
    form->calculateClicked();
    // The refusal arrives as a user message, and ui.texts collects those. The last one must be the
    // missing-flow message for total dust.
    ASSERT_FALSE(ui.texts().isEmpty());
    EXPECT_EQ(ui.texts().last(),
              QStringLiteral("Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla pyłu całkowitego."));
    // Neither the position's index nor the row's XC may read as computed after the refusal.
    EXPECT_TRUE(valueOf(QStringLiteral("PYLDIZLEC"), QStringLiteral("CwC"), p).isNull());
    EXPECT_TRUE(rowValue(p, "XC").isNull());
}

// A row of the limit list fills the dust kind and both limits; an empty limit clears the position's.
TEST_F(DustPersonalStorageTest, DustKindFromTheLimitListFillsTheKindAndItsLimits)
{
    // The position starts with NDSC 4 and NDSR 1, so both changes below are visible.
    const qint64 p = makeDustPosition(QStringLiteral("A"));
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), p));
    // The argument stands in for a row of the limit list. Wartosc1L 2.0 should become NDSC, and
    // the null Wartosc2L should clear NDSR.
    tvx::measure::dust::applyDustKind(session.positions(),
                                      {{QStringLiteral("Nazwa"), QStringLiteral("Pył drewna twardego")},
                                       {QStringLiteral("Wartosc1L"), 2.0},
                                       {QStringLiteral("Wartosc2L"), QVariant()}});
    // applyDustKind sets fields of the current record. post writes them, so valueOf, which reads
    // by table and id, sees them.
    session.positions().post();
    EXPECT_EQ(valueOf(QStringLiteral("PYLDIZLEC"), QStringLiteral("PylRodzaj"), p).toString(),
              QStringLiteral("Pył drewna twardego"));
    EXPECT_EQ(valueOf(QStringLiteral("PYLDIZLEC"), QStringLiteral("NDSC"), p).toDouble(), 2.0);
    EXPECT_TRUE(valueOf(QStringLiteral("PYLDIZLEC"), QStringLiteral("NDSR"), p).isNull());
}

// The protocol and the cards of the sample line: both fractions of the
// grinder, the control filters' mean, the filters of the table.
class DustPersonalPrintoutsTest : public tvx::test::MeasureFixture {
protected:
    // Prints every printout of the given kind for the first PD scope line in the fixture's data.
    // It returns the last printed text, or an empty string when there is no line or nothing was
    // printed.
    QString print(tvx::measure::Printout::Kind kind)
    {
        QSqlQuery q = module->connection().exec(QStringLiteral(
            "SELECT S.NumerRec, S.NrZlecenia, Z.NrKlienta FROM ZAKRESZLECENIA S JOIN METODYBADLAB M "
            "ON M.NumerRec = S.NrMetody JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia WHERE "
            "M.Dziedzina = 'PD' ORDER BY S.NumerRec LIMIT 1"));
        // With no PD line, an empty string is returned and every contains check in the test fails
        // with the text shown.
        if (!q.next())
            return {};
        // Columns 2, 1 and 0 are the client, the order and the scope line, in the order goTo takes
        // them.
        goTo(q.value(2).toLongLong(), q.value(1).toLongLong(), q.value(0).toLongLong());
        // finish ends the query before the session runs its own queries on the connection.
        q.finish();
        const DomainDescriptor* d = tvx::measure::builtDomains().find(QStringLiteral("PD"));
        tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *d);
        tvx::measure::PositionsListForm list(session);
        // Printouts are selected by kind and not by index. print is called once for each match,
        // and only the last text is returned.
        for (int i = 0; i < d->printouts.size(); ++i)
            if (d->printouts[i].kind == kind)
                list.print(i);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
        // takeLast also removes that text from printed, so a second call in the same test returns
        // that call's own output.
        return printed.isEmpty() ? QString() : printed.takeLast();
    }
};

// Both calls to print rely on the fixture's prepared data, since this fixture creates no rows of
// its own.
TEST_F(DustPersonalPrintoutsTest, ProtocolAndCardsShowBothFractions)
{
    const QString protocol = print(tvx::measure::Printout::Kind::Protocol);
    for (const char* s :
         {"pyłu metodą dozymetrii indywidualnej", "OCENA NARAŻENIA ZAWODOWEGO - PYŁ CAŁKOWITY",
          "OCENA NARAŻENIA ZAWODOWEGO - PYŁ RESPIRABILNY", "Średnia zmiana masy sączków kontrolnych:",
          "WYNIKI POMIARÓW", "P/01/R2", "Szlifowanie odlewów", "respirabilny", "5,2 %"})
        EXPECT_TRUE(protocol.contains(QString::fromUtf8(s))) << s << "\n" << protocol.toStdString();
    const QString cards = print(tvx::measure::Printout::Kind::Cards);
    for (const char* s :
         {"PYŁ", "Pył zawierający wolną krystaliczną krzemionkę", "NDS (pył respirabilny)", "4 mg/m3"})
        EXPECT_TRUE(cards.contains(QString::fromUtf8(s))) << s << "\n" << cards.toStdString();
}

} // namespace

namespace {

// Stationary dust sampling stored: each filter's concentration on post, the
// cascade from a position and from an activity, "Oblicz" and the samples
// windows of the results form, and the printouts of the sample line.
class DustStationaryStorageTest : public tvx::test::MeasureFixture {
protected:
    // Same setup as the personal fixture, but for the stationary domain "PS". The method gets only
    // two values set.
    void SetUp() override
    {
        MeasureFixture::SetUp();
        client = makeClient(QStringLiteral("Odlewnia"));
        order = makeOrder(client, QStringLiteral("S/1"));
        const qint64 method = makeMethod(QStringLiteral("PS"), 2, 2, 2, 0);
        module->connection().exec(QStringLiteral("UPDATE METODYBADLAB SET NiepewnoscBwProc = 5, "
                                                 "GranicaOznaczalnosci = 0.1 WHERE NumerRec = ?"),
                                  {method});
        line = makeScopeLine(order, method);
        goTo(client, order, line);
        domain = tvx::measure::builtDomains().find(QStringLiteral("PS"));
        ASSERT_NE(domain, nullptr);
    }
    // The total-dust flow is fixed at 10. The respirable flow is a QVariant so a test can store
    // null.
    qint64 makeStationaryPosition(const QString& name, const QVariant& respirableFlow = 10.0)
    {
        return insert(
            QStringLiteral("INSERT INTO PYLSTZLEC (NrZleceniaZakr, DataBadan, DataObliczen, "
                           "MiejscePomiarow, Stanowisko, PrzeplywC, PrzeplywR, NDSC, NDSR) VALUES (?, "
                           "'2026-03-05', '2026-03-06', 'Hala', ?, 10, ?, 4, 1)"),
            {line, name, respirableFlow});
    }
    // Inserts an activity with its total and respirable exposure times in minutes, and returns its
    // id for the samples.
    qint64 makeActivity(qint64 position, double total, double respirable)
    {
        return insert(QStringLiteral("INSERT INTO PYLSTWYNIKI (NrPylStZlec, OpisCzynnosci, CzasNarazeniaC, "
                                     "CzasNarazeniaR) VALUES (?, 'Formowanie', ?, ?)"),
                      {position, total, respirable});
    }
    /// A filter sample posted through a table, as the samples window posts it.
    QVariant postSample(const char* table, qint64 activity, double before, double after, double minutes = 100)
    {
        tvx::data::Table t(module->connection(), QLatin1String(table));
        t.open();
        t.append();
        t.field(QStringLiteral("NrPylStWyniki")).setValue(activity);
        t.field(QStringLiteral("NrProbki")).setValue(QStringLiteral("S/1"));
        t.field(QStringLiteral("Mo")).setValue(before);
        t.field(QStringLiteral("Mk")).setValue(after);
        t.field(QStringLiteral("CzasPob")).setValue(minutes);
        t.post();
        const QVariant X = t.value(QStringLiteral("X"));
        t.close();
        return X;
    }
    /// An activity of total samples 2 and 8 mg/m3 and respirable samples 1 and 4.
    qint64 computablePosition(const QString& name)
    {
        const qint64 p = makeStationaryPosition(name);
        const qint64 a = makeActivity(p, 480, 240);
        postSample("PYLSTCMAS", a, 12.0, 14.0);
        postSample("PYLSTCMAS", a, 12.0, 20.0);
        postSample("PYLSTRMAS", a, 12.0, 13.0);
        postSample("PYLSTRMAS", a, 12.0, 16.0);
        return p;
    }
    // Counts the samples of both fractions that hang off any activity of the position.
    int samplesOf(qint64 position)
    {
        int n = 0;
        for (const char* table : {"PYLSTCMAS", "PYLSTRMAS"})
            n += count(
                QLatin1String(table),
                QStringLiteral("NrPylStWyniki IN (SELECT NumerRec FROM PYLSTWYNIKI WHERE NrPylStZlec = ?)"),
                {position});
        return n;
    }

    qint64 client = 0, order = 0, line = 0;
    const DomainDescriptor* domain = nullptr;
};

// At 10 dm3/min over 100 min a gain of 2 mg is 2 mg/m3; without the
// fraction's flow, or from a filter that lost mass, no concentration.
TEST_F(DustStationaryStorageTest, EverySamplePostGetsItsConcentration)
{
    // 10 dm3/min × 100 min = 1000 dm3 = 1 m3. A gain of 2 mg gives 2.0, and a gain of 1 mg gives
    // 1.0 at the respirable flow of 10.
    const qint64 withFlow = makeActivity(makeStationaryPosition(QStringLiteral("A")), 480, 240);
    EXPECT_NEAR(postSample("PYLSTCMAS", withFlow, 12.0, 14.0).toDouble(), 2.0, 1e-12);
    EXPECT_NEAR(postSample("PYLSTRMAS", withFlow, 12.0, 13.0).toDouble(), 1.0, 1e-12);
    // 14 → 12 is a mass loss, so no concentration is stored.
    EXPECT_TRUE(postSample("PYLSTCMAS", withFlow, 14.0, 12.0).isNull());
    const qint64 noRespirableFlow =
        makeActivity(makeStationaryPosition(QStringLiteral("B"), QVariant()), 480, 240);
    // The position is made with a null respirable flow, so the respirable sample has nothing to
    // divide by and X stays null.
    EXPECT_TRUE(postSample("PYLSTRMAS", noRespirableFlow, 12.0, 13.0).isNull());
}

TEST_F(DustStationaryStorageTest, DeletingAPositionOrAnActivityTakesItsSamples)
{
    const qint64 gone = computablePosition(QStringLiteral("Do usunięcia"));
    const qint64 kept = computablePosition(QStringLiteral("Zostaje"));
    // Each computablePosition has four samples, two per fraction, and the counts below depend on
    // that.
    ASSERT_EQ(samplesOf(gone), 4);
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    tvx::measure::PositionsListForm list(session);
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), gone));
    ui.answerKomunikat(tvx::Interaction::First);
    list.deletePosition();
    EXPECT_EQ(count(QStringLiteral("PYLSTWYNIKI"), QStringLiteral("NrPylStZlec = ?"), {gone}), 0);
    EXPECT_EQ(samplesOf(kept), 4);
    // No sample in either table may point at an activity that no longer exists. This checks the
    // whole table, not just the deleted position.
    for (const char* table : {"PYLSTCMAS", "PYLSTRMAS"})
        EXPECT_EQ(count(QLatin1String(table),
                        QStringLiteral("NrPylStWyniki NOT IN (SELECT NumerRec FROM PYLSTWYNIKI)")),
                  0)
            << table;

    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), kept));
    // rows gives the activities of the session's current position, which is the kept one after the
    // locate above.
    tvx::measure::FormattedTable& activities = session.rows(QStringLiteral("PYLSTWYNIKI"));
    activities.open();
    ASSERT_EQ(activities.recordCount(), 1);
    // Removing the single activity must take its four samples with it, leaving none for the
    // position.
    activities.remove();
    EXPECT_EQ(samplesOf(kept), 0);
    EXPECT_EQ(count(QStringLiteral("PYLSTRMAS"), QStringLiteral("NrPylStWyniki NOT IN (SELECT NumerRec FROM "
                                                                "PYLSTWYNIKI)")),
              0)
        << "no orphan sample";
    activities.close();
}

// "Oblicz" stores both fractions; "..." of the respirable exposure time opens that fraction's samples.
TEST_F(DustStationaryStorageTest, CalculateStoresBothFractionsAndEachTimeOpensItsSamples)
{
    // The samples give total 2 and 8 and respirable 1 and 4 mg/m3. The activity's exposure times
    // are 480 and 240.
    const qint64 p = computablePosition(QStringLiteral("Formierz"));
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), p));
    auto dialog = domain->resultsForm(session, nullptr);
    auto* form = qobject_cast<tvx::measure::dust::DustStationaryResultsForm*>(dialog.get());
    ASSERT_NE(form, nullptr);
    // The object name and the four fields identify the stationary results form.
    EXPECT_EQ(form->objectName(), QStringLiteral("TForm72"));
    for (const char* f : {"PrzeplywC", "PrzeplywR", "KrzemC", "KrzemR"})
        EXPECT_NE(form->field(QLatin1String(f)), nullptr) << f;
    form->calculateClicked();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    // "4,00" equals the geometric mean of 2 and 8. "1,00" agrees with the respirable mean 2 taken
    // over 240 of 480 minutes.
    EXPECT_EQ(valueOf(QStringLiteral("PYLSTZLEC"), QStringLiteral("XgC"), p).toString(),
              QStringLiteral("4,00"));
    EXPECT_EQ(valueOf(QStringLiteral("PYLSTZLEC"), QStringLiteral("XgR"), p).toString(),
              QStringLiteral("1,00"));

    QString title;
    int shown = -1;
    // The callback runs when a modal opens, and it captures what the samples window shows. Any
    // other modal is ignored. If no SamplesForm opens, title stays empty and shown stays -1.
    whenModal([&](QWidget* modal) {
        auto* samples = qobject_cast<tvx::measure::SamplesForm*>(modal);
        if (!samples)
            return;
        title = samples->windowTitle();
        shown = samples->samples().recordCount();
    });
    // true selects the respirable fraction. Its two samples are the ones the window should list.
    form->openSamples(true);
    EXPECT_EQ(title, QStringLiteral("Wyniki badań pyłu respirabilnego"));
    EXPECT_EQ(shown, 2);
}

class DustStationaryPrintoutsTest : public tvx::test::MeasureFixture {};

// Uses the first PS scope line of the fixture's data. print(0) adds the protocol to printed and
// print(1) adds the second printout. The size checks confirm each call added exactly one text.
TEST_F(DustStationaryPrintoutsTest, ProtocolShowsBothFractionsTheActivitiesAndTheirSamples)
{
    QSqlQuery q = module->connection().exec(QStringLiteral(
        "SELECT S.NumerRec, S.NrZlecenia, Z.NrKlienta FROM ZAKRESZLECENIA S JOIN METODYBADLAB M ON "
        "M.NumerRec = S.NrMetody JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia WHERE M.Dziedzina = 'PS' "
        "ORDER BY S.NumerRec LIMIT 1"));
    ASSERT_TRUE(q.next()) << "the sample order has a PS line";
    goTo(q.value(2).toLongLong(), q.value(1).toLongLong(), q.value(0).toLongLong());
    q.finish();
    const DomainDescriptor* d = tvx::measure::builtDomains().find(QStringLiteral("PS"));
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *d);
    tvx::measure::PositionsListForm list(session);
    list.print(0);
    ASSERT_EQ(printed.size(), 1);
    for (const char* s : {"pyłu metodą stacjonarną", "OCENA NARAŻENIA ZAWODOWEGO - PYŁ RESPIRABILNY",
                          "Wskaźnik narażenia Xgw:", "Wskaźnik GGw:", "POBRANE PRÓBKI POWIETRZA", "PS/01/R4",
                          "Wybijanie odlewów", "Rdzeniarz"})
        EXPECT_TRUE(printed.first().contains(QString::fromUtf8(s))) << s << "\n"
                                                                    << printed.first().toStdString();
    list.print(1);
    ASSERT_EQ(printed.size(), 2);
    for (const char* s : {"Pył całkowity - wskaźnik", "Pył respirabilny - wskaźnik", "Zawartość WKK - pył całkowity",
                          "NDS (pył respirabilny)", "Krotność normy"})
        EXPECT_TRUE(printed.last().contains(QString::fromUtf8(s))) << s << "\n" << printed.last().toStdString();
}

} // namespace

namespace {

// Respirable dust and fibres stored: the cascade from a position, "Oblicz" of
// the results form and the protocol of the sample line.
class FibreStorageTest : public tvx::test::MeasureFixture {
protected:
    // Finds the first PW position in the fixture's data and makes its client, order and line
    // current. It returns 0 when there is none, so each test asserts the result is greater than 0.
    qint64 samplePosition()
    {
        QSqlQuery q = module->connection().exec(QStringLiteral(
            "SELECT S.NumerRec, S.NrZlecenia, Z.NrKlienta, P.NumerRec FROM ZAKRESZLECENIA S JOIN "
            "METODYBADLAB M ON M.NumerRec = S.NrMetody JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia "
            "JOIN PYLWLZLEC P ON P.NrZleceniaZakr = S.NumerRec WHERE M.Dziedzina = 'PW' ORDER BY "
            "P.NumerRec LIMIT 1"));
        if (!q.next())
            return 0;
        const qint64 position = q.value(3).toLongLong();
        goTo(q.value(2).toLongLong(), q.value(1).toLongLong(), q.value(0).toLongLong());
        return position;
    }
    // Looked up when the fixture object is constructed, which happens before SetUp runs.
    const DomainDescriptor* domain = tvx::measure::builtDomains().find(QStringLiteral("PW"));
};

TEST_F(FibreStorageTest, CalculateStoresBothIndicesAndAFibreFlowOfZeroIsRefused)
{
    const qint64 p = samplePosition();
    ASSERT_GT(p, 0) << "the sample order has a PW position";
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), p));
    auto dialog = domain->resultsForm(session, nullptr);
    auto* form = qobject_cast<tvx::measure::ResultsForm*>(dialog.get());
    ASSERT_NE(form, nullptr);
    // The object name and the three grids identify the fibre results form.
    EXPECT_EQ(form->objectName(), QStringLiteral("TForm135"));
    ASSERT_EQ(form->gridCount(), 3);
    // Results already stored in the sample data are cleared first, so the values checked below
    // come from this click.
    tvx::measure::markNotComputed(module->connection(), *domain, p);
    session.positions().refresh();
    form->calculateClicked();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    // Stored with four decimals, unlike the two decimals of the personal dust indices.
    EXPECT_EQ(valueOf(QStringLiteral("PYLWLZLEC"), QStringLiteral("CwR"), p).toString(),
              QStringLiteral("0,0044"));
    EXPECT_EQ(valueOf(QStringLiteral("PYLWLZLEC"), QStringLiteral("CwC"), p).toString(),
              QStringLiteral("1,0833"));

    // With the respirable fibre flow at 0, the calculation must be refused with the message for
    // respirable fibres, and CwR must stay null.
    module->connection().exec(QStringLiteral("UPDATE PYLWLZLEC SET PrzeplywR = 0 WHERE NumerRec = ?"), {p});
    tvx::measure::markNotComputed(module->connection(), *domain, p);
    session.positions().refresh();
    form->calculateClicked();
    ASSERT_FALSE(ui.texts().isEmpty());
    EXPECT_EQ(
        ui.texts().last(),
        QStringLiteral("Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla włókien respirabilnych."));
    EXPECT_TRUE(valueOf(QStringLiteral("PYLWLZLEC"), QStringLiteral("CwR"), p).isNull());
}

TEST_F(FibreStorageTest, DeletingAPositionTakesItsDustFibreAndControlRows)
{
    const qint64 p = samplePosition();
    ASSERT_GT(p, 0);
    // The position must have control rows before the delete, or the zero count after it would
    // prove nothing.
    ASSERT_GT(count(QStringLiteral("PYLWLKON"), QStringLiteral("NrPylDsZlec = ?"), {p}), 0);
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    tvx::measure::PositionsListForm list(session);
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), p));
    ui.answerKomunikat(tvx::Interaction::First);
    list.deletePosition();
    // All three child tables are checked by the same NrPylDsZlec column.
    for (const char* table : {"PYLWLCWYNIKI", "PYLWLRWYNIKI", "PYLWLKON"})
        EXPECT_EQ(count(QLatin1String(table), QStringLiteral("NrPylDsZlec = ?"), {p}), 0) << table;
}

TEST_F(FibreStorageTest, ProtocolShowsTheDustAndTheFibresInTheirUnits)
{
    // samplePosition is called only to make the PW line current. print(0) then prints the protocol
    // for that line.
    ASSERT_GT(samplePosition(), 0);
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    tvx::measure::PositionsListForm list(session);
    list.print(0);
    ASSERT_EQ(printed.size(), 1);
    for (const char* s : {"pyłu i włókien respirabilnych metodą dozymetrii indywidualnej",
                          "OCENA NARAŻENIA ZAWODOWEGO - WŁÓKNA RESPIRABILNE", "wł./cm3", "49 wł./sączek",
                          "W/01/R3", "1800", "Średnia zmiana masy sączków kontrolnych:"})
        EXPECT_TRUE(printed.first().contains(QString::fromUtf8(s))) << s << "\n"
                                                                    << printed.first().toStdString();
}

} // namespace
