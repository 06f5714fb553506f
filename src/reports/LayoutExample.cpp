/*
 * Writes an RTF sample of one domain's result tables from made-up data that is rolled back. Inside
 * a transaction that is never committed, it inserts a client, an order and a scope line, plus a
 * method when the domain has none, and then the domain's sample positions. A ReportRun for that
 * line then writes the opening without a first page, a section break in the chosen orientation and
 * the result tables in `layout`, and finishes the document at `path` while the transaction is
 * still open.
 */
#include "reports/LayoutExample.h"

#include "measure/kit/DomainCatalog.h"
#include "measure/kit/SamplePositions.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "reports/ReportAssembler.h"
#include "reports/ReportRun.h"
#include "reports/ResultTables.h"

#include <QDate>
#include <QSqlQuery>

namespace tvx::reports {

namespace {

/// The domain's first method, or one made for the example when it has none.
QVariant methodOf(data::Connection& c, const QString& domain)
{
    // The lowest NumerRec is taken, so the same method is used every time.
    QSqlQuery q = c.exec(
        QStringLiteral("SELECT NumerRec FROM METODYBADLAB WHERE Dziedzina = ? ORDER BY NumerRec LIMIT 1"),
        {domain});
    if (q.next())
        return q.value(0);
    // The inserted method exists only within the caller's scratch transaction and disappears with
    // it.
    return c.insert(
        QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, GranicaOznaczalnosci, "
                       "Wlasna, OblNiepRozsz, KrotnoscMiejsc, WynikMiejsc, Akredytowana) "
                       "VALUES (?, 'Przykład', 'Przykład', 0, 1, 2, 2, 1, 1)"),
        {domain});
}

} // namespace

void writeLayoutExample(data::Connection& c, const QString& domain, int layout, bool portrait,
                        const QString& path)
{
    const measure::DomainDescription* d = measure::domainCatalog().find(domain);
    const ResultTableWriter writer = resultTableWriter(domain, c.schema());
    // Both the description (for the sample positions) and a result-table writer are required;
    // either one missing ends the call before anything is inserted.
    if (!d || !writer)
        throw data::DatabaseError(QStringLiteral("Dla tej dziedziny program nie ma tabel wyników."));
    data::Transaction scratch(c); // never committed: the example leaves nothing in the database
    const QDate today = QDate::currentDate();
    const QVariant client =
        c.insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, NazwaPelna, Adres) "
                                "VALUES ('Przykład', 'Zakład przykładowy', 'ul. Przykładowa 1')"),
                 {});
    const QVariant order = c.insert(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, "
                                                   "NumerEwidencyjnyZlecania, DataPrzyjecia) "
                                                   "VALUES (?, 'Pismo', 'PRZYKŁAD', ?)"),
                                    {client, today.toString(Qt::ISODate)});
    const QVariant line =
        c.insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                 {order, methodOf(c, domain)});
    // The positions are filled with today's date, like the order's acceptance date.
    measure::insertSamplePositions(c, *d, line, today);

    ReportRun run(c, ReportTarget::line(order.toLongLong(), line.toLongLong()), {});
    ReportAssembler(run.context, run.placeholders).openingWithoutFirstPage();
    run.context.tableCounter = 1;
    run.context.sectionBreak(portrait);
    writer(run.context, layout);
    // The file is written before `scratch` goes out of scope, so the document holds the sample
    // data, which the database then loses.
    run.finish(path);
}

} // namespace tvx::reports
