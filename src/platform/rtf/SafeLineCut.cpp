/*
 * Finds break points that keep the RTF meaning: cutPosition() tokenizes the start of a line and
 * takes the last suitable token start below the limit, and split() cuts there again and again.
 */
#include "platform/rtf/SafeLineCut.h"

#include "platform/rtf/RtfScanner.h"

namespace tvx::rtf {

std::optional<qsizetype> SafeLineCut::cutPosition(const QString& line, int limit)
{
    if (line.size() <= limit)
        return std::nullopt;
    std::optional<qsizetype> best;
    bool afterDestinationMark = false;
    // Sixteen characters beyond the limit let a token that starts just below it be read whole, not
    // as a truncated, invalid escape.
    for (const RtfToken& t : RtfScanner::tokenize(QStringView(line).left(limit + 16))) {
        if (t.pos >= limit)
            break;
        const bool startsHere = t.kind == RtfToken::Kind::GroupOpen ||
                                t.kind == RtfToken::Kind::ControlWord ||
                                t.kind == RtfToken::Kind::ControlSymbol ||
                                t.kind == RtfToken::Kind::HexEscape || t.kind == RtfToken::Kind::Unicode;
        const bool destinationMark =
            t.kind == RtfToken::Kind::ControlSymbol && t.length == 2 && line.at(t.pos + 1) == u'*';
        // "{\*\word" is read as one unit by some readers: no break after the brace or the star.
        if (startsHere && t.pos >= 1 && !destinationMark && !afterDestinationMark)
            best = t.pos;
        afterDestinationMark = destinationMark;
    }
    return best;
}

QStringList SafeLineCut::split(const QString& line, int limit)
{
    QStringList pieces;
    QString rest = line;
    while (const auto cut = cutPosition(rest, limit)) {
        pieces.append(rest.left(*cut));
        rest = rest.mid(*cut);
    }
    pieces.append(rest);
    return pieces;
}

} // namespace tvx::rtf
