#include "helpdoc/HelpManifest.h"

namespace tvx::helpdoc {

bool parseManifest(const QString& text, QList<HelpDocument>* documents, QString* error)
{
    QList<HelpDocument> parsed;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString bad = QStringLiteral("Błędny wiersz %1 listy dokumentów pomocy: %2").arg(i + 1).arg(line);
        if (colon <= 0) {
            *error = bad;
            return false;
        }
        HelpDocument doc;
        doc.output = line.left(colon).trimmed();
        QString rest = line.mid(colon + 1);
        const qsizetype bar = rest.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            for (const QString& pair : rest.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const qsizetype eq = pair.indexOf(QLatin1Char('='));
                if (eq <= 0) {
                    *error = bad;
                    return false;
                }
                doc.words.insert(pair.left(eq).trimmed(), pair.mid(eq + 1).trimmed());
            }
            rest = rest.left(bar);
        }
        doc.sources = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (doc.sources.isEmpty() || !doc.output.endsWith(QLatin1String(".pdf"))) {
            *error = bad;
            return false;
        }
        parsed.append(doc);
    }
    *documents = parsed;
    return true;
}

QString fillWords(QString markdown, const QMap<QString, QString>& words)
{
    for (auto it = words.cbegin(); it != words.cend(); ++it)
        markdown.replace(QStringLiteral("{{") + it.key() + QStringLiteral("}}"), it.value());
    return markdown;
}

} // namespace tvx::helpdoc
