#include "support/DocumentCheck.h"

#include "platform/print/PreparedReport.h"
#include "platform/rtf/RtfScanner.h"
#include "platform/system/Cp1250.h"
#include "reports/TableAnnouncement.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace tvx::test {

namespace {

using rtf::RtfToken;

// Groups whose text is not the document's: tables of fonts, colours and
// styles, the document's properties, pictures, field instructions.
const QSet<QString>& skippedDestinations()
{
    static const QSet<QString> names{
        QStringLiteral("fonttbl"),   QStringLiteral("colortbl"),  QStringLiteral("stylesheet"),
        QStringLiteral("info"),      QStringLiteral("pict"),      QStringLiteral("fldinst"),
        QStringLiteral("themedata"), QStringLiteral("listtable"), QStringLiteral("listoverridetable"),
        QStringLiteral("generator"), QStringLiteral("xmlnstbl"),  QStringLiteral("latentstyles")};
    return names;
}

// The running header and footer destinations (not "\headery", a section's distance).
bool isRunning(const QString& word)
{
    static const QSet<QString> names{QStringLiteral("header"),  QStringLiteral("headerl"),
                                     QStringLiteral("headerr"), QStringLiteral("headerf"),
                                     QStringLiteral("footer"),  QStringLiteral("footerl"),
                                     QStringLiteral("footerr"), QStringLiteral("footerf")};
    return names.contains(word);
}

struct GroupState {
    bool skip = false;
    bool running = false;
    bool inTable = false;
    bool keep = false;
    int style = 0;
};

QString simplified(const QString& text)
{
    return text.simplified();
}

} // namespace

QList<RtfParagraph> rtfParagraphs(const QByteArray& bytes)
{
    const QString rtf = fromCp1250(bytes);
    const QList<RtfToken> tokens = rtf::RtfScanner::tokenize(rtf);
    QList<GroupState> stack{GroupState{}};
    QList<RtfParagraph> out;
    QString text;
    bool groupStart = false;
    bool headRow = false; // the row being defined repeats as the table's head (\trhdr)
    const auto flush = [&](bool cell) {
        const GroupState& s = stack.last();
        const QString t = simplified(text);
        text.clear();
        if (t.isEmpty())
            return;
        RtfParagraph p;
        p.text = t;
        p.inTable = cell || s.inTable;
        p.keepWithNext = s.keep;
        p.section = s.style == 1 || s.style == 2;
        p.heading = p.section || (s.keep && !p.inTable) || (p.inTable && headRow);
        p.running = s.running;
        out << p;
    };
    for (const RtfToken& t : tokens) {
        const bool atGroupStart = groupStart;
        groupStart = false;
        GroupState& s = stack.last();
        switch (t.kind) {
        case RtfToken::Kind::GroupOpen:
            stack.append(stack.last());
            groupStart = true;
            break;
        case RtfToken::Kind::GroupClose:
            if (stack.size() > 1)
                stack.removeLast();
            break;
        case RtfToken::Kind::ControlSymbol: {
            const QChar c = rtf.at(t.pos + 1);
            if (c == u'*' && atGroupStart)
                s.skip = true;
            else if (!s.skip && (c == u'\\' || c == u'{' || c == u'}'))
                text += c;
            else if (!s.skip && c == u'~')
                text += u' ';
            break;
        }
        case RtfToken::Kind::ControlWord: {
            const QString& w = t.name;
            if (skippedDestinations().contains(w))
                s.skip = true;
            else if (isRunning(w))
                s.running = true;
            else if (w == QLatin1String("pard")) {
                s.inTable = false;
                s.keep = false;
                s.style = 0;
            } else if (w == QLatin1String("intbl"))
                s.inTable = true;
            else if (w == QLatin1String("trowd"))
                headRow = false;
            else if (w == QLatin1String("trhdr"))
                headRow = true;
            else if (w == QLatin1String("keepn"))
                s.keep = true;
            else if (w == QLatin1String("s"))
                s.style = t.parameter.value_or(0);
            else if (s.skip)
                break;
            else if (w == QLatin1String("par"))
                flush(false);
            else if (w == QLatin1String("cell"))
                flush(true);
            else if (w == QLatin1String("line") || w == QLatin1String("tab"))
                text += u' ';
            else if (w == QLatin1String("endash"))
                text += QChar(0x2013);
            else if (w == QLatin1String("emdash"))
                text += QChar(0x2014);
            else if (w == QLatin1String("lquote") || w == QLatin1String("rquote"))
                text += u'\'';
            else if (w == QLatin1String("ldblquote") || w == QLatin1String("rdblquote"))
                text += u'"';
            break;
        }
        case RtfToken::Kind::HexEscape:
            if (!s.skip)
                text += fromCp1250(QByteArray::fromHex(rtf.mid(t.pos + 2, 2).toLatin1()));
            break;
        case RtfToken::Kind::Unicode:
            if (!s.skip)
                text += QChar(char16_t(t.parameter.value_or(0) < 0 ? t.parameter.value_or(0) + 65536
                                                                   : t.parameter.value_or(0)));
            break;
        case RtfToken::Kind::Text:
            if (!s.skip)
                text += rtf.mid(t.pos, t.length).remove(u'\r').remove(u'\n');
            break;
        case RtfToken::Kind::Invalid:
            break;
        }
    }
    flush(false);
    return out;
}

