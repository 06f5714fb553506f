#include "AssessmentTexts.h"

#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <cmath>

namespace tvx::compliance {

QString significant(double value, int digits)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0");
    const int magnitude = int(std::floor(tvx::math::log10(std::fabs(value))));
    return formats::fixed(value, std::max(0, digits - 1 - magnitude));
}

namespace {

QString months(int n)
{
    // 12, 18, 24 and 36 are the only intervals: all take "miesięcy" but 24 ("miesiące").
    const int last = n % 10;
    const int lastTwo = n % 100;
    if (last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14))
        return QStringLiteral("miesiące");
    return QStringLiteral("miesięcy");
}

} // namespace

QStringList AssessmentTexts::lines() const
{
    QStringList all;
    for (const QString* t : {&count, &test, &gm, &gsd, &ur, &ut, &utl, &exceedance, &normality, &loq,
                             &verdict, &interval, &warnings})
        if (!t->isEmpty())
            all << t->split(QLatin1Char('\n'));
    return all;
}

AssessmentTexts assessmentTexts(const AssessmentInput& input, const AssessmentResult& r, const QString& unit,
                                const QDate& day)
{
    AssessmentTexts t;
    t.count = QStringLiteral("Liczba wyników: %1").arg(r.count);
    if (r.belowLoqCount > 0)
        t.count += QStringLiteral(" (poniżej granicy oznaczalności: %1)").arg(r.belowLoqCount);
    if (r.test != TestKind::None)
        t.test = QStringLiteral("Test: ") + testName(r.test);
    if (r.test == TestKind::Preliminary)
        t.ur = QStringLiteral("Największy wynik / %1 = %2 (próg testu wstępnego: %3 %1)")
                   .arg(input.limitName, significant(r.highestRatio, 3), formats::general(r.threshold));
    if (r.gm > 0) {
        t.gm = QStringLiteral("GM = %1 %2").arg(significant(r.gm), unit);
        t.gsd = QStringLiteral("GSD = %1").arg(significant(r.gsd));
    }
    if (r.test == TestKind::Statistical) {
        t.ur = QStringLiteral("UR = %1").arg(formats::fixed(r.ur, 3));
        t.ut = QStringLiteral("UT = %1 (dla %2 wyników)").arg(formats::fixed(r.ut, 3)).arg(r.count);
        t.utl = QStringLiteral("UTL 95 %/70 % = %1 %2").arg(significant(r.utl), unit);
        t.exceedance = QStringLiteral("Frakcja przekroczeń %1 (estymator punktowy): %2 %")
                           .arg(input.limitName, significant(r.exceedance * 100, 3));
        if (r.normality.computed)
            t.normality = QStringLiteral("Test Shapiro–Wilka (ln): W = %1, p = %2")
                              .arg(formats::fixed(r.normality.w, 3), formats::fixed(r.normality.p, 3));
    }
    t.verdict = r.verdictText;
    t.loq = r.loqMethod;
    t.warnings = r.warnings.join(QLatin1Char('\n'));
    if (r.intervalMonths > 0)
        t.interval = QStringLiteral("Następny pomiar: za %1 %2, do %3")
                         .arg(r.intervalMonths)
                         .arg(months(r.intervalMonths), formats::date(day.addMonths(r.intervalMonths)));
    return t;
}

} // namespace tvx::compliance
