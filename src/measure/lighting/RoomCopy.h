#pragma once

#include <QString>
#include <QStringList>

/// The room-description copy of the two lighting domains: which fields a room
/// takes from a room of either domain, and the list it chooses from.
namespace tvx::measure::lighting {

/// The fields a room of `targetCode` ("OS" or "OE") takes from a room of
/// `sourceCode`: the seven both domains share; between workplace rooms also
/// the lighting installed, between emergency rooms the two times.
QStringList roomCopyFields(const QString& targetCode, const QString& sourceCode);

/// The fields of a luminaire copied with an emergency room's description.
QStringList luminaireCopyFields();

/// The rooms of every client in both lighting domains, newest order first,
/// then by client and room: NazwaSkrocona, Adres, NumerEwidencyjnyZlecania,
/// DataPrzyjecia, NrZlecenia, NrMetody, DataBadan, MiejscePomiarow, NumerRec
/// (the room) and Dziedzina. Binds :Os and :Oe to the two domain codes.
QString roomCopySql();

} // namespace tvx::measure::lighting
