#include "reports/ReportDomainTabs.h"

#include "measure/kit/DomainCatalog.h"
#include "measure/kit/DomainVocabulary.h"

namespace tvx::reports {

namespace {

QList<LayoutChoice> twoLayouts(const QString& stem)
{
    return {{QStringLiteral("Standardowa"), 1, stem + QStringLiteral("_STANDARD.pdf")},
            {QStringLiteral("Ciągła"), 3, stem + QStringLiteral("_CIOGLA.pdf")}};
}

QList<LayoutChoice> threeLayouts(const QString& stem)
{
    return {{QStringLiteral("Standardowa"), 1, stem + QStringLiteral("_STANDARD.pdf")},
            {QStringLiteral("Szczegółowa"), 2, stem + QStringLiteral("_SZCZEGOLY.pdf")},
            {QStringLiteral("Ciągła"), 3, stem + QStringLiteral("_CIOGLA.pdf")}};
}

} // namespace

const QList<ReportDomainTab>& reportDomainTabs()
{
    static const QList<ReportDomainTab> tabs = [] {
        QList<ReportDomainTab> out;
        for (const measure::DomainDescription* d :
             measure::rankedDomains([](const measure::DomainVocabulary& v) { return v.reportTab.rank; })) {
            const measure::ReportTab& tab = d->vocabulary->reportTab;
            QList<LayoutChoice> layouts;
            if (!tab.layoutStem.isEmpty())
                layouts = tab.detailedLayout ? threeLayouts(tab.layoutStem) : twoLayouts(tab.layoutStem);
            out.append({tab.caption, d->code, layouts, tab.sortOrder});
        }
        return out;
    }();
    return tabs;
}

bool portraitForLayout(const QString& domain, int layout)
{
    const measure::DomainDescription* d = measure::domainCatalog().find(domain);
    if (d && d->code == domain && d->vocabulary && d->vocabulary->reportTab.alwaysLandscape)
        return false;
    return layout != 3;
}

int storedLayout(const QString& dane1a)
{
    const QString text = dane1a.trimmed();
    if (text.isEmpty())
        return 1;
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : 0;
}

QString layoutExample(const ReportDomainTab& tab, int layout)
{
    for (const LayoutChoice& c : tab.layouts)
        if (c.layout == layout)
            return c.example;
    return {};
}

} // namespace tvx::reports
