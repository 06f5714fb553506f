#include "reports/ReportGaps.h"

#include "platform/data/Connection.h"
#include "platform/data/Schema.h"
#include "platform/data/SqlErrors.h"
#include "platform/system/Formats.h"
#include "reports/ReportDomains.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <iterator>

namespace tvx::reports {

namespace {

bool blank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

void orderGaps(data::Connection& connection, const ReportTarget& target, QStringList& out)
{
    QSqlQuery q = connection.exec(
        QStringLiteral("SELECT NumerSprawozdania, DataSprawozdanie FROM ZLECENIE WHERE NumerRec = ?"),
        {target.order});
    const bool found = q.next();
    if (!found || blank(q.value(0)))
        out << QStringLiteral("Zlecenie nie ma numeru sprawozdania z badań: po „Sprawozdanie nr” nic nie "
                              "zostanie wpisane. Uzupełnij „Numer sprawozdania z badań” w zleceniu.");
    if (!found || blank(q.value(1)))
        out << QStringLiteral("Zlecenie nie ma daty sprawozdania z badań: sprawozdanie będzie bez daty "
                              "wydania. Uzupełnij „Data sprawozdania z badań” w zleceniu.");
}

void laboratoryGaps(data::Connection& connection, QStringList& out)
{
    static const struct {
        const char* field;
        const char* what;
    } kFields[] = {
        {"NazwaLaboratorium", "nazwy laboratorium"},
        {"Adres", "adresu"},
        {"NrCertyfikatu", "numeru certyfikatu akredytacji"},
        {"Telefon", "telefonu"},
    };
    QSqlQuery q = connection.exec(QStringLiteral(
        "SELECT NazwaLaboratorium, Adres, NrCertyfikatu, Telefon FROM LABORATORIUM ORDER BY NumerRec LIMIT 1"));
    const bool found = q.next();
    QStringList missing;
    for (int i = 0; i < int(std::size(kFields)); ++i)
        if (!found || blank(q.value(i)))
            missing << QString::fromUtf8(kFields[i].what);
    if (!missing.isEmpty())
        out << QStringLiteral("W danych laboratorium brakuje %1: sprawozdanie będzie bez tych danych. "
                              "Uzupełnij „Dane laboratorium”.")
                   .arg(missing.join(QStringLiteral(", ")));
}

void equipmentGaps(data::Connection& connection, const ReportTarget& target, QStringList& out)
{
    // The equipment the report lists: that of its scope lines, environmental noise and clothing aside.
    const QStringList excludedDomains = domains::excluded();
    QSqlQuery q = connection.exec(
        QStringLiteral("SELECT DISTINCT W1.NumerRec, W1.Nazwa, W1.NrFabryczny FROM WYPZLEC W "
                       "JOIN ZAKRESZLECENIA Z ON (W.NrZlecZakr = Z.NumerRec) "
                       "JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) "
                       "JOIN WYPOSAZENIE W1 ON (W.NrWyposazenia = W1.NumerRec) "
                       "WHERE %1 AND M.Dziedzina NOT IN (?, ?) AND NOT EXISTS "
                       "(SELECT 1 FROM WZORCOWANIA W2 WHERE W2.NumerWyp = W1.NumerRec) "
                       "ORDER BY W1.NumerRec")
            .arg(target.scopeLine ? QStringLiteral("Z.NumerRec = ?") : QStringLiteral("Z.NrZlecenia = ?")),
        {target.scopeLine ? *target.scopeLine : target.order, excludedDomains.value(0), excludedDomains.value(1)});
    while (q.next()) {
        QString item = q.value(1).toString();
        if (!blank(q.value(2)))
            item += QStringLiteral(" (nr fabryczny %1)").arg(q.value(2).toString());
        out << QStringLiteral("Wyposażenie bez wzorcowania: %1. W sprawozdaniu zamiast daty wzorcowania i "
                              "numeru świadectwa będzie „---”. Wpisz wzorcowanie w rejestrze wyposażenia.")
                   .arg(item);
    }
}

QString lineCondition(const ReportTarget& target)
{
    return target.scopeLine ? QStringLiteral("Z.NumerRec = ?") : QStringLiteral("Z.NrZlecenia = ?");
}

QVariant lineKey(const ReportTarget& target)
{
    return target.scopeLine ? *target.scopeLine : target.order;
}

/// "?, ?, ?" for `count` parameters.
QString marks(qsizetype count)
{
    QStringList m;
    for (qsizetype i = 0; i < count; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

/// The scope line as the report names it: its domain, for chemical agents with the agent.
QString lineName(const QString& domain, const QString& agent)
{
    const QString name = domains::reportName(domain);
    return domains::isChemical(domain) && !agent.trimmed().isEmpty() ? name + QStringLiteral(": ") + agent
                                                                     : name;
}

void linesWithoutEquipment(data::Connection& connection, const ReportTarget& target, QStringList& out)
{
    // Domains read from tables need no instruments; those left out of the report are not asked about.
    const QStringList skipped = domains::excluded() + domains::withoutInstruments();
    QVariantList params{lineKey(target)};
    for (const QString& code : skipped)
        params << code;
    QSqlQuery q = connection.exec(
        QStringLiteral(
            "SELECT Z.NumerRec, M.Dziedzina, M.CechaKrotko FROM ZAKRESZLECENIA Z "
            "JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) WHERE %1 AND M.Dziedzina NOT IN (%2) "
            "AND NOT EXISTS (SELECT 1 FROM WYPZLEC W WHERE W.NrZlecZakr = Z.NumerRec) ORDER BY Z.NumerRec")
            .arg(lineCondition(target), marks(skipped.size())),
        params);
    while (q.next())
        out << QStringLiteral("Pozycja zakresu zlecenia „%1” nie ma przypisanego wyposażenia: w sprawozdaniu "
                              "zabraknie przyrządów pomiarowych tych badań. Przypisz wyposażenie w zakresie "
                              "zlecenia.")
                   .arg(lineName(q.value(1).toString(), q.value(2).toString()));
}

void expiredCalibrations(data::Connection& connection, const ReportTarget& target, QStringList& out)
{
    // The days the reported lines were measured, from every position table that has them.
    QStringList days;
    for (const QString& table : domains::positionTables()) {
        const data::TableDef* def = connection.schema().table(table);
        if (def && def->field(QStringLiteral("NrZleceniaZakr")) && def->field(QStringLiteral("DataBadan")))
            days << QStringLiteral("SELECT NrZleceniaZakr, DataBadan FROM %1 WHERE DataBadan IS NOT NULL")
                        .arg(data::quoted(def->name()));
    }
    if (days.isEmpty())
        return;
    const QStringList excludedDomains = domains::excluded();
    QVariantList params{lineKey(target)};
    for (const QString& code : excludedDomains)
        params << code;
    // An item with calibrations none of which was valid on a day it measured; an
    // item never calibrated is named by equipmentGaps.
    QSqlQuery q = connection.exec(
        QStringLiteral(
            "SELECT DISTINCT W1.NumerRec, W1.Nazwa, W1.NrFabryczny, D.DataBadan FROM WYPZLEC W "
            "JOIN ZAKRESZLECENIA Z ON (W.NrZlecZakr = Z.NumerRec) "
            "JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) "
            "JOIN WYPOSAZENIE W1 ON (W.NrWyposazenia = W1.NumerRec) "
            "JOIN (%1) D ON (D.NrZleceniaZakr = Z.NumerRec) "
            "WHERE %2 AND M.Dziedzina NOT IN (%3) "
            "AND EXISTS (SELECT 1 FROM WZORCOWANIA X WHERE X.NumerWyp = W1.NumerRec) "
            "AND NOT EXISTS (SELECT 1 FROM WZORCOWANIA V WHERE V.NumerWyp = W1.NumerRec AND "
            "V.DataWzorcow <= D.DataBadan AND (V.DataNextW IS NULL OR V.DataNextW >= D.DataBadan)) "
            "ORDER BY W1.NumerRec, D.DataBadan")
            .arg(days.join(QStringLiteral(" UNION ")), lineCondition(target), marks(excludedDomains.size())),
        params);
    QList<qint64> items;
    QHash<qint64, QString> names;
    QHash<qint64, QStringList> dates;
    while (q.next()) {
        const qint64 item = q.value(0).toLongLong();
        if (!names.contains(item)) {
            items << item;
            QString name = q.value(1).toString();
            if (!blank(q.value(2)))
                name += QStringLiteral(" (nr fabryczny %1)").arg(q.value(2).toString());
            names.insert(item, name);
        }
        const QString day = formats::date(q.value(3).toDate());
        if (!dates[item].contains(day))
            dates[item] << day;
    }
    for (qint64 item : std::as_const(items))
        out << QStringLiteral(
                   "Wyposażenie z nieważnym wzorcowaniem w dniu badań %1: %2. Sprawdź datę badań albo "
                   "wpisz wzorcowanie ważne w tym dniu w rejestrze wyposażenia.")
                   .arg(dates.value(item).join(QStringLiteral(", ")), names.value(item));
}

} // namespace

QStringList reportGaps(data::Connection& connection, const ReportTarget& target)
{
    QStringList out;
    orderGaps(connection, target, out);
    laboratoryGaps(connection, out);
    linesWithoutEquipment(connection, target, out);
    equipmentGaps(connection, target, out);
    expiredCalibrations(connection, target, out);
    return out;
}

} // namespace tvx::reports
