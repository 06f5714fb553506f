#pragma once

#include "ExposureAssessment.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tvx::compliance {

/// Reads the input of `tervenix-cli compliance`: {"oel": 5, "limit": "NDS",
/// "agent": "Toluen", "results": [0.42, {"value": 0.3, "belowLoq": true}, …]}.
/// Gives nullopt and sets `problem` for a document of another shape.
std::optional<AssessmentInput> inputFromJson(const QJsonObject& document, QString* problem);

/// The assessment as JSON, every figure unrounded: test, verdict, verdictText,
/// refusal, n, belowLoq, gm, gsd, ur, ut, utl, exceedanceFraction,
/// normality {w, p}, loqMethod, warnings, intervalMonths.
QJsonObject resultToJson(const AssessmentResult& result);

/// The machine names of the verdicts in JSON: "compliant", "non-compliant",
/// "undecided", "refused".
QString verdictKey(Verdict verdict);

} // namespace tvx::compliance
