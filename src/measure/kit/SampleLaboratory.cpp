/*
 * Writes a sample laboratory's rows through prepared statements and keeps, for each kind of row, a
 * map from the name a caller uses to the key the database assigned. exec binds values by position
 * in the order given. For an INSERT it returns the new key, otherwise the count of affected rows,
 * and every failure becomes std::runtime_error. addPerson, instrument and norm fill the maps that
 * the lookups read, so a row must be added before it is looked up. addMethod writes a method, its
 * budgets, their combined values and its links, and reads the regulation that setRegulation
 * stores.
 */
#include "SampleLaboratory.h"

#include "platform/data/SqlErrors.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <stdexcept>

namespace tvx::measure {

namespace {

[[noreturn]] void fail(const QString& what, const QString& why)
{
    // The message starts with the statement or table name, so a failed sample row can be traced to
    // what was being written.
    throw std::runtime_error(QString(what + QStringLiteral(": ") + why).toStdString());
}

// As the budget form stores them: rounded to four places.
double fourPlaces(double v)
{
    // Example: 0.123456 becomes 1234.56, rounds to 1235, then gives 0.1235. std::round sends
    // halfway cases away from zero.
    return std::round(v * 10000.0) / 10000.0;
}

// Holds sums of squared standard uncertainties, kept apart for components stated in percent and in
// units. It later holds their rooted, rounded totals.
struct Combined {
    double percent = 0;
    double units = 0;
};

} // namespace

QVariant sampleText(const char* s)
{
    // Null and empty text both give an invalid QVariant, which is bound as SQL NULL. Any other
    // text is read as UTF-8.
    return (s && *s) ? QVariant(QString::fromUtf8(s)) : QVariant();
}

SampleLaboratory::SampleLaboratory(QSqlDatabase& db) : db_(db) {}

QVariant SampleLaboratory::exec(const QString& sql, std::initializer_list<QVariant> values)
{
    QSqlQuery q(db_);
    if (!q.prepare(sql))
        fail(sql, q.lastError().text());
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        fail(sql, q.lastError().text());
    // Only statements whose text begins with uppercase INSERT ask for a key. UPDATEs and other
    // statements return how many rows they touched.
    if (!sql.startsWith(QLatin1String("INSERT")))
        return q.numRowsAffected();
    // A missing key is a failure, because callers store it and link further rows to it.
    const QVariant key = data::insertedRowId(db_, q);
    if (!key.isValid())
        fail(sql, QStringLiteral("no key assigned"));
    return key;
}

QVariant SampleLaboratory::find(const QHash<QString, QVariant>& keys, const QString& key,
                                const char* what) const
{
    const auto it = keys.constFind(key);
    // A name that was never added throws here instead of returning a null key that would be bound
    // without notice.
    if (it == keys.cend())
        fail(QString::fromLatin1(what), QStringLiteral("no sample row named ") + key);
    return *it;
}

QVariant SampleLaboratory::addPerson(const char* name, const char* position, const char* function)
{
    const QVariant key =
        exec(QStringLiteral("INSERT INTO PERSONEL (ImieNazwisko, Stanowisko, Funkcja) VALUES (?, ?, ?)"),
             {sampleText(name), sampleText(position), sampleText(function)});
    // People are not checked for duplicates. Adding the same name again writes a second row, and
    // the map then keeps the newer key.
    people_.insert(QString::fromUtf8(name), key);
    return key;
}

QVariant SampleLaboratory::person(const QString& name) const
{
    return find(people_, name, "PERSONEL");
}

QVariant SampleLaboratory::addInstrument(const SampleInstrument& i)
{
    const QString number = QString::fromUtf8(i.number);
    // An inventory number already written returns its key without touching the database, so
    // domains sharing an instrument add it once.
    if (instruments_.contains(number))
        return instruments_.value(number);
    // The place of use and the flags for working order, inclusion, calibration and current check
    // are written as constants. Only the calibration period comes from the instrument.
    const QVariant key =
        exec(QStringLiteral(
                 "INSERT INTO WYPOSAZENIE (Nazwa, TypModel, NrFabryczny, NrEwidencyjny, Etykieta, Wzorzec, "
                 "MiejsceUzytkowania, Sprawny, WloczonyDoEksp, Wzorcowanie, CzasookresWzorcowan, "
                 "SprawdzenieBiez) VALUES (?, ?, ?, ?, ?, ?, 'Laboratorium', 1, 1, 1, ?, 1)"),
             {sampleText(i.name), sampleText(i.type), sampleText(i.serial), sampleText(i.number),
              sampleText(i.label), i.standard ? 1 : 0, i.calibrationMonths});
    instruments_.insert(number, key);
    return key;
}

void SampleLaboratory::addCalibration(const QVariant& item, const SampleCalibration& c)
{
    // The next calibration date is the calibration date plus the period in months, both stored as
    // ISO text. QDate::addMonths clamps to the end of a shorter month, so 31 January plus one
    // month gives the last day of February.
    exec(QStringLiteral("INSERT INTO WZORCOWANIA (NumerWyp, JednostkaWz, NrSwiadectwa, DataWzorcow, Sprawny, "
                        "DataNextW) VALUES (?, ?, ?, ?, 1, ?)"),
         {item, sampleText(c.laboratory), sampleText(c.certificate), c.date.toString(Qt::ISODate),
          c.date.addMonths(c.months).toString(Qt::ISODate)});
}

QVariant SampleLaboratory::instrument(const SampleInstrument& item, const SampleCalibration& calibration)
{
    const QString number = QString::fromUtf8(item.number);
    // The calibration is written only the first time a number is named. A later call with another
    // calibration returns the existing key and writes nothing.
    if (instruments_.contains(number))
        return instruments_.value(number);
    const QVariant key = addInstrument(item);
    addCalibration(key, calibration);
    return key;
}

QVariant SampleLaboratory::instrument(const QString& number) const
{
    return find(instruments_, number, "WYPOSAZENIE");
}

QVariant SampleLaboratory::norm(const char* number, const char* title)
{
    const QString name = QString::fromUtf8(number);
    // The first title given for a number wins; a later title for the same number is ignored.
    if (norms_.contains(name))
        return norms_.value(name);
    const QVariant key = exec(QStringLiteral("INSERT INTO NORMY (NrNormy, Tytul) VALUES (?, ?)"),
                              {sampleText(number), sampleText(title)});
    norms_.insert(name, key);
    return key;
}

QVariant SampleLaboratory::norm(const QString& number) const
{
    return find(norms_, number, "NORMY");
}

QVariant SampleLaboratory::addMethod(const SampleMethod& m)
{
    const SampleMethodRow& r = m.row;
    // OblNiepRozsz is fixed at 2, MetodaPobProbekPow at 0 and Akredytowana at 1. Every other value
    // binds in the order of the column list.
    const QVariant method =
        exec(QStringLiteral(
                 "INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, GranicaOznaczalnosci, Wlasna, "
                 "Podwykonawca, NrCertyfikatuPodwykonawcy, OblNiepRozsz, KrotnoscMiejsc, WynikMiejsc, "
                 "NDS, NDSCH, MetodaPobProbekPow, NiepWlasnaLab, NiepewnoscRozszeLAMAX, "
                 "NiepewnoscRozszeLCPIK, Akredytowana, Opis) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, 2, ?, ?, ?, ?, ?, 0, ?, ?, 1, ?)"),
             {sampleText(r.domain), sampleText(r.factor), sampleText(r.factorShort), r.quantLimit,
              r.own ? 1 : 0, sampleText(r.subcontractor), sampleText(r.subcontractorCertificate),
              r.multiplePlaces, r.resultPlaces, r.nds, r.ndsch, sampleText(r.sampling), r.laMax, r.lcPeak,
              sampleText(r.description)});

    // Writes each component into the named budget table and returns the combined uncertainties. It
    // binds the captured method key, so the method row must already exist.
    auto budget = [&](const char* table, const std::vector<BudgetComponent>& rows) {
        Combined sum;
        const QString sql =
            QStringLiteral("INSERT INTO %1 (ZrodloNiepewnosci, NiepewnoscRoz, WProcentach, Rozklad, "
                           "NiepewnoscStandartowa, NrMetody) VALUES (?, ?, ?, ?, ?, ?)")
                .arg(QLatin1String(table));
        for (const BudgetComponent& c : rows) {
            // Example: 2 % with divisor 1.732 gives 1.1547, whose square, 1.3333, goes into the
            // percent sum.
            const double standard = c.stated / c.divisor;
            (c.inPercent ? sum.percent : sum.units) += standard * standard;
            exec(sql, {sampleText(c.source), c.stated, c.inPercent ? 1 : 0, c.divisor, standard, method});
        }
        // Each sum is rooted, then rounded. Components of 3 and 4 units give √25 = 5.0000 units.
        // An empty list gives 0 for both, so budget B always writes numbers.
        return Combined{fourPlaces(std::sqrt(sum.percent)), fourPlaces(std::sqrt(sum.units))};
    };
    // Budget B is written before budget A, so its component rows receive the earlier keys.
    const Combined b = budget("NIEPEWNOSCI_B", m.typeB);
    // A missing budget A leaves its fields empty.
    const std::optional<Combined> a =
        m.typeA ? std::optional<Combined>(budget("NIEPEWNOSCI_A", *m.typeA)) : std::nullopt;
    // Runs after both budgets are written. A method without budget A binds NULL to both of its
    // fields.
    exec(QStringLiteral("UPDATE METODYBADLAB SET NiepewnoscBwProc = ?, NiepewnoscBwJedn = ?, "
                        "NiepewnoscAwProc = ?, NiepewnoscAwJedn = ? WHERE NumerRec = ?"),
         {b.percent, b.units, a ? QVariant(a->percent) : QVariant(), a ? QVariant(a->units) : QVariant(),
          method});
    // Only a set factor issues this statement; otherwise no statement touches the column.
    if (m.ppmFactor)
        exec(QStringLiteral("UPDATE METODYBADLAB SET PrzelicznikPPMnaMG = ? WHERE NumerRec = ?"),
             {*m.ppmFactor, method});

    // Each link is one row pairing the method's key with the given key. Table and field names are
    // spliced into the SQL text, and only the two values are bound.
    auto link = [&](const char* table, const char* field, const QVariant& row) {
        exec(QStringLiteral("INSERT INTO %1 (NrMetody, %2) VALUES (?, ?)")
                 .arg(QLatin1String(table), QLatin1String(field)),
             {method, row});
    };
    for (const QVariant& norm : m.norms)
        link("NORMYMETODY", "NrNormy", norm);
    // With limitBasis set and no regulation given, this throws after the method, its budgets and
    // its norms are already written. Undoing those rows is left to the caller's transaction.
    if (m.limitBasis) {
        if (!regulation_.isValid())
            fail(QStringLiteral("PODSTNDSMETODY"), QStringLiteral("no regulation of limit values"));
        link("PODSTNDSMETODY", "NrPodstawy", regulation_);
    }
    for (const QVariant& person : m.staff)
        link("PERSONELMETODY", "NrPersonelu", person);
    for (const QVariant& item : m.equipment)
        link("WYPDLAMETODY", "NrWyposazenia", item);
    // Range bounds are bound as text, so an empty bound is stored as NULL.
    for (const SampleRange& range : m.ranges)
        exec(QStringLiteral(
                 "INSERT INTO ZAKRMETODY (NrMetody, CechaBadana, ZakresOd, ZakresDo) VALUES (?, ?, ?, ?)"),
             {method, sampleText(range.feature), sampleText(range.from), sampleText(range.to)});
    return method;
}

} // namespace tvx::measure
