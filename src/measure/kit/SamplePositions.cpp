/*
 * Writes a domain's sample positions, their detail rows and their computed results onto one scope
 * line of an order. The two-argument form looks up the domain's first scope line and its order's
 * acceptance date, then hands over to the four-argument form. That form inserts each position,
 * then its detail tables in the order the domain lists them, then runs computeAndStore on the
 * position. Any failed insert or computation throws, leaving the undo to the caller's transaction.
 */
#include "SamplePositions.h"

#include "DomainDescription.h"
#include "PositionCalculation.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/SqlErrors.h"

#include <QDate>
#include <QSqlQuery>

namespace tvx::measure {

namespace {

// Builds one INSERT from a field map: quoted column names, one mark per field, and values bound in
// the same pass, so names and values stay paired. Returns the key that Connection::insert reports.
QVariant insertRow(data::Connection& c, const QString& table, const FieldValues& values)
{
    QStringList fields, marks;
    QVariantList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        fields << data::quoted(it.key());
        marks << QStringLiteral("?");
        params << it.value();
    }
    return c.insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(data::quoted(table), fields.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                    params);
}

} // namespace

void insertSamplePositions(data::Connection& c, const DomainDescription& domain)
{
    // A domain that is not built, or has no sample provider, writes nothing. The four-argument
    // form repeats this check for direct callers.
    if (!domain.isBuilt() || !domain.samplePositions)
        return;
    // Picks the lowest scope-line key among lines whose method belongs to this domain. With no
    // such line, nothing is written.
    QSqlQuery line = c.exec(QStringLiteral("SELECT S.NumerRec, Z.DataPrzyjecia FROM ZAKRESZLECENIA S "
                                           "JOIN METODYBADLAB M ON M.NumerRec = S.NrMetody "
                                           "JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia "
                                           "WHERE M.Dziedzina = ? ORDER BY S.NumerRec LIMIT 1"),
                            {domain.code});
    if (!line.next())
        return;
    const QVariant lineKey = line.value(0);
    // A null or unparsable acceptance date gives an invalid QDate, which the other form replaces
    // with today.
    const QDate received = QDate::fromString(line.value(1).toString(), Qt::ISODate);
    // Releases this query's result before the inserts run on the same connection.
    line.finish();
    insertSamplePositions(c, domain, lineKey, received);
}

void insertSamplePositions(data::Connection& c, const DomainDescription& domain, const QVariant& lineKey,
                           QDate received)
{
    if (!domain.isBuilt() || !domain.samplePositions)
        return;
    if (!received.isValid())
        received = QDate::currentDate();
    for (const SamplePosition& sample : domain.samplePositions()) {
        FieldValues position = sample.position;
        position.insert(QStringLiteral("NrZleceniaZakr"), lineKey);
        // A date the sample sets itself is kept. An order accepted on day D otherwise gets
        // measurement on D+3 and calculation on D+5.
        if (!position.contains(QStringLiteral("DataBadan")))
            position.insert(QStringLiteral("DataBadan"), received.addDays(3).toString(Qt::ISODate));
        if (!position.contains(QStringLiteral("DataObliczen")))
            position.insert(QStringLiteral("DataObliczen"), received.addDays(5).toString(Qt::ISODate));
        const QVariant positionKey = insertRow(c, domain.positionTable, position);
        // A row of a detail of a detail names its master row by its 1-based
        // place among the sample's rows of that table.
        QHash<QString, QVariantList> keys;
        for (const DetailTable& t : domain.details) {
            // A detail whose master is the position table links straight to the new position. Any
            // other detail is nested and reads its master's keys, so masters must be listed before
            // their details.
            const bool nested = t.master != domain.positionTable;
            // row is a copy, so writing the link field leaves the domain's sample data unchanged
            // for the next call.
            for (FieldValues row : sample.rows.value(t.table)) {
                QVariant master = positionKey;
                if (nested) {
                    // A missing link field reads as 0 and fails the range check. Place 2 with
                    // three master rows takes masters[1], the second master row inserted for this
                    // sample.
                    const int place = row.value(t.linkField).toInt();
                    const QVariantList& masters = keys.value(t.master);
                    if (place < 1 || place > masters.size())
                        throw data::DatabaseError(QStringLiteral("Przykładowy wiersz tabeli %1 wskazuje wiersz %2 "
                                                                 "tabeli %3, którego nie ma.")
                                                      .arg(t.table)
                                                      .arg(place)
                                                      .arg(t.master));
                    master = masters[place - 1];
                }
                row.insert(t.linkField, master);
                // Keys are appended per table in insertion order, which gives the 1-based places
                // that nested rows refer to. The map starts empty for every sample.
                keys[t.table] << insertRow(c, t.table, row);
            }
        }
        // Computing only after all rows are inserted lets the calculation read the whole position.
        // A failure throws with the position's title and the domain code.
        const CalcOutcome outcome = computeAndStore(c, domain, positionKey);
        if (!outcome.ok())
            throw data::DatabaseError(QStringLiteral("Przykładowe stanowisko \"%1\" (%2): %3")
                                          .arg(sample.position.value(domain.titleField).toString(),
                                               domain.code, outcome.error->message));
    }
}

} // namespace tvx::measure
