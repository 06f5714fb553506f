#include "reports/ReportDomainTabs.h"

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
    static const QList<ReportDomainTab> tabs{
        {QStringLiteral("Chemia dozymetria indywidualna"), QStringLiteral("CD"), twoLayouts(QStringLiteral("CHEMIADO")), true},
        {QStringLiteral("Chemia metoda stacjonarna"), QStringLiteral("CS"), twoLayouts(QStringLiteral("CHEMIAST")), true},
        {QStringLiteral("Chemia przyrządy o szybkim odczycie"), QStringLiteral("GT"), twoLayouts(QStringLiteral("CHEMIAGT")), true},
        {QStringLiteral("Pyły dozymetria indywidualna"), QStringLiteral("PD"), twoLayouts(QStringLiteral("PYLDO")), false},
        {QStringLiteral("Pyły metoda stacjonarna"), QStringLiteral("PS"), twoLayouts(QStringLiteral("PYLST")), false},
        {QStringLiteral("Hałas, ekspozycja 8 godzinna"), QStringLiteral("HS"), threeLayouts(QStringLiteral("HALAS8")), false},
        {QStringLiteral("Hałas, ekspozycja tygodniowa"), QStringLiteral("HW"), threeLayouts(QStringLiteral("HALASW")), false},
        {QStringLiteral("Drgania o działaniu ogólnym"), QStringLiteral("DO"), twoLayouts(QStringLiteral("DRGANIAO")), false},
        {QStringLiteral("Drgania o działaniu miejscowym"), QStringLiteral("DM"), twoLayouts(QStringLiteral("DRGANIAM")), false},
        {QStringLiteral("Mikroklimat umiarkowany"), QStringLiteral("MU"), twoLayouts(QStringLiteral("MIKROKLIMATU")), false},
        {QStringLiteral("Mikroklimat gorący"), QStringLiteral("MG"), twoLayouts(QStringLiteral("MIKROKLIMATG")), false},
        {QStringLiteral("Mikroklimat zimny"), QStringLiteral("MZ"), twoLayouts(QStringLiteral("MIKROKLIMATZ")), false},
        {QStringLiteral("Oświetlenie miejsc pracy"), QStringLiteral("OS"), {}, false},
        {QStringLiteral("Oświetlenie ewakuacyjna"), QStringLiteral("OE"), {}, false},
        {QStringLiteral("Wydatek energetyczny metoda wentylacji"), QStringLiteral("WW"), {}, false},
        {QStringLiteral("Wydatek energetyczny metoda tablicowa"), QStringLiteral("WL"), {}, false},
        {QStringLiteral("Pyły i włókna respirabilne"), QStringLiteral("PW"), twoLayouts(QStringLiteral("PYLWL")), false},
    };
    return tabs;
}

bool portraitForLayout(const QString& domain, int layout)
{
    if (domain == QLatin1String("MZ"))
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
