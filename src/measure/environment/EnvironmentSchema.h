#pragma once

namespace tvx::data {
class Schema;
}

/// The tables of environmental noise emission (domain HZ): one description
/// of the plant per scope line, its noise sources and measurement points, and
/// the day and night result rows of each point.
namespace tvx::measure::environment {

inline constexpr const char* kDescriptions = "HALSRZLEC";
inline constexpr const char* kSources = "HALSRZRODLO";
inline constexpr const char* kPoints = "HALSRPPOM";
inline constexpr const char* kDayRows = "HALSRDWYNIKI";
inline constexpr const char* kNightRows = "HALSRNWYNIKI";
/// The field of the points' locations; its name holds the parentheses.
inline constexpr const char* kPointLocations = "LokPPom(opis)";

void addEnvironmentTables(data::Schema& schema);

} // namespace tvx::measure::environment
