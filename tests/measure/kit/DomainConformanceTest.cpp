// Every registered domain is checked against its own description: the fields
// it names exist, the fragments it names exist and are balanced, its sample
// positions compute through the shared plumbing, and its printouts and report
// tables render. A new domain gets these checks by registering itself.
#include "../MeasureFixture.h"

#include "measure/common/DisplayFormats.h"
#include "measure/common/FormattedTable.h"
#include "measure/kit/MethodSettings.h"
#include "measure/common/PositionsListForm.h"
#include "measure/kit/PositionCalculation.h"
#include "measure/kit/SamplePositions.h"
#include "platform/data/Connection.h"
#include "platform/data/Schema.h"
#include "platform/system/Paths.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportDefaults.h"
#include "reports/ReportFieldFormats.h"
#include "reports/ReportSettingsSchema.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

using tvx::measure::DomainDescriptor;

// Each case is parameterised by one domain code and runs against its own copy of a home shared by
// the whole suite, with domain pointing at the descriptor that the code names.
class DomainConformanceTest : public tvx::test::MeasureFixture, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        // The copy of the suite home is made before the base SetUp is called; if it fails, the
        // case stops and prints the error that the copy reported.
        QString error;
        ASSERT_TRUE(suiteHome->fill(home.path(), &error)) << error.toStdString();
        MeasureFixture::SetUp();
        // A code that builtDomains does not find gives null, and the fatal assertion ends the case
        // before any test body dereferences domain.
        domain = tvx::measure::builtDomains().find(GetParam());
        ASSERT_NE(domain, nullptr);
    }
    // Every case starts from the same home and database: built once, copied per case.
    static void SetUpTestSuite() { suiteHome = new tvx::test::SuiteHome(declareTables); }
    static void TearDownTestSuite()
    {
        // Runs once after the last case of the suite; resetting the pointer keeps a later suite
        // from reusing a deleted home.
        delete suiteHome;
        suiteHome = nullptr;
    }
    // Serves both as the callback that builds the suite home and, through declare, as each case's
    // schema, so the copied database and the declared schema come from the same steps.
    static void declareTables(tvx::db::DatabaseModule& database)
    {
        installDomains(database);
        tvx::reports::addReportSettingsTables(database.schema());
        // Registers ensureReportDefaults as a step for a fresh database, so the report settings
        // tables start with their default rows.
        database.addFreshDatabaseStep([](tvx::data::Connection& c) { tvx::reports::ensureReportDefaults(c); });
    }
    void declare(tvx::db::DatabaseModule& database) override { declareTables(database); }

    // Returns null for a name the schema lacks; callers either assert on it or compare it against
    // null.
    const tvx::data::TableDef* table(const QString& name) { return module->schema().table(name); }

    /// The first scope line of the domain, made with its sample positions when
    /// the sample data has none.
    qint64 sampleLine(qint64* orderOut)
    {
        // Takes the lowest-keyed scope line whose method belongs to this domain's code, returning
        // that line's key and, through orderOut, its order's key; orderOut must not be null.
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT Z.NumerRec, Z.NrZlecenia FROM ZAKRESZLECENIA Z JOIN METODYBADLAB M ON "
                           "(Z.NrMetody = M.NumerRec) WHERE M.Dziedzina = ? ORDER BY Z.NumerRec LIMIT 1"),
            {domain->code});
        if (q.next()) {
            *orderOut = q.value(1).toLongLong();
            return q.value(0).toLongLong();
        }
        // With no such line in the sample data, this builds a client, an order, a method of the
        // domain and a scope line, then inserts the sample positions in a transaction committed
        // before returning.
        const qint64 client = makeClient(QStringLiteral("Zakład próbny"));
        *orderOut = makeOrder(client, QStringLiteral("K/") + domain->code);
        const qint64 line = makeScopeLine(*orderOut, makeMethod(domain->code));
        tvx::data::Transaction tx(module->connection());
        tvx::measure::insertSamplePositions(module->connection(), *domain);
        tx.commit();
        return line;
    }
    QVariantList positionsOf(qint64 line)
    {
        QVariantList keys;
        // The position table's name comes from the descriptor and is quoted into the SQL text,
        // while the line key is bound. Keys come back in ascending order, so first() is the lowest
        // key, and the list is empty when the line has none.
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT NumerRec FROM \"%1\" WHERE NrZleceniaZakr = ? ORDER BY NumerRec")
                .arg(domain->positionTable),
            {line});
        while (q.next())
            keys << q.value(0);
        return keys;
    }

    // Set in SetUp from the registry and never deleted here.
    const DomainDescriptor* domain = nullptr;
    // Shared by every case of the suite: created in SetUpTestSuite and deleted in
    // TearDownTestSuite.
    static inline tvx::test::SuiteHome* suiteHome = nullptr;
};

