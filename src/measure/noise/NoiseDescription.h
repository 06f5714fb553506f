#pragma once

#include "NoiseCalculator.h"
#include "measure/kit/DomainDescription.h"

#include <QList>

/// The two noise domains described for the kit: the 8-hour exposure `HS` and
/// the weekly exposure `HW`, the same design on their own tables with their
/// own reference duration.
namespace tvx::measure::noise {

/// What differs between the two noise domains.
struct NoiseVariant {
    QString code;           ///< "HS"
    QString positionTable;  ///< "HALZLEC"
    QString tasksTable;     ///< "HALWYNIKI"
    QString tasksLink;      ///< "NrHalZlec"
    QString tasksIndex;     ///< "HalasZlecenie"
    QString spectrumTable;  ///< "HALWYNWIDMO"
    QString spectrumIndex;  ///< "HalasWyniki"
    QString exposureSymbol; ///< "L EX,8h" or "L EX,w"
    bool weekly = false;

    // What its windows and printouts call things.
    QString title;            ///< "Hałas słyszalny": the windows' captions begin with it
    QString exposureIndex;    ///< "EX,8h": subscript of the exposure level
    QString listSymbol;       ///< "Lex8h": the positions list's column titles
    QString copyCaption;      ///< the results copy's caption
    QString protocolTitle;    ///< "Protokół z badań hałasu"
    QString protocolSubtitle; ///< "wyznaczanie ekspozycji zawodowej na hałas"
    QString protocolExposure; ///< the assessment's first row, before the symbol
    QString exposureTime;     ///< "Czas ekspozycji na hałas"
    QString workingTime;      ///< "Czas trwania dnia roboczego"
    QString workingTimeUnit;  ///< "min"
    QString cardExposure;     ///< the card's first result row, before the symbol
    QString cardSymbol;       ///< "EX,8h": the card's subscript
    QString formNames[5];     ///< list, description, results, spectrum, results copy
    QString printoutNames[2]; ///< protocol, card
};

const NoiseVariant& dailyNoise();
const NoiseVariant& weeklyNoise();
/// The variant of domain `code` ("HS" or "HW"); the daily one otherwise.
const NoiseVariant& noiseVariant(const QString& code);

/// The method fields the computation uses.
NoiseMethod noiseMethod(const MethodSettings& method);

/// The position fields "Oblicz" stores, by position field name.
FieldValues positionValues(const NoiseResult& result);
/// The computed columns of one task row, by task field name.
FieldValues taskValues(const NoiseTaskResult& row);

/// The computation of `variant` over stored field values.
CalcOutcome computeNoiseFields(const CalcRequest& request, const NoiseVariant& variant);

/// HS and HW.
QList<DomainDescription> noiseDescriptions();

} // namespace tvx::measure::noise
