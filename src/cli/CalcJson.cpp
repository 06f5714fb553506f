#include "CalcJson.h"

#include "NoiseCalcJson.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace tvx::cli {

const QList<DomainCalc>& domainCalcs()
{
    static const QList<DomainCalc> calcs = {
        {QStringLiteral("HS"), &runNoiseCalc},
    };
    return calcs;
}

const DomainCalc* findDomainCalc(const QString& code)
{
    for (const DomainCalc& c : domainCalcs())
        if (c.code.compare(code, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

CalcJsonOutcome runCalcFile(const QString& domain, const QString& path)
{
    CalcJsonOutcome malformed;
    malformed.status = CalcJsonOutcome::MalformedFile;
    const DomainCalc* calc = findDomainCalc(domain);
    if (!calc) {
        QStringList known;
        for (const DomainCalc& c : domainCalcs())
            known << c.code;
        malformed.problem = QStringLiteral("Nieznana dziedzina \"%1\" (dostępne: %2).").arg(domain, known.join(QStringLiteral(", ")));
        return malformed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        malformed.problem = QStringLiteral("Nie można odczytać pliku %1: %2").arg(path, file.errorString());
        return malformed;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        malformed.problem = parseError.error != QJsonParseError::NoError
            ? QStringLiteral("Plik %1 nie jest poprawnym plikiem JSON (znak %2): %3")
                  .arg(path)
                  .arg(parseError.offset)
                  .arg(parseError.errorString())
            : QStringLiteral("Plik %1 musi zawierać obiekt JSON.").arg(path);
        return malformed;
    }
    return calc->run(doc.object());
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
    return v.toDouble();
}

int JsonReader::integer(const QJsonObject& o, const QString& key, int fallback)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return fallback;
    if (!v.isDouble() || v.toDouble() != double(v.toInt())) {
        fail(key, QStringLiteral("liczbą całkowitą"));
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
