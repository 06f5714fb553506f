#include "ExposureAssessment.h"

#include "Distributions.h"
#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tvx::compliance {

namespace {

using formats::general;

/// Two computed figures that a person would call equal: the thresholds are
/// decimal fractions (0,1 × 3 is 0,30000000000000004 in binary), so a result
/// typed as 0,3 against 3 must count as lying on the threshold.
bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

bool below(double value, double bound)
{
    return value < bound && !nearlyEqual(value, bound);
}

bool above(double value, double bound)
{
    return value > bound && !nearlyEqual(value, bound);
}

QString sameText(const QString& s)
{
    return s.simplified().toCaseFolded();
}

/// The first reason the data set cannot be assessed at all, or "".
QString refusalOf(const AssessmentInput& in)
{
    if (!(std::isfinite(in.oel) && in.oel > 0))
        return QStringLiteral("Wartość %1 musi być liczbą dodatnią.").arg(in.limitName);
    const int n = int(in.results.size());
    if (n < 3)
        return QStringLiteral("Ocena wymaga co najmniej 3 wyników (grupa ma %1).").arg(n);
    for (int i = 0; i < n; ++i) {
        const ExposureResult& r = in.results[std::size_t(i)];
        if (!(std::isfinite(r.value) && r.value > 0))
            return QStringLiteral("Wynik nr %1 (%2) nie jest liczbą dodatnią; stężenie zerowe lub ujemne nie "
                                  "ma logarytmu i nie może wejść do oceny.")
                .arg(i + 1)
                .arg(std::isfinite(r.value) ? general(r.value) : QStringLiteral("brak liczby"));
    }
    const QString agent = sameText(in.agent);
    for (int i = 0; i < n; ++i) {
        const ExposureResult& r = in.results[std::size_t(i)];
        if (!r.agent.trimmed().isEmpty() && !agent.isEmpty() && sameText(r.agent) != agent)
            return QStringLiteral("Wynik nr %1 dotyczy innego czynnika (%2) niż grupa (%3); ocena wymaga "
                                  "wyników jednego czynnika.")
                .arg(i + 1)
                .arg(r.agent.simplified(), in.agent.simplified());
        if (r.limit > 0 && !nearlyEqual(r.limit, in.oel))
            return QStringLiteral("Wynik nr %1 odniesiono do innej wartości dopuszczalnej (%2) niż grupę "
                                  "(%3 = %4); ocena wymaga wyników jednej wartości dopuszczalnej.")
                .arg(i + 1)
                .arg(general(r.limit), in.limitName, general(in.oel));
    }
    for (int i = 1; i < n && agent.isEmpty(); ++i) {
        const QString first = sameText(in.results[0].agent);
        if (!first.isEmpty() && !sameText(in.results[std::size_t(i)].agent).isEmpty() &&
            sameText(in.results[std::size_t(i)].agent) != first)
            return QStringLiteral("Wyniki dotyczą różnych czynników (%1, %2); ocena wymaga wyników jednego "
                                  "czynnika.")
                .arg(in.results[0].agent.simplified(), in.results[std::size_t(i)].agent.simplified());
    }
    return {};
}

struct LogFit {
    double mean = 0;
    double sd = 0;
};

LogFit fitLogs(const std::vector<double>& values)
{
    LogFit fit;
    const double n = double(values.size());
    for (double v : values)
        fit.mean += tvx::math::log(v);
    fit.mean /= n;
    double ss = 0;
    for (double v : values)
        ss += (tvx::math::log(v) - fit.mean) * (tvx::math::log(v) - fit.mean);
    fit.sd = values.size() > 1 ? std::sqrt(ss / (n - 1)) : 0.0;
    return fit;
}

double preliminaryThreshold(int n)
{
    // EN 689:2018, 5.5.2: compliance when all of 3 results are below 0,1 OEL,
    // all of 4 below 0,15 OEL, all of 5 below 0,2 OEL.
    return n == 3 ? 0.1 : n == 4 ? 0.15 : 0.2;
}

void preliminaryTest(const AssessmentInput& in, AssessmentResult& out)
{
    const int n = out.count;
    out.test = TestKind::Preliminary;
    out.threshold = preliminaryThreshold(n);
    const double bound = out.threshold * in.oel;
    bool anyAbove = false;
    bool allBelow = true;
    for (const ExposureResult& r : in.results) {
        out.used.push_back(r.value);
        out.highestRatio = std::max(out.highestRatio, r.value / in.oel);
        // A result below the limit of quantification is only known to lie
        // below its value: it proves nothing above the limit, and lies below
        // the threshold only when that value does.
        if (!r.belowLoq && above(r.value, in.oel))
            anyAbove = true;
        if (!below(r.value, bound))
            allBelow = false;
    }
    const QString fraction = formats::general(out.threshold);
    if (anyAbove) {
        out.verdict = Verdict::NonCompliant;
        out.verdictText =
            QStringLiteral("Brak zgodności z %1: co najmniej jeden wynik przekracza %1 (test wstępny).")
                .arg(in.limitName);
    } else if (allBelow) {
        out.verdict = Verdict::Compliant;
        out.verdictText =
            QStringLiteral("Zgodność z %1: wszystkie %2 %3 mniejsze od %4 %1 (test wstępny).")
                .arg(in.limitName)
                .arg(n)
                .arg(n == 5 ? QStringLiteral("wyników jest") : QStringLiteral("wyniki są"), fraction);
    } else {
        out.verdict = Verdict::Undecided;
        out.verdictText =
            QStringLiteral("Test wstępny nie rozstrzyga: nie wszystkie wyniki są mniejsze od %1 %2, "
                           "a żaden nie przekracza %2. Potrzeba co najmniej 6 wyników do testu "
                           "statystycznego.")
                .arg(fraction, in.limitName);
        bool loqTooHigh = false;
        for (const ExposureResult& r : in.results)
            loqTooHigh = loqTooHigh || (r.belowLoq && !below(r.value, bound));
        if (loqTooHigh)
            out.warnings << QStringLiteral(
                                "Granica oznaczalności wyniku poniżej niej nie jest mniejsza od %1 %2: "
                                "test wstępny nie może wykazać zgodności przy tej granicy.")
                                .arg(fraction, in.limitName);
    }
    if (n >= 2) {
        const LogFit fit = fitLogs(out.used);
        out.gm = tvx::math::exp(fit.mean);
        out.gsd = tvx::math::exp(fit.sd);
    }
}

void statisticalTest(const AssessmentInput& in, AssessmentResult& out)
{
    const int n = out.count;
    out.test = TestKind::Statistical;
    if (out.belowLoqCount > 0) {
        // Substitution by half the limit of quantification (Hornung, R.W.,
        // Reed, L.D. 1990, "Estimation of average concentration in the
        // presence of nondetectable values", Applied Occupational and
        // Environmental Hygiene 5(1), 46–51): usable while the results below
        // the limit are not the majority; beyond that only methods for
        // censored data (regression on order statistics, maximum likelihood)
        // estimate the distribution, and the program does not guess.
        out.loqMethod =
            QStringLiteral("Wyniki poniżej granicy oznaczalności (%1 z %2) zastąpiono połową granicy "
                           "oznaczalności (GO/2, Hornung i Reed 1990); metoda jest stosowana, gdy "
                           "takie wyniki stanowią najwyżej połowę serii.")
                .arg(out.belowLoqCount)
                .arg(n);
    }
    for (const ExposureResult& r : in.results)
        out.used.push_back(r.belowLoq ? r.value / 2.0 : r.value);
    const LogFit fit = fitLogs(out.used);
    out.gm = tvx::math::exp(fit.mean);
    out.gsd = tvx::math::exp(fit.sd);
    if (!(fit.sd > 1e-12)) {
        out.test = TestKind::None;
        out.verdict = Verdict::Refused;
        out.refusal =
            QStringLiteral("Wszystkie wyniki są równe: zerowy rozrzut nie pozwala dopasować rozkładu "
                           "logarytmiczno-normalnego ani wykonać testu statystycznego.");
        out.gm = out.gsd = 0;
        return;
    }
    // EN 689:2018, Annex F: UR = (ln OEL − ln GM) / ln GSD is compared with
    // UT for n results, the factor of the upper tolerance limit UTL 95 %/70 %
    // = GM · GSD^UT (Distributions.h). Compliance only when UR > UT, that is
    // when UTL lies below the limit; UR = UT leaves the UTL on the limit, and
    // that is not shown to be below it.
    out.ut = toleranceFactor(n);
    out.ur = (tvx::math::log(in.oel) - fit.mean) / fit.sd;
    out.utl = tvx::math::exp(fit.mean + out.ut * fit.sd);
    out.exceedance = 1.0 - normalCdf(out.ur);
    if (out.ur > out.ut && !nearlyEqual(out.ur, out.ut)) {
        out.verdict = Verdict::Compliant;
        out.verdictText =
            QStringLiteral("Zgodność z %1: UR > UT, górna granica tolerancji UTL 95 %/70 % jest "
                           "mniejsza od %1 (test statystyczny).")
                .arg(in.limitName);
    } else {
        out.verdict = Verdict::NonCompliant;
        out.verdictText =
            QStringLiteral("Brak zgodności z %1: UR ≤ UT, górna granica tolerancji UTL 95 %/70 % "
                           "nie jest mniejsza od %1 (test statystyczny).")
                .arg(in.limitName);
    }
    std::vector<double> logs;
    logs.reserve(out.used.size());
    for (double v : out.used)
        logs.push_back(tvx::math::log(v));
    out.normality = shapiroWilk(logs);
    if (out.normality.computed && out.normality.p < kNormalityLevel)
        out.warnings << QStringLiteral(
                            "Logarytmy wyników odbiegają od rozkładu normalnego (test Shapiro–Wilka: "
                            "W = %1, p = %2 < 0,05): rozkład nie jest logarytmiczno-normalny albo grupa "
                            "nie jest jednorodna; sprawdź podział na grupy.")
                            .arg(formats::fixed(out.normality.w, 3), formats::fixed(out.normality.p, 3));
    if (out.gsd > kHighestHomogeneousGsd)
        out.warnings << QStringLiteral("GSD = %1 jest większe od 3: grupa może nie być grupą narażenia "
                                       "jednorodnego; sprawdź jej skład.")
                            .arg(formats::fixed(out.gsd, 2));
}

} // namespace

