#include "LabelSettings.h"

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Schema.h"
#include "platform/data/Table.h"

#include <QSqlQuery>

#include <algorithm>
#include <stdexcept>

namespace tvx::equipment {

namespace {
const QString kTable = QStringLiteral("USTAWIENIAEtykieta");
}

const QList<LabelContent>& labelContents()
{
    static const QList<LabelContent> contents{
        {QStringLiteral("NrEwidencyjny"), QStringLiteral("Numer ewidencyjny")},
        {QStringLiteral("Etykieta"), QStringLiteral("Etykieta")},
        {QStringLiteral("MiejsceUzytkowania"), QStringLiteral("Miejsce użytkowania")},
        {QStringLiteral("Wzorzec"), QStringLiteral("Wzorzec / Przyrząd pomiarowy")},
        {QStringLiteral("DataWzorcow"), QStringLiteral("Data ostatniego wzorcowania")},
        {QStringLiteral("DataNextW"), QStringLiteral("Data następnego wzorcowania")},
        {QStringLiteral("DataKonserwacji"), QStringLiteral("Data ostatniej konserwacji")},
        {QStringLiteral("DataNextK"), QStringLiteral("Data następnej konserwacji")},
        {QStringLiteral("Sprawny"), QStringLiteral("Status kolor (sprawny, nie sprawny)")},
        {QStringLiteral("Wzorcow"), QStringLiteral("Tekst - Wzorcowanie")},
        {QStringLiteral("Kons"), QStringLiteral("Tekst - Konserwacja")},
        {QStringLiteral("Nic"), QStringLiteral("Nic")},
    };
    return contents;
}

QString labelContentCaption(const QString& code)
{
    for (const LabelContent& c : labelContents())
        if (c.code.compare(code, Qt::CaseInsensitive) == 0)
            return c.caption;
    return code;
}

QString labelContentCode(const QString& caption)
{
    for (const LabelContent& c : labelContents())
        if (c.caption == caption)
            return c.code;
    return caption;
}

const QStringList& labelFonts()
{
    static const QStringList fonts{QStringLiteral("Arial"),
                                   QStringLiteral("Calibri"),
                                   QStringLiteral("Bookman Old Style"),
                                   QStringLiteral("MS Sans Serif"),
                                   QStringLiteral("Times New Roman"),
                                   QStringLiteral("Zurich BlkEx BT")};
    return fonts;
}

const QStringList& labelFontSizes()
{
    static const QStringList sizes{QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("11"),
                                   QStringLiteral("12"), QStringLiteral("14")};
    return sizes;
}

QString labelCellField(int row, int cell, const char* part)
{
    return QStringLiteral("EtW%1K%2%3").arg(row).arg(cell).arg(QLatin1String(part));
}

QString labelRowCellsField(int row)
{
    return QStringLiteral("EtW%1Kolumn").arg(row);
}

void addLabelSettingsTable(data::Schema& schema)
{
    data::TableDef t(kTable);
    t.autoInc();
    t.number(QStringLiteral("EtSzerokosc")).format(QStringLiteral("#.0"));
    t.number(QStringLiteral("EtWysokosc")).format(QStringLiteral("#.0"));
    t.shortInt(QStringLiteral("EtWierszy"));
    t.boolean(QStringLiteral("EtObramowanie"));
    for (int row = 1; row <= 3; ++row)
        t.shortInt(labelRowCellsField(row));
    for (int row = 1; row <= 3; ++row)
        for (int cell = 1; cell <= 3; ++cell) {
            t.number(labelCellField(row, cell, "Szerokosc"));
            t.text(labelCellField(row, cell, "Czcionka"), 32);
            t.shortInt(labelCellField(row, cell, "Rozmiar"));
            t.boolean(labelCellField(row, cell, "Bold"));
            t.boolean(labelCellField(row, cell, "CzarnaSzara"));
            t.text(labelCellField(row, cell, "Wartosc"), 32);
        }
    schema.add(t);
}

namespace {

bool within(data::Table& t, const QString& field, double low, double high)
{
    const data::Field f = t.field(field);
    return f.isNull() || (f.asFloat() >= low && f.asFloat() <= high);
}

/// A value of the label settings out of its range: the user reads the range
/// and corrects the value; it is no fault of the database, so none of the
/// database's explanations come with it.
class OutOfRange : public std::runtime_error {
public:
    explicit OutOfRange(const QString& message) : std::runtime_error(message.toStdString()) {}
};

void labelGuard(data::Table& t)
{
    if (!within(t, QStringLiteral("EtSzerokosc"), 1, 19) || !within(t, QStringLiteral("EtWysokosc"), 1, 19))
        throw OutOfRange(QStringLiteral(
            "Szerokość i wysokość etykiety powinna mieścić się w przedziale od 1,00cm do 19,00 cm"));
    bool countsOk = within(t, QStringLiteral("EtWierszy"), 1, 3);
    for (int row = 1; row <= 3; ++row)
        countsOk = countsOk && within(t, labelRowCellsField(row), 1, 3);
    if (!countsOk)
        throw OutOfRange(QStringLiteral("Dla liczby wierszy i kolumn dozwolona wartość z zakresu od 1 do 3"));
    for (int row = 1; row <= 3; ++row)
        for (int cell = 1; cell <= 3; ++cell)
            if (!within(t, labelCellField(row, cell, "Szerokosc"), 1, 100))
                throw OutOfRange(
                    QStringLiteral("Szerokość kolumny powinna mieścić się w przedziale od 1% do 100%"));
}

LabelSettings defaults()
{
    LabelSettings s;
    s.cellsInRow = {2, 1, 2};
    s.cells[0][0] = {60, QStringLiteral("Calibri"), 10, true, true, QStringLiteral("NrEwidencyjny")};
    s.cells[0][1] = {40, QStringLiteral("Calibri"), 10, false, true, QStringLiteral("Sprawny")};
    s.cells[1][0] = {100, QStringLiteral("Calibri"), 10, false, true, QStringLiteral("Etykieta")};
    s.cells[2][0] = {50, QStringLiteral("Calibri"), 8, false, false, QStringLiteral("Wzorcow")};
    s.cells[2][1] = {50, QStringLiteral("Calibri"), 8, true, true, QStringLiteral("DataNextW")};
    for (auto& row : s.cells)
        for (LabelCell& c : row)
            if (c.font.isEmpty())
                c = {100, QStringLiteral("Calibri"), 10, false, true, QStringLiteral("Nic")};
    return s;
}

} // namespace

void addLabelSettingsRules(data::Connection& connection)
{
    connection.guards().add(kTable, labelGuard);
}

void ensureLabelSettings(data::Connection& connection)
{
    QSqlQuery any = connection.exec(QStringLiteral("SELECT COUNT(*) FROM USTAWIENIAEtykieta"));
    if (any.next() && any.value(0).toInt() > 0)
        return;
    const LabelSettings s = defaults();
    QStringList columns{QStringLiteral("EtSzerokosc"), QStringLiteral("EtWysokosc"),
                        QStringLiteral("EtWierszy"), QStringLiteral("EtObramowanie")};
    QVariantList values{s.widthCm, s.heightCm, s.rows, 1};
    for (int row = 1; row <= 3; ++row) {
        columns << labelRowCellsField(row);
        values << s.cellsInRow[size_t(row - 1)];
        for (int cell = 1; cell <= 3; ++cell) {
            const LabelCell& c = s.cells[size_t(row - 1)][size_t(cell - 1)];
            columns << labelCellField(row, cell, "Szerokosc") << labelCellField(row, cell, "Czcionka")
                    << labelCellField(row, cell, "Rozmiar") << labelCellField(row, cell, "Bold")
                    << labelCellField(row, cell, "CzarnaSzara") << labelCellField(row, cell, "Wartosc");
            values << c.widthPercent << c.font << c.fontSize << (c.bold ? 1 : 0) << (c.black ? 1 : 0)
                   << c.code;
        }
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    connection.exec(QStringLiteral("INSERT INTO USTAWIENIAEtykieta (%1) VALUES (%2)")
                        .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                    values);
}

LabelSettings labelSettings(data::Table& t)
{
    LabelSettings s = defaults();
    auto number = [&t](const QString& f, double fallback) {
        return t.field(f).isNull() ? fallback : t.field(f).asFloat();
    };
    auto whole = [&t](const QString& f, int fallback) {
        return t.field(f).isNull() ? fallback : t.field(f).asInteger();
    };
    s.widthCm = number(QStringLiteral("EtSzerokosc"), s.widthCm);
    s.heightCm = number(QStringLiteral("EtWysokosc"), s.heightCm);
    s.rows = std::clamp(whole(QStringLiteral("EtWierszy"), s.rows), 1, 3);
    s.border = t.field(QStringLiteral("EtObramowanie")).asBool();
    for (int row = 1; row <= 3; ++row) {
        s.cellsInRow[size_t(row - 1)] = std::clamp(whole(labelRowCellsField(row), 1), 1, 3);
        for (int cell = 1; cell <= 3; ++cell) {
            LabelCell& c = s.cells[size_t(row - 1)][size_t(cell - 1)];
            c.widthPercent = number(labelCellField(row, cell, "Szerokosc"), c.widthPercent);
            c.font = t.field(labelCellField(row, cell, "Czcionka")).asString();
            c.fontSize = whole(labelCellField(row, cell, "Rozmiar"), 10);
            c.bold = t.field(labelCellField(row, cell, "Bold")).asBool();
            c.black = t.field(labelCellField(row, cell, "CzarnaSzara")).asBool();
            c.code = t.field(labelCellField(row, cell, "Wartosc")).asString();
        }
    }
    return s;
}

LabelSettings readLabelSettings(data::Connection& connection)
{
    data::Table t(connection, kTable);
    t.open();
    if (t.isEmpty())
        return defaults();
    t.first();
    return labelSettings(t);
}

} // namespace tvx::equipment
