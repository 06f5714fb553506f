#include "UncertaintyBudget.h"

#include "platform/system/Formats.h"

#include <cmath>

namespace tvx::methods::budget {

namespace {

/// A distribution: its pick-list text, the divisor stored, the name a stored
/// divisor is shown by and the open range in which it is recognised (a
/// whole-number divisor is recognised only exactly).
struct Distribution {
    const char* pickText;
    double divisor;
    const char* shownAs;
    double low;
    double high;
};

const Distribution kDistributions[] = {
    {"normalny k=1", 1, "normalny k=1", 1, 1},
    {"normalny k=1,65", 1.65, "normalny k=1,65", 1.64, 1.66},
    {"normalny k=2", 2, "normalny k=2", 2, 2},
    {"normalny k=3", 3, "normalny k=3", 3, 3},
    {"trójkątny k=2,45", 2.449, "trójkątny k=2,449", 2.44, 2.46},
    {"równomierny k=1,73", 1.732, "równomierny k=1,732", 1.72, 1.74},
    {"równomierny k=3,46", 3.464, "równomierny k=3,464", 3.45, 3.47},
    {"rozkład U k=1,41", 1.414, "rozkład U k=1,414", 1.40, 1.42},
};

bool recognises(const Distribution& d, double value)
{
    if (d.low == d.high)
        return value == d.low;
    return value > d.low && value < d.high;
}

} // namespace

QStringList distributionPickList()
{
    QStringList list;
    for (const Distribution& d : kDistributions)
        list << QString::fromUtf8(d.pickText);
    return list;
}

std::optional<double> divisorOf(const QString& pickText)
{
    for (const Distribution& d : kDistributions)
        if (pickText == QString::fromUtf8(d.pickText))
            return d.divisor;
    return std::nullopt;
}

int distributionIndex(double divisor)
{
    for (int i = 0; i < int(std::size(kDistributions)); ++i)
        if (recognises(kDistributions[i], divisor))
            return i;
    return -1;
}

QString distributionName(double divisor)
{
    const int i = distributionIndex(divisor);
    return i < 0 ? QString() : QString::fromUtf8(kDistributions[i].shownAs);
}

std::optional<double> standardUncertainty(double stated, double divisor)
{
    if (!(divisor > 0))
        return std::nullopt;
    return stated / divisor;
}

QString percentKindText()
{
    return QStringLiteral("w %");
}

QString unitsKindText()
{
    return QStringLiteral("w jednostkach");
}

bool isPercentKind(const QString& text)
{
    return text == percentKindText();
}

Combined combine(const QList<Component>& components)
{
    double percent = 0;
    double units = 0;
    for (const Component& c : components)
        (c.inPercent ? percent : units) += c.standard * c.standard;
    return {std::sqrt(percent), std::sqrt(units)};
}

double throughResultBox(double value)
{
    return formats::parseNumber(formats::fixed(value, 4)).value_or(0.0);
}

} // namespace tvx::methods::budget