AssessmentResult assess(const AssessmentInput& input)
{
    AssessmentResult out;
    out.count = int(input.results.size());
    for (const ExposureResult& r : input.results)
        out.belowLoqCount += r.belowLoq ? 1 : 0;
    out.refusal = refusalOf(input);
    if (!out.refusal.isEmpty()) {
        out.verdictText = QStringLiteral("Odmowa oceny: ") + out.refusal;
        return out;
    }
    if (out.count >= 6 && out.belowLoqCount > kMostBelowLoq * out.count) {
        out.refusal =
            QStringLiteral("Wyniki poniżej granicy oznaczalności przeważają (%1 z %2): podstawienie "
                           "połowy granicy oznaczalności nie daje wtedy wiarygodnej oceny rozkładu. "
                           "Potrzeba więcej wyników powyżej granicy oznaczalności albo metody o "
                           "niższej granicy.")
                .arg(out.belowLoqCount)
                .arg(out.count);
        out.verdictText = QStringLiteral("Odmowa oceny: ") + out.refusal;
        return out;
    }
    if (out.count <= 5)
        preliminaryTest(input, out);
    else
        statisticalTest(input, out);
    if (out.verdict == Verdict::Refused) {
        out.verdictText = QStringLiteral("Odmowa oceny: ") + out.refusal;
        return out;
    }
    if (out.verdict == Verdict::Compliant)
        out.intervalMonths = reassessmentMonths(out.gm / input.oel);
    return out;
}

int reassessmentMonths(double gmToOel)
{
    // EN 689:2018, Annex I (periodic measurements): the interval follows the
    // geometric mean of the last assessment as a fraction of the limit.
    if (below(gmToOel, 0.1))
        return 36;
    if (below(gmToOel, 0.25))
        return 24;
    if (below(gmToOel, 0.5))
        return 18;
    return 12;
}

QString verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Compliant:
        return QStringLiteral("Zgodność");
    case Verdict::NonCompliant:
        return QStringLiteral("Brak zgodności");
    case Verdict::Undecided:
        return QStringLiteral("Nierozstrzygnięty");
    case Verdict::Refused:
        break;
    }
    return QStringLiteral("Odmowa oceny");
}

QString testName(TestKind test)
{
    switch (test) {
    case TestKind::Preliminary:
        return QStringLiteral("wstępny");
    case TestKind::Statistical:
        return QStringLiteral("statystyczny");
    case TestKind::None:
        break;
    }
    return {};
}

} // namespace tvx::compliance
