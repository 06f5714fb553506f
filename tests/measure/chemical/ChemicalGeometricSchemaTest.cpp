/*
 * Checks that the chemical schema, built from both the stationary and the instrument table sets,
 * declares each listed field with the expected type, size, required flag and not-null message, and
 * gives each child table a one-field index to its parent. Both tests read one lazily built schema
 * shared through schema(). Each walks a table of cases and tags every failure with table.field or
 * the table name.
 */
#include "measure/chemical/ChemicalSchema.h"

#include "platform/data/Schema.h"

#include <gtest/gtest.h>

using namespace tvx;
using data::FieldType;

namespace {

// Built once by the function-local static and then reused by both tests; the stationary and
// instrument tables are added to the same Schema, so their names must not clash.
const data::Schema& schema()
{
    static const data::Schema s = [] {
        data::Schema made;
        measure::chemical::addChemicalStationaryTables(made);
        measure::chemical::addChemicalInstrumentTables(made);
        return made;
    }();
    return s;
}

// The label is inserted exactly as given, so trailing or doubled spaces in the cases below are
// part of the expected message.
QString message(const char* field)
{
    return QStringLiteral("Pole \"%1\" nie może pozostać niewypełnione.").arg(QString::fromUtf8(field));
}

} // namespace

TEST(ChemicalGeometricSchemaTest, FieldsOfPositionsActivitiesAndSamples)
{
    // Size is 0 for every non-text field. An empty message does not mean the field is optional:
    // link fields such as NrChemStZlec are required yet carry no message.
    const struct {
        const char* table;
        const char* field;
        FieldType type;
        int size;
        bool required;
        QString message;
    } cases[] = {
        {"CHEMSTZLEC", "Stanowisko", FieldType::Text, 64, true, message("Stanowisko")},
        {"CHEMSTZLEC", "Xg", FieldType::Text, 32, false, {}},
        {"CHEMSTZLEC", "UXg", FieldType::Float, 0, false, {}},
        {"CHEMSTZLEC", "GG", FieldType::Float, 0, false, {}},
        {"CHEMSTZLEC", "DG", FieldType::Float, 0, false, {}},
        {"CHEMSTZLEC", "TeX", FieldType::Float, 0, false, {}},
        {"CHEMSTZLEC", "X2Ch", FieldType::Text, 32, false, {}},
        {"CHEMSTZLEC", "KX2Ch", FieldType::Float, 0, false, {}},
        {"CHEMSTZLEC", "PrzeplywCh", FieldType::Float, 0, false, {}},
        {"CHEMSTZLEC", "PrzeliczajNaNorm", FieldType::Boolean, 0, false, {}},
        {"CHEMSTZLEC", "Cisn", FieldType::Float, 0, false, {}},
        {"CHEMSTWYNIKI", "NrChemStZlec", FieldType::Integer, 0, true, {}},
        {"CHEMSTWYNIKI", "CzasNarazenia", FieldType::Float, 0, true, message("Czas narażenia ")},
        {"CHEMSTWYNIKI", "GG", FieldType::Float, 0, false, {}},
        {"CHEMSTCHWYNIKI", "CzasNarazenia", FieldType::Float, 0, true, message("Czas trwania procesu ")},
        {"CHEMSTCHWYNIKI", "UXg", FieldType::Float, 0, false, {}},
        {"CHEMSTMAS", "NrChemStWyniki", FieldType::Integer, 0, true, {}},
        {"CHEMSTMAS", "NrProbki", FieldType::Text, 32, true, message("Nr próbki ")},
        {"CHEMSTMAS", "Mo", FieldType::Float, 0, true, message("Masa związku w próbce  [mg]")},
        {"CHEMSTMAS", "CzasPob", FieldType::Float, 0, true, message("Czas pobieraia [min] ")},
        {"CHEMSTCHMAS", "NrChemStChWyniki", FieldType::Integer, 0, true, {}},
        {"CHEMSTCHMAS", "X", FieldType::Float, 0, false, {}},
        {"CHEMTOKZLEC", "Xg", FieldType::Text, 32, false, {}},
        {"CHEMTOKZLEC", "X1Ch", FieldType::Text, 32, false, {}},
        {"CHEMTOKWYNIKI", "Stezenie", FieldType::Text, 255, true, message("Stężenie [ppm]")},
        {"CHEMTOKWYNIKI", "DG", FieldType::Float, 0, false, {}},
        {"CHEMTOKCHWYNIKI", "Stezenie", FieldType::Text, 255, true, message("Stężenie [ppm]")},
        {"CHEMTOKCHWYNIKI", "CzasNarazenia", FieldType::Float, 0, true, message("Czas trwania procesu ")},
    };
    for (const auto& c : cases) {
        const data::TableDef* table = schema().table(QLatin1String(c.table));
        // ASSERT rather than EXPECT, because the next line dereferences table and would crash on a
        // missing one.
        ASSERT_NE(table, nullptr) << c.table;
        const data::FieldDef* f = table->field(QLatin1String(c.field));
        ASSERT_NE(f, nullptr) << c.table << "." << c.field;
        EXPECT_EQ(f->type, c.type) << c.table << "." << c.field;
        EXPECT_EQ(f->size, c.size) << c.table << "." << c.field;
        EXPECT_EQ(f->required, c.required) << c.table << "." << c.field;
        // QString equality treats null and empty alike, so the {} cases accept either form of "no
        // message".
        EXPECT_EQ(f->notNullMessage, c.message) << c.table << "." << c.field;
    }
    // Direct-reading positions have no sampling conditions.
    for (const char* f : {"PrzeplywC", "PrzeplywCh", "Temp", "Cisn", "PrzeliczajNaNorm"})
        EXPECT_EQ(schema().table("CHEMTOKZLEC")->field(QLatin1String(f)), nullptr) << f;
}

// An index name need not match its field: CHEMSTCHMAS keeps the index ChemStWyniki on
// NrChemStChWyniki, and both stationary result tables share the name ChemStZlecenie.
TEST(ChemicalGeometricSchemaTest, LinkIndexes)
{
    const struct {
        const char* table;
        const char* index;
        const char* field;
    } cases[] = {
        {"CHEMSTZLEC", "ZlecenieZakres", "NrZleceniaZakr"},  {"CHEMSTWYNIKI", "ChemStZlecenie", "NrChemStZlec"},
        {"CHEMSTCHWYNIKI", "ChemStZlecenie", "NrChemStZlec"}, {"CHEMSTMAS", "ChemStWyniki", "NrChemStWyniki"},
        {"CHEMSTCHMAS", "ChemStWyniki", "NrChemStChWyniki"}, {"CHEMTOKZLEC", "ZlecenieZakres", "NrZleceniaZakr"},
        {"CHEMTOKWYNIKI", "ChemToZlecenie", "NrChemToZlec"}, {"CHEMTOKCHWYNIKI", "ChemToZlecenie", "NrChemToZlec"},
    };
    for (const auto& c : cases) {
        const data::IndexDef* index = schema().table(QLatin1String(c.table))->index(QLatin1String(c.index));
        ASSERT_NE(index, nullptr) << c.table;
        // Compared with a one-element list, so an index that holds extra fields also fails.
        EXPECT_EQ(index->fields, QStringList{QLatin1String(c.field)}) << c.table;
    }
}
