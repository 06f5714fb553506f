#include "reports/ReportSettingsRules.h"

#include "methods/Refusal.h"
#include "platform/data/Connection.h"
#include "platform/data/Table.h"

#include <algorithm>
#include <cmath>

namespace tvx::reports {

namespace {

constexpr double kStepCm = 0.1;

/// Rounds away the residue of repeated decimal steps (2.9000000000000004).
double tidy(double cm)
{
    return std::round(cm * 1e6) / 1e6;
}

} // namespace

QStringList marginFields()
{
    QStringList fields;
    for (const char* page : {"MarginesPionowa", "MarginesPozioma"})
        for (const char* side : {"Prawy", "Lewy", "Gora", "Dol"})
            fields << QLatin1String(page) + QLatin1String(side);
    return fields;
}

QString marginLimitsText()
{
    return QStringLiteral("Margines nie może być mniejszy niż 1,0cm i większy niż 3,0cm.");
}

bool marginWithinLimits(const QVariant& cm)
{
    if (cm.isNull())
        return false;
    bool ok = false;
    const double value = cm.toDouble(&ok);
    return ok && value >= kMarginMinCm && value <= kMarginMaxCm;
}

std::optional<double> steppedMargin(double cm, bool up)
{
    if (up) {
        if (cm >= kMarginMaxCm)
            return std::nullopt;
        return std::min(tidy(cm + kStepCm), kMarginMaxCm);
    }
    if (cm <= kMarginMinCm + kStepCm + 1e-9)
        return std::nullopt;
    return std::max(tidy(cm - kStepCm), kMarginMinCm);
}

void addReportSettingsRules(data::Connection& connection)
{
    connection.guards().add(QStringLiteral("RaportOgolne"), [](data::Table& record) {
        for (const QString& field : marginFields())
            if (!marginWithinLimits(record.value(field)))
                throw methods::Refusal(marginLimitsText());
    });
}

} // namespace tvx::reports
