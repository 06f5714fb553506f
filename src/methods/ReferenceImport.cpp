#include "ReferenceImport.h"

#include "CsvReader.h"
#include "platform/data/Connection.h"
#include "platform/system/Formats.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>

namespace tvx::methods {

namespace {

enum class Kind { Text, Number };

struct Column {
    const char* name;
    Kind kind;
    int size; ///< characters for text
    bool required;
};

// Sizes follow the tables' declarations.
const Column kLimitColumns[] = {
    {"Czynnik", Kind::Text, 1, true},        {"Nazwa", Kind::Text, 255, true},
    {"Okreslenie1T", Kind::Text, 64, false}, {"Wartosc1L", Kind::Number, 0, false},
    {"Jednostka1M", Kind::Text, 16, false},  {"Okreslenie2T", Kind::Text, 64, false},
    {"Wartosc2L", Kind::Number, 0, false},   {"Jednostka2M", Kind::Text, 16, false},
    {"Okreslenie3T", Kind::Text, 64, false}, {"Wartosc3L", Kind::Number, 0, false},
    {"Jednostka3M", Kind::Text, 16, false},
};

const Column kLightingColumns[] = {
    {"Tabela", Kind::Text, 255, true},
    {"Okreslenie", Kind::Text, 255, true},
    {"Natezenie", Kind::Number, 0, false},
    {"Rownomiernosc", Kind::Number, 0, false},
};

QList<Column> columnsOf(ImportList list)
{
    if (list == ImportList::LimitValues)
        return QList<Column>(std::begin(kLimitColumns), std::end(kLimitColumns));
    return QList<Column>(std::begin(kLightingColumns), std::end(kLightingColumns));
}

QString q(const char* name)
{
    return QLatin1Char('"') + QString::fromLatin1(name) + QLatin1Char('"');
}

/// Maps each header cell to its column; throws for unknown, repeated or missing fields.
QList<Column> headerColumns(const CsvDocument& doc, const QList<Column>& known)
{
    QList<Column> order;
    QStringList seen;
    for (const QString& cell : doc.header) {
        auto it = std::find_if(known.begin(), known.end(), [&](const Column& c) {
            return cell.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0;
        });
        if (it == known.end())
            throw ImportError(doc.headerLine, QStringLiteral("nieznane pole \"%1\" w nagłówku").arg(cell));
        if (seen.contains(QLatin1String(it->name)))
            throw ImportError(doc.headerLine,
                              QStringLiteral("pole %1 powtórzone w nagłówku").arg(q(it->name)));
        seen << QLatin1String(it->name);
        order << *it;
    }
    for (const Column& c : known)
        if (c.required && !seen.contains(QLatin1String(c.name)))
            throw ImportError(doc.headerLine, QStringLiteral("brak pola %1 w nagłówku").arg(q(c.name)));
    return order;
}

QVariant cellValue(const Column& c, const QString& cell, int line, ImportList list)
{
    if (cell.isEmpty()) {
        if (c.required)
            throw ImportError(line, QStringLiteral("pole %1 nie może być puste").arg(q(c.name)));
        return {};
    }
    if (c.kind == Kind::Number) {
        const auto v = formats::parseNumber(cell);
        if (!v)
            throw ImportError(line, QStringLiteral("w polu %1 \"%2\" nie jest liczbą").arg(q(c.name), cell));
        return *v;
    }
    if (cell.size() > c.size)
        throw ImportError(
            line, QStringLiteral("tekst pola %1 jest dłuższy niż %2 znaków").arg(q(c.name)).arg(c.size));
    if (list == ImportList::LimitValues && QLatin1String(c.name) == QLatin1String("Czynnik") &&
        cell != QLatin1String("C") && cell != QLatin1String("P"))
        throw ImportError(
            line, QStringLiteral("pole \"Czynnik\" musi mieć wartość C (czynnik chemiczny) lub P (pył), "
                                 "a ma \"%1\"")
                      .arg(cell));
    return cell;
}

void insertLimitValues(data::Connection& c, const QList<QVariantMap>& rows)
{
    QStringList names, marks;
    for (const Column& col : kLimitColumns) {
        names << q(col.name);
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO O_NDSNDN (%1) VALUES (%2)")
                            .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    for (const QVariantMap& row : rows) {
        QVariantList values;
        for (const Column& col : kLimitColumns)
            values << row.value(QLatin1String(col.name));
        c.exec(sql, values);
    }
}

void insertLighting(data::Connection& c, const QList<QVariantMap>& rows)
{
    QHash<QString, QVariant> groups;
    QSqlQuery existing =
        c.exec(QStringLiteral("SELECT NumerRec, Tabela FROM O_OSWIETLENIE_TAB ORDER BY NumerRec"));
    while (existing.next())
        if (!groups.contains(existing.value(1).toString()))
            groups.insert(existing.value(1).toString(), existing.value(0));
    existing.finish();
    for (const QVariantMap& row : rows) {
        const QString table = row.value(QStringLiteral("Tabela")).toString();
        if (!groups.contains(table))
            groups.insert(table,
                          c.insert(QStringLiteral("INSERT INTO O_OSWIETLENIE_TAB (Tabela) VALUES (?)"), {table}));
        c.exec(
            QStringLiteral("INSERT INTO O_OSWIETLENIE_POLE (NumerTAB, Okreslenie, Natezenie, Rownomiernosc) "
                           "VALUES (?, ?, ?, ?)"),
            {groups.value(table), row.value(QStringLiteral("Okreslenie")),
             row.value(QStringLiteral("Natezenie")), row.value(QStringLiteral("Rownomiernosc"))});
    }
}

} // namespace

ImportError::ImportError(int line, const QString& reason)
    : std::runtime_error(reason.toStdString()), line_(line),
      text_(line > 0 ? QStringLiteral("Błąd w wierszu %1 pliku: %2. Nie zaimportowano żadnego wiersza.")
                           .arg(line)
                           .arg(reason)
                     : QStringLiteral("Błąd pliku: %1. Nie zaimportowano żadnego wiersza.").arg(reason))
{
}

QStringList importFields(ImportList list)
{
    QStringList names;
    for (const Column& c : columnsOf(list))
        names << QString::fromLatin1(c.name);
    return names;
}

QList<QVariantMap> readImportFile(ImportList list, const QByteArray& bytes)
{
    CsvDocument doc;
    try {
        doc = parseCsv(decodeCsvBytes(bytes));
    } catch (const CsvError& e) {
        throw ImportError(e.line(), e.reason());
    }
    const QList<Column> columns = headerColumns(doc, columnsOf(list));
    if (doc.rows.isEmpty())
        throw ImportError(doc.headerLine, QStringLiteral("plik nie zawiera żadnego wiersza danych"));
    QList<QVariantMap> rows;
    for (const CsvRow& r : std::as_const(doc.rows)) {
        if (r.cells.size() != columns.size())
            throw ImportError(
                r.line, QStringLiteral("liczba pól w wierszu (%1) różni się od liczby pól nagłówka (%2)")
                            .arg(r.cells.size())
                            .arg(columns.size()));
        QVariantMap row;
        for (int i = 0; i < columns.size(); ++i)
            row.insert(QLatin1String(columns[i].name), cellValue(columns[i], r.cells[i], r.line, list));
        rows << row;
    }
    return rows;
}

int importRows(data::Connection& connection, ImportList list, const QList<QVariantMap>& rows, ImportMode mode)
{
    data::Transaction tx(connection);
    if (list == ImportList::LimitValues) {
        if (mode == ImportMode::Replace)
            connection.exec(QStringLiteral("DELETE FROM O_NDSNDN"));
        insertLimitValues(connection, rows);
    } else {
        if (mode == ImportMode::Replace) {
            connection.exec(QStringLiteral("DELETE FROM O_OSWIETLENIE_POLE"));
            connection.exec(QStringLiteral("DELETE FROM O_OSWIETLENIE_TAB"));
        }
        insertLighting(connection, rows);
    }
    tx.commit();
    return int(rows.size());
}

QString starterFile(ImportList list)
{
    const QString name = list == ImportList::LimitValues ? QStringLiteral("O_NDSNDN.csv")
                                                         : QStringLiteral("O_OSWIETLENIE.csv");
    return QDir(paths::shippedDir(QStringLiteral("reference"))).filePath(name);
}

void importStarterListIfEmpty(data::Connection& connection, ImportList list)
{
    QSqlQuery q = connection.exec(list == ImportList::LimitValues
                                      ? QStringLiteral("SELECT count(*) FROM O_NDSNDN")
                                      : QStringLiteral("SELECT count(*) FROM O_OSWIETLENIE_POLE"));
    const bool empty = q.next() && q.value(0).toLongLong() == 0;
    q.finish();
    if (!empty)
        return;
    QFile file(starterFile(list));
    if (!file.open(QIODevice::ReadOnly))
        return;
    importRows(connection, list, readImportFile(list, file.readAll()), ImportMode::Add);
}

} // namespace tvx::methods
