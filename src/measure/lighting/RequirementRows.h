#pragma once

namespace tvx::data {
class Table;
}

/// "Kopiuj normę i punkt normy" of the workplace lighting results: the
/// requirement of a zone (NormaTyt, Okreslenie, NormaE, NormaU) copied
/// between rows. Each leaves the receiving row in edit state.
namespace tvx::measure::lighting {

/// Into the current row from the row above it; a row being inserted takes the
/// last stored row's. False (nothing changed) on the first row.
bool copyRequirementFromAbove(data::Table& zones);
/// Into the current row from the row below it. False on the last row or on a
/// row being inserted.
bool copyRequirementFromBelow(data::Table& zones);
/// From the current row into the last row, which becomes the current one.
/// False on a row being inserted.
bool copyRequirementToLast(data::Table& zones);

} // namespace tvx::measure::lighting
