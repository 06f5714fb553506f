#include "ComplianceCommand.h"

#include "ComplianceJson.h"

#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

namespace tvx::compliance {

namespace {

const char* const kHelp =
    "Użycie: tervenix-cli compliance PLIK.json\n\n"
    "Ocenia zgodność narażenia grupy narażenia jednorodnego z wartością NDS (lub NDSCh)\n"
    "tym samym kodem co formularz grupy: test wstępny (3-5 wyników) albo statystyczny\n"
    "(co najmniej 6 wyników: GM, GSD, UR, UT, UTL 95%/70%, frakcja przekroczeń),\n"
    "z okresem do następnego pomiaru. Wypisuje JSON bez zaokrągleń.\n"
    "Kod wyjścia: 0 - oceniono, 1 - odmowa oceny (z powodem), 2 - niepoprawny plik.\n"
    "Opis formatu: docs/cli.md.\n";

} // namespace

int runComplianceCommand(const QStringList& args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out << QString::fromUtf8(kHelp);
        return 0;
    }
    if (args.size() != 1) {
        err << QString::fromUtf8(kHelp);
        return 2;
    }
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly)) {
        err << QStringLiteral("Nie można otworzyć pliku \"%1\": %2\n").arg(args[0], file.errorString());
        return 2;
    }
    if (file.size() > kMaxComplianceFileBytes) {
        err << QStringLiteral("Plik \"%1\" jest za duży (ponad %2 MB) jak na listę wyników.\n")
                   .arg(args[0])
                   .arg(kMaxComplianceFileBytes / (1024 * 1024));
        return 2;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        err << QStringLiteral("Plik \"%1\" nie jest obiektem JSON: %2\n")
                   .arg(args[0], parseError.error != QJsonParseError::NoError
                                     ? parseError.errorString()
                                     : QStringLiteral("oczekiwano { … }"));
        return 2;
    }
    QString problem;
    const std::optional<AssessmentInput> input = inputFromJson(doc.object(), &problem);
    if (!input) {
        err << problem << '\n';
        return 2;
    }
    const AssessmentResult result = assess(*input);
    out << QJsonDocument(resultToJson(result)).toJson(QJsonDocument::Indented);
    return result.verdict == Verdict::Refused ? 1 : 0;
}

} // namespace tvx::compliance
