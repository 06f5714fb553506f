#include "import/ParadoxImport.h"

#include "db/BatchInsert.h"
#include "db/DatabaseCopy.h"
#include "import/CodePage.h"
#include "import/FieldConversion.h"
#include "import/ParadoxFile.h"
#include "platform/data/ChangeContext.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/SqlErrors.h"
#include "platform/system/SystemFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <memory>

namespace tvx::import {

using data::DatabaseError;
using data::TableDef;

namespace {

/// A whole-import refusal found while reading or writing.
struct Refusal {
    QString message;
    bool fileAtFault = true; ///< one file stops the import (not the directory as a whole)
};

/// One table file and how its fields go into our table.
struct PlannedTable {
    QString file;
    const TableDef* table = nullptr;
    std::unique_ptr<ParadoxFile> source;
    std::vector<int> sourceIndex; ///< per written column: the source field
    QStringList columns;          ///< our field names, as written
    int keySource = -1;           ///< the source field holding our key, -1 when none
};

/// The file beside `table` with the same name and extension `suffix`, in
/// any case of either; empty when there is none.
QString besideFile(const QFileInfo& table, const QString& suffix)
{
    const QDir dir = table.absoluteDir();
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files))
        if (f.completeBaseName().compare(table.completeBaseName(), Qt::CaseInsensitive) == 0 &&
            f.suffix().compare(suffix, Qt::CaseInsensitive) == 0)
            return f.absoluteFilePath();
    return {};
}

/// Opens a table file and maps its fields onto ours. Field-level mismatches
/// go into the report; what would break the import whole throws Refusal.
std::unique_ptr<PlannedTable> plan(const QFileInfo& info, const TableDef& table, ImportReport& report)
{
    auto p = std::make_unique<PlannedTable>();
    p->file = info.fileName();
    p->table = &table;
    // A cut or damaged table stops the whole import: its rows cannot all be
    // read, and the other tables' rows would point at rows that are missing.
    try {
        p->source = std::make_unique<ParadoxFile>(info.absoluteFilePath());
    } catch (const ParadoxError& e) {
        throw Refusal{e.message()};
    }
    ParadoxFile& source = *p->source;
    // Text decoded in the wrong code page would be garbled in every row
    // without anyone noticing: refused whole.
    if (source.codePage() == 0)
        throw Refusal{QStringLiteral("tabela %1 nie podaje strony kodowej swoich tekstów (strona kodowa 0); "
                                     "odczytane na domysł byłyby zniekształcone")
                          .arg(p->file)};
    if (!knownCodePage(source.codePage()))
        throw Refusal{
            QStringLiteral("tabela %1 jest zapisana w stronie kodowej %2, której program nie zna; jej "
                           "teksty byłyby zniekształcone")
                .arg(p->file)
                .arg(source.codePage())};
    if (source.hasBlobFields()) {
        // The engine itself refuses a table whose memo file is missing: the
        // memos of every row would be lost, and the usual cause is a copy of
        // the directory without the .MB file, which is easy to mend.
        const QString blob = besideFile(info, QStringLiteral("MB"));
        if (blob.isEmpty())
            throw Refusal{QStringLiteral("brak pliku %1.MB z polami memo i graficznymi tabeli %2")
                              .arg(info.completeBaseName(), p->file)};
        try {
            source.attachMemoFile(blob);
        } catch (const ParadoxError& e) {
            throw Refusal{e.message()};
        }
    }
    const QString key = table.keyField();
    const std::vector<SourceField>& fields = source.fields();
    for (int i = 0; i < int(fields.size()); ++i) {
        const SourceField& f = fields[std::size_t(i)];
        const data::FieldDef* ours = table.field(f.name);
        // A field we have no place for (a newer or older program's) is
        // listed and left out; the rest of its table is still ours to take.
        if (!ours || !ours->isStored()) {
            report.problems.push_back(
                {p->file,
                 {},
                 f.name,
                 ours ? QStringLiteral("pole wyliczane przez program, nie jest zapisywane; "
                                       "pominięte")
                      : QStringLiteral("tabela %1 nie ma takiego pola; pominięte").arg(table.name())});
            continue;
        }
        if (p->columns.contains(ours->name, Qt::CaseInsensitive)) {
            report.problems.push_back(
                {p->file, {}, f.name, QStringLiteral("pole powtórzone w pliku; pominięte")});
            continue;
        }
        if (!convertible(f.type, ours->type)) {
            // Without its key a row cannot keep its number, and every detail
            // row pointing to it would lose its master.
            if (ours->name.compare(key, Qt::CaseInsensitive) == 0)
                throw Refusal{
                    QStringLiteral("pole klucza %1 tabeli %2 ma typ \"%3\", którego nie da się odczytać jako "
                                   "numeru; powiązania z tą tabelą zostałyby zerwane")
                        .arg(f.name, p->file, sourceTypeName(f.type))};
            // Any other field of an unexpected type is left out of every row
            // and listed: the rows and their links are still whole.
            report.problems.push_back(
                {p->file,
                 {},
                 f.name,
                 QStringLiteral("pole typu \"%1\" nie może być zapisane w polu tego programu; "
                                "pominięte we wszystkich wierszach")
                     .arg(sourceTypeName(f.type))});
            continue;
        }
        if (ours->name.compare(key, Qt::CaseInsensitive) == 0)
            p->keySource = i;
        p->sourceIndex.push_back(i);
        p->columns << ours->name;
    }
    // Renumbered rows would break every link to the table (orders of other
    // clients, results of other positions): refused like a damaged file.
    if (table.hasKey() && p->keySource < 0)
        throw Refusal{
            QStringLiteral("tabela %1 nie ma pola klucza %2 (nazwa pola mogła zostać zmieniona); bez "
                           "niego wiersze dostałyby nowe numery, a powiązania z tą tabelą zostałyby "
                           "zerwane")
                .arg(p->file, key)};
    return p;
}

