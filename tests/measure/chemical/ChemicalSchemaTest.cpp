#include "measure/chemical/ChemicalSchema.h"

#include "platform/data/Schema.h"

#include <gtest/gtest.h>

using namespace tvx;
using data::FieldType;

namespace {

const data::Schema& schema()
{
    static const data::Schema s = [] {
        data::Schema made;
        measure::chemical::addChemicalPersonalTables(made);
        return made;
    }();
    return s;
}

} // namespace

TEST(ChemicalSchemaTest, FieldsOfThePositionsAndSamples)
{
    const QString massMessage =
        QString::fromUtf8("Pole \"Masa związku w próbce  [mg]\" nie może pozostać niewypełnione.");
    const struct {
        const char* table;
        const char* field;
        FieldType type;
        int size;
        bool required;
        QString message;
        const char* format;
    } cases[] = {
        {"CHEMDIZLEC", "NumerRec", FieldType::AutoInc, 0, false, {}, ""},
        {"CHEMDIZLEC", "NrZleceniaZakr", FieldType::Integer, 0, true, {}, ""},
        {"CHEMDIZLEC", "DataBadan", FieldType::Date, 0, true,
         QString::fromUtf8("Pole \"Data badań\" nie może pozostać niewypełnione."), "dd/mm/yyyy"},
        {"CHEMDIZLEC", "Stanowisko", FieldType::Text, 64, true,
         QString::fromUtf8("Pole \"Stanowisko\" nie może pozostać niewypełnione."), ""},
        {"CHEMDIZLEC", "WarunkiBadan", FieldType::Text, 128, false, {}, ""},
        {"CHEMDIZLEC", "Cw", FieldType::Text, 32, false, {}, ""},
        {"CHEMDIZLEC", "UCw", FieldType::Float, 0, false, {}, ""},
        {"CHEMDIZLEC", "KCw", FieldType::Float, 0, false, {}, ""},
        {"CHEMDIZLEC", "TeC", FieldType::Float, 0, false, {}, "0.#"},
        {"CHEMDIZLEC", "CwChP", FieldType::Text, 32, false, {}, ""},
        {"CHEMDIZLEC", "UCwChP", FieldType::Float, 0, false, {}, ""},
        {"CHEMDIZLEC", "KCwChP", FieldType::Float, 0, false, {}, ""},
        {"CHEMDIZLEC", "CwChD", FieldType::Text, 32, false, {}, ""},
        {"CHEMDIZLEC", "UCwChD", FieldType::Float, 0, false, {}, ""},
        {"CHEMDIZLEC", "KCwChD", FieldType::Float, 0, false, {}, ""},
        {"CHEMDIZLEC", "PrzeplywC", FieldType::Float, 0, false, {}, "0.0##"},
        {"CHEMDIZLEC", "PrzeplywCh", FieldType::Float, 0, false, {}, "0.0##"},
        {"CHEMDIZLEC", "CzasPobRow", FieldType::Boolean, 0, false, {}, ""},
        {"CHEMDIZLEC", "CzasEksp", FieldType::Float, 0, false, {}, "0.#"},
        {"CHEMDIZLEC", "PrzeliczajNaNorm", FieldType::Boolean, 0, false, {}, ""},
        {"CHEMDIZLEC", "Temp", FieldType::Float, 0, false, {}, "0.#"},
        {"CHEMDIZLEC", "Cisn", FieldType::Float, 0, false, {}, "0.#"},
        {"CHEMDIWYNIKI", "NrChemDiZlec", FieldType::Integer, 0, true, {}, ""},
        {"CHEMDIWYNIKI", "OpisCzynnosci", FieldType::Text, 128, false, {}, ""},
        {"CHEMDIWYNIKI", "NrProbki", FieldType::Text, 32, true,
         QString::fromUtf8("Pole \"Nr próbki \" nie może pozostać niewypełnione."), ""},
        {"CHEMDIWYNIKI", "CzasPobierania", FieldType::Float, 0, true,
         QString::fromUtf8("Pole \"Czas pobierania próbki \" nie może pozostać niewypełnione."), ""},
        {"CHEMDIWYNIKI", "MoC", FieldType::Float, 0, true, massMessage, "0.00#####"},
        {"CHEMDIWYNIKI", "XC", FieldType::Float, 0, false, {}, ""},
        {"CHEMDICHWYNIKI", "NrChemDiZlec", FieldType::Integer, 0, true, {}, ""},
        {"CHEMDICHWYNIKI", "MoCh", FieldType::Float, 0, true, massMessage, "0.00#####"},
        {"CHEMDICHWYNIKI", "XCh", FieldType::Float, 0, false, {}, ""},
        {"CHEMDICHWYNIKI", "UXCh", FieldType::Float, 0, false, {}, ""},
    };
    for (const auto& c : cases) {
        const data::TableDef* table = schema().table(QLatin1String(c.table));
        ASSERT_NE(table, nullptr) << c.table;
        const data::FieldDef* f = table->field(QLatin1String(c.field));
        ASSERT_NE(f, nullptr) << c.table << "." << c.field;
        EXPECT_EQ(f->type, c.type) << c.field;
        EXPECT_EQ(f->size, c.size) << c.field;
        EXPECT_EQ(f->required, c.required) << c.field;
        EXPECT_EQ(f->notNullMessage, c.message) << c.field;
        EXPECT_EQ(f->displayFormat, QLatin1String(c.format)) << c.field;
    }
    const data::FieldDef* convert = schema().table("CHEMDIZLEC")->field("PrzeliczajNaNorm");
    EXPECT_EQ(convert->trueText, "Tak");
    EXPECT_EQ(convert->falseText, "Nie");
    EXPECT_EQ(schema().table("CHEMDIWYNIKI")->field("MoCh"), nullptr);
    EXPECT_EQ(schema().table("CHEMDIWYNIKI")->field("UXCh"), nullptr);
    EXPECT_EQ(schema().table("CHEMDICHWYNIKI")->field("MoC"), nullptr);
}

TEST(ChemicalSchemaTest, SampleTablesAreDetailsOfThePositionThroughOneIndex)
{
    for (const char* name : {"CHEMDIWYNIKI", "CHEMDICHWYNIKI"}) {
        const data::IndexDef* index = schema().table(QLatin1String(name))->index("ChemDiZlecenie");
        ASSERT_NE(index, nullptr) << name;
        EXPECT_EQ(index->fields, QStringList{"NrChemDiZlec"}) << name;
    }
    const data::IndexDef* line = schema().table("CHEMDIZLEC")->index("ZlecenieZakres");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->fields, QStringList{"NrZleceniaZakr"});
}
