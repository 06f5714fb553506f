#include "CsvReader.h"

#include "platform/system/Cp1250.h"

#include <QStringDecoder>

namespace tvx::methods {

namespace {

/// Splits one line at the separators outside quotes; false for an unterminated quote.
bool splitLine(const QString& line, QStringList& cells)
{
    QString cell;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            cells << cell.trimmed();
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell.trimmed();
    return !quoted;
}

} // namespace

QString decodeCsvBytes(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fromCp1250(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

CsvDocument parseCsv(const QString& text)
{
    CsvDocument doc;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const int number = i + 1;
        QStringList cells;
        if (!splitLine(line, cells))
            throw CsvError(number, QStringLiteral("cudzysłów bez zamknięcia"));
        if (doc.headerLine == 0) {
            doc.headerLine = number;
            doc.header = cells;
        } else {
            doc.rows.append({number, cells});
        }
    }
    if (doc.headerLine == 0)
        throw CsvError(0, QStringLiteral("plik nie zawiera wiersza nagłówka z nazwami pól"));
    return doc;
}

} // namespace tvx::methods
