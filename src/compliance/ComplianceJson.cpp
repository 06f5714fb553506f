#include "ComplianceJson.h"

#include <QJsonArray>

#include <cmath>

namespace tvx::compliance {

namespace {

bool readResult(const QJsonValue& v, int index, ExposureResult* r, QString* problem)
{
    const QString where = QStringLiteral("results[%1]").arg(index);
    if (v.isDouble()) {
        r->value = v.toDouble();
        return true;
    }
    if (!v.isObject()) {
        *problem = where + QStringLiteral(": oczekiwano liczby albo obiektu {\"value\": …}.");
        return false;
    }
    const QJsonObject o = v.toObject();
    if (!o.value(QStringLiteral("value")).isDouble()) {
        *problem = where + QStringLiteral(".value: oczekiwano liczby.");
        return false;
    }
    r->value = o.value(QStringLiteral("value")).toDouble();
    const QJsonValue loq = o.value(QStringLiteral("belowLoq"));
    if (!loq.isUndefined() && !loq.isBool()) {
        *problem = where + QStringLiteral(".belowLoq: oczekiwano true albo false.");
        return false;
    }
    r->belowLoq = loq.toBool(false);
    const QJsonValue agent = o.value(QStringLiteral("agent"));
    if (!agent.isUndefined() && !agent.isString()) {
        *problem = where + QStringLiteral(".agent: oczekiwano tekstu.");
        return false;
    }
    r->agent = agent.toString();
    const QJsonValue limit = o.value(QStringLiteral("limit"));
    if (!limit.isUndefined() && !limit.isDouble()) {
        *problem = where + QStringLiteral(".limit: oczekiwano liczby.");
        return false;
    }
    r->limit = limit.toDouble(0);
    return true;
}

} // namespace

std::optional<AssessmentInput> inputFromJson(const QJsonObject& document, QString* problem)
{
    AssessmentInput in;
    const QJsonValue oel = document.value(QStringLiteral("oel"));
    if (!oel.isDouble()) {
        *problem = QStringLiteral("oel: oczekiwano liczby (wartość NDS lub NDSCh).");
        return std::nullopt;
    }
    in.oel = oel.toDouble();
    const QJsonValue limit = document.value(QStringLiteral("limit"));
    if (!limit.isUndefined()) {
        if (!limit.isString() || limit.toString().trimmed().isEmpty()) {
            *problem =
                QStringLiteral("limit: oczekiwano nazwy wartości dopuszczalnej (\"NDS\" lub \"NDSCh\").");
            return std::nullopt;
        }
        in.limitName = limit.toString().trimmed();
    }
    const QJsonValue agent = document.value(QStringLiteral("agent"));
    if (!agent.isUndefined() && !agent.isString()) {
        *problem = QStringLiteral("agent: oczekiwano tekstu.");
        return std::nullopt;
    }
    in.agent = agent.toString();
    const QJsonValue results = document.value(QStringLiteral("results"));
    if (!results.isArray()) {
        *problem = QStringLiteral("results: oczekiwano listy wyników.");
        return std::nullopt;
    }
    const QJsonArray list = results.toArray();
    for (int i = 0; i < list.size(); ++i) {
        ExposureResult r;
        if (!readResult(list.at(i), i, &r, problem))
            return std::nullopt;
        in.results.push_back(r);
    }
    return in;
}

QString verdictKey(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Compliant:
        return QStringLiteral("compliant");
    case Verdict::NonCompliant:
        return QStringLiteral("non-compliant");
    case Verdict::Undecided:
        return QStringLiteral("undecided");
    case Verdict::Refused:
        break;
    }
    return QStringLiteral("refused");
}

QJsonObject resultToJson(const AssessmentResult& r)
{
    QJsonObject o;
    o.insert(QStringLiteral("test"), r.test == TestKind::Preliminary   ? QStringLiteral("preliminary")
                                     : r.test == TestKind::Statistical ? QStringLiteral("statistical")
                                                                       : QStringLiteral("none"));
    o.insert(QStringLiteral("verdict"), verdictKey(r.verdict));
    o.insert(QStringLiteral("verdictText"), r.verdictText);
    if (!r.refusal.isEmpty())
        o.insert(QStringLiteral("refusal"), r.refusal);
    o.insert(QStringLiteral("n"), r.count);
    o.insert(QStringLiteral("belowLoq"), r.belowLoqCount);
    auto figure = [&o](const char* key, double value) {
        if (std::isfinite(value))
            o.insert(QString::fromLatin1(key), value);
    };
    if (r.test == TestKind::Preliminary) {
        figure("threshold", r.threshold);
        figure("highestRatio", r.highestRatio);
    }
    if (r.gm > 0) {
        figure("gm", r.gm);
        figure("gsd", r.gsd);
    }
    if (r.test == TestKind::Statistical) {
        figure("ur", r.ur);
        figure("ut", r.ut);
        figure("utl", r.utl);
        figure("exceedanceFraction", r.exceedance);
        if (r.normality.computed)
            o.insert(QStringLiteral("normality"),
                     QJsonObject{{QStringLiteral("test"), QStringLiteral("Shapiro-Wilk (ln)")},
                                 {QStringLiteral("w"), r.normality.w},
                                 {QStringLiteral("p"), r.normality.p}});
    }
    if (!r.loqMethod.isEmpty())
        o.insert(QStringLiteral("loqMethod"), r.loqMethod);
    o.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(r.warnings));
    o.insert(QStringLiteral("intervalMonths"), r.intervalMonths);
    return o;
}

} // namespace tvx::compliance