/// Writes the rows of one planned table; returns the rows written.
qint64 writeTable(PlannedTable& p, data::Connection& target, ImportReport& report, ImportedTable& counts)
{
    ParadoxFile& source = *p.source;
    const std::vector<SourceField>& fields = source.fields();
    db::BatchInsert insert(target, p.table->name(), p.columns);
    std::vector<SourceValue> values;
    QVariantList row;
    QSet<qint64> keys;
    qint64 written = 0;
    for (int r = 0; r < source.recordCount(); ++r) {
        try {
            source.read(r, values);
        } catch (const ParadoxError& e) {
            throw Refusal{e.message()};
        }
        ++counts.read;
        QString key = QStringLiteral("wiersz nr %1 pliku").arg(r + 1);
        if (p.keySource >= 0) {
            const SourceValue& k = values[std::size_t(p.keySource)];
            const data::FieldDef& keyDef = *p.table->field(p.table->keyField());
            const Converted c = convertValue(k, fields[std::size_t(p.keySource)], keyDef, source.codePage());
            if (c.value.isNull() || !c.problem.isEmpty()) {
                report.problems.push_back({p.file, key, keyDef.name,
                                           c.problem.isEmpty()
                                               ? QStringLiteral("wiersz bez numeru; pominięty")
                                               : c.problem + QStringLiteral("; wiersz pominięty")});
                continue;
            }
            const qint64 number = c.value.toLongLong();
            key = QStringLiteral("%1 %2").arg(keyDef.name).arg(number);
            if (keys.contains(number)) {
                report.problems.push_back(
                    {p.file, key, {}, QStringLiteral("numer powtórzony w pliku; wiersz pominięty")});
                continue;
            }
            keys.insert(number);
        }
        row.clear();
        for (int c = 0; c < int(p.sourceIndex.size()); ++c) {
            const auto i = std::size_t(p.sourceIndex[std::size_t(c)]);
            const data::FieldDef& ours = *p.table->field(p.columns[c]);
            const Converted v = convertValue(values[i], fields[i], ours, source.codePage());
            // A value that does not fit is written empty (or a text cut to
            // its field) and named with its row and field; the row stays.
            if (!v.problem.isEmpty())
                report.problems.push_back({p.file, key, ours.name, v.problem});
            row << v.value;
        }
        insert.add(row);
        ++written;
    }
    insert.finish();
    db::continueKeyCounter(target, *p.table, source.autoIncrement());
    return written;
}

