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

/// A position and place as the summary groups them; an empty value and a
/// missing one are different positions, as they are in the database.
QString groupKey(const data::Field& position, const data::Field& place)
{
    const auto part = [](const data::Field& f) {
        return f.isNull() ? QStringLiteral("\x01") : QStringLiteral("\x02") + f.asString();
    };
    return part(position) + QLatin1Char('\x03') + part(place);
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
    // Each position's rows by domain, in their query order.
    QHash<QString, QHash<QString, QList<int>>> byPosition;
    for (rows.first(); !rows.eof(); rows.next())
        byPosition[groupKey(rows.field(QStringLiteral("Stanowisko")), rows.field(QStringLiteral("MiejscePomiarow")))]
                  [rows.field(QStringLiteral("Dziedzina")).asString()]
                      .append(rows.recNo());
    for (positions.first(); !positions.eof(); positions.next()) {
        const QString position = positions.field(QStringLiteral("Stanowisko")).asString();
        const QString place = positions.field(QStringLiteral("MiejscePomiarow")).asString();
        rtf::Placeholders where;
        where.text(QStringLiteral("<STANOCENA>"), position).text(QStringLiteral("<POMOCENA>"), place);
        c_.doc.fragment(head, where);

        const QHash<QString, QList<int>> byDomain = byPosition.value(
            groupKey(positions.field(QStringLiteral("Stanowisko")), positions.field(QStringLiteral("MiejscePomiarow"))));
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
