#include "DueDateSearch.h"

#include "measure/kit/DomainCatalog.h"
#include "measure/kit/DomainVocabulary.h"
#include "platform/data/Connection.h"

#include <QSqlQuery>

namespace tvx::registers {

const QList<DueRule>& dueRules()
{
    static const QList<DueRule> rules = [] {
        QList<DueRule> out;
        for (const measure::DomainDescription* d :
             measure::rankedDomains([](const measure::DomainVocabulary& v) { return v.dueDate.rank; })) {
            const measure::DueDateRule& rule = d->vocabulary->dueDate;
            out << DueRule{d->code, d->positionTable, rule.ratioFields, rule.lowestRatio, 730, 365};
        }
        return out;
    }();
    return rules;
}

namespace {

/// "Tested more than `days` days before the due date": dates are ISO text, so
/// the comparison is a text comparison with the bound cut-off date.
QString testedBefore(const QString& param)
{
    return QStringLiteral("P.DataBadan < :") + param;
}

QString dueCondition(const DueRule& r, int index)
{
    const QString high = QStringLiteral("Wysoki%1").arg(index);
    if (r.ratioFields.isEmpty())
        return testedBefore(high);
    const QString low = QStringLiteral("Niski%1").arg(index);
    const QString lowest = QStringLiteral("Prog%1").arg(index);
    QStringList either;
    for (const QString& f : r.ratioFields)
        either << QStringLiteral("(P.%1 >= :%2 AND P.%1 <= 0.5 AND %3)").arg(f, lowest, testedBefore(low))
               << QStringLiteral("(P.%1 > 0.5 AND %2)").arg(f, testedBefore(high));
    return QLatin1Char('(') + either.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace

QList<DueDateQuery> dueDateSteps(const QDate& dueBy,
                                 const std::function<bool(const QString&, const QString&)>& hasTable)
{
    QList<DueDateQuery> steps;
    for (const DueRule& r : dueRules()) {
        bool present = hasTable(r.positionTable, QStringLiteral("DataBadan"));
        for (const QString& f : r.ratioFields)
            present = present && hasTable(r.positionTable, f);
        if (!present)
            continue;
        const int index = int(steps.size()) + 1;
        DueDateQuery step;
        step.params.insert(QStringLiteral("Dziedzina%1").arg(index), r.domain);
        step.params.insert(QStringLiteral("Wysoki%1").arg(index),
                           dueBy.addDays(-r.highDays).toString(Qt::ISODate));
        if (!r.ratioFields.isEmpty()) {
            step.params.insert(QStringLiteral("Niski%1").arg(index),
                               dueBy.addDays(-r.lowDays).toString(Qt::ISODate));
            step.params.insert(QStringLiteral("Prog%1").arg(index), r.lowestRatio);
        }
        step.sql =
            QStringLiteral(
                "SELECT Z.NumerRec, K.NazwaSkrocona, K.Adres, K.Telefon1T, K.OsobaKontaktowa, "
                "Z1.DataPrzyjecia, Z1.NumerEwidencyjnyZlecania, M.Dziedzina, M.CechaKrotko\n"
                "FROM ZAKRESZLECENIA Z\n"
                "JOIN ZLECENIE Z1 ON (Z.NrZlecenia = Z1.NumerRec)\n"
                "JOIN KLIENT K ON (Z1.NrKlienta = K.NumerRec)\n"
                "JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec)\n"
                "WHERE M.Dziedzina = :Dziedzina%1\n"
                " AND Z.NumerRec = (SELECT MAX(L.NumerRec) FROM ZAKRESZLECENIA L JOIN ZLECENIE O ON "
                "(L.NrZlecenia = O.NumerRec) WHERE O.NrKlienta = Z1.NrKlienta AND L.NrMetody = "
                "Z.NrMetody)\n"
                " AND EXISTS (SELECT 1 FROM %2 P WHERE P.NrZleceniaZakr = Z.NumerRec AND P.DataBadan IS "
                "NOT NULL AND %3)")
                .arg(index)
                .arg(r.positionTable, dueCondition(r, index));
        steps << step;
    }
    // A similar exposure group's next periodic measurement, set when its
    // assessment was accepted: due when that date falls by the due date. It
    // names the order that completed its series, if any, and shows the agent
    // with the group's name.
    if (hasTable(QStringLiteral("GRUPYNARAZENIA"), QStringLiteral("TerminPomiaru"))) {
        DueDateQuery step;
        step.params.insert(QStringLiteral("TerminGrupy"), dueBy.toString(Qt::ISODate));
        step.sql = QStringLiteral(
            "SELECT CAST(NULL AS INTEGER), K.NazwaSkrocona, K.Adres, K.Telefon1T, K.OsobaKontaktowa, "
            "O.DataPrzyjecia, O.NumerEwidencyjnyZlecania, "
            "CASE WHEN G.Rodzaj IN ('NDS', 'NDSCh') THEN 'CD' WHEN G.Rodzaj = 'WR' THEN 'PW' ELSE 'PD' END, "
            "G.Czynnik || ' - grupa ' || G.Nazwa\n"
            "FROM GRUPYNARAZENIA G\n"
            "JOIN KLIENT K ON (G.NrKlienta = K.NumerRec)\n"
            "LEFT JOIN ZLECENIE O ON (G.NrZlecenia = O.NumerRec)\n"
            "WHERE G.TerminPomiaru IS NOT NULL AND G.TerminPomiaru <= :TerminGrupy");
        steps << step;
    }
    return steps;
}

namespace {

const char* const kGathered = "TerminyBadanRobocze";

} // namespace

DueDateQuery gatherDueLines(const data::Connection& connection, const QDate& dueBy,
                            const std::function<bool(const QString&, const QString&)>& hasTable,
                            const std::function<void(int done, int total)>& progress)
{
    const QString table = QString::fromLatin1(kGathered);
    const QList<DueDateQuery> steps = dueDateSteps(dueBy, hasTable);
    const int total = int(steps.size()) + 1;
    connection.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    connection.exec(
        QStringLiteral("CREATE TEMPORARY TABLE %1 (NumerRec INTEGER, NazwaSkrocona TEXT, Adres TEXT, "
                       "Telefon1T TEXT, OsobaKontaktowa TEXT, DataPrzyjecia TEXT, "
                       "NumerEwidencyjnyZlecania TEXT, Dziedzina TEXT, CechaKrotko TEXT)")
            .arg(table));
    if (progress)
        progress(1, total);
    for (int i = 0; i < steps.size(); ++i) {
        QSqlQuery insert = connection.prepare(QStringLiteral("INSERT INTO %1 ").arg(table) + steps[i].sql);
        for (auto it = steps[i].params.constBegin(); it != steps[i].params.constEnd(); ++it)
            insert.bindValue(QLatin1Char(':') + it.key(), it.value());
        connection.exec(insert);
        if (progress)
            progress(i + 2, total);
    }
    return {QStringLiteral("SELECT * FROM %1 ORDER BY DataPrzyjecia, NazwaSkrocona, NumerRec").arg(table),
            {}};
}

} // namespace tvx::registers
