/*
 * Assembles one report as RTF lines that go into an in-memory RtfDocument or, after streamTo(),
 * into an RtfFileStream. Fragments are loaded and cached by name, then styled and cached again.
 * Each styled line passes through processLine(), which replaces whole groups for group and table
 * values and escapes text values. appendCut() then cuts every produced line short. finish() closes
 * the outer group and saves, dropping the state of the run even when saving throws.
 */
#include "platform/rtf/RtfWriter.h"

#include "platform/rtf/RtfScanner.h"
#include "platform/rtf/RtfTable.h"

#include <stdexcept>

namespace tvx::rtf {

namespace {

// Group and table values replace the whole group around their placeholder, so processLine()
// handles them and substituted() skips them.
bool isStructural(const Placeholders::Value& v)
{
    return v.kind == Placeholders::Kind::Group || v.kind == Placeholders::Kind::Table;
}

} // namespace

RtfWriter::RtfWriter(PolishEscaper escaper, TemplateStyle style, QString templatesDirectory)
    : escaper_(std::move(escaper)), style_(std::move(style)), directory_(std::move(templatesDirectory))
{
    begin();
}

void RtfWriter::begin()
{
    stream_.reset();
    document_.clear();
    loaded_.clear();
    styled_.clear();
    messages_.clear();
    if (escaper_.fellBack())
        notice(escaper_.message());
}

void RtfWriter::streamTo(const QString& path)
{
    if (stream_)
        throw std::logic_error("RtfWriter::streamTo: this run already streams to a file");
    stream_ = std::make_unique<RtfFileStream>(path);
    // Lines written before the stream started go into the file first and are then dropped from
    // memory, so none is written twice or lost.
    stream_->append(document_.lines());
    document_.clear();
}

void RtfWriter::output(const QString& rtf)
{
    if (stream_)
        stream_->append(rtf);
    else
        document_.append(rtf);
}

void RtfWriter::outputLine(const QString& line)
{
    if (stream_)
        stream_->appendLine(line);
    else
        document_.appendLine(line);
}

QString RtfWriter::processingError(const QString& element)
{
    return QStringLiteral("Wystąpił błąd przetwarzania plików rtf (") + element +
           QStringLiteral(") sprawozdanie nie będzie wygenerowane poprawnie.");
}

void RtfWriter::notice(const QString& message)
{
    if (!messages_.contains(message))
        messages_.append(message);
}

const QStringList& RtfWriter::load(const QString& name)
{
    auto it = loaded_.constFind(name);
    // The cache is keyed by name only, so the directory and encoding in force at the first load
    // decide the cached lines for the rest of the run.
    if (it == loaded_.cend())
        it = loaded_.insert(name, Fragment::load(name, directory_, encoding_).lines());
    return it.value();
}

const QStringList& RtfWriter::styled(const QString& name)
{
    // The style is the writer's for its whole life, so each fragment is styled
    // once however many rows print it.
    auto it = styled_.constFind(name);
    if (it == styled_.cend()) {
        QStringList lines = load(name);
        for (QString& line : lines)
            line = style_.apply(line);
        it = styled_.insert(name, lines);
    }
    return it.value();
}

void RtfWriter::fragment(const QString& name, const Placeholders& values)
{
    // A copy: a table writer called from a line may load other fragments meanwhile.
    const QStringList lines = styled(name);
    for (const QString& line : lines)
        processLine(line, values);
}

void RtfWriter::copy(const QString& name)
{
    // Unlike fragment(), these lines are not styled, searched for placeholders or cut.
    for (const QString& line : load(name))
        output(line);
}

void RtfWriter::rtf(const QString& rtf)
{
    appendCut(rtf);
}

void RtfWriter::table(const RtfTable& table)
{
    for (const QString& line : table.lines(escaper_))
        appendCut(line);
}

void RtfWriter::emptyParagraphs(int count)
{
    for (int i = 0; i < count; ++i)
        outputLine(QStringLiteral("{\\f16\\fs22 \\par }"));
}

void RtfWriter::finish(const QString& path)
{
    // The destructor runs on every exit, including the throws below and from saving, so the
    // stream, document and caches are dropped whatever happens; the messages are kept.
    struct Clear {
        RtfWriter& w;
        ~Clear()
        {
            w.stream_.reset();
            w.document_.clear();
            w.loaded_.clear();
            w.styled_.clear();
        }
    } clear{*this};
    output(QStringLiteral("}"));
    if (!stream_) {
        document_.save(path);
        return;
    }
    if (stream_->path() != path)
        throw std::logic_error("RtfWriter::finish: the document streams to another file");
    stream_->save();
}

QList<RtfWriter::Hit> RtfWriter::findPlaceholders(const QString& line, const Placeholders& values) const
{
    QList<Hit> hits;
    if (values.isEmpty())
        return hits;
    qsizetype from = 0;
    while (true) {
        const qsizetype gt = line.indexOf(u'>', from);
        if (gt < 0)
            break;
        // The nearest "<" before the ">", so "<<KLIENT>" still finds "<KLIENT>".
        const qsizetype lt = line.lastIndexOf(u'<', gt);
        // Only a "<" at or after from counts. In "<A>B>" the second ">" is therefore not paired
        // with the first "<", and the -1 that lastIndexOf gives when there is no "<" also fails.
        // Hits come in rising order and never overlap.
        if (lt >= from)
            if (const auto* value = values.find(QStringView(line).mid(lt, gt - lt + 1)))
                hits.append({lt, gt - lt + 1, value});
        from = gt + 1;
    }
    return hits;
}

QString RtfWriter::render(const Placeholders::Value& value) const
{
    switch (value.kind) {
    case Placeholders::Kind::Text: {
        // Several texts are escaped one by one and joined with value.rtf as an unescaped
        // separator: texts {"a", "b"} with separator "\line " give "a\line b".
        if (value.texts.size() == 1)
            return escaper_.escapeText(value.texts.front());
        QStringList escaped;
        for (const QString& t : value.texts)
            escaped.append(escaper_.escapeText(t));
        return escaped.join(value.rtf);
    }
    case Placeholders::Kind::Memo:
        return escaper_.memo(value.texts.value(0));
    default:
        return value.rtf;
    }
}

QString RtfWriter::substituted(const QString& line, qsizetype from, qsizetype to,
                               const QList<Hit>& hits) const
{
    QString out;
    out.reserve(to - from + 64);
    qsizetype copied = from;
    for (const Hit& h : hits) {
        // A structural placeholder is copied as written here; it disappears only when
        // processLine() drops its group.
        if (h.pos < from || h.pos + h.length > to || isStructural(*h.value))
            continue;
        out.append(QStringView(line).mid(copied, h.pos - copied));
        out.append(render(*h.value));
        copied = h.pos + h.length;
    }
    out.append(QStringView(line).mid(copied, to - copied));
    return out;
}

void RtfWriter::processLine(const QString& line, const Placeholders& values)
{
    const QList<Hit> hits = findPlaceholders(line, values);
    if (hits.isEmpty()) {
        appendCut(line);
        return;
    }
    QString current;
    qsizetype done = 0;
    bool split = false;
    for (const Hit& hit : hits) {
        if (hit.pos < done || !isStructural(*hit.value))
            continue;
        const auto group = RtfScanner::enclosingGroup(line, hit.pos, hit.length);
        // When no group around the placeholder lies in this line, or its group opens inside text
        // already emitted, the placeholder is left in place and a notice is recorded.
        if (!group || group->open < done) {
            notice(processingError(hit.value->label));
            continue;
        }
        current += substituted(line, done, group->open, hits);
        // Text up to the group's "{" is kept with its text placeholders substituted, and done
        // moves past the "}", so the group and everything in it is dropped.
        done = group->close + 1;
        if (hit.value->kind == Placeholders::Kind::Group) {
            if (!hit.value->warning.isEmpty())
                notice(QStringLiteral("%1 (%2).").arg(hit.value->warning, hit.value->label));
            current += hit.value->rtf;
            continue;
        }
        // A table ends the current line before it, so the lines written by the value's table
        // callback fall between this text and the text after the group.
        if (!current.isEmpty())
            appendCut(current);
        current.clear();
        split = true;
        if (hit.value->table)
            hit.value->table(*this);
    }
    current += substituted(line, done, line.size(), hits);
    // After a table, an empty remainder writes no line; a line without a table is written even
    // when it has become empty.
    if (!split || !current.isEmpty())
        appendCut(current);
}

void RtfWriter::appendCut(const QString& rtf)
{
    if (!rtf.contains(u'\n') && !rtf.contains(u'\r')) {
        if (rtf.size() <= lineLimit_)
            outputLine(rtf);
        else
            for (const QString& piece : SafeLineCut::split(rtf, lineLimit_))
                outputLine(piece);
        return;
    }
    QString normal = rtf;
    // Both "\r\n" and a lone "\r" become "\n" before splitting, so "a\r\nb\rc" gives the lines a,
    // b and c, each cut on its own.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    for (const QString& line : normal.split(u'\n'))
        for (const QString& piece : SafeLineCut::split(line, lineLimit_))
            outputLine(piece);
}

} // namespace tvx::rtf
