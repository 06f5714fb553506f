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
    if (!domain.isBuilt() || !domain.samplePositions)
        return;
    QSqlQuery line = c.exec(QStringLiteral("SELECT S.NumerRec, Z.DataPrzyjecia FROM ZAKRESZLECENIA S "
                                           "JOIN METODYBADLAB M ON M.NumerRec = S.NrMetody "
                                           "JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia "
                                           "WHERE M.Dziedzina = ? ORDER BY S.NumerRec LIMIT 1"),
                            {domain.code});
    if (!line.next())
        return;
    const QVariant lineKey = line.value(0);
    QDate received = QDate::fromString(line.value(1).toString(), Qt::ISODate);
    line.finish();
    if (!received.isValid())
        received = QDate::currentDate();

    for (const SamplePosition& sample : domain.samplePositions()) {
        FieldValues position = sample.position;
        position.insert(QStringLiteral("NrZleceniaZakr"), lineKey);
        if (!position.contains(QStringLiteral("DataBadan")))
            position.insert(QStringLiteral("DataBadan"), received.addDays(3).toString(Qt::ISODate));
        if (!position.contains(QStringLiteral("DataObliczen")))
            position.insert(QStringLiteral("DataObliczen"), received.addDays(5).toString(Qt::ISODate));
        const QVariant positionKey = insertRow(c, domain.positionTable, position);
        QHash<QString, QVariantList> keysOf; // table -> the keys its sample rows got, in order
        for (const DetailTable& t : domain.computedDetails()) {
            const bool nested = t.master.compare(domain.positionTable, Qt::CaseInsensitive) != 0;
            for (FieldValues row : sample.rows.value(t.table)) {
                // A row below another detail row names it by its 1-based place among the sample's rows.
                const QVariant owner =
                    nested ? keysOf.value(t.master).value(row.value(t.linkField).toInt() - 1) : positionKey;
                if (!owner.isValid())
                    throw data::DatabaseError(QStringLiteral("Przykładowy wiersz tabeli %1 (%2) nie ma wiersza "
                                                             "nadrzędnego w tabeli %3.")
                                                  .arg(t.table, domain.code, t.master));
                row.insert(t.linkField, owner);
                keysOf[t.table] << insertRow(c, t.table, row);
            }
        }
        const CalcOutcome outcome = computeAndStore(c, domain, positionKey);
        if (!outcome.ok())
            throw data::DatabaseError(QStringLiteral("Przykładowe stanowisko \"%1\" (%2): %3")
                                          .arg(sample.position.value(QStringLiteral("Stanowisko")).toString(),
                                               domain.code, outcome.error->message));
    }
}

} // namespace tvx::measure