/// Whether the braces of an RTF text balance, escaped braces aside, never going below zero.
bool balanced(const QByteArray& rtf)
{
    // Depth counts open braces. For "{\}}", the first brace gives 1, the backslash skips the
    // escaped brace, and the last brace gives 0, so the result is true. For "}{", the depth drops
    // to -1 at once and the result is false. Empty input gives true.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // A backslash skips the next byte, so escaped braces and escaped backslashes are never
        // counted. A trailing backslash just ends the loop.
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// Every name the descriptor gives must be a field of the position table, or of the detail or
// method table it is meant to read from.
TEST_P(DomainConformanceTest, EveryFieldTheDescriptionNamesExistsInItsTable)
{
    const tvx::data::TableDef* positions = table(domain->positionTable);
    ASSERT_NE(positions, nullptr) << domain->positionTable.toStdString();
    // Empty names are collected as well; the loop at the end skips them.
    QStringList positionFields = domain->positionInputs + domain->positionOutputs + domain->resultFields +
                                 domain->multipleFields;
    positionFields << domain->titleField;
    // The main result is a position field, unless the computation writes it into rows.
    if (!domain->mainResultField.isEmpty() && !tvx::measure::mainResultRows(*domain))
        positionFields << domain->mainResultField;
    for (const tvx::measure::ExposureIndex& i : domain->indices)
        positionFields << i.valueField << i.uncertaintyField << i.multipleField;
    // Assessment columns name the position's fields, or those of the detail table it is assessed by.
    const tvx::data::TableDef* assessedRows =
        domain->assessment.rowsTable.isEmpty() ? nullptr : table(domain->assessment.rowsTable);
    // A rows table that is named but missing from the schema fails here. Its columns then fall
    // through to the check against the position table.
    EXPECT_EQ(assessedRows == nullptr, domain->assessment.rowsTable.isEmpty()) << "assessed by a declared table";
    for (const auto& c : domain->assessment.columns) {
        if (!assessedRows)
            positionFields << c.second;
        else
            EXPECT_NE(assessedRows->field(c.second), nullptr) << c.second.toStdString();
    }
    for (const tvx::widgets::GridColumn& c : domain->listColumns)
        positionFields << c.field;
    for (const QString& f : positionFields)
        if (!f.isEmpty()) {
            EXPECT_NE(positions->field(f), nullptr) << domain->positionTable.toStdString() << "." << f.toStdString();
        }

    QSet<QString> rowFields;
    // Each detail table must exist, have its link field, and have its named index start with that
    // link field. Its master must be the position table or another detail table.
    for (const tvx::measure::DetailTable& d : domain->details) {
        const tvx::data::TableDef* t = table(d.table);
        ASSERT_NE(t, nullptr) << d.table.toStdString();
        EXPECT_NE(t->field(d.linkField), nullptr) << d.table.toStdString() << "." << d.linkField.toStdString();
        const tvx::data::IndexDef* index = t->index(d.index);
        ASSERT_NE(index, nullptr) << d.index.toStdString();
        // value(0) gives an empty string for an index with no fields, so the comparison fails
        // instead of reading out of range.
        EXPECT_EQ(index->fields.value(0), d.linkField);
        EXPECT_TRUE(d.master == domain->positionTable || domain->detail(d.master)) << d.master.toStdString();
        for (const QString& f : d.inputFields + d.computedFields)
            EXPECT_NE(t->field(f), nullptr) << d.table.toStdString() << "." << f.toStdString();
        // rowFields gathers the fields of all detail tables, so a row result field passes if any
        // detail table has it.
        for (const tvx::data::FieldDef& f : t->fields())
            rowFields.insert(f.name);
        // A row placeholder reads its row, or the rows that row belongs to (a point its zone).
        const auto inRowOrItsMasters = [&](const QString& field) {
            // Walks from d up its chain of masters, stopping when domain->detail finds no detail
            // table for the master, which is the case for the position table.
            for (const tvx::measure::DetailTable* m = &d; m; m = domain->detail(m->master))
                if (const tvx::data::TableDef* mt = table(m->table); mt && mt->field(field))
                    return true;
            return false;
        };
        // value() gives an empty list for a detail table with no report rows, so that table adds
        // no checks.
        for (const tvx::measure::ReportValue& v : domain->reportTables.rows.value(d.table))
            for (const QString& f : {v.field, v.limitField})
                if (!f.isEmpty()) {
                    EXPECT_TRUE(inRowOrItsMasters(f)) << d.table.toStdString() << "." << f.toStdString();
                }
    }
    for (const QString& f : domain->rowResultFields)
        EXPECT_TRUE(rowFields.contains(f)) << f.toStdString();
    // A position placeholder reads the position, or else the scope line's method.
    const tvx::data::TableDef* methods = table(QStringLiteral("METODYBADLAB"));
    // A position placeholder passes if its field exists in either the position table or
    // METODYBADLAB.
    for (const tvx::measure::ReportValue& v : domain->reportTables.position)
        EXPECT_TRUE(positions->field(v.field) || methods->field(v.field)) << v.field.toStdString();
}

TEST_P(DomainConformanceTest, EveryFragmentItNamesExistsAndIsBalancedRtf)
{
    // An excluded domain must describe no report tables and no assessment, and must not be marked
    // as assessed.
    if (!domain->inGeneralReport) { // a domain the test report leaves out names no fragment
        EXPECT_TRUE(domain->reportTables.isEmpty());
        EXPECT_TRUE(domain->assessment.isEmpty());
        EXPECT_FALSE(domain->assessed);
        return;
    }
    ASSERT_FALSE(domain->reportTables.isEmpty()) << "no result tables in the test report";
    // The assessment description and the assessed flag must agree: a description exists exactly
    // when the domain is assessed.
    ASSERT_EQ(domain->assessment.isEmpty(), !domain->assessed) << "rows in the summary assessment as described";
    QStringList names;
    if (domain->assessed)
        names << domain->assessment.tableFragment << domain->assessment.listFragment;
    // layouts is a list of fragment lists; every fragment name is flattened into one list to
    // check.
    for (const QStringList& layout : domain->reportTables.layouts)
        names << layout;
    for (const QString& name : names) {
        // Names resolve against the templates directory; a file that cannot be opened stops the
        // case.
        QFile f(QDir(tvx::paths::templatesDir()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(balanced(f.readAll())) << name.toStdString();
    }
}

TEST_P(DomainConformanceTest, SamplePositionsComputeThroughTheSharedPlumbing)
{
    qint64 order = 0;
    const qint64 line = sampleLine(&order);
    const QVariantList positions = positionsOf(line);
    ASSERT_FALSE(positions.isEmpty()) << "the domain has no sample positions";
    tvx::data::Connection& c = module->connection();
    const tvx::measure::MethodSettings method =
        tvx::measure::readMethodSettings(c, tvx::measure::methodKeyOfPosition(c, *domain, positions.first()));
    for (const QVariant& key : positions) {
        const tvx::measure::CalcRequest request = tvx::measure::readCalcRequest(c, *domain, key, method);
        // A stored sample position must already count as computed before it is recalculated.
        EXPECT_TRUE(tvx::measure::isComputed(*domain, request)) << "stored without results";
        const tvx::measure::CalcOutcome outcome = domain->calculate(request);
        ASSERT_TRUE(outcome.ok()) << outcome.error->message.toStdString();
        // Computing again from the stored inputs gives what is stored.
        for (auto it = outcome.position.begin(); it != outcome.position.end(); ++it) {
            const QVariant stored = request.position.value(it.key());
            if (it.value().typeId() == QMetaType::Double)
                EXPECT_NEAR(stored.toDouble(), it.value().toDouble(), 1e-9) << it.key().toStdString();
            else
                EXPECT_EQ(stored.toString(), it.value().toString()) << it.key().toStdString();
        }
        // Every row table the calculation writes must hold as many stored rows as were computed.
        // Rows are paired by index, so the stored order must match the computed order.
        for (auto table = outcome.rows.begin(); table != outcome.rows.end(); ++table) {
            const QList<tvx::measure::FieldValues> storedRows = request.rows.value(table.key());
            ASSERT_EQ(storedRows.size(), table.value().size()) << table.key().toStdString();
            for (int r = 0; r < storedRows.size(); ++r)
                for (auto it = table.value()[r].begin(); it != table.value()[r].end(); ++it) {
                    const QVariant stored = storedRows[r].value(it.key());
                    // Null must match null. Beyond that, only doubles are compared by value; other
                    // row values are checked for nullness alone.
                    EXPECT_EQ(stored.isNull(), it.value().isNull()) << it.key().toStdString();
                    if (it.value().typeId() == QMetaType::Double) {
                        EXPECT_NEAR(stored.toDouble(), it.value().toDouble(), 1e-9) << it.key().toStdString();
                    }
                }
        }
    }
}

TEST_P(DomainConformanceTest, ProtocolAndCardsRenderTheSamplePositions)
{
    qint64 order = 0;
    const qint64 line = sampleLine(&order);
    // Looks up the order's client so that goTo can place the fixture on client, order and line
    // before the session is built.
    QSqlQuery q = module->connection().exec(QStringLiteral("SELECT NrKlienta FROM ZLECENIE WHERE NumerRec = ?"), {order});
    ASSERT_TRUE(q.next());
    goTo(q.value(0).toLongLong(), order, line);
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    tvx::measure::PositionsListForm list(session);
    QSet<tvx::measure::Printout::Kind> kinds;
    for (int i = 0; i < domain->printouts.size(); ++i) {
        kinds.insert(domain->printouts[i].kind);
        // Cleared before each print so that the count below sees only this printout's documents.
        printed.clear();
        list.print(i);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(printed.size(), 1) << domain->printouts[i].menuCaption.toStdString();
        // Every printout must contain the title field's value of the session's current position.
        EXPECT_TRUE(printed.first().contains(session.positions().value(domain->titleField).toString()))
            << domain->printouts[i].menuCaption.toStdString();
    }
    EXPECT_TRUE(kinds.contains(tvx::measure::Printout::Kind::Protocol)) << "no protocol";
    // A cards printout exists exactly when the descriptor sets measurementCards.
    EXPECT_EQ(kinds.contains(tvx::measure::Printout::Kind::Cards), domain->measurementCards) << "cards as described";
}

TEST_P(DomainConformanceTest, ReportTablesAndAssessmentRowsRender)
{
    if (!domain->inGeneralReport) {
        EXPECT_TRUE(domain->reportTables.isEmpty()) << "tables of a domain the test report leaves out";
        return;
    }
    qint64 order = 0;
    const qint64 line = sampleLine(&order);
    const QString path = home.file(QStringLiteral("raport.rtf"));
    // Builds the report for this order and line into the home directory; result.fragments lists
    // the fragment names used.
    const tvx::reports::ReportResult result =
        tvx::reports::assembleReport(*module, tvx::reports::ReportTarget::line(order, line), path);
    // value(1) gives an empty list when there are fewer than two layouts, and the assertion then
    // stops the case. The first and last fragments of that layout must both be used.
    const QStringList layout1 = domain->reportTables.layouts.value(1);
    ASSERT_FALSE(layout1.isEmpty());
    EXPECT_TRUE(result.fragments.contains(layout1.first())) << result.fragments.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(result.fragments.contains(layout1.last()));
    if (domain->assessed) {
        EXPECT_TRUE(result.fragments.contains(domain->assessment.tableFragment));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(balanced(rtf));
    EXPECT_FALSE(rtf.contains("<NRTABELI>")); // every table placeholder was replaced
    // Every position and row placeholder the descriptor names must have been replaced somewhere in
    // the output.
    QList<tvx::measure::ReportValue> named = domain->reportTables.position;
    for (const QList<tvx::measure::ReportValue>& row : domain->reportTables.rows)
        named << row;
    for (const tvx::measure::ReportValue& v : named)
        EXPECT_FALSE(rtf.contains(v.placeholder.toLatin1())) << v.placeholder.toStdString() << " left in the report";

    if (domain->reportTables.anyLayout) {
        // Its one layout is written whatever layout the settings name.
        tvx::data::Connection& c = module->connection();
        // Writes '3' into Dane1A of this domain's RaportMetody row, updating the row if one exists
        // and inserting it otherwise. The report is then built again and must still use layout 1's
        // first fragment.
        QSqlQuery q = c.exec(QStringLiteral("SELECT count(*) FROM RaportMetody WHERE Dziedzina = ?"), {domain->code});
        const bool stored = q.next() && q.value(0).toInt() > 0;
        // Releases the count query before the same connection writes.
        q.finish();
        if (stored)
            c.exec(QStringLiteral("UPDATE RaportMetody SET Dane1A = '3' WHERE Dziedzina = ?"), {domain->code});
        else
            c.exec(QStringLiteral("INSERT INTO RaportMetody (Dziedzina, Dane1A) VALUES (?, '3')"), {domain->code});
        const tvx::reports::ReportResult again = tvx::reports::assembleReport(
            *module, tvx::reports::ReportTarget::line(order, line), home.file(QStringLiteral("raport3.rtf")));
        EXPECT_TRUE(again.fragments.contains(layout1.first()))
            << again.fragments.join(QLatin1Char(' ')).toStdString();
    }
}

// No computed number reaches a form, printout or report in the shortest exact
// form of a double ("1963,33333333333"): each computed field of the position
// and of its rows has its decimals (the method's or its quantity's own), and
// the report writes none of them in the general format.
TEST_P(DomainConformanceTest, EveryComputedNumberHasItsDecimals)
{
    tvx::measure::MethodSettings method;
    // Gives the method two decimals for results and multiples, so that fields taking their
    // decimals from the method get a format.
    method.WynikMiejsc = 2;
    method.KrotnoscMiejsc = 2;
    tvx::data::Connection& c = module->connection();
    tvx::measure::FormattedTable positions(c, domain->positionTable);
    QStringList computed;
    // Records each Float field among the given names that has no display format. Names absent from
    // the table are skipped here; the first test reports those.
    const auto undecided = [&computed](const tvx::data::Table& t, const QStringList& fields) {
        for (const QString& f : fields) {
            const int i = t.fieldIndex(f);
            if (i < 0)
                continue;
            const tvx::data::FieldDef& def = t.fieldDefs().at(i);
            if (def.type == tvx::data::FieldType::Float && def.displayFormat.isEmpty())
                computed << t.tableName() + QLatin1Char('.') + f;
        }
    };
    // The position's formats are applied with no rows table. Each detail table is then formatted
    // together with the positions, and every table gets its formats before it is opened.
    tvx::measure::applyDisplayFormats(*domain, method, positions, nullptr);
    positions.open();
    undecided(positions, domain->positionOutputs);
    for (const tvx::measure::DetailTable& d : domain->details) {
        tvx::measure::FormattedTable rows(c, d.table);
        tvx::measure::applyDisplayFormats(*domain, method, positions, &rows);
        rows.open();
        undecided(rows, d.computedFields);
    }
    EXPECT_TRUE(computed.isEmpty()) << "shown in the general format: "
                                    << computed.join(QStringLiteral(", ")).toStdString();

    // The report writes a general value as the field table decides it.
    const tvx::data::Schema& schema = module->schema();
    // Position values are decided against the position table alone. Row values are decided against
    // their row table, its master and the position table, with the last argument true.
    QList<tvx::measure::ReportValue> named = tvx::reports::decidedFormats(
        domain->reportTables.position, *domain, schema, {domain->positionTable}, false);
    QStringList outputs = domain->positionOutputs;
    for (const tvx::measure::DetailTable& d : domain->details) {
        outputs << d.computedFields;
        named << tvx::reports::decidedFormats(domain->reportTables.rows.value(d.table), *domain, schema,
                                              {d.table, d.master, domain->positionTable}, true);
    }
    // Assessment cells are added with the formats they already carry, without going through
    // decidedFormats.
    named << domain->assessment.cells;
    QStringList general;
    // Only a placeholder whose field is a computed output, of the position or of any detail table,
    // and whose format is General is flagged.
    for (const tvx::measure::ReportValue& v : named)
        if (v.format == tvx::measure::ReportFormat::General && outputs.contains(v.field))
            general << v.placeholder;
    EXPECT_TRUE(general.isEmpty()) << "written in the general format: "
                                   << general.join(QStringLiteral(", ")).toStdString();
}

// Runs when the suite is instantiated and lists codes in the order builtDomains gives them; each
// code becomes one case's parameter.
QStringList registeredCodes()
{
    QStringList codes;
    for (const DomainDescriptor* d : tvx::measure::builtDomains().domains())
        codes << d->code;
    return codes;
}

// The code itself names each case, so codes must be unique and must suit the test-name rules of
// the testing library, which allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registered, DomainConformanceTest, ::testing::ValuesIn(registeredCodes()),
                         [](const ::testing::TestParamInfo<QString>& tested) { return tested.param.toStdString(); });

} // namespace