QStringList textFaults(const QStringList& lines)
{
    static const struct {
        const char* what;
        QRegularExpression re;
    } kChecks[] = {
        {"liczba z szumem", QRegularExpression(QStringLiteral("\\d,\\d{7,}"))},
        {"niewypełnione pole", QRegularExpression(QStringLiteral("<[A-Z][A-Z0-9]+>"))},
        {"znaczniki jako tekst",
         QRegularExpression(QStringLiteral(
             "</?(sub|sup|b|i|u|br)\\s*/?>|&(lt|gt|amp|nbsp);|\\\\[a-z]{2,}-?\\d*|\\\\'[0-9a-f]{2}"))},
        {"niepewność bez liczby", QRegularExpression(QStringLiteral("\\(\\s*[±+]\\s*\\)|±\\s*(\\)|$)"))},
        // A unit straight after a word: its value was empty ("w pyle całkowitym  %").
        {"jednostka bez wartości",
         QRegularExpression(QStringLiteral("(\\S\\s{2,}|:\\s*)(%|mg/m3|mg/m³|dB|°C|m/s)(?=[\\s,.;)]|$)"))},
        {"zdania bez odstępu",
         QRegularExpression(QStringLiteral("[a-ząćęłńóśźż]{2}\\.[A-ZĄĆĘŁŃÓŚŹŻ][a-ząćęłńóśźż]"))},
    };
    QStringList faults;
    for (const QString& line : lines)
        for (const auto& check : kChecks)
            if (const QRegularExpressionMatch m = check.re.match(line); m.hasMatch())
                faults
                    << QStringLiteral("%1 „%2”: %3").arg(QString::fromUtf8(check.what), m.captured(), line);
    return faults;
}

QStringList announcementFaults(const QList<RtfParagraph>& paragraphs)
{
    static const QRegularExpression sentence(QStringLiteral("[^.!?]+[.!?]?"));
    QStringList faults;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const RtfParagraph& p = paragraphs[i];
        if (p.inTable || p.running)
            continue;
        bool announces = false;
        for (auto it = sentence.globalMatch(p.text); it.hasNext() && !announces;)
            announces = reports::announcesTable(it.next().captured());
        if (!announces)
            continue;
        // A table must follow before the next section begins.
        bool table = false;
        for (qsizetype j = i + 1; j < paragraphs.size(); ++j) {
            if (paragraphs[j].running)
                continue;
            if (paragraphs[j].inTable) {
                table = true;
                break;
            }
            if (paragraphs[j].section)
                break;
        }
        if (!table)
            faults << QStringLiteral("zapowiedź tabeli, której nie ma: ") + p.text;
    }
    return faults;
}

