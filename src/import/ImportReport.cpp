#include "import/ImportReport.h"

namespace tvx::import {

qint64 ImportReport::rowsImported() const
{
    qint64 rows = 0;
    for (const ImportedTable& t : tables)
        rows += t.imported;
    return rows;
}

QStringList ImportReport::lines() const
{
    QStringList out;
    out << QStringLiteral("Import tabel Paradox z katalogu %1").arg(directory);
    if (refused) {
        out << QStringLiteral("Import nie został wykonany: %1").arg(refusal);
        if (!refusalWhy.isEmpty())
            out << refusalWhy;
        out << QStringLiteral("Baza danych nie została zmieniona.");
    }
    for (const ImportedTable& t : tables)
        out << QStringLiteral("%1 -> %2: odczytano wierszy: %3, zaimportowano: %4")
                   .arg(t.file, t.table)
                   .arg(t.read)
                   .arg(t.imported);
    if (!problems.empty())
        out << QStringLiteral(
            "Nie zaimportowano (pozostałe dane zostały zaimportowane; wartość, która nie pasuje do "
            "pola, jest pusta):");
    const auto list = [&out](const std::vector<ImportProblem>& items) {
        for (const ImportProblem& p : items) {
            QString where = p.file;
            if (!p.key.isEmpty())
                where += QStringLiteral(", ") + p.key;
            if (!p.field.isEmpty())
                where += QStringLiteral(", pole %1").arg(p.field);
            out << QStringLiteral("  %1: %2").arg(where, p.reason);
        }
    };
    list(problems);
    if (!checks.empty())
        out << QStringLiteral(
            "Zaimportowano, ale do sprawdzenia (powiązania z rekordami, których nie ma, i puste "
            "pola wymagane; popraw je w programie):");
    list(checks);
    if (!refused)
        out << QStringLiteral("Zaimportowano tabel: %1, wierszy: %2.").arg(tables.size()).arg(rowsImported());
    return out;
}

} // namespace tvx::import
