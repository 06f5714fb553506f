#include "measure/workload/EnergyExpenditure.h"

#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <cmath>

namespace tvx::measure::workload {

namespace {

bool given(const std::optional<int>& v)
{
    return v.has_value() && *v > 0;
}

struct ClassLimit {
    double male;
    double female;
    const char* text;
};

// The lower limit of each class, kJ per shift.
const ClassLimit kClasses[] = {
    {8375, 5025, "Praca bardzo ciężka"},
    {6281, 4188, "Praca ciężka"},
    {3351, 2931, "Praca średnio ciężka"},
    {1257, 838, "Praca lekka"},
};

} // namespace

double duBoisArea(double massKg, double heightCm)
{
    return 0.202 * tvx::math::pow(massKg, 0.425) * tvx::math::pow(heightCm / 100.0, 0.725);
}

double basalRate(bool male, double massKg, double heightCm, double ageYears)
{
    if (male)
        return 0.37 * massKg + 1.79 + 13.0 * heightCm / 100.0 - 0.18 * ageYears;
    return 0.29 * massKg + 19.83 + 6.0 * heightCm / 100.0 - 0.14 * ageYears;
}

BodyBasis bodyBasis(const Worker& w)
{
    BodyBasis b;
    const bool size = given(w.mass) && given(w.height);
    if (size) {
        b.area = duBoisArea(*w.mass, *w.height);
    } else {
        b.area = w.male ? kDefaultAreaMale : kDefaultAreaFemale;
        b.defaultArea = true;
    }
    if (size && given(w.age)) {
        b.basal = basalRate(w.male, *w.mass, *w.height, *w.age);
    } else {
        b.basal = w.male ? kDefaultBasalMale : kDefaultBasalFemale;
        b.defaultBasal = true;
    }
    return b;
}

QString defaultsNote(const Worker& w, const BodyBasis& b)
{
    if (!b.defaultArea && !b.defaultBasal)
        return {};
    QStringList missing;
    if (!given(w.age))
        missing << QStringLiteral("wiek");
    if (!given(w.mass))
        missing << QStringLiteral("masa ciała");
    if (!given(w.height))
        missing << QStringLiteral("wzrost");
    QStringList taken;
    if (b.defaultArea)
        taken << QStringLiteral("powierzchnia ciała A = %1 m2").arg(formats::general(b.area));
    if (b.defaultBasal)
        taken << QStringLiteral("podstawowe tempo metabolizmu MB = %1 W/m2").arg(formats::general(b.basal));
    QString note =
        QStringLiteral("Brak danych pracownika: %1. Przyjęto w obliczeniach wartości domyślne dla %2: %3.")
            .arg(missing.join(QStringLiteral(", ")),
                 w.male ? QStringLiteral("mężczyzny") : QStringLiteral("kobiety"),
                 taken.join(QStringLiteral(", ")));
    if (!b.defaultArea)
        note += QStringLiteral(" Powierzchnię ciała obliczono z podanej masy ciała i wzrostu.");
    return note;
}

QString workClass(double netKilojoules, bool male)
{
    const double e = std::nearbyint(netKilojoules); // the default rounding mode: halves to even
    for (const ClassLimit& c : kClasses)
        if (e >= (male ? c.male : c.female))
            return QString::fromUtf8(c.text);
    return QStringLiteral("Praca bardzo lekka");
}

EnergyResults energyResults(double netRate, double u, double minutes, double k, const BodyBasis& basis,
                            bool male)
{
    EnergyResults r;
    const double shift = 60.0 * minutes * basis.area / 1000.0; // W/m2 -> kJ over the shift
    const double U = k * u;
    r.MNWm = netRate;
    r.UMNWm = r.UMBWm = U;
    r.UMNJ = r.UMBJ = U * shift;
    r.UMNCal = r.UMBCal = kKilojouleToKilocalorie * U * shift;
    r.MBWm = netRate + basis.basal;
    r.MNJ = netRate * shift;
    r.MBJ = r.MBWm * shift;
    r.MNCal = kKilojouleToKilocalorie * r.MNJ;
    r.MBCal = kKilojouleToKilocalorie * r.MBJ;
    r.Klasa = workClass(r.MNJ, male);
    r.CzasPracy = minutes;
    return r;
}

} // namespace tvx::measure::workload
