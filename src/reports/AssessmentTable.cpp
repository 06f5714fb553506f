#include "reports/AssessmentTable.h"

#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportDomains.h"
#include "reports/ReportSettings.h"
#include "reports/ReportValues.h"
#include "reports/TDMSprawozdanie.h"

#include <QHash>

namespace tvx::reports {

namespace {

enum class Format { Value, Uncertainty, Multiple };

struct Cell {
    const char* placeholder;
    const char* column;
    Format format;
};

struct DomainRows {
    const char* domain;
    const char* tableFragment; ///< RaportCialo.Dane1L false
    const char* listFragment;  ///< RaportCialo.Dane1L true
    QList<Cell> cells;
};

// Noise: 1 = L EX,8h, 2 = L A,max, 3 = L C,peak.
const DomainRows kRows[] = {
    {"HS",
     "OCENATABWYH.rtf",
     "OCENATABLICAHS.rtf",
     {{"<WSKAZNIKRUOCENA>", "WYNIK1W", Format::Value},
      {"<NIEPEWNOSCRUAOCENA>", "WYNIK1U", Format::Uncertainty},
      {"<KROTNOSCRUOCENA>", "WYNIK1K", Format::Multiple},
      {"<WSKAZNIKMAOCENA>", "WYNIK2W", Format::Value},
      {"<NIEPEWNOSCMAOCENA>", "WYNIK2U", Format::Uncertainty},
      {"<KROTNOSCMAOCENA>", "WYNIK2K", Format::Multiple},
      {"<WSKAZNIKPIOCENA>", "WYNIK3W", Format::Value},
      {"<NIEPEWNOSCPIOCENA>", "WYNIK3U", Format::Uncertainty},
      {"<KROTNOSCPIOCENA>", "WYNIK3K", Format::Multiple}}},
};

const DomainRows* rowsOf(const QString& domain)
{
    for (const DomainRows& s : kRows)
        if (domain == QLatin1String(s.domain))
            return &s;
    return nullptr;
}

} // namespace

QString AssessmentTable::rowFragment(const QString& domain, bool list)
{
    const DomainRows* s = rowsOf(domain);
    return s ? QLatin1String(list ? s->listFragment : s->tableFragment) : QString();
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
            const DomainRows* domainRows = rowsOf(domain);
            if (!domainRows)
                continue;
            for (int recNo : byDomain.value(domain)) {
                rows.setRecNo(recNo);
                const int places = rows.field(QStringLiteral("WynikMiejsc")).asInteger();
                const int multiplePlaces = rows.field(QStringLiteral("KrotnoscMiejsc")).asInteger();
                const int kind = rows.field(QStringLiteral("OblNiepRozsz")).asInteger();
                rtf::Placeholders p = where;
                for (const Cell& cell : domainRows->cells) {
                    const auto v = values::of(rows.field(QLatin1String(cell.column)));
                    QString text;
                    switch (cell.format) {
                    case Format::Value:
                        text = values::measured(v, places);
                        break;
                    case Format::Uncertainty:
                        text = values::uncertainty(v, places, kind);
                        break;
                    case Format::Multiple:
                        text = values::measured(v, multiplePlaces);
                        break;
                    }
                    p.text(QLatin1String(cell.placeholder), text);
                }
                c_.doc.fragment(QLatin1String(list ? domainRows->listFragment : domainRows->tableFragment),
                                p);
            }
        }
        c_.doc.copy(closing);
    }
}

} // namespace tvx::reports
