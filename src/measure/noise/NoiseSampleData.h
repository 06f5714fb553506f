#pragma once

namespace tvx::data {
class Connection;
}

namespace tvx::measure::noise {

/// Gives the first noise scope line of a fresh database (the sample order's)
/// two described positions with their tasks, computed by the noise
/// calculator with the line's method, so a new user sees a complete example.
/// Does nothing when there is no such line. Runs inside the caller's
/// transaction; throws DatabaseError on failure.
void insertSampleNoisePositions(data::Connection& connection);

} // namespace tvx::measure::noise