/// Lists, for the imported tables, every row whose link points at no record
/// of its master table, and every required field left empty: the rows are
/// imported as they were, but the laboratory must know they are not whole.
void listDoubtfulRows(data::Connection& target, const data::Schema& schema,
                      const std::vector<std::unique_ptr<PlannedTable>>& planned, const ImportLinks& links,
                      ImportReport& report)
{
    QHash<QString, QString> fileOf;
    for (const auto& p : planned)
        fileOf.insert(p->table->name().toUpper(), p->file);
    for (const auto& [parentTable, link] : links) {
        const QString file = fileOf.value(link.childTable.toUpper());
        if (file.isEmpty())
            continue;
        const data::TableDef* child = schema.table(link.childTable);
        const QString key = child && child->hasKey() ? child->keyField() : QStringLiteral("rowid");
        QSqlQuery q = target.exec(
            QStringLiteral(
                "SELECT c.%1, c.%2 FROM %3 c WHERE c.%2 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM %4 p "
                "WHERE p.%5 = c.%2) ORDER BY c.%1")
                .arg(data::quoted(key), data::quoted(link.childField), data::quoted(link.childTable),
                     data::quoted(parentTable), data::quoted(link.parentField)));
        while (q.next())
            report.checks.push_back({file, QStringLiteral("%1 %2").arg(key, q.value(0).toString()),
                                     link.childField,
                                     QStringLiteral("wskazuje na rekord %1 = %2, którego nie ma w tabeli %3")
                                         .arg(link.parentField, q.value(1).toString(), parentTable)});
    }
    for (const auto& p : planned) {
        const data::TableDef& table = *p->table;
        QStringList required;
        for (const data::FieldDef& f : table.fields())
            if (f.isStored() && f.mustHaveValue() && f.type != data::FieldType::AutoInc)
                required << f.name;
        if (required.isEmpty())
            continue;
        const QString key = table.hasKey() ? table.keyField() : QStringLiteral("rowid");
        QStringList columns{data::quoted(key)}, anyEmpty;
        for (const QString& f : required) {
            columns << QStringLiteral("%1 IS NULL").arg(data::quoted(f));
            anyEmpty << QStringLiteral("%1 IS NULL").arg(data::quoted(f));
        }
        QSqlQuery q = target.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY 1")
                                      .arg(columns.join(QStringLiteral(", ")), data::quoted(table.name()),
                                           anyEmpty.join(QStringLiteral(" OR "))));
        while (q.next())
            for (int i = 0; i < required.size(); ++i)
                if (q.value(i + 1).toBool())
                    report.checks.push_back({p->file, QStringLiteral("%1 %2").arg(key, q.value(0).toString()),
                                             required[i], QStringLiteral("pole wymagane jest puste")});
    }
}

void refuse(ImportReport& report, const QString& message)
{
    report.refused = true;
    report.refusal = message;
    report.checks.clear();
    for (ImportedTable& t : report.tables)
        t.imported = 0;
}

/// Why a file at fault stops the whole import rather than only its table.
const char* const kWholeImportRefused =
    "Tabela, której nie da się odczytać w całości, zatrzymuje cały import: zaimportowanie pozostałych tabel "
    "zerwałoby powiązania z jej wierszami (zlecenia bez klienta, stanowiska bez zlecenia) albo utraciłoby "
    "jej "
    "teksty, a niepełna baza wyglądałaby na kompletną. Popraw lub uzupełnij katalog (albo świadomie usuń z "
    "niego "
    "ten plik) i powtórz import.";

} // namespace

