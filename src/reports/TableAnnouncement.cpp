#include "reports/TableAnnouncement.h"

#include <QRegularExpression>
#include <QStringList>

namespace tvx::reports {

namespace {

// "w tabeli poniżej", "w tabelach zamieszczonych poniżej", "w poniższej tabeli", "tabela niżej".
const QRegularExpression& announcement()
{
    static const QRegularExpression re(
        QStringLiteral("\\btabel\\w*(\\s+\\w+)?\\s+(poni[żz]ej|ni[żz]ej)\\b|\\bponi[żz]sz\\w*\\s+tabel"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// A sentence with the blanks after it: up to its full stop (or the end of the line).
const QRegularExpression& sentence()
{
    static const QRegularExpression re(QStringLiteral("[^.!?]*(?:[.!?]+|$)\\s*"));
    return re;
}

QString lineWithoutAnnouncement(const QString& line)
{
    QString kept;
    for (auto it = sentence().globalMatch(line); it.hasNext();) {
        const QString s = it.next().captured();
        if (!s.isEmpty() && !announcesTable(s))
            kept += s;
    }
    return kept.trimmed();
}

} // namespace

bool announcesTable(const QString& sentence)
{
    return announcement().match(sentence).hasMatch();
}

QString withoutTableAnnouncement(const QString& text)
{
    // Line by line, so that the memo's line breaks stay where the laboratory
    // put them; a line that only announced the table goes with its break.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList kept;
    for (const QString& line : text.split(lineBreak)) {
        const QString rest = lineWithoutAnnouncement(line);
        if (!rest.isEmpty() || line.trimmed().isEmpty())
            kept << rest;
    }
    return kept.join(QStringLiteral("\r\n"));
}

} // namespace tvx::reports
