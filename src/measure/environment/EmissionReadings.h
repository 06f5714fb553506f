#pragma once

#include <QList>
#include <QString>

/// The text of a result row's LAK cell: measurements "level/duration"
/// separated by "; ", such as "60,5/30; 62/30". Pure functions.
namespace tvx::measure::environment {

/// One measurement of an LAK text: the sound level LA,k in dB and the
/// measuring time in seconds, each as typed (either may be empty).
struct Reading {
    QString level;
    QString seconds;

    bool operator==(const Reading&) const = default;
};

/// The measurements of an LAK text: items are separated by blanks or ";"
/// (empty items are skipped); only digits, "," and "/" of an item are kept;
/// an item is split at its first "/" into its level and its time, each cut to
/// 32 characters; an item without "/" is a time alone. Shared by the
/// measurement editor, the test report and the printouts.
QList<Reading> splitReadings(const QString& text);

/// The LAK text of the editor's rows: "level/time" joined by "; ". A row
/// without a level is no measurement and is left out.
QString joinReadings(const QList<Reading>& readings);

} // namespace tvx::measure::environment
