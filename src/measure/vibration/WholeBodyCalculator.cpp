#include "measure/vibration/WholeBodyCalculator.h"

#include "measure/kit/CoverageFactor.h"
#include "measure/vibration/VibrationStatistics.h"

#include <algorithm>
#include <cmath>

namespace tvx::measure::vibration {

namespace {

const QString kEnding = QStringLiteral(" ! Popraw dane.");

struct TaskData {
    QList<double> durations;
    QList<double> axis[3];
};

// One axis across the tasks: its factor and, per task, its statistics.
struct AxisInput {
    double factor = 1;
    QList<AxisStatistics> tasks;
};

std::optional<CalcError> validate(const WholeBodyInput& input, QList<TaskData>& tasks)
{
    const struct {
        const char* field;
        int column;
    } columns[] = {{"CzasEksp", 3}, {"Ax", 4}, {"Ay", 5}, {"Az", 6}};
    for (int i = 0; i < input.rows.size(); ++i) {
        const WholeBodyTask& row = input.rows[i];
        const QString* texts[] = {&row.CzasEksp, &row.Ax, &row.Ay, &row.Az};
        TaskData task;
        for (int c = 0; c < 4; ++c) {
            const auto values = readNonNegativeList(*texts[c]);
            if (!values)
                return dataError(columns[c].field, columns[c].column, i + 1, kEnding);
            (c == 0 ? task.durations : task.axis[c - 1]) = *values;
        }
        tasks << task;
    }
    return std::nullopt;
}

// The exposure of one axis and its standard uncertainty (before k). The
// sensitivity to a task's acceleration is k^2 T m a m / (A T0) and to its
// duration k^2 a m^2 / (2 A T0). An axis with no acceleration at all has an
// exposure of 0 where those coefficients have no value; its exposure then
// spreads as k sqrt(sum T m / T0 u m^2), the root mean square of what readings
// scattered by u m around 0 would give.
struct AxisOutcome {
    double value = 0;
    double u = 0;
};

AxisOutcome axisExposure(const AxisInput& axis, const QList<WholeBodyTaskResult>& rows,
                         const MethodSettings& m)
{
    double sum = 0;
    for (int i = 0; i < rows.size(); ++i)
        sum += axis.tasks[i].rms * axis.tasks[i].rms * rows[i].Tm / kReferenceMinutes;
    AxisOutcome out;
    out.value = axis.factor * std::sqrt(sum);
    const auto readingVariance = [&m](const AxisStatistics& a) {
        const double relative = m.NiepewnoscBwProc * a.rms / 100.0;
        return a.meanUncertainty * a.meanUncertainty + m.NiepewnoscBwJedn * m.NiepewnoscBwJedn +
               relative * relative;
    };
    double variance = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const AxisStatistics& a = axis.tasks[i];
        const double tm = rows[i].Tm;
        if (out.value > 0) {
            const double c = axis.factor * axis.factor * tm * a.rms / (out.value * kReferenceMinutes);
            const double d = c * a.rms / (2.0 * tm);
            variance += c * c * readingVariance(a) + (d * rows[i].uTm) * (d * rows[i].uTm);
        } else {
            variance += axis.factor * axis.factor * tm / kReferenceMinutes * readingVariance(a);
        }
    }
    out.u = std::sqrt(variance);
    return out;
}

} // namespace

WholeBodyOutcome computeWholeBody(const WholeBodyInput& input)
{
    WholeBodyOutcome outcome;
    if (auto error = commonInputError(input.rows.isEmpty(), input.method)) {
        outcome.error = error;
        return outcome;
    }
    QList<TaskData> tasks;
    if (auto error = validate(input, tasks)) {
        outcome.error = error;
        return outcome;
    }

    const MethodSettings& m = input.method;
    const double loq = m.GranicaOznaczalnosci;
    WholeBodyResult r;
    r.k = coverageFactor(m.OblNiepRozsz);
    AxisInput axes[3] = {{kAxisFactorX, {}}, {kAxisFactorY, {}}, {kAxisFactorZ, {}}};
    bool replaced = false;
    double shortest = 0; // A(30min), the largest k j a j,m of a short task
    bool anyShortTask = false;
    for (int i = 0; i < tasks.size(); ++i) {
        WholeBodyTaskResult t;
        const DurationStatistics d = durationStatistics(tasks[i].durations);
        if (!(d.mean > 0)) {
            outcome.error =
                CalcError(QStringLiteral("Średni czas trwania czynności Ti wynosi 0 min, obliczenie "
                                         "ekspozycji jest niemożliwe: kolumna 3, wiersz %1 ! Popraw dane.")
                              .arg(i + 1),
                          QStringLiteral("CzasEksp"), 3, i + 1);
            return outcome;
        }
        t.Tm = d.mean;
        t.uTm = d.uncertainty;
        double* rms[3] = {&t.AxSr, &t.AySr, &t.AzSr};
        double* partial[3] = {&t.UdzAx, &t.UdzAy, &t.UdzAz};
        double* spread[3] = {&t.sx, &t.sy, &t.sz};
        for (int a = 0; a < 3; ++a) {
            const AxisStatistics s = axisStatistics(tasks[i].axis[a], loq);
            replaced = replaced || s.replaced;
            axes[a].tasks << s;
            *rms[a] = s.rms;
            *spread[a] = s.meanUncertainty;
            *partial[a] = std::sqrt(t.Tm / kReferenceMinutes) * axes[a].factor * s.rms;
            if (t.Tm <= kShortTaskMinutes)
                shortest = std::max(shortest, axes[a].factor * s.rms);
        }
        anyShortTask = anyShortTask || t.Tm <= kShortTaskMinutes;
        r.Te += t.Tm;
        r.rows << t;
    }

    AxisExposure* exposures[3] = {&r.x, &r.y, &r.z};
    for (int a = 0; a < 3; ++a) {
        const AxisOutcome o = axisExposure(axes[a], r.rows, m);
        exposures[a]->value = o.value;
        exposures[a]->K = o.value / kWholeBodyLimitA8;
        exposures[a]->U = m.NiepWlasnaLab ? ownUncertainty(m, o.value, r.k) : r.k * o.u;
    }
    int dominant = 0;
    if (r.x.value >= r.y.value && r.x.value >= r.z.value)
        dominant = 0;
    else if (r.y.value >= r.z.value)
        dominant = 1;
    else
        dominant = 2;
    r.dominant = "xyz"[dominant];
    r.A8h = exposures[dominant]->value;
    r.UA8h = exposures[dominant]->U;
    r.KA8h = r.A8h / kWholeBodyLimitA8;

    // A short task whose accelerations are all 0 gives no A(30min), as no short task does.
    if (anyShortTask && shortest != 0) {
        r.AMax = shortest;
        r.KAMax = shortest / kWholeBodyLimitA30;
        if (m.NiepWlasnaLab) {
            r.UamAX = ownUncertainty(m, shortest, r.k);
        } else {
            const double relative = m.NiepewnoscBwProc * shortest / 100.0;
            r.UamAX = r.k * std::sqrt(m.NiepewnoscBwJedn * m.NiepewnoscBwJedn + relative * relative);
        }
    }
    if (replaced)
        outcome.notes << belowLoqNote(loq);
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::vibration
