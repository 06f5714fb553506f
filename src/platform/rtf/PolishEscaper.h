#pragma once

#include "platform/system/AppSettings.h"

#include <QString>

namespace tvx::rtf {

/// How Polish letters and database text go into a test report (the
/// WORDFONT/Word mode and its phrase WORDFONT/Fraza).
///
/// The 18 Polish letters are written per mode:
///  - 0: unchanged; the cp1250 byte goes into the document as it is;
///  - 1: "{\f16 \'xx}", xx the letter's cp1250 code in lower-case hexadecimal;
///  - 10: the phrase followed by " \'xx}".
///
/// Mode 10 is taken only when the phrase makes balanced RTF of that shape: it
/// must open exactly one group more than it closes, never close one it did
/// not open, hold no broken escape, and end with a control word (so the blank
/// of the tail is that word's delimiter and not a visible space). "{\f2" and
/// "{\f16\fs22" qualify; "{", "\f2", "{\f2 " and "{{\f2" do not. Otherwise the
/// escaper works in mode 1 and fellBack() and message() say so.
class PolishEscaper {
public:
    /// `mode` 0, 1 or 10; any other value leaves letters unchanged.
    explicit PolishEscaper(WordMode mode = WordMode::Word7OrOlder, const QString& phrase = {});

    /// The escaper for the program's settings (settings().wordMode and .phrase).
    static PolishEscaper fromSettings();

    /// True when `phrase` may open the mode-10 escape group (see above).
    static bool isUsablePhrase(const QString& phrase);

    /// The mode in effect: the requested one, or 1 after a fallback.
    WordMode mode() const { return mode_; }
    const QString& phrase() const { return phrase_; }
    /// True when mode 10 was asked for with an unusable phrase.
    bool fellBack() const { return !message_.isEmpty(); }
    /// The Polish notice of the fallback for the user; empty when none.
    const QString& message() const { return message_; }

    /// Only the 18 Polish letters replaced, per mode, in the order ę Ę ó Ó ą Ą
    /// ś Ś ł Ł ż Ż ź Ź ć Ć ń Ń; everything else untouched. For texts the
    /// laboratory writes as RTF.
    QString escapePolish(const QString& text) const;

    /// Plain text from the database made safe for RTF: "\" "{" "}" become
    /// "\\" "\{" "\}", Polish letters follow the mode, a tab is "\tab ", each
    /// line break (CR LF, LF or CR) is " \par ", other control characters are
    /// dropped, and a character outside cp1250 becomes "\uN?". The result never
    /// opens or closes a group except in the escape groups it writes itself.
    QString escapeText(const QString& text) const;

    /// A memo of the report settings: its lines escaped one by one and joined
    /// with " \par " (nothing after the last; a final line break adds no empty
    /// line). A memo that is balanced RTF keeps its own markup (only Polish
    /// letters are escaped); one that is not is taken as plain text, so a stray
    /// brace cannot break the document.
    QString memo(const QString& text) const;

    /// The replacement of one Polish letter in the current mode; `letter`
    /// itself for any other character.
    QString letter(QChar letter) const;

private:
    WordMode mode_;
    QString phrase_;
    QString message_;
};

} // namespace tvx::rtf
