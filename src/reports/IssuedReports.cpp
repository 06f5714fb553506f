/*
 * Records issued reports and keeps them from being changed. Rows of the issued table are read in
 * NumerRec order, so callers treat last() as the latest report and first() as the earliest one of
 * a series. addIssuedReportLocks registers guards on the order, scope-line, position and detail
 * tables. Each guard finds the row's scope line and throws DatabaseError while a standing report
 * covers it; a standing report is one whose PowodZmiany is NULL. issueReport asks nextIssueTarget
 * for a plain issue or an amendment, assembles and reads the file, then checks again and inserts
 * inside one transaction. changeIssuedReport sets PowodZmiany on the latest report, which lifts
 * its locks and makes the next issue an amendment.
 */
#include "IssuedReports.h"

#include "measure/kit/DomainCatalog.h"
#include "measure/kit/DomainDescription.h"
#include "platform/data/ChangeLog.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/RecordGuards.h"
#include "platform/data/Schema.h"
#include "platform/system/Formats.h"
#include "reports/ReportAssembly.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>

namespace tvx::reports {

namespace {

const QString kTable = QString::fromLatin1(kIssuedTable);
// The order of these columns must match the indices 0 to 9 that readRow reads.
const QString kColumns = QStringLiteral(
    "NumerRec, NrZlecenia, NrZakresu, Numer, DataWydania, Osoba, SHA256, Zastepuje, Powod, PowodZmiany");

IssuedReport readRow(const QSqlQuery& q)
{
    IssuedReport r;
    r.id = q.value(0).toLongLong();
    r.order = q.value(1).toLongLong();
    if (!q.value(2).isNull())
        r.scopeLine = q.value(2).toLongLong();
    r.number = q.value(3).toString();
    // Only the first ten characters (the ISO "YYYY-MM-DD" part) are parsed, so a stored time
    // suffix is ignored; text that cannot be parsed gives an invalid QDate.
    r.issued = QDate::fromString(q.value(4).toString().left(10), Qt::ISODate);
    r.person = q.value(5).toString();
    // The digest is kept as hex text and converted to bytes here, so it compares directly with the
    // output of sha256Hex.
    r.sha256 = q.value(6).toString().toLatin1();
    if (!q.value(7).isNull())
        r.replaces = q.value(7).toLongLong();
    r.reason = q.value(8).toString();
    r.changeReason = q.value(9).toString();
    return r;
}

QList<IssuedReport> readAll(const data::Connection& c, const QString& where, const QVariantList& params)
{
    // The table, columns and `where` are spliced in as text, and only `params` are bound. Ordering
    // by NumerRec is what makes last() the latest row for every caller.
    QSqlQuery q = c.exec(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY NumerRec").arg(kColumns, kTable, where), params);
    QList<IssuedReport> out;
    while (q.next())
        out << readRow(q);
    return out;
}

QList<IssuedReport> ofTarget(const data::Connection& c, const ReportTarget& target)
{
    // A scope-line target matches only rows of that line, and a whole-order target matches only
    // rows with a NULL NrZakresu, so the two series are numbered and amended separately.
    if (target.scopeLine)
        return readAll(c, QStringLiteral("NrZlecenia = ? AND NrZakresu = ?"),
                       {target.order, *target.scopeLine});
    return readAll(c, QStringLiteral("NrZlecenia = ? AND NrZakresu IS NULL"), {target.order});
}

QString describe(const IssuedReport& r)
{
    return QStringLiteral("sprawozdanie nr %1 z dnia %2").arg(r.number, formats::date(r.issued));
}

/// Whether the whole order's report holds scope line `line`: environmental
/// noise and clothing insulation have reports of their own.
bool inWholeOrderReport(const data::Connection& c, const QVariant& line)
{
    QSqlQuery q = c.exec(QStringLiteral("SELECT M.Dziedzina FROM ZAKRESZLECENIA Z JOIN METODYBADLAB M "
                                        "ON (M.NumerRec = Z.NrMetody) WHERE Z.NumerRec = ?"),
                         {line});
    // A missing line or method counts as part of the whole-order report, which makes the
    // whole-order report's lock apply to it too.
    if (!q.next())
        return true;
    const measure::DomainDescription* d = measure::domainCatalog().find(q.value(0).toString());
    // A domain unknown to the catalog also counts as part of the general report.
    return !d || d->inGeneralReport;
}

/// The standing report that covers scope line `line` of order `order`, if any.
std::optional<IssuedReport> standingOver(const data::Connection& c, const QVariant& order,
                                         const QVariant& line)
{
    // A line in the general report is covered both by the whole-order report and by its own line
    // report; any other line is covered only by its own. The single `?` in `covering` takes
    // `line`.
    const QString covering = inWholeOrderReport(c, line) ? QStringLiteral("(NrZakresu IS NULL OR NrZakresu = ?)")
                                                         : QStringLiteral("NrZakresu = ?");
    const QList<IssuedReport> standing = readAll(
        c, QStringLiteral("PowodZmiany IS NULL AND NrZlecenia = ? AND ") + covering, {order, line});
    if (standing.isEmpty())
        return std::nullopt;
    // When several reports stand over the line (the order's and the line's), the refusal names the
    // one with the highest NumerRec.
    return standing.last();
}

[[noreturn]] void refuse(const IssuedReport& r, const QString& what)
{
    throw data::DatabaseError(
        QStringLiteral("%1 należy do wydanego dokumentu: %2. Zmiana jest możliwa dopiero po „Zmień wydane "
                       "sprawozdanie”.")
            .arg(what, describe(r)));
}

QVariant valueOf(const data::Connection& c, const QString& table, const QString& field, const QVariant& key)
{
    // A null key returns null without a query; a key with no row also gives a null QVariant.
    if (key.isNull())
        return {};
    QSqlQuery q = c.exec(QStringLiteral("SELECT %1 FROM %2 WHERE NumerRec = ?").arg(field, table), {key});
    return q.next() ? q.value(0) : QVariant();
}

/// A row's own value of `field`, or the stored one when the row as given lacks it.
QVariant rowValue(const data::Connection& c, const QString& table, const QVariantMap& row,
                  const QString& field)
{
    const auto it = row.constFind(field);
    if (it != row.constEnd())
        return *it;
    // If the map lacks NumerRec too, the key is null and so is the result.
    return valueOf(c, table, field, row.value(QStringLiteral("NumerRec")));
}

void checkScopeLine(const data::Connection& c, const QVariant& line, const QString& what)
{
    // A row that belongs to no scope line is never locked.
    if (line.isNull())
        return;
    // If the line has no stored row, `order` is null, and `NrZlecenia = ?` with NULL matches
    // nothing, so no refusal follows.
    const QVariant order = valueOf(c, QStringLiteral("ZAKRESZLECENIA"), QStringLiteral("NrZlecenia"), line);
    if (const auto r = standingOver(c, order, line))
        refuse(*r, what);
}

/// The scope line a row of `table` (the position table or one of its details) belongs to.
QVariant scopeLineOf(const data::Connection& c, const measure::DomainDescription& d, const QString& table,
                     const QVariantMap& row)
{
    // Climbs from `table` through each detail's master until it reaches the position table, for at
    // most six levels. At depth 0 it reads the given row's fields; above that it reads stored rows
    // by `key`. Example: detail D links through NrStanowiska to the position table; at depth 0,
    // key becomes the row's NrStanowiska; at depth 1, the position's stored NrZleceniaZakr is
    // returned.
    QString current = table;
    QVariant key;
    for (int depth = 0; depth < 6; ++depth) {
        if (current.compare(d.positionTable, Qt::CaseInsensitive) == 0)
            return depth == 0 ? rowValue(c, current, row, QStringLiteral("NrZleceniaZakr"))
                              : valueOf(c, current, QStringLiteral("NrZleceniaZakr"), key);
        const auto detail = std::find_if(d.details.cbegin(), d.details.cend(), [&current](const auto& t) {
            return t.table.compare(current, Qt::CaseInsensitive) == 0;
        });
        // A table that is not one of the domain's details has no scope line, so it gets no lock.
        if (detail == d.details.cend())
            return {};
        key = depth == 0 ? rowValue(c, current, row, detail->linkField)
                         : valueOf(c, current, detail->linkField, key);
        current = detail->master;
    }
    // A chain deeper than six levels also yields no line.
    return {};
}

} // namespace

void addIssuedReportLocks(data::Connection& connection)
{
    data::RecordGuards& guards = connection.guards();
    // Any standing report of the order refuses, whether it is the whole-order report or a line's
    // report, and the latest one is named.
    guards.addLock(QStringLiteral("ZLECENIE"), [](const data::Connection& c, const QVariantMap& row) {
        const QVariant order = row.value(QStringLiteral("NumerRec"));
        // A row without NumerRec (not yet stored) passes.
        if (order.isNull())
            return;
        const QList<IssuedReport> standing =
            readAll(c, QStringLiteral("PowodZmiany IS NULL AND NrZlecenia = ?"), {order});
        if (!standing.isEmpty())
            refuse(standing.last(), QStringLiteral("To zlecenie"));
    });
    guards.addLock(QStringLiteral("ZAKRESZLECENIA"), [](const data::Connection& c, const QVariantMap& row) {
        checkScopeLine(c, row.value(QStringLiteral("NumerRec")),
                       QStringLiteral("Ta metoda, czynnik zlecenia"));
    });
    for (const measure::DomainDescription* d : measure::domainCatalog().builtDomains()) {
        guards.addLock(d->positionTable, [d](const data::Connection& c, const QVariantMap& row) {
            checkScopeLine(c, scopeLineOf(c, *d, d->positionTable, row), QStringLiteral("To stanowisko"));
        });
        for (const measure::DetailTable& detail : d->details) {
            // The table name is copied so that the lambda captures it by value.
            const QString table = detail.table;
            guards.addLock(table, [d, table](const data::Connection& c, const QVariantMap& row) {
                checkScopeLine(c, scopeLineOf(c, *d, table, row), QStringLiteral("Ten wynik"));
            });
        }
    }
}

// The latest report may already be changed; callers check changeReason.
std::optional<IssuedReport> latestIssued(const data::Connection& connection, const ReportTarget& target)
{
    const QList<IssuedReport> all = ofTarget(connection, target);
    if (all.isEmpty())
        return std::nullopt;
    return all.last();
}

QList<IssuedReport> issuedReportsOfOrder(const data::Connection& connection, qint64 order)
{
    return readAll(connection, QStringLiteral("NrZlecenia = ?"), {order});
}

std::optional<IssuedReport> issuedReportByNumber(const data::Connection& connection, const QString& number)
{
    const QList<IssuedReport> found = readAll(connection, QStringLiteral("Numer = ?"), {number});
    if (found.isEmpty())
        return std::nullopt;
    // When a number occurs more than once, the earliest row is returned.
    return found.first();
}

QByteArray issuedReportBytes(const data::Connection& connection, qint64 id)
{
    QSqlQuery q =
        connection.exec(QStringLiteral("SELECT Tresc FROM %1 WHERE NumerRec = ?").arg(kTable), {id});
    // An id without a row gives an empty array.
    return q.next() ? q.value(0).toByteArray() : QByteArray();
}

QByteArray verifiedIssuedBytes(const data::Connection& connection, const QString& number)
{
    const std::optional<IssuedReport> issued = issuedReportByNumber(connection, number);
    if (!issued)
        throw data::DatabaseError(QStringLiteral("Nie ma wydanego sprawozdania nr %1.").arg(number));
    const QByteArray bytes = issuedReportBytes(connection, issued->id);
    // Any change to the stored bytes changes the digest, so it no longer equals the hex kept at
    // issue.
    if (sha256Hex(bytes) != issued->sha256)
        throw data::DatabaseError(
            QStringLiteral(
                "Treść sprawozdania nr %1 nie zgadza się z jej skrótem SHA-256: została zmieniona.")
                .arg(number));
    return bytes;
}

ReportTarget nextIssueTarget(const data::Connection& connection, const ReportTarget& target)
{
    ReportTarget next = target;
    // The result carries an amendment only when this function sets one, never one passed in by the
    // caller.
    next.amendment.reset();
    const QList<IssuedReport> all = ofTarget(connection, target);
    // First issue of this target: it needs the order's non-blank report number, and that number
    // must not be in use by any issued report of any order or line.
    if (all.isEmpty()) {
        QSqlQuery q = connection.exec(
            QStringLiteral("SELECT NumerSprawozdania FROM ZLECENIE WHERE NumerRec = ?"), {target.order});
        if (!q.next() || q.value(0).toString().trimmed().isEmpty())
            throw data::DatabaseError(QStringLiteral(
                "Zlecenie nie ma numeru sprawozdania. Wpisz go w zleceniu przed wydaniem sprawozdania."));
        if (issuedReportByNumber(connection, q.value(0).toString().trimmed()))
            throw data::DatabaseError(
                QStringLiteral("Sprawozdanie nr %1 zostało już wydane.").arg(q.value(0).toString()));
        return next;
    }
    const IssuedReport& last = all.last();
    // The latest report was never changed, so it still stands and no new one may be issued.
    if (last.changeReason.isEmpty())
        throw data::DatabaseError(
            QStringLiteral("To sprawozdanie zostało już wydane: %1. Nowe może być tylko "
                           "sprawozdaniem zmieniającym, po „Zmień wydane sprawozdanie”.")
                .arg(describe(last)));
    // The amendment number is built from the series' first number and its length. Example: the
    // series holds "105" and "105/Z1", and "105/Z1" was changed; all.size() is 2, which gives
    // "105/Z2", replacing "105/Z1" for its change reason.
    const QString base = all.first().number;
    ReportAmendment a;
    a.number = QStringLiteral("%1/Z%2").arg(base).arg(all.size());
    a.replacedNumber = last.number;
    a.replacedIssued = last.issued;
    a.reason = last.changeReason;
    next.amendment = a;
    return next;
}

IssuedReport issueReport(data::Connection& connection, const ReportTarget& target, const QString& path,
                         const QDate& day, const ReportProgress& progress)
{
    const ReportTarget next = nextIssueTarget(connection, target);
    assembleReport(connection, next, path, progress);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw data::DatabaseError(QStringLiteral("Nie można odczytać sprawozdania: %1").arg(path));
    // The digest and the stored bytes both come from the file as written, so verifiedIssuedBytes
    // checks against exactly these bytes.
    const QByteArray bytes = file.readAll();
    file.close();

    IssuedReport r;
    r.order = target.order;
    r.scopeLine = target.scopeLine;
    r.issued = day;
    r.person = connection.changeContext().person;
    r.sha256 = sha256Hex(bytes);
    QString number;
    if (next.amendment) {
        number = next.amendment->number;
        // There is an amendment only when the series is non-empty, so latestIssued has a value
        // here.
        r.replaces = latestIssued(connection, target)->id;
        r.reason = next.amendment->reason;
    } else {
        QSqlQuery q = connection.exec(
            QStringLiteral("SELECT NumerSprawozdania FROM ZLECENIE WHERE NumerRec = ?"), {target.order});
        // The number is re-read and trimmed in the same way as nextIssueTarget checked it.
        number = q.next() ? q.value(0).toString().trimmed() : QString();
    }
    r.number = number;
    data::Transaction tx(connection);
    // Issued only over what was assembled: another computer may not have issued it meanwhile.
    const ReportTarget again = nextIssueTarget(connection, target);
    // A plain issue made meanwhile makes the second call throw "already issued". An amendment made
    // meanwhile throws as a standing report or changes the amendment number; either way, nothing
    // is inserted.
    if (bool(again.amendment) != bool(next.amendment) ||
        (again.amendment && again.amendment->number != next.amendment->number))
        throw data::DatabaseError(
            QStringLiteral("Sprawozdanie zostało w tym czasie wydane na innym komputerze."));
    // The NULLs are typed so the driver binds a NULL of the column's kind, and an empty reason is
    // stored as NULL. PowodZmiany is not inserted, so the new report stands and its locks apply at
    // once.
    r.id =
        connection
            .insert(QStringLiteral(
                        "INSERT INTO %1 (NrZlecenia, NrZakresu, Numer, DataWydania, Osoba, Tresc, SHA256, "
                        "Zastepuje, Powod) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(kTable),
                    {r.order, r.scopeLine ? QVariant(*r.scopeLine) : QVariant(QMetaType(QMetaType::LongLong)),
                     r.number, day, r.person, bytes, QString::fromLatin1(r.sha256),
                     r.replaces ? QVariant(*r.replaces) : QVariant(QMetaType(QMetaType::LongLong)),
                     r.reason.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(r.reason)})
            .toLongLong();
    tx.commit();
    return r;
}

void changeIssuedReport(data::Connection& connection, const ReportTarget& target, const QString& reason)
{
    if (reason.trimmed().isEmpty())
        throw data::DatabaseError(QStringLiteral("Podaj powód zmiany wydanego sprawozdania."));
    // The latest report is read and updated in one transaction.
    data::Transaction tx(connection);
    const std::optional<IssuedReport> last = latestIssued(connection, target);
    // Only the latest report can be changed, and only once; a report already changed refuses a
    // second change.
    if (!last || !last->changeReason.isEmpty())
        throw data::DatabaseError(QStringLiteral("Nie ma wydanego sprawozdania, które można zmienić."));
    connection.exec(
        QStringLiteral("UPDATE %1 SET PowodZmiany = ?, DataZmiany = ?, ZmienilOsoba = ? WHERE NumerRec = ?")
            .arg(kTable),
        {reason.trimmed(), QDate::currentDate(), connection.changeContext().person, last->id});
    tx.commit();
}

QByteArray sha256Hex(const QByteArray& bytes)
{
    // toHex gives lower-case hex digits, as the sha256 field expects.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString amendmentSentence(const ReportAmendment& a)
{
    return QStringLiteral(
               "Niniejsze sprawozdanie nr %1 zastępuje sprawozdanie nr %2 z dnia %3. Powód zmiany: %4")
        .arg(a.number, a.replacedNumber, formats::date(a.replacedIssued), a.reason);
}

} // namespace tvx::reports
