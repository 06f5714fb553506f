#include "reports/AssessmentTable.h"

#include "measure/kit/DomainCatalog.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportDomains.h"
#include "reports/ReportSettings.h"
#include "reports/ReportValues.h"
#include "reports/TDMSprawozdanie.h"

#include <QHash>

namespace tvx::reports {

namespace {

const measure::AssessmentRows* rowsOf(const QString& domain)
{
    const measure::DomainDescription* d = measure::domainCatalog().built(domain);
    return d && !d->assessment.isEmpty() ? &d->assessment : nullptr;
}

} // namespace

QString AssessmentTable::rowFragment(const QString& domain, bool list)
{
    const measure::AssessmentRows* s = rowsOf(domain);
    return s ? (list ? s->listFragment : s->tableFragment) : QString();
}

void AssessmentTable::write()
{
    const bool list = c_.settings.body().flag(QStringLiteral("Dane1L"));
    const QString head = list ? QStringLiteral("OCENATABLICASTAN.rtf") : QStringLiteral("OCENATABST.rtf");
    const QString closing =
        list ? QStringLiteral("OCENATABLICAENDSTAN.rtf") : QStringLiteral("OCENATABEND.rtf");
    data::Query& positions = c_.data.QOcenaStan;
    data::Query& rows = c_.data.QOcenaWyniki;
    positions.close();
    positions.open();
    rows.close();
    rows.open();
    for (positions.first(); !positions.eof(); positions.next()) {
        const QString position = positions.field(QStringLiteral("Stanowisko")).asString();
        const QString place = positions.field(QStringLiteral("MiejscePomiarow")).asString();
        rtf::Placeholders where;
        where.text(QStringLiteral("<STANOCENA>"), position).text(QStringLiteral("<POMOCENA>"), place);
        c_.doc.fragment(head, where);

        // The rows of this position by domain, in their query order.
        QHash<QString, QList<int>> byDomain;
        for (rows.first(); !rows.eof(); rows.next())
            byDomain[rows.field(QStringLiteral("Dziedzina")).asString()].append(rows.recNo());
        for (const QString& domain : domains::assessmentOrder()) {
            const measure::AssessmentRows* domainRows = rowsOf(domain);
            if (!domainRows)
                continue;
            for (int recNo : byDomain.value(domain)) {
                rows.setRecNo(recNo);
                const values::Places places{rows.field(QStringLiteral("WynikMiejsc")).asInteger(),
                                            rows.field(QStringLiteral("KrotnoscMiejsc")).asInteger(),
                                            rows.field(QStringLiteral("OblNiepRozsz")).asInteger()};
                rtf::Placeholders p = where;
                for (const measure::ReportValue& cell : domainRows->cells)
                    p.text(cell.placeholder, values::formatted(cell, rows.field(cell.field), places));
                c_.doc.fragment(list ? domainRows->listFragment : domainRows->tableFragment, p);
            }
        }
        c_.doc.copy(closing);
    }
}

} // namespace tvx::reports
