#include "DomainLayout.h"

#include "measure/kit/DomainCatalog.h"
#include "measure/kit/DomainVocabulary.h"

#include <QHash>

namespace tvx::methods {

namespace {

const char* const kSameResultCaption = "Wskaźnik narażenia (miejsc po przecinku)";

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

UncertaintyGroup budgetGroup(const measure::CaptionedUnit& captioned, Budget budget)
{
    const bool b = budget == Budget::B;
    UncertaintyGroup g;
    g.shown = true;
    g.caption = captioned.caption;
    g.percent = {b ? QStringLiteral("NiepewnoscBwProc") : QStringLiteral("NiepewnoscAwProc"),
                 {},
                 QStringLiteral("w %")};
    g.units = {
        b ? QStringLiteral("NiepewnoscBwJedn") : QStringLiteral("NiepewnoscAwJedn"), {}, captioned.unit};
    g.budget = budget;
    return g;
}

/// Group 2 of the noise domains: the standard uncertainties of LAmax and
/// LCpeak in place of a budget.
UncertaintyGroup noiseLevels()
{
    UncertaintyGroup g;
    g.shown = true;
    g.percent = {QStringLiteral("NiepewnoscRozszeLAMAX"), QStringLiteral("Stand. La,max"),
                 QStringLiteral("dB")};
    g.units = {QStringLiteral("NiepewnoscRozszeLCPIK"), QStringLiteral("Stand. Lc,pik"),
               QStringLiteral("dB")};
    return g;
}

/// Group 3, budget C, kept in the fields of the noise levels (the fibre count's uncertainty).
UncertaintyGroup budgetC(const measure::CaptionedUnit& captioned)
{
    UncertaintyGroup g;
    g.shown = true;
    g.caption = captioned.caption;
    g.percent = {QStringLiteral("NiepewnoscRozszeLAMAX"), {}, QStringLiteral("w %")};
    g.units = {QStringLiteral("NiepewnoscRozszeLCPIK"), {}, captioned.unit};
    g.budget = Budget::C;
    return g;
}

DomainLayout fromCard(const measure::DomainDescription& domain)
{
    const measure::MethodCardTexts& card = domain.vocabulary->methodCard;
    DomainLayout d;
    d.code = domain.code;
    d.cardName = card.cardName;
    d.groups[0] = budgetGroup(card.budgetB, Budget::B);
    switch (card.second) {
    case measure::SecondUncertainty::BudgetA:
        d.groups[1] = budgetGroup(card.budgetA, Budget::A);
        break;
    case measure::SecondUncertainty::SoundLevels:
        d.groups[1] = noiseLevels();
        break;
    case measure::SecondUncertainty::None:
        break;
    }
    if (!card.budgetC.caption.isEmpty())
        d.groups[2] = budgetC(card.budgetC);
    d.ppmFactorCaption = card.ppmFactorCaption;
    d.ireq = card.ireq;
    d.ownEstimateUnit = card.ownEstimateUnit;
    d.quantLimitUnit = card.quantLimitUnit;
    d.resultPlacesCaption =
        card.resultPlacesCaption.isEmpty() ? QString::fromUtf8(kSameResultCaption) : card.resultPlacesCaption;
    d.multiplePlacesEnabled = card.multiplePlacesEnabled;
    d.factorFieldsEnabled = card.factorFieldsEnabled;
    d.factorRequiredOnPost = domain.chemical;
    return d;
}

const QHash<QString, DomainLayout>& layouts()
{
    static const QHash<QString, DomainLayout> table = [] {
        QHash<QString, DomainLayout> t;
        for (const measure::DomainDescription* domain : measure::domainCatalog().all())
            if (domain->vocabulary)
                t.insert(domain->code, fromCard(*domain));
        return t;
    }();
    return table;
}

} // namespace

QString budgetTable(Budget budget)
{
    switch (budget) {
    case Budget::A:
        return QStringLiteral("NIEPEWNOSCI_A");
    case Budget::B:
        return QStringLiteral("NIEPEWNOSCI_B");
    case Budget::C:
        return QStringLiteral("NIEPEWNOSCI_C");
    case Budget::None:
        break;
    }
    return {};
}

const UncertaintyGroup& DomainLayout::groupOf(Budget budget) const
{
    for (const UncertaintyGroup& g : groups)
        if (g.budget == budget)
            return g;
    static const UncertaintyGroup none;
    return none;
}

const DomainLayout& domainLayout(const QString& code)
{
    static const DomainLayout unknown = [] {
        DomainLayout d;
        d.multiplePlacesEnabled = false;
        d.resultPlacesCaption = QString::fromUtf8(kSameResultCaption);
        return d;
    }();
    const auto it = layouts().constFind(code);
    return it == layouts().constEnd() ? unknown : *it;
}

QStringList methodDomainOrder()
{
    return measure::domainCatalog().orderedBy(&measure::DomainDescription::methodCatalogueRank);
}

QStringList reportedUncertaintyCaptions()
{
    return {s("Standardową"), s("Rozszerzoną k=2, dwustr. 95% przedział"),
            s("Rozszerzoną k=1,65, jednostr. 95% przedział")};
}

} // namespace tvx::methods
