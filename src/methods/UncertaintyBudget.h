#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The arithmetic of an uncertainty budget: the divisors of the assumed
/// distributions, the standard uncertainty of one component and the combined
/// standard uncertainties. Pure functions; no widgets, no SQL.
namespace tvx::methods::budget {

/// The texts of the distribution pick list, in the order offered.
QStringList distributionPickList();

/// The divisor stored for a pick-list text; nullopt for any other text (the
/// stored divisor then stays as it was).
std::optional<double> divisorOf(const QString& pickText);

/// The name a stored divisor is shown by ("rozkład U k=1,414" for 1.414);
/// empty for a divisor that belongs to no distribution.
QString distributionName(double divisor);

/// The position (0-7) of the distribution a stored divisor belongs to, or -1.
int distributionIndex(double divisor);

/// The standard uncertainty of a component: its stated value divided by the
/// distribution's divisor; nullopt when the divisor is not positive.
std::optional<double> standardUncertainty(double stated, double divisor);

/// The texts of the unit kind column.
QString percentKindText(); ///< "w %"
QString unitsKindText();   ///< "w jednostkach"
/// True only for "w %": any other text is a value in the domain's unit.
bool isPercentKind(const QString& text);

/// One posted component of a budget.
struct Component {
    double standard = 0; ///< NiepewnoscStandartowa
    bool inPercent = false;
};

/// The combined standard uncertainties of a budget, each the root of the sum
/// of squares of its own kind's components: percent components never enter
/// the unit result and the other way round. An empty kind gives 0.
struct Combined {
    double percent = 0;
    double units = 0;
};
Combined combine(const QList<Component>& components);

/// A value as it comes back from a result box that shows it with four
/// decimals: what the method stores after "Zamknij".
double throughResultBox(double value);

} // namespace tvx::methods::budget
