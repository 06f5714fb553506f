#include "ExposureGroupReport.h"

#include "AssessmentTexts.h"
#include "ExposureGroupStore.h"
#include "platform/data/Connection.h"
#include "platform/rtf/Placeholders.h"
#include "platform/system/Formats.h"
#include "reports/ExtraResultTables.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/TDMSprawozdanie.h"

#include <QSqlQuery>

namespace tvx::compliance {

namespace {

const char* const kHead = "GRUPANARAZENIANAG.rtf";
const char* const kRow = "GRUPANARAZENIAWIERSZ.rtf";
const char* const kEnd = "GRUPANARAZENIAKONIEC.rtf";

QList<qint64> groupsOfReport(const reports::ReportContext& c)
{
    const reports::ReportTarget& target = c.data.target();
    const data::Connection& connection = c.data.connection();
    if (!connection.schema().table(QString::fromLatin1(kGroupTable)))
        return {};
    QString sql =
        QStringLiteral("SELECT NumerRec FROM %1 WHERE NrZlecenia = ?").arg(QString::fromLatin1(kGroupTable));
    QVariantList params{target.order};
    if (target.scopeLine) {
        sql += QStringLiteral(" AND NrMetody = (SELECT NrMetody FROM ZAKRESZLECENIA WHERE NumerRec = ?)");
        params << *target.scopeLine;
    }
    sql += QStringLiteral(" ORDER BY Nazwa, NumerRec");
    QList<qint64> ids;
    QSqlQuery q = connection.exec(sql, params);
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

QDate assessedOn(const data::Connection& connection, qint64 group)
{
    QSqlQuery q = connection.exec(
        QStringLiteral("SELECT DataOceny FROM %1 WHERE NumerRec = ?").arg(QString::fromLatin1(kGroupTable)),
        {group});
    return q.next() ? QDate::fromString(q.value(0).toString().left(10), Qt::ISODate) : QDate();
}

} // namespace

QStringList groupReportFragments()
{
    return {QString::fromLatin1(kHead), QString::fromLatin1(kRow), QString::fromLatin1(kEnd)};
}

void writeGroupReportTables(reports::ReportContext& c)
{
    const QList<qint64> ids = groupsOfReport(c);
    if (ids.isEmpty())
        return;
    c.stage(QStringLiteral("Ocena zgodności grup narażenia jednorodnego (PN-EN 689)"));
    data::Connection& connection = c.data.connection();
    for (qint64 id : ids) {
        const StoredGroup g = loadGroup(connection, id);
        const AssessmentResult r = assess(g.input);
        const QString unit = unitOf(g.kind);
        const QDate day = assessedOn(connection, id);
        const AssessmentTexts t =
            assessmentTexts(g.input, r, unit, day.isValid() ? day : QDate::currentDate());
        QSqlQuery about = connection.exec(QStringLiteral("SELECT Opis, OpisPracy FROM %1 WHERE NumerRec = ?")
                                              .arg(QString::fromLatin1(kGroupTable)),
                                          {id});
        QStringList description;
        if (about.next())
            for (int i = 0; i < 2; ++i)
                if (!about.value(i).toString().trimmed().isEmpty())
                    description << about.value(i).toString().trimmed();
        QStringList figures;
        for (const QString& f : {t.gm, t.gsd, t.ur, t.ut, t.utl, t.exceedance, t.normality})
            if (!f.isEmpty())
                figures << f;
        rtf::Placeholders head;
        head.number(QStringLiteral("<NRTABELI>"), c.tableCounter++)
            .text(QStringLiteral("<GRUPANAZWA>"), g.name)
            .text(QStringLiteral("<GRUPAOPIS>"), description.join(QStringLiteral("; ")))
            .text(QStringLiteral("<GRUPACZYNNIK>"),
                  g.agent + QStringLiteral(" (") + kindCaption(g.kind) + QLatin1Char(')'))
            .text(QStringLiteral("<GRUPANDS>"), g.input.limitName + QStringLiteral(" = ") +
                                                    formats::general(g.limit) + QLatin1Char(' ') + unit)
            .text(QStringLiteral("<GRUPALICZBA>"), t.count)
            .text(QStringLiteral("<GRUPATEST>"), t.test.isEmpty() ? QStringLiteral("nie wykonano") : t.test)
            .joined(QStringLiteral("<GRUPAWYNIKI>"),
                    figures.isEmpty() ? QStringList{QStringLiteral("-")} : figures, QStringLiteral("\\line "))
            .text(QStringLiteral("<GRUPAOCENA>"), t.verdict)
            .text(QStringLiteral("<GRUPATERMIN>"), t.interval.isEmpty() ? QStringLiteral("-") : t.interval)
            .text(QStringLiteral("<GRUPAJEDN>"), unit);
        c.doc.fragment(QString::fromLatin1(kHead), head);
        QSqlQuery rows =
            connection.exec(QStringLiteral("SELECT DataPomiaru, Osoba, Wynik, PonizejGO, ZrodloOpis FROM %1 "
                                           "WHERE NrGrupy = ? ORDER BY DataPomiaru, NumerRec")
                                .arg(QString::fromLatin1(kGroupResultTable)),
                            {id});
        int n = 0;
        while (rows.next()) {
            const QString value = formats::general(rows.value(2).toDouble());
            rtf::Placeholders row;
            row.number(QStringLiteral("<GRUPALP>"), ++n)
                .text(QStringLiteral("<GRUPADATA>"),
                      formats::date(QDate::fromString(rows.value(0).toString().left(10), Qt::ISODate)))
                .text(QStringLiteral("<GRUPAOSOBA>"), rows.value(1).toString())
                .text(QStringLiteral("<GRUPAWYNIK>"),
                      rows.value(3).toBool() ? QStringLiteral("< ") + value : value)
                .text(QStringLiteral("<GRUPAZRODLO>"), rows.value(4).toString());
            c.doc.fragment(QString::fromLatin1(kRow), row);
        }
        QStringList notes;
        if (!t.loq.isEmpty())
            notes << t.loq;
        if (!t.warnings.isEmpty())
            notes << t.warnings.split(QLatin1Char('\n'));
        rtf::Placeholders end;
        end.joined(QStringLiteral("<GRUPAUWAGI>"), notes, QStringLiteral("\\line "));
        c.doc.fragment(QString::fromLatin1(kEnd), end);
    }
    c.done();
}

void registerGroupReportTables()
{
    reports::addExtraResultTables(
        {QStringLiteral("GrupyNarazenia"), groupReportFragments(), writeGroupReportTables});
}

} // namespace tvx::compliance
