#include "reports/GeneratedTables.h"

#include "measure/kit/DomainDescription.h"
#include "measure/kit/DomainVocabulary.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportDomains.h"
#include "reports/ReportValues.h"
#include "reports/TDMSprawozdanie.h"

namespace tvx::reports {

using rtf::Placeholders;

namespace {

QString textOrNull(const data::Field& f)
{
    return f.isNull() ? values::kNull : f.asString();
}

void reopen(data::Query& q)
{
    q.close();
    q.open();
}

} // namespace

void GeneratedTables::equipment(const QString& domain)
{
    equipment(domain, QStringLiteral("WYPNAG.rtf"), QStringLiteral("WYPWIERSZ.rtf"),
              QStringLiteral("WYPEND.rtf"));
}

void GeneratedTables::equipment(const QString& domain, const QString& head, const QString& row,
                                const QString& end)
{
    data::Query& items = domain.isEmpty() ? c_.data.QWypZleceniaFul : c_.data.QWypZlecenia;
    data::Query& certificate = domain.isEmpty() ? c_.data.QNrSwiadectwaFul : c_.data.QNrSwiadectwa;
    items.setParam(QStringLiteral("ParD"), domain);
    reopen(items);
    reopen(certificate);
    if (items.isEmpty())
        return;
    c_.doc.copy(head);
    int number = 0;
    for (items.first(); !items.eof(); items.next()) {
        const data::Field working = items.field(QStringLiteral("StanPoPom"));
        const QString state = working.isNull()   ? values::kNull
                              : working.asBool() ? QStringLiteral("sprawny")
                                                 : QStringLiteral("nie sprawny");
        Placeholders p;
        p.number(QStringLiteral("<LP>"), ++number)
            .text(QStringLiteral("<WYPNAZWA>"), textOrNull(items.field(QStringLiteral("Nazwa"))))
            .text(QStringLiteral("<WYPNUMER>"), textOrNull(items.field(QStringLiteral("NrFabryczny"))))
            .text(QStringLiteral("<WYPDATAWZ>"),
                  values::date(items.field(QStringLiteral("DataWzorcow")).asDate()))
            .text(QStringLiteral("<WYPNRSW>"),
                  certificate.isEmpty() ? values::kNull
                                        : textOrNull(certificate.field(QStringLiteral("NrSwiadectwa"))))
            .text(QStringLiteral("<WYPSPRPP>"), textOrNull(items.field(QStringLiteral("WynikSprPrPom"))))
            .text(QStringLiteral("<WYPSPRPO>"), textOrNull(items.field(QStringLiteral("WynikSprPoPom"))))
            .text(QStringLiteral("<WYPSTANPO>"), state);
        c_.doc.fragment(row, p);
    }
    c_.doc.copy(end);
}

bool GeneratedTables::hasEquipment(const QString& domain)
{
    data::Query& items = domain.isEmpty() ? c_.data.QWypZleceniaFul : c_.data.QWypZlecenia;
    items.setParam(QStringLiteral("ParD"), domain);
    reopen(items);
    return !items.isEmpty();
}

void GeneratedTables::scopeAndMethods()
{
    data::Query& methods = c_.data.QZakresA;
    data::Query& norms = c_.data.QZakresFul;
    reopen(methods);
    reopen(norms);
    if (methods.isEmpty())
        return;
    c_.doc.copy(QStringLiteral("ZAKRIMETODANAG.rtf"));
    int number = 0;
    for (methods.first(); !methods.eof(); methods.next()) {
        const QString domain = methods.field(QStringLiteral("Dziedzina")).asString();
        QString scope = domains::reportName(domain);
        if (domains::isChemical(domain))
            scope += QStringLiteral(": ") + methods.field(QStringLiteral("CechaKrotko")).asString();
        auto standard = [&norms] {
            if (norms.isEmpty())
                return QString();
            const QString text = norms.field(QStringLiteral("NrNormy")).asString() + QLatin1Char(' ') +
                                 norms.field(QStringLiteral("Tytul")).asString();
            return text.trimmed();
        };
        norms.first();
        Placeholders row;
        row.number(QStringLiteral("<LP>"), ++number)
            .text(QStringLiteral("<ZAKRESTAB>"), scope)
            .text(QStringLiteral("<METODATAB>"), standard());
        c_.doc.fragment(QStringLiteral("ZAKRESIMETODAW.rtf"), row);
        if (norms.recordCount() < 2) {
            c_.doc.copy(QStringLiteral("ZAKRESIMETODAZERO.rtf"));
            continue;
        }
        for (norms.next(); !norms.eof(); norms.next()) {
            Placeholders further;
            further.text(QStringLiteral("<METODATAB>"), standard());
            c_.doc.fragment(QStringLiteral("ZAKRESIMETODAS.rtf"), further);
        }
    }
    c_.doc.copy(QStringLiteral("ZAKRESIMETODAZERO.rtf"));
    c_.doc.copy(QStringLiteral("ZAKRESIMETODAEND.rtf"));
}

void GeneratedTables::limitValues()
{
    auto limit = [](data::Query& q, const char* field) {
        return values::general(values::of(q.field(QLatin1String(field))));
    };

    data::Query& chemical = c_.data.QDopChemia;
    reopen(chemical);
    if (!chemical.isEmpty()) {
        c_.doc.copy(QStringLiteral("NDSCHEMIANAG.rtf"));
        for (chemical.first(); !chemical.eof(); chemical.next()) {
            Placeholders p;
            p.text(QStringLiteral("<CZYNNIK>"), chemical.field(QStringLiteral("CechaKrotko")).asString())
                .text(QStringLiteral("<NDS>"), limit(chemical, "NDS"))
                .text(QStringLiteral("<NDSCH>"), limit(chemical, "NDSCH"))
                .text(QStringLiteral("<NDSP>"), limit(chemical, "NDSP"));
            c_.doc.fragment(QStringLiteral("NDSCHEMIAWI.rtf"), p);
        }
        c_.doc.copy(QStringLiteral("NDSCHEMIAEND.rtf"));
    }

    for (auto [query, stem] : {std::pair{&c_.data.QDopPyl, QStringLiteral("NDSPYL")},
                               std::pair{&c_.data.QDopWlo, QStringLiteral("NDSWLO")}}) {
        reopen(*query);
        if (query->isEmpty())
            continue;
        c_.doc.copy(stem + QStringLiteral("NAG.rtf"));
        for (query->first(); !query->eof(); query->next()) {
            Placeholders p;
            p.text(QStringLiteral("<CZYNNIK>"), query->field(QStringLiteral("PylRodzaj")).asString())
                .text(QStringLiteral("<NDSC>"), limit(*query, "NDSC"))
                .text(QStringLiteral("<NDSR>"), limit(*query, "NDSR"));
            c_.doc.fragment(stem + QStringLiteral("WI.rtf"), p);
        }
        c_.doc.copy(stem + QStringLiteral("END.rtf"));
    }

    auto lightingRequirements = [this, &limit] {
        data::Query& lighting = c_.data.QDopOswietlenie;
        reopen(lighting);
        c_.doc.copy(QStringLiteral("NDSOSWIETLENIENAG.rtf"));
        int number = 0;
        for (lighting.first(); !lighting.eof(); lighting.next()) {
            Placeholders p;
            p.number(QStringLiteral("<LPNDNOSW>"), ++number)
                .text(QStringLiteral("<NORMAOSW>"), lighting.field(QStringLiteral("NormaTyt")).asString())
                .text(QStringLiteral("<PUNKTNORMY>"), lighting.field(QStringLiteral("Okreslenie")).asString())
                .text(QStringLiteral("<ESREKSPLOATACYJNE>"), limit(lighting, "NormaE"))
                .text(QStringLiteral("<REKSPLOATACYJNA>"), limit(lighting, "NormaU"));
            c_.doc.fragment(QStringLiteral("NDSOSWIETLENIEPKT.rtf"), p);
        }
        c_.doc.copy(QStringLiteral("NDSOSWIETLENIEEND.rtf"));
    };
    // Each domain of the report states its limits in its place; a fragment
    // that several domains name is written once.
    const QSet<QString> present = c_.data.presentDomains();
    QSet<QString> written;
    for (const measure::DomainDescription* d :
         measure::rankedDomains([](const measure::DomainVocabulary& v) { return v.reportLimits.rank; })) {
        if (!present.contains(d->code))
            continue;
        const measure::ReportLimits& limits = d->vocabulary->reportLimits;
        if (limits.lightingRequirements)
            lightingRequirements();
        else if (!limits.fragment.isEmpty() && !written.contains(limits.fragment)) {
            written.insert(limits.fragment);
            c_.doc.copy(limits.fragment);
        }
    }
}

QString GeneratedTables::scopeList()
{
    const rtf::PolishEscaper& e = c_.doc.escaper();
    data::Query& scope = c_.data.QZakres;
    reopen(scope);
    QStringList chemical, others;
    for (scope.first(); !scope.eof(); scope.next()) {
        const QString domain = scope.field(QStringLiteral("Dziedzina")).asString();
        if (domains::isChemical(domain))
            chemical << e.escapeText(scope.field(QStringLiteral("CechaKrotko")).asString());
        else
            others << QStringLiteral("- ") + e.escapeText(domains::reportName(domain));
    }
    const QString rest = others.join(QStringLiteral(";\\par "));
    if (chemical.isEmpty())
        return rest;
    return QStringLiteral("- Czynnik chemiczny - ") + chemical.join(QStringLiteral(", ")) +
           QStringLiteral("\\par ") + rest;
}

} // namespace tvx::reports