ImportReport importParadox(const QString& directory, data::Connection& target, const data::Schema& schema,
                           const ImportLinks& links, const ImportProgress& progress)
{
    ImportReport report;
    report.directory = QDir::toNativeSeparators(directory);
    const QDir dir(directory);
    if (!dir.exists()) {
        refuse(report, QStringLiteral("katalog %1 nie istnieje.").arg(report.directory));
        return report;
    }
    try {
        if (db::holdsData(target, schema)) {
            refuse(report, db::nonEmptyTargetError(target.filePath(), db::EmptyTargetFor::Import).message());
            return report;
        }
        std::vector<std::unique_ptr<PlannedTable>> planned;
        QHash<QString, QString> fileOfTable;
        bool anyTableFile = false;
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
            if (info.suffix().compare(QStringLiteral("db"), Qt::CaseInsensitive) != 0)
                continue;
            anyTableFile = true;
            const TableDef* table = schema.table(info.completeBaseName());
            // A file that is no table of ours (another program's, a temporary
            // one) holds nothing our tables link to: listed and skipped.
            if (!table) {
                report.problems.push_back(
                    {info.fileName(),
                     {},
                     {},
                     QStringLiteral("nieznana tabela (program nie ma takiej tabeli); pominięta")});
                continue;
            }
            const QString name = table->name().toUpper();
            if (fileOfTable.contains(name))
                throw Refusal{
                    QStringLiteral("pliki %1 i %2 są tą samą tabelą %3; nie wiadomo, który jest właściwy")
                        .arg(fileOfTable[name], info.fileName(), table->name())};
            fileOfTable.insert(name, info.fileName());
            planned.push_back(plan(info, *table, report));
        }
        if (!anyTableFile)
            throw Refusal{
                QStringLiteral("w katalogu %1 nie ma plików tabel Paradox (.DB).").arg(report.directory),
                false};
        if (planned.empty())
            throw Refusal{
                QStringLiteral("w katalogu %1 nie ma żadnej tabeli tego programu.").arg(report.directory),
                false};
        for (const auto& p : planned)
            report.tables.push_back({p->file, p->table->name(), 0, 0});
        // The tables are made in the same transaction as their rows: a
        // refused import leaves not even empty tables behind.
        data::Transaction tx(target);
        QSqlDatabase db = target.database();
        if (!schema.isAppliedTo(db))
            schema.applyWithinTransaction(db, target.dialect());
        const data::ChangeOperation importing(target, QString::fromUtf8(data::operations::kImport));
        for (std::size_t i = 0; i < planned.size(); ++i) {
            if (progress)
                progress(planned[i]->file, int(i), int(planned.size()));
            report.tables[i].imported = writeTable(*planned[i], target, report, report.tables[i]);
        }
        listDoubtfulRows(target, schema, planned, links, report);
        tx.commit();
        if (progress)
            progress(QString(), int(planned.size()), int(planned.size()));
    } catch (const Refusal& r) {
        refuse(report, r.message);
        if (r.fileAtFault)
            report.refusalWhy = QString::fromUtf8(kWholeImportRefused);
    } catch (const DatabaseError& e) {
        refuse(report, QStringLiteral("błąd zapisu do bazy danych: %1").arg(e.message()));
    } catch (const std::exception& e) {
        refuse(report, QString::fromUtf8(e.what()));
    }
    return report;
}

ImportReport importParadoxToFile(const QString& directory, const QString& file, const data::Schema& schema,
                                 const ImportLinks& links, const ImportProgress& progress)
{
    const QString partial = file + QStringLiteral(".import");
    QFile::remove(partial);
    ImportReport report;
    {
        data::Connection target(QStringLiteral("TervenixImport"));
        try {
            if (QFileInfo::exists(file)) {
                data::Connection existing(QStringLiteral("TervenixImportCheck"));
                existing.open(file, true, false, true);
                const bool full = db::holdsData(existing, schema);
                existing.close();
                if (full) {
                    report.directory = QDir::toNativeSeparators(directory);
                    refuse(report, db::nonEmptyTargetError(file, db::EmptyTargetFor::Import).message());
                    return report;
                }
            }
            target.open(partial, false, true, true);
        } catch (const DatabaseError& e) {
            target.close();
            QFile::remove(partial);
            report.directory = QDir::toNativeSeparators(directory);
            refuse(report, e.message());
            return report;
        }
        report = importParadox(directory, target, schema, links, progress);
        target.close();
    }
    if (report.refused) {
        QFile::remove(partial);
        return report;
    }
    if (!sys::replaceFile(partial, file)) {
        QFile::remove(partial);
        refuse(report, QStringLiteral("nie można zapisać pliku %1.").arg(file));
    }
    return report;
}

} // namespace tvx::import
