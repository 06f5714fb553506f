#pragma once

#include <QList>
#include <QString>

namespace tvx::reports {

/// One choice of "Tabela z wynikami:": its caption, the layout number stored
/// in Dane1A and the example document "Pokaż" opens (under the help folder).
struct LayoutChoice {
    QString caption;
    int layout = 1;
    QString example;
};

/// One domain tab of "Metoda pomiarów i badań" in the settings of the test report.
struct ReportDomainTab {
    QString caption;
    QString code;
    QList<LayoutChoice> layouts; ///< empty: the domain has no layout choice
    bool sortOrder = false;      ///< "Sortuj tabele z wynikami:" (the chemical domains)
};

/// The domain tabs in the order they are shown: the domains that declare a
/// report tab, by its rank.
const QList<ReportDomainTab>& reportDomainTabs();

/// The page orientation a layout choice gives the domain's result tables:
/// "Standardowa" (1) and "Szczegółowa" (2) portrait, "Ciągła" (3) landscape;
/// a domain whose tab says so (cold microclimate) is landscape whatever the layout.
bool portraitForLayout(const QString& domain, int layout);

/// The layout stored in Dane1A as its number: empty counts as 1, anything
/// that is not a whole number as 0 (no layout).
int storedLayout(const QString& dane1a);

/// The example document of `layout` on `tab`; empty when there is none.
QString layoutExample(const ReportDomainTab& tab, int layout);

} // namespace tvx::reports