QStringList headingAtPageFootFaults(const print::PreparedReport& report)
{
    QStringList faults;
    for (const print::LaidOutPage& page : report.pages) {
        // The page footer begins with its page number ("Strona: …").
        double footerTop = report.page.paperSize().height();
        for (const print::PageItem& item : page.items)
            if (item.kind == print::PageItem::Kind::Text &&
                item.plainText().startsWith(QLatin1String("Strona")))
                footerTop = std::min(footerTop, item.rect.top() - 1.0);
        QList<const print::PageItem*> body;
        double last = -1;
        for (const print::PageItem& item : page.items) {
            const QRectF box = item.kind == print::PageItem::Kind::Line
                                   ? QRectF(item.line.p1(), item.line.p2()).normalized()
                                   : item.rect;
            if (box.bottom() > footerTop + 0.01)
                continue;
            body << &item;
            last = std::max(last, box.top());
        }
        // The last line of the page: a heading, or a table's head, when every
        // item of it is bold text (a line drawn to write on is content).
        QStringList texts;
        bool allBold = true;
        for (const print::PageItem* item : std::as_const(body)) {
            const bool line = item->kind == print::PageItem::Kind::Line;
            const double top = line ? std::min(item->line.y1(), item->line.y2()) : item->rect.top();
            if (top < last - 0.3)
                continue;
            const bool text =
                item->kind == print::PageItem::Kind::Text || item->kind == print::PageItem::Kind::RichText;
            allBold = allBold && text && item->style.bold;
            if (text && !item->plainText().isEmpty())
                texts << item->plainText();
        }
        if (!texts.isEmpty() && allBold)
            faults << QStringLiteral("strona %1 kończy się nagłówkiem: %2")
                          .arg(page.number)
                          .arg(texts.join(u' '));
    }
    return faults;
}

QStringList headingAtPageFootFaults(const QList<QStringList>& pages, const QStringList& headings)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const auto pattern = [](const QString& line) {
        return QString(line).replace(digits, QStringLiteral("#")).simplified();
    };
    // Running headers and footers: lines on most pages.
    QHash<QString, int> seen;
    for (const QStringList& page : pages) {
        QSet<QString> once;
        for (const QString& line : page)
            once.insert(pattern(line));
        for (const QString& p : std::as_const(once))
            ++seen[p];
    }
    QSet<QString> kept;
    for (const QString& h : headings)
        if (h.simplified().size() >= 4) // "Lp." could be any cell's text
            kept.insert(h.simplified());
    QStringList faults;
    for (qsizetype n = 0; n < pages.size(); ++n) {
        QString last;
        for (const QString& line : pages[n]) {
            const QString text = line.simplified();
            if (text.isEmpty() || (pages.size() > 2 && seen.value(pattern(line)) * 2 > pages.size()))
                continue;
            last = text;
        }
        if (last.isEmpty())
            continue;
        for (const QString& h : std::as_const(kept))
            if (h == last || (last.size() >= 8 && h.endsWith(last))) {
                faults << QStringLiteral("strona %1 kończy się nagłówkiem: %2").arg(n + 1).arg(h);
                break;
            }
    }
    return faults;
}

QList<QStringList> pdfPages(const QString& pdf)
{
    QList<QStringList> pages;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return pages;
    QProcess p;
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return pages;
    const QString text = QStringDecoder(QStringDecoder::Utf8).decode(p.readAllStandardOutput());
    QStringList sheets = text.split(QLatin1Char('\f'));
    if (!sheets.isEmpty() && sheets.last().trimmed().isEmpty())
        sheets.removeLast();
    for (const QString& sheet : std::as_const(sheets))
        pages << sheet.split(QLatin1Char('\n'));
    return pages;
}

} // namespace tvx::test
