#include "reports/ReportGaps.h"

#include "platform/data/Connection.h"
#include "reports/ReportDomains.h"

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

} // namespace

QStringList reportGaps(data::Connection& connection, const ReportTarget& target)
{
    QStringList out;
    orderGaps(connection, target, out);
    laboratoryGaps(connection, out);
    equipmentGaps(connection, target, out);
    return out;
}

} // namespace tvx::reports
