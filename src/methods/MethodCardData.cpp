#include "MethodCard.h"

#include "DomainLayout.h"
#include "platform/data/Connection.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tvx::methods {

namespace {

std::optional<double> number(const QVariant& v)
{
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        return std::nullopt;
    return v.toDouble();
}

QList<MethodCardData::Pair> pairs(const data::Connection& c, const QString& sql, const QVariant& method)
{
    QList<MethodCardData::Pair> out;
    QSqlQuery q = c.exec(sql, {method});
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

} // namespace

MethodCardData loadMethodCard(const data::Connection& c, const QVariant& method)
{
    MethodCardData card;
    QSqlQuery m = c.exec(QStringLiteral("SELECT * FROM METODYBADLAB WHERE NumerRec = ?"), {method});
    if (!m.next())
        return card;
    const QSqlRecord r = m.record();
    auto text = [&](const char* f) { return r.value(QLatin1String(f)).toString(); };
    card.domain = text("Dziedzina");
    card.factorShort = text("CechaKrotko");
    card.description = text("Opis");
    card.samplingMethod = text("MetodaPobProbekPow");
    card.own = r.value(QStringLiteral("Wlasna")).isNull() || r.value(QStringLiteral("Wlasna")).toBool();
    card.subcontractor = text("Podwykonawca");
    card.subcontractorCertificate = text("NrCertyfikatuPodwykonawcy");
    card.nds = number(r.value(QStringLiteral("NDS")));
    card.ndsch = number(r.value(QStringLiteral("NDSCH")));
    card.ndsp = number(r.value(QStringLiteral("NDSP")));
    card.ppmFactor = number(r.value(QStringLiteral("PrzelicznikPPMnaMG")));
    card.ownEstimate = r.value(QStringLiteral("NiepWlasnaLab")).toBool();
    for (const char* f :
         {"NiepewnoscBwProc", "NiepewnoscBwJedn", "NiepewnoscAwProc", "NiepewnoscAwJedn",
          "NiepewnoscRozszeLAMAX", "NiepewnoscRozszeLCPIK", "NiepWlasnaProc", "NiepWlasnaJedn"})
        if (const auto v = number(r.value(QLatin1String(f))))
            card.values.insert(QLatin1String(f), *v);
    m.finish();

    card.norms = pairs(
        c,
        QStringLiteral("SELECT n.NrNormy, n.Tytul FROM NORMYMETODY d JOIN NORMY n ON n.NumerRec = d.NrNormy "
                       "WHERE d.NrMetody = ? ORDER BY d.NumerRec"),
        method);
    card.bases =
        pairs(c,
              QStringLiteral("SELECT p.Numer, p.Tytul FROM PODSTNDSMETODY d JOIN O_PODSTAWANDS p "
                             "ON p.NumerRec = d.NrPodstawy WHERE d.NrMetody = ? ORDER BY d.NumerRec"),
              method);
    card.staff =
        pairs(c,
              QStringLiteral("SELECT p.ImieNazwisko, p.Stanowisko FROM PERSONELMETODY d JOIN PERSONEL p "
                             "ON p.NumerRec = d.NrPersonelu WHERE d.NrMetody = ? ORDER BY d.NumerRec"),
              method);
    QSqlQuery e =
        c.exec(QStringLiteral("SELECT w.NrEwidencyjny, w.Nazwa, w.Etykieta FROM WYPDLAMETODY d "
                              "JOIN WYPOSAZENIE w ON w.NumerRec = d.NrWyposazenia WHERE d.NrMetody = ? "
                              "ORDER BY d.NumerRec"),
               {method});
    while (e.next())
        card.equipment.append({e.value(0).toString(), e.value(1).toString(), e.value(2).toString()});
    QSqlQuery z = c.exec(
        QStringLiteral(
            "SELECT CechaBadana, ZakresOd, ZakresDo FROM ZAKRMETODY WHERE NrMetody = ? ORDER BY NumerRec"),
        {method});
    while (z.next())
        card.ranges.append({z.value(0).toString(), z.value(1).toString(), z.value(2).toString()});

    const Budget budgets[] = {Budget::B, Budget::A, Budget::C};
    for (int i = 0; i < 3; ++i) {
        QSqlQuery b =
            c.exec(QStringLiteral("SELECT ZrodloNiepewnosci, NiepewnoscRoz, WProcentach, Rozklad, "
                                  "NiepewnoscStandartowa FROM %1 WHERE NrMetody = ? ORDER BY NumerRec")
                       .arg(budgetTable(budgets[i])),
                   {method});
        while (b.next())
            card.budgets[std::size_t(i)].append({b.value(0).toString(), b.value(1).toDouble(), b.value(2).toBool(),
                                    b.value(3).toDouble(), b.value(4).toDouble()});
    }
    return card;
}

} // namespace tvx::methods
