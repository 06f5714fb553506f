#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tvx::rtf {

/// Keeps the lines of a report short (about 255 characters) without changing
/// what the RTF means. A line longer than the limit is cut just before the
/// last "{" or "\" that starts a group, a control word, an escape or a control
/// symbol at or before the limit; word processors ignore a line break there.
/// A cut is never made inside "\\", "\{", "\}", "\'b9", "\u321?" (with its
/// fallback) or a control word, nor before or after "\*". A line with no such
/// place after its first character within the limit is left whole.
class SafeLineCut {
public:
    static constexpr int defaultLimit = 255;

    /// Where the first cut of `line` falls (the index of the first character
    /// of the remainder); nullopt when the line fits or has no safe place.
    static std::optional<qsizetype> cutPosition(const QString& line, int limit = defaultLimit);

    /// `line` cut repeatedly until every piece fits or has no safe place;
    /// the pieces joined give `line` back.
    static QStringList split(const QString& line, int limit = defaultLimit);
};

} // namespace tvx::rtf
