/*
 * Turns the typed task rows of hand-arm vibration into per-task and per-hand exposure results.
 * computeHandArm first checks the method settings, then validate parses every list into TaskData,
 * then takes the mean duration and its uncertainty per task. It then runs computeHand once for the
 * first hand and once for the second, both writing into one HandArmResult. A zero first-hand A(8)
 * ends with an error, while a second hand without readings only stays empty. The replaced flag is
 * shared by both passes, so one below-limit note covers either hand.
 */
#include "measure/vibration/HandArmCalculator.h"

#include "measure/kit/CoverageFactor.h"
#include "measure/vibration/VibrationStatistics.h"

#include <cmath>

namespace tvx::measure::vibration {

namespace {

// Parsed lists of one task row; hand[h][a] is axis a (x, y, z, in the order the fields are read)
// of hand h, where 0 is the first hand.
struct TaskData {
    QList<double> durations;
    QList<double> hand[2][3]; ///< [hand][axis] readings
};

// Pairs a field name with the grid column that an error message reports for it.
struct ListColumn {
    const char* field;
    int column;
};

// Appends one TaskData per row, in row order. On the first bad list it returns that error and
// leaves tasks partly filled; the caller then discards them.
std::optional<CalcError> validate(const HandArmInput& input, QList<TaskData>& tasks)
{
    // first[c] must stay aligned with texts[c] below, or an error would name the wrong field and
    // column.
    const ListColumn first[] = {{"CzasEksp", 3}, {"AxRp", 4}, {"AyRp", 5}, {"AzRp", 6}};
    const ListColumn second[] = {{"AxRl", 4}, {"AyRl", 5}, {"AzRl", 6}};
    // Every row is checked, the first hand's grid before the second's, so a bad
    // item in a later row never slips through to the middle of the computation.
    for (int i = 0; i < input.rows.size(); ++i) {
        const HandArmTask& row = input.rows[i];
        const QString* texts[] = {&row.CzasEksp, &row.AxRp, &row.AyRp, &row.AzRp};
        TaskData task;
        for (int c = 0; c < 4; ++c) {
            const auto values = readNonNegativeList(*texts[c]);
            // A failed read reports the field, its column and the 1-based row number.
            if (!values)
                return dataError(first[c].field, first[c].column, i + 1, firstHandEnding());
            (c == 0 ? task.durations : task.hand[0][c - 1]) = *values;
        }
        tasks << task;
    }
    // The first loop appended exactly one entry per row, so tasks[i] exists here for every i.
    for (int i = 0; i < input.rows.size(); ++i) {
        const HandArmTask& row = input.rows[i];
        const QString* texts[] = {&row.AxRl, &row.AyRl, &row.AzRl};
        for (int c = 0; c < 3; ++c) {
            const auto values = readOptionalList(*texts[c]);
            if (!values)
                return dataError(second[c].field, second[c].column, i + 1, secondHandEnding());
            tasks[i].hand[1][c] = *values;
        }
    }
    return std::nullopt;
}

// One hand over every task. Returns false when the first hand has no
// acceleration at all.
bool computeHand(const QList<TaskData>& tasks, int hand, const QList<double>& tm, const QList<double>& uTm,
                 const MethodSettings& m, double k, HandResult& out, bool& replaced)
{
    const bool second = hand == 1;
    // The constant uncertainty term is squared once, because it enters every axis's variance.
    const double bwj2 = m.NiepewnoscBwJedn * m.NiepewnoscBwJedn;
    double te = 0;
    double sum = 0;
    // shortest starts at 0, so a task whose hv is 0 never becomes the A(30min) candidate;
    // shortestRow stays -1 when no task of kShortTaskMinutes or less has a positive hv.
    double shortest = 0;
    int shortestRow = -1;
    QList<double> av;
    for (int i = 0; i < tasks.size(); ++i) {
        const auto& lists = tasks[i].hand[hand];
        AxisStatistics axis[3];
        double squares = 0;
        double weighted = 0; // sum a j^2 (s j^2 + u Bw^2 + (p a j / 100)^2)
        for (int a = 0; a < 3; ++a) {
            axis[a] = axisStatistics(lists[a], m.GranicaOznaczalnosci);
            // Any substituted reading on any axis of either hand sets the shared flag, which is
            // never cleared here.
            replaced = replaced || axis[a].replaced;
            const double aj = axis[a].rms;
            const double relative = m.NiepewnoscBwProc * aj / 100.0;
            squares += aj * aj;
            weighted +=
                aj * aj * (axis[a].meanUncertainty * axis[a].meanUncertainty + bwj2 + relative * relative);
        }
        // A task with an empty axis list still yields a row, but its time does not count toward
        // Te.
        if (!lists[0].isEmpty() && !lists[1].isEmpty() && !lists[2].isEmpty())
            te += tm[i];
        const double hv = std::sqrt(squares);
        HandTaskResult t;
        // Propagates the uncertainty of hv = sqrt(sum aj^2) with sensitivities aj/hv. For example,
        // rms values 3, 4 and 0 with combined uncertainties 0.1, 0.1 and 0 give weighted 0.25, so
        // uAv = 0.5/5 = 0.1.
        t.uAv = hv > 0 ? std::sqrt(weighted) / hv : 0.0;
        // For the first hand every row is filled, even when hv is 0; a second-hand row with hv 0
        // keeps its values empty.
        if (!second || hv != 0) {
            t.AxSr = axis[0].rms;
            t.AySr = axis[1].rms;
            t.AzSr = axis[2].rms;
            t.Av = hv;
            t.UdzAv = hv * std::sqrt(tm[i] / kReferenceMinutes);
        }
        out.rows << t;
        av << hv;
        // Adds the square of this task's partial exposure, so a8 equals the square root of the sum
        // of the squared UdzAv values.
        sum += hv * hv * tm[i] / kReferenceMinutes;
        // The strict > keeps the earliest of several equal maxima.
        if (tm[i] <= kShortTaskMinutes && hv > shortest) {
            shortest = hv;
            shortestRow = i;
        }
    }
    const double a8 = std::sqrt(sum);
    // The caller ensures every tm is positive, so a8 is 0 only when every hv is 0. Returning here
    // leaves Te, A(8) and A(30min) empty.
    if (a8 == 0) {
        if (!second)
            return false;
        return true; // the second hand has no readings: all its results stay empty
    }
    out.Te = te;
    out.A8h = a8;
    out.KA8h = a8 / kHandArmLimitA8;
    if (shortestRow >= 0) {
        out.A30m = shortest;
        out.KA30m = shortest / kHandArmLimitA30;
    }
    if (m.NiepWlasnaLab) {
        out.UA8h = ownUncertainty(m, a8, k);
        // This tests whether A30m was set, not whether it is nonzero; when it is set it is
        // positive.
        if (out.A30m)
            out.UA30m = ownUncertainty(m, shortest, k);
        return true;
    }
    double variance = 0;
    for (int i = 0; i < tasks.size(); ++i) {
        if (av[i] == 0)
            continue;
        // c is the sensitivity of a8 to av[i], tm·av/(T0·a8); d is the sensitivity to tm[i],
        // av²/(2·T0·a8), written as c·av/(2·tm). A task with av 0 contributes nothing and is
        // skipped.
        const double c = tm[i] * av[i] / (a8 * kReferenceMinutes);
        const double d = c * av[i] / (2.0 * tm[i]);
        variance += c * c * out.rows[i].uAv * out.rows[i].uAv + (d * uTm[i]) * (d * uTm[i]);
    }
    out.UA8h = k * std::sqrt(variance);
    if (out.A30m)
        out.UA30m = k * out.rows[shortestRow].uAv;
    return true;
}

} // namespace

QString firstHandEnding()
{
    // Appended to every message about the first grid, including the mean-duration error below.
    return QStringLiteral(", tabela ręka pierwsza ! Popraw dane.");
}

QString secondHandEnding()
{
    return QStringLiteral(", tabela ręka druga ! Popraw dane.");
}

HandArmOutcome computeHandArm(const HandArmInput& input)
{
    HandArmOutcome outcome;
    if (auto error = commonInputError(input.rows.isEmpty(), input.method)) {
        outcome.error = error;
        return outcome;
    }
    QList<TaskData> tasks;
    if (auto error = validate(input, tasks)) {
        outcome.error = error;
        return outcome;
    }

    HandArmResult r;
    r.k = coverageFactor(input.method.OblNiepRozsz);
    QList<double> uTm;
    for (int i = 0; i < tasks.size(); ++i) {
        const DurationStatistics d = durationStatistics(tasks[i].durations);
        // The negated test also rejects a NaN mean, not only 0.
        if (!(d.mean > 0)) {
            outcome.error =
                CalcError(QStringLiteral("Średni czas trwania czynności Ti wynosi 0 min, obliczenie "
                                         "ekspozycji jest niemożliwe: kolumna 3, wiersz %1")
                                  .arg(i + 1) +
                              firstHandEnding(),
                          QStringLiteral("CzasEksp"), 3, i + 1);
            return outcome;
        }
        // r.Tm and uTm stay index-parallel with tasks and the input rows.
        r.Tm << d.mean;
        uTm << d.uncertainty;
    }
    bool replaced = false;
    if (!computeHand(tasks, 0, r.Tm, uTm, input.method, r.k, r.first, replaced)) {
        outcome.error =
            CalcError(QStringLiteral("Wszystkie przyspieszenia drgań ręki pierwszej wynoszą 0 m/s2, "
                                     "dzienna ekspozycja A(8) wynosi 0 i jej niepewności nie można "
                                     "wyznaczyć. Popraw dane."),
                      QStringLiteral("AxRp"), 4, 1);
        return outcome;
    }
    // The return value is not checked: an empty second hand is accepted and leaves r.second empty.
    computeHand(tasks, 1, r.Tm, uTm, input.method, r.k, r.second, replaced);
    // One note is added for both hands, because the flag is shared.
    if (replaced)
        outcome.notes << belowLoqNote(input.method.GranicaOznaczalnosci);
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::vibration
