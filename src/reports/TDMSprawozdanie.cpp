#include "reports/TDMSprawozdanie.h"

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/SqlErrors.h"
#include "reports/AssessmentSources.h"
#include "reports/ReportDomains.h"

#include <QHash>
#include <QSqlQuery>

namespace tvx::reports {

using data::FieldType;

namespace {

const QString kScopeJoin =
    QStringLiteral("ZAKRESZLECENIA Z JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec)");

using data::quoted;

} // namespace

TDMSprawozdanie::TDMSprawozdanie(data::Connection& connection, const ReportTarget& target)
    : TKlient(connection), TZlecenie(connection), TLaboratorium(connection), QPersonelZlec(connection),
      QDataBadan(connection), QDataObliczen(connection), QZakres(connection), QFizyczne(connection),
      QDopChemia(connection), QDopPyl(connection), QDopWlo(connection), QDopOswietlenie(connection),
      QWypZlecenia(connection), QNrSwiadectwa(connection), QWypZleceniaFul(connection),
      QNrSwiadectwaFul(connection), QZakresA(connection), QZakresFul(connection),
      QWynikZakresZlec(connection), QOcenaStan(connection), QOcenaWyniki(connection), connection_(connection),
      target_(target)
{
    if (target_.scopeLine) {
        QSqlQuery q = connection_.exec(
            QStringLiteral("SELECT NrZlecenia FROM ZAKRESZLECENIA WHERE NumerRec = ?"), {*target_.scopeLine});
        if (!q.next())
            throw data::DatabaseError(
                QStringLiteral("Nie znaleziono pozycji zakresu zlecenia nr %1.").arg(*target_.scopeLine));
        target_.order = q.value(0).toLongLong();
    }
    QSqlQuery q =
        connection_.exec(QStringLiteral("SELECT count(*) FROM ZLECENIE WHERE NumerRec = ?"), {target_.order});
    if (!q.next() || q.value(0).toInt() == 0)
        throw data::DatabaseError(QStringLiteral("Nie znaleziono zlecenia nr %1.").arg(target_.order));
    q.finish();
    prepare();
}

bool TDMSprawozdanie::hasTable(const QString& table) const
{
    return connection_.schema().table(table) != nullptr;
}

QString TDMSprawozdanie::scopeCondition() const
{
    return (target_.scopeLine ? QStringLiteral("Z.NumerRec = :NumerRec")
                              : QStringLiteral("Z.NrZlecenia = :NumerRec")) +
           QStringLiteral(" AND M.Dziedzina NOT IN (:Hz, :Ic)");
}

void TDMSprawozdanie::bind(data::Query& query) const
{
    query.setParam(QStringLiteral("NumerRec"), target_.scopeLine ? *target_.scopeLine : target_.order);
    query.setParam(QStringLiteral("Zlecenie"), target_.order);
    const QStringList excluded = domains::excluded();
    // The environmental noise report reads its own scope line, which the others
    // leave out: its exclusion names no domain then (not NULL, which NOT IN
    // would turn into excluding everything).
    query.setParam(QStringLiteral("Hz"), target_.environmentalNoise ? QStringLiteral("-") : excluded.value(0));
    query.setParam(QStringLiteral("Ic"), excluded.value(1));
}

QString TDMSprawozdanie::positionUnion(const QString& select, const QStringList& requiredFields,
                                       const QString& empty, const QString& orderBy,
                                       const QStringList& tables) const
{
    QStringList parts;
    for (const QString& table : tables) {
        const data::TableDef* def = connection_.schema().table(table);
        if (!def)
            continue;
        bool complete = true;
        for (const QString& f : requiredFields)
            complete = complete && def->field(f);
        if (complete)
            parts << QString(select).replace(QStringLiteral("%TABLE%"), quoted(def->name()));
    }
    if (parts.isEmpty())
        return empty;
    return data::SqlDialect::sorted(parts.join(QStringLiteral("\nUNION\n")), orderBy);
}

void TDMSprawozdanie::prepare()
{
    const QString where = QStringLiteral(" WHERE ") + scopeCondition();

    TKlient.setSql(QStringLiteral("SELECT K.* FROM KLIENT K JOIN ZLECENIE Z1 ON (Z1.NrKlienta = K.NumerRec) "
                                  "WHERE Z1.NumerRec = :Zlecenie"));
    TZlecenie.setSql(QStringLiteral("SELECT * FROM ZLECENIE WHERE NumerRec = :Zlecenie"));
    TZlecenie.setFieldType(QStringLiteral("DataSprawozdanie"), FieldType::Date);
    TLaboratorium.setSql(QStringLiteral("SELECT * FROM LABORATORIUM ORDER BY NumerRec LIMIT 1"));

    QPersonelZlec.setSql(data::SqlDialect::sorted(
        QStringLiteral("SELECT DISTINCT P.ImieNazwisko AS ImieNazwisko FROM PERSONELZLEC P "
                       "JOIN ZAKRESZLECENIA Z ON (P.NrZlecZakr = Z.NumerRec) "
                       "JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec)") +
            where + QStringLiteral(" AND P.ImieNazwisko IS NOT NULL"),
        QStringLiteral("ImieNazwisko COLLATE POLISH")));

    const QString positionJoin =
        QStringLiteral(" FROM %TABLE% P JOIN ZAKRESZLECENIA Z ON (P.NrZleceniaZakr = Z.NumerRec) "
                       "JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec)") +
        where;
    for (auto [query, field] : {std::pair{&QDataBadan, QStringLiteral("DataBadan")},
                                std::pair{&QDataObliczen, QStringLiteral("DataObliczen")}}) {
        query->setSql(positionUnion(QStringLiteral("SELECT P.%1 AS %1, Z.NumerRec AS NumerRec").arg(field) +
                                        positionJoin + QStringLiteral(" AND P.%1 IS NOT NULL").arg(field),
                                    {QStringLiteral("NrZleceniaZakr"), field},
                                    QStringLiteral("SELECT NULL AS %1, NULL AS NumerRec WHERE 1 = 0").arg(field),
                                    QStringLiteral("1"), domains::positionTables()));
        query->setFieldType(field, FieldType::Date);
    }

    const QString scopeFrom = QStringLiteral(" FROM ") + kScopeJoin + where;
    QZakres.setSql(data::SqlDialect::sorted(
        QStringLiteral("SELECT DISTINCT M.Dziedzina AS Dziedzina, M.CechaKrotko AS CechaKrotko") + scopeFrom,
        QStringLiteral("Dziedzina, CechaKrotko COLLATE POLISH")));
    QFizyczne.setSql(QStringLiteral("SELECT DISTINCT M.Dziedzina") + scopeFrom +
                     QStringLiteral(" ORDER BY M.Dziedzina"));
    QDopChemia.setSql(data::SqlDialect::sorted(
        QStringLiteral("SELECT DISTINCT M.CechaKrotko AS CechaKrotko, M.NDS AS NDS, M.NDSCH AS NDSCH, M.NDSP AS "
                       "NDSP, M.WynikMiejsc AS WynikMiejsc") +
            scopeFrom + QStringLiteral(" AND M.Dziedzina IN (:Cd, :Cs, :Gt)"),
        QStringLiteral("CechaKrotko COLLATE POLISH")));
    QDopChemia.setParam(QStringLiteral("Cd"), QStringLiteral("CD"));
    QDopChemia.setParam(QStringLiteral("Cs"), QStringLiteral("CS"));
    QDopChemia.setParam(QStringLiteral("Gt"), QStringLiteral("GT"));

    const QStringList dustFields{QStringLiteral("NrZleceniaZakr"), QStringLiteral("PylRodzaj"),
                                 QStringLiteral("NDSC"), QStringLiteral("NDSR"), QStringLiteral("NDST")};
    const QString dustSelect =
        QStringLiteral(
            "SELECT DISTINCT P.PylRodzaj AS PylRodzaj, P.NDSC AS NDSC, P.NDSR AS NDSR, P.NDST AS NDST, "
            "M.WynikMiejsc AS WynikMiejsc") +
        positionJoin;
    const QString noDust = QStringLiteral(
        "SELECT NULL AS PylRodzaj, NULL AS NDSC, NULL AS NDSR, NULL AS NDST, NULL AS WynikMiejsc WHERE 1 = 0");
    QDopPyl.setSql(positionUnion(dustSelect, dustFields, noDust, QStringLiteral("PylRodzaj COLLATE POLISH"),
                                 {QStringLiteral("PYLDIZLEC"), QStringLiteral("PYLSTZLEC")}));
    QDopWlo.setSql(positionUnion(dustSelect, dustFields, noDust, QStringLiteral("PylRodzaj COLLATE POLISH"),
                                 {QStringLiteral("PYLWLZLEC")}));

    // Lighting requirements: the results of the lighting positions of the whole order.
    const data::TableDef* lightResults = connection_.schema().table(QStringLiteral("OSWWYNIKI"));
    const data::IndexDef* lightLink =
        lightResults ? lightResults->index(QStringLiteral("OswZlecenie")) : nullptr;
    if (lightLink && !lightLink->fields.isEmpty() && hasTable(QStringLiteral("OSWZLEC")) &&
        lightResults->field(QStringLiteral("NormaTyt")) &&
        lightResults->field(QStringLiteral("Okreslenie")) && lightResults->field(QStringLiteral("NormaE")) &&
        lightResults->field(QStringLiteral("NormaU"))) {
        QDopOswietlenie.setSql(data::SqlDialect::sorted(
            QStringLiteral("SELECT DISTINCT W.NormaTyt AS NormaTyt, W.Okreslenie AS Okreslenie, W.NormaE AS NormaE, "
                           "W.NormaU AS NormaU FROM OSWWYNIKI W "
                           "JOIN OSWZLEC P ON (W.%1 = P.NumerRec) JOIN ZAKRESZLECENIA Z ON (P.NrZleceniaZakr = "
                           "Z.NumerRec) WHERE Z.NrZlecenia = :Zlecenie")
                .arg(quoted(lightLink->fields.first())),
            QStringLiteral("NormaTyt COLLATE POLISH, Okreslenie COLLATE POLISH")));
    } else {
        QDopOswietlenie.setSql(QStringLiteral(
            "SELECT NULL AS NormaTyt, NULL AS Okreslenie, NULL AS NormaE, NULL AS NormaU WHERE 1 = 0"));
    }

    // Equipment with the calibration in effect on the report's last measurement
    // date (:DataDo): the latest one made on or before it (ISO dates, so MAX is
    // the latest). A calibration made after the measurements does not count.
    const QString equipment = QStringLiteral(
        "SELECT W1.Nazwa AS Nazwa, W1.NrFabryczny AS NrFabryczny, "
        "MAX(CASE WHEN W2.DataWzorcow <= :DataDo THEN W2.DataWzorcow END) AS DataWzorcow, "
        "W.WynikSprPrPom AS WynikSprPrPom, W.WynikSprPoPom AS WynikSprPoPom, W.StanPoPom AS StanPoPom "
        "FROM WYPZLEC W JOIN ZAKRESZLECENIA Z ON (W.NrZlecZakr = Z.NumerRec) "
        "JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) "
        "JOIN WYPOSAZENIE W1 ON (W.NrWyposazenia = W1.NumerRec) "
        "LEFT JOIN WZORCOWANIA W2 ON (W2.NumerWyp = W1.NumerRec) WHERE %1 AND %2 "
        "GROUP BY W1.Nazwa, W1.NrFabryczny, W.WynikSprPrPom, W.WynikSprPoPom, W.StanPoPom "
        "ORDER BY W1.Nazwa COLLATE POLISH, W1.NrFabryczny");
    const QString scopeOnly = target_.scopeLine ? QStringLiteral("Z.NumerRec = :NumerRec")
                                                : QStringLiteral("Z.NrZlecenia = :NumerRec");
    QWypZlecenia.setSql(equipment.arg(scopeCondition(), QStringLiteral("M.Dziedzina = :ParD")));
    QWypZleceniaFul.setSql(equipment.arg(scopeOnly, QStringLiteral("M.Dziedzina <> :Hz")));
    const QString certificate = QStringLiteral(
        "SELECT W2.NrSwiadectwa FROM WZORCOWANIA W2 JOIN WYPOSAZENIE W1 ON (W2.NumerWyp = W1.NumerRec) "
        "WHERE W1.Nazwa IS NOT DISTINCT FROM :Nazwa AND W1.NrFabryczny IS NOT DISTINCT FROM :NrFabryczny AND W2.DataWzorcow = :DataWzorcow "
        "ORDER BY W2.NumerRec DESC LIMIT 1");
    const QList<QPair<QString, QString>> certificateLinks{
        {QStringLiteral("Nazwa"), QStringLiteral("Nazwa")},
        {QStringLiteral("NrFabryczny"), QStringLiteral("NrFabryczny")},
        {QStringLiteral("DataWzorcow"), QStringLiteral("DataWzorcow")}};
    for (auto [master, detail] :
         {std::pair{&QWypZlecenia, &QNrSwiadectwa}, std::pair{&QWypZleceniaFul, &QNrSwiadectwaFul}}) {
        master->setFieldType(QStringLiteral("DataWzorcow"), FieldType::Date);
        master->setFieldType(QStringLiteral("StanPoPom"), FieldType::Boolean);
        detail->setSql(certificate);
        detail->setMaster(master, certificateLinks);
    }

    QZakresA.setSql(data::SqlDialect::sorted(QStringLiteral("SELECT DISTINCT M.NumerRec AS NumerRec, M.Dziedzina AS "
                                                            "Dziedzina, M.CechaKrotko AS CechaKrotko") +
                                                 scopeFrom,
                                             QStringLiteral("Dziedzina, CechaKrotko COLLATE POLISH, NumerRec")));
    QZakresFul.setSql(
        QStringLiteral("SELECT N.NrNormy, N.Tytul FROM NORMYMETODY NM JOIN NORMY N ON "
                       "(NM.NrNormy = N.NumerRec) WHERE NM.NrMetody = :Metoda ORDER BY NM.NumerRec"));
    QZakresFul.setMaster(&QZakresA, {{QStringLiteral("Metoda"), QStringLiteral("NumerRec")}});

    QWynikZakresZlec.setSql(
        QStringLiteral("SELECT DISTINCT Z.NumerRec AS NumerRec, M.Dziedzina, M.CechaKrotko, M.Cecha, "
                       "M.MetodaPobProbekPow, M.Podwykonawca, M.GranicaOznaczalnosci, M.KrotnoscMiejsc, "
                       "M.WynikMiejsc, M.OblNiepRozsz, M.NDS, M.NDSCH, M.NDSP, M.PrzelicznikPPMnaMG") +
        scopeFrom + QStringLiteral(" AND M.Dziedzina = :Dziedzina ORDER BY Z.NumerRec"));

    // The summary assessment table: work positions of the domains it covers, then their rows.
    const QList<AssessmentSource> sources = assessmentSources(connection_.schema());
    // A column a domain lacks is a NULL of the type the others give it: the
    // server resolves a union of untyped NULLs as text, which a number then
    // cannot join.
    QHash<QString, QString> absent;
    for (const AssessmentSource& s : sources)
        for (const auto& c : s.columns)
            if (!absent.contains(c.first))
                if (const data::FieldDef* f =
                        connection_.schema().table(s.rowsTable.isEmpty() ? s.table : s.rowsTable)->field(c.second))
                    absent.insert(c.first, connection_.dialect().typedNull(f->type));
    QStringList positions, rows;
    int n = 0;
    for (const AssessmentSource& s : sources) {
        const QString from = QString(positionJoin).replace(QStringLiteral("%TABLE%"), quoted(s.table));
        // A domain assessed per activity joins its activities: one row each.
        const QString rowsFrom =
            s.rowsTable.isEmpty()
                ? from
                : QString(positionJoin)
                      .replace(QStringLiteral("%TABLE% P"), quoted(s.table) + QStringLiteral(" P JOIN ") +
                                                                quoted(s.rowsTable) + QStringLiteral(" R ON (R.") +
                                                                quoted(s.rowsLink) + QStringLiteral(" = P.NumerRec)"));
        const QString alias = s.rowsTable.isEmpty() ? QStringLiteral("P.") : QStringLiteral("R.");
        const QString domainParam = QStringLiteral("D%1").arg(n++);
        positions << QStringLiteral("SELECT DISTINCT Z.NrZlecenia AS NumerRec, P.Stanowisko AS Stanowisko, "
                                    "P.MiejscePomiarow AS MiejscePomiarow") +
                         from;
        QStringList columns{QStringLiteral("P.NumerRec AS Pozycja"),
                            QStringLiteral("P.Stanowisko AS Stanowisko"),
                            QStringLiteral("P.MiejscePomiarow AS MiejscePomiarow"),
                            QStringLiteral("M.Dziedzina AS Dziedzina"),
                            QStringLiteral("M.CechaKrotko AS CechaKrotko"),
                            QStringLiteral("M.OblNiepRozsz AS OblNiepRozsz"),
                            QStringLiteral("M.KrotnoscMiejsc AS KrotnoscMiejsc"),
                            QStringLiteral("M.WynikMiejsc AS WynikMiejsc"),
                            QStringLiteral("M.NDS AS NDS"),
                            QStringLiteral("M.NDSCH AS NDSCH"),
                            QStringLiteral("M.NDSP AS NDSP"),
                            s.rowsTable.isEmpty() ? QStringLiteral("0 AS Wiersz") : QStringLiteral("R.NumerRec AS Wiersz")};
        for (const QString& common : assessmentColumns()) {
            QString source = absent.value(common, QStringLiteral("NULL"));
            for (const auto& c : s.columns)
                if (c.first == common)
                    source = alias + quoted(c.second);
            columns << source + QStringLiteral(" AS ") + common;
        }
        rows << QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + rowsFrom +
                    QStringLiteral(" AND M.Dziedzina = :%1").arg(domainParam);
        QOcenaWyniki.setParam(domainParam, s.domain);
    }
    if (positions.isEmpty()) {
        QOcenaStan.setSql(
            QStringLiteral("SELECT NULL AS NumerRec, NULL AS Stanowisko, NULL AS MiejscePomiarow WHERE 1 = 0"));
        QStringList none{QStringLiteral("NULL AS Pozycja"), QStringLiteral("NULL AS Stanowisko"),
                         QStringLiteral("NULL AS MiejscePomiarow"), QStringLiteral("NULL AS Dziedzina")};
        QOcenaWyniki.setSql(QStringLiteral("SELECT ") + none.join(QStringLiteral(", ")) +
                            QStringLiteral(" WHERE 1 = 0"));
    } else {
        QOcenaStan.setSql(data::SqlDialect::sorted(positions.join(QStringLiteral("\nUNION\n")),
                                                   QStringLiteral("Stanowisko COLLATE POLISH, MiejscePomiarow "
                                                                  "COLLATE POLISH")));
        QOcenaWyniki.setSql(rows.join(QStringLiteral("\nUNION ALL\n")) + QStringLiteral("\nORDER BY 1, Wiersz"));
    }
    // Every row of the order in one read; the assessment groups them by
    // position and place itself rather than reading once per position.

    for (data::Query* q :
         {&TKlient,          &TZlecenie,       &TLaboratorium, &QPersonelZlec,    &QDataBadan,
          &QDataObliczen,    &QZakres,         &QFizyczne,     &QDopChemia,       &QDopPyl,
          &QDopWlo,          &QDopOswietlenie, &QWypZlecenia,  &QNrSwiadectwa,    &QWypZleceniaFul,
          &QNrSwiadectwaFul, &QZakresA,        &QZakresFul,    &QWynikZakresZlec, &QOcenaStan,
          &QOcenaWyniki})
        bind(*q);
    // Without a measurement date every calibration counts.
    const DateRange tests = testDates();
    const QString until = tests.last.isValid() ? tests.last.toString(Qt::ISODate) : QStringLiteral("9999-12-31");
    for (data::Query* q : {&QWypZlecenia, &QWypZleceniaFul})
        q->setParam(QStringLiteral("DataDo"), until);
}

QSet<QString> TDMSprawozdanie::presentDomains()
{
    QSet<QString> codes;
    QFizyczne.open();
    for (QFizyczne.first(); !QFizyczne.eof(); QFizyczne.next())
        codes.insert(QFizyczne.field(QStringLiteral("Dziedzina")).asString());
    return codes;
}

DateRange TDMSprawozdanie::range(data::Query& dates, const QString& field)
{
    dates.open();
    DateRange r;
    if (dates.isEmpty())
        return r;
    dates.first();
    r.first = dates.field(field).asDate();
    dates.last();
    r.last = dates.field(field).asDate();
    return r;
}

DateRange TDMSprawozdanie::testDates()
{
    return range(QDataBadan, QStringLiteral("DataBadan"));
}

DateRange TDMSprawozdanie::calculationDates()
{
    return range(QDataObliczen, QStringLiteral("DataObliczen"));
}

} // namespace tvx::reports
