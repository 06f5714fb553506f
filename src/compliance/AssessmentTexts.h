#pragma once

#include "ExposureAssessment.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tvx::compliance {

/// `value` with `digits` significant digits and the decimal comma (never
/// float noise): 13,06 and 0,002346 at four digits; "" for a non-finite value.
QString significant(double value, int digits = 4);

/// The figures of an assessment as the form shows and the printout prints
/// them; a text is empty when the test did not compute its figure.
struct AssessmentTexts {
    QString count;      ///< "Liczba wyników: 8 (poniżej granicy oznaczalności: 1)"
    QString test;       ///< "Test: statystyczny"
    QString gm;         ///< "GM = 13,06 mg/m3"
    QString gsd;        ///< "GSD = 2,133"
    QString ur;         ///< "UR = 2,687"
    QString ut;         ///< "UT = 2,072 (dla 8 wyników)"
    QString utl;        ///< "UTL 95 %/70 % = 62,73 mg/m3"
    QString exceedance; ///< "Frakcja przekroczeń NDS (estymator punktowy): 0,3602 %"
    QString normality;  ///< "Test Shapiro–Wilka (ln): W = 0,863, p = 0,128"
    QString verdict;
    QString loq;
    QString warnings; ///< one per line
    QString interval; ///< "Następny pomiar: za 24 miesiące, do 31.03.2028"

    /// The non-empty texts in the order above (the verdict after the figures).
    QStringList lines() const;
};

/// The texts of `result` for results in `unit`, assessed on `day`.
AssessmentTexts assessmentTexts(const AssessmentInput& input, const AssessmentResult& result,
                                const QString& unit, const QDate& day);

} // namespace tvx::compliance
