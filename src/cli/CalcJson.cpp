#include "CalcJson.h"

#include "DomainCalcJson.h"
#include "measure/kit/DomainCatalog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace tvx::cli {

QStringList calcDomainCodes()
{
    QStringList codes;
    for (const measure::DomainDescription* d : measure::domainCatalog().builtDomains())
        if (d->calculate)
            codes << d->code;
    return codes;
}

CalcJsonOutcome runCalcFile(const QString& domain, const QString& path)
{
    CalcJsonOutcome malformed;
    malformed.status = CalcJsonOutcome::MalformedFile;
    const measure::DomainDescription* calc = measure::domainCatalog().built(domain);
    if (!calc || !calc->calculate) {
        malformed.problem = QStringLiteral("Nieznana dziedzina \"%1\" (dostępne: %2).")
                                .arg(domain, calcDomainCodes().join(QStringLiteral(", ")));
        return malformed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        malformed.problem = QStringLiteral("Nie można odczytać pliku %1: %2").arg(path, file.errorString());
        return malformed;
    }
    // Read one byte past the limit, so a file whose size the system does not
    // report (a pipe) is measured too.
    const QByteArray content = file.read(kMaxCalcFileBytes + 1);
    if (content.size() > kMaxCalcFileBytes) {
        malformed.problem = QStringLiteral("Plik %1 jest za duży: plik danych obliczeń może mieć najwyżej "
                                           "4 MiB (%2 bajtów).")
                                .arg(path)
                                .arg(kMaxCalcFileBytes);
        return malformed;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        malformed.problem = parseError.error != QJsonParseError::NoError
            ? QStringLiteral("Plik %1 nie jest poprawnym plikiem JSON (znak %2): %3")
                  .arg(path)
                  .arg(parseError.offset)
                  .arg(parseError.errorString())
            : QStringLiteral("Plik %1 musi zawierać obiekt JSON.").arg(path);
        return malformed;
    }
    return withFiniteNumbers(runDomainCalc(*calc, doc.object()));
}

std::optional<QString> nonFiniteNumber(const QJsonValue& value, const QString& path)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? std::nullopt : std::optional<QString>(path);
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (qsizetype i = 0; i < items.size(); ++i)
            if (auto found = nonFiniteNumber(items[i], QStringLiteral("%1[%2]").arg(path).arg(i)))
                return found;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString inner = path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key();
            if (auto found = nonFiniteNumber(it.value(), inner))
                return found;
        }
    }
    return std::nullopt;
}

CalcJsonOutcome withFiniteNumbers(CalcJsonOutcome outcome)
{
    const std::optional<QString> where = nonFiniteNumber(outcome.output);
    if (!where)
        return outcome;
    outcome.status = CalcJsonOutcome::DataError;
    outcome.output.remove(QStringLiteral("result"));
    outcome.output.insert(
        QStringLiteral("error"),
        QJsonObject{{QStringLiteral("message"),
                     QStringLiteral("Wartość %1 nie jest liczbą skończoną; obliczenia nie dały wyniku.")
                         .arg(*where)},
                    {QStringLiteral("field"), QString()},
                    {QStringLiteral("column"), 0},
                    {QStringLiteral("row"), 0}});
    return outcome;
}

void JsonReader::fail(const QString& key, const QString& expected)
{
    if (problem_.isEmpty())
        problem_ = QStringLiteral("%1: pole \"%2\" musi być %3.").arg(context_, key, expected);
}

double JsonReader::number(const QJsonObject& o, const QString& key, double fallback)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return fallback;
    if (!v.isDouble()) {
        fail(key, QStringLiteral("liczbą"));
        return fallback;
    }
    if (!std::isfinite(v.toDouble())) {
        fail(key, QStringLiteral("liczbą skończoną"));
        return fallback;
    }
    return v.toDouble();
}

int JsonReader::integer(const QJsonObject& o, const QString& key, int fallback, IntegerRange range)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return fallback;
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::floor(d) || d < double(range.lowest) || d > double(range.highest)) {
        fail(key, QStringLiteral("liczbą całkowitą od %1 do %2").arg(range.lowest).arg(range.highest));
        return fallback;
    }
    return v.toInt();
}

bool JsonReader::boolean(const QJsonObject& o, const QString& key, bool fallback)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return fallback;
    if (!v.isBool()) {
        fail(key, QStringLiteral("wartością true lub false"));
        return fallback;
    }
    return v.toBool();
}

QString JsonReader::text(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return {};
    if (!v.isString()) {
        fail(key, QStringLiteral("tekstem (listę wartości podaje się jako tekst, tak jak w formularzu)"));
        return {};
    }
    return v.toString();
}

} // namespace tvx::cli
