#include "LaboratoryTables.h"

#include "support/ParadoxWriter.h"

#include <QDate>
#include <QDir>

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}

namespace tvx::test {

namespace {

QVariant null()
{
    return QVariant();
}

QString in(const QString& directory, const char* file)
{
    return QDir(directory).filePath(QString::fromLatin1(file));
}

} // namespace

QString longOrderRemark()
{
    return QStringLiteral("Pilne: pomiary hałasu na hali źródłowej, wejście od ul. Żółkiewskiego");
}

std::vector<ExpectedTable> writeLaboratory(const QString& directory)
{
    std::vector<ExpectedTable> expected;
    {
        ParadoxWriter w(in(directory, "KLIENT.DB"),
                        {{"NumerRec", pxfAutoInc, 4},
                         {"NazwaSkrocona", pxfAlpha, 64},
                         {"NazwaPelna", pxfAlpha, 255},
                         {"Adres", pxfAlpha, 255},
                         {"NIP", pxfAlpha, 16},
                         {"Email", pxfAlpha, 64}},
                        1250);
        w.setAutoIncrement(20);
        const QString a = QStringLiteral("Zakład Łódź-Śródmieście");
        const QString b = QStringLiteral("Przedsiębiorstwo „Źródło” Żółć sp. z o.o.");
        const QString c = QStringLiteral("ul. Gęślą 5, 90-001 Łódź");
        w.row({7, a, b, c, QStringLiteral("727-00-00-000"), null()});
        w.row({12, QStringLiteral("Huta Ćma"), null(), QStringLiteral("ul. Ósma 8"), null(),
               QStringLiteral("biuro@huta.pl")});
        expected.push_back({QStringLiteral("KLIENT"),
                            {"NumerRec", "NazwaSkrocona", "NazwaPelna", "Adres", "NIP", "Email"},
                            {{7, a, b, c, QStringLiteral("727-00-00-000"), null()},
                             {12, QStringLiteral("Huta Ćma"), null(), QStringLiteral("ul. Ósma 8"), null(),
                              QStringLiteral("biuro@huta.pl")}}});
    }
    {
        // A DOS table: its text and memos are cp852 bytes.
        ParadoxWriter w(in(directory, "zlecenie.db"),
                        {{"NumerRec", pxfAutoInc, 4},
                         {"NrKlienta", pxfLong, 4},
                         {"SposobZgloszenia", pxfAlpha, 16},
                         {"NumerEwidencyjnyZlecania", pxfAlpha, 16},
                         {"DataPrzyjecia", pxfDate, 4},
                         {"TerminRealizacji", pxfDate, 4},
                         {"Uwagi", pxfMemoBLOb, 20}},
                        852);
        const QByteArray remark("Pilne: pomiary ha\x88"
                                "asu na hali \xab"
                                "r\xa2"
                                "d\x88"
                                "owej, wej\x98"
                                "cie od ul. \xbd\xa2\x88"
                                "kiewskiego");
        w.row({3, 7, QByteArray("telefonicznie"), QByteArray("Z/1/2024"), QDate(2024, 2, 1),
               QDate(2024, 3, 1), remark});
        w.row({4, 7,
               QByteArray("osobi\x98"
                          "cie"),
               QByteArray("Z/2/2024"), QDate(2024, 2, 29), null(), null()});
        w.row({9, 12, QByteArray("e-mail"), QByteArray("Z/7/2024"), QDate(1999, 12, 31), QDate(2000, 1, 3),
               QByteArray("Kr\xa2tka")});
        expected.push_back(
            {QStringLiteral("ZLECENIE"),
             {"NumerRec", "NrKlienta", "SposobZgloszenia", "NumerEwidencyjnyZlecania", "DataPrzyjecia",
              "TerminRealizacji", "Uwagi"},
             {{3, 7, QStringLiteral("telefonicznie"), QStringLiteral("Z/1/2024"),
               QStringLiteral("2024-02-01"), QStringLiteral("2024-03-01"), longOrderRemark()},
              {4, 7, QStringLiteral("osobiście"), QStringLiteral("Z/2/2024"), QStringLiteral("2024-02-29"),
               null(), null()},
              {9, 12, QStringLiteral("e-mail"), QStringLiteral("Z/7/2024"), QStringLiteral("1999-12-31"),
               QStringLiteral("2000-01-03"), QStringLiteral("Krótka")}}});
    }
    {
        ParadoxWriter w(in(directory, "ZakresZlecenia.DB"),
                        {{"NumerRec", pxfAutoInc, 4}, {"NrZlecenia", pxfLong, 4}, {"NrMetody", pxfLong, 4}});
        w.row({21, 3, 5});
        w.row({22, 9, 5});
        expected.push_back({QStringLiteral("ZAKRESZLECENIA"),
                            {"NumerRec", "NrZlecenia", "NrMetody"},
                            {{21, 3, 5}, {22, 9, 5}}});
    }
    {
        ParadoxWriter w(in(directory, "METODYBADLAB.DB"), {{"NumerRec", pxfAutoInc, 4},
                                                           {"Dziedzina", pxfAlpha, 2},
                                                           {"Cecha", pxfAlpha, 64},
                                                           {"GranicaOznaczalnosci", pxfNumber, 8},
                                                           {"Wlasna", pxfLogical, 1},
                                                           {"OblNiepRozsz", pxfLong, 4},
                                                           {"KrotnoscMiejsc", pxfShort, 2},
                                                           {"WynikMiejsc", pxfShort, 2},
                                                           {"Akredytowana", pxfLogical, 1}});
        w.row({5, QStringLiteral("HS"), QStringLiteral("Hałas"), 0.0, true, 2, 2, 1, false});
        expected.push_back({QStringLiteral("METODYBADLAB"),
                            {"NumerRec", "Dziedzina", "Cecha", "GranicaOznaczalnosci", "Wlasna",
                             "OblNiepRozsz", "KrotnoscMiejsc", "WynikMiejsc", "Akredytowana"},
                            {{5, QStringLiteral("HS"), QStringLiteral("Hałas"), 0.0, 1, 2, 2, 1, 0}}});
    }
    {
        ParadoxWriter w(in(directory, "HALZLEC.DB"), {{"NumerRec", pxfAutoInc, 4},
                                                      {"NrZleceniaZakr", pxfLong, 4},
                                                      {"DataBadan", pxfDate, 4},
                                                      {"DataObliczen", pxfDate, 4},
                                                      {"MiejscePomiarow", pxfAlpha, 64},
                                                      {"Stanowisko", pxfAlpha, 64},
                                                      {"CzasTrwaniaDniaRob", pxfLong, 4},
                                                      {"LEX8h", pxfNumber, 8},
                                                      {"ULEX8h", pxfNumber, 8}});
        w.row({31, 21, QDate(2024, 2, 10), QDate(2024, 2, 11), QStringLiteral("Hala nr 2"),
               QStringLiteral("Tokarz"), 480, 84.3, 2.1});
        expected.push_back({QStringLiteral("HALZLEC"),
                            {"NumerRec", "NrZleceniaZakr", "DataBadan", "DataObliczen", "MiejscePomiarow",
                             "Stanowisko", "CzasTrwaniaDniaRob", "LEX8h", "ULEX8h"},
                            {{31, 21, QStringLiteral("2024-02-10"), QStringLiteral("2024-02-11"),
                              QStringLiteral("Hala nr 2"), QStringLiteral("Tokarz"), 480, 84.3, 2.1}}});
    }
    {
        ParadoxWriter w(in(directory, "HALWYNIKI.DB"), {{"NumerRec", pxfAutoInc, 4},
                                                        {"NrHalZlec", pxfLong, 4},
                                                        {"OpisCzynnosci", pxfAlpha, 128},
                                                        {"CzasEksp", pxfAlpha, 32},
                                                        {"LAEQi", pxfAlpha, 255},
                                                        {"LAMaks", pxfAlpha, 255},
                                                        {"LCPIK", pxfAlpha, 255},
                                                        {"LAEQj", pxfNumber, 8}});
        w.row({41, 31, QStringLiteral("Toczenie wałków"), QStringLiteral("240"),
               QStringLiteral("85,1 86,2 84,9"), QStringLiteral("98,2"), QStringLiteral("121,4"), 85.43});
        w.row({42, 31, QStringLiteral("Przerwa śniadaniowa"), QStringLiteral("60"), QStringLiteral("70"),
               QStringLiteral("80,1"), QStringLiteral("99,0"), 70.0});
        expected.push_back(
            {QStringLiteral("HALWYNIKI"),
             {"NumerRec", "NrHalZlec", "OpisCzynnosci", "CzasEksp", "LAEQi", "LAMaks", "LCPIK", "LAEQj"},
             {{41, 31, QStringLiteral("Toczenie wałków"), QStringLiteral("240"),
               QStringLiteral("85,1 86,2 84,9"), QStringLiteral("98,2"), QStringLiteral("121,4"), 85.43},
              {42, 31, QStringLiteral("Przerwa śniadaniowa"), QStringLiteral("60"), QStringLiteral("70"),
               QStringLiteral("80,1"), QStringLiteral("99,0"), 70.0}}});
    }
    {
        ParadoxWriter w(in(directory, "WYPOSAZENIE.DB"), {{"NumerRec", pxfAutoInc, 4},
                                                          {"Nazwa", pxfAlpha, 64},
                                                          {"NrEwidencyjny", pxfAlpha, 16},
                                                          {"Wzorzec", pxfLogical, 1},
                                                          {"WloczonyDoEksp", pxfLogical, 1},
                                                          {"Sprawny", pxfLogical, 1},
                                                          {"CzasookresWzorcowan", pxfShort, 2}});
        w.row({2, QStringLiteral("Miernik poziomu dźwięku"), QStringLiteral("WPB-01"), false, true, null(),
               12});
        expected.push_back(
            {QStringLiteral("WYPOSAZENIE"),
             {"NumerRec", "Nazwa", "NrEwidencyjny", "Wzorzec", "WloczonyDoEksp", "Sprawny",
              "CzasookresWzorcowan"},
             {{2, QStringLiteral("Miernik poziomu dźwięku"), QStringLiteral("WPB-01"), 0, 1, null(), 12}}});
    }
    {
        ParadoxWriter w(in(directory, "Wzorcowania.db"), {{"NumerRec", pxfAutoInc, 4},
                                                          {"NumerWyp", pxfLong, 4},
                                                          {"NrSwiadectwa", pxfAlpha, 64},
                                                          {"DataWzorcow", pxfDate, 4},
                                                          {"Sprawny", pxfLogical, 1},
                                                          {"DataNextW", pxfDate, 4}});
        w.row({51, 2, QStringLiteral("Św. 123/2023"), QDate(2023, 5, 10), true, QDate(2024, 5, 10)});
        w.row({52, 2, QStringLiteral("Św. 77/2024"), QDate(2024, 5, 8), true, QDate(2025, 5, 8)});
        expected.push_back({QStringLiteral("WZORCOWANIA"),
                            {"NumerRec", "NumerWyp", "NrSwiadectwa", "DataWzorcow", "Sprawny", "DataNextW"},
                            {{51, 2, QStringLiteral("Św. 123/2023"), QStringLiteral("2023-05-10"), 1,
                              QStringLiteral("2024-05-10")},
                             {52, 2, QStringLiteral("Św. 77/2024"), QStringLiteral("2024-05-08"), 1,
                              QStringLiteral("2025-05-08")}}});
    }
    {
        // A memo long enough for a block of its own in the .MB file, and a
        // short one in a block shared with others.
        QString longText;
        for (int i = 1; longText.size() < 6000; ++i)
            longText +=
                QStringLiteral("Zdanie %1 o zakresie badań środowiska pracy, źródłach hałasu i ich ocenie. ")
                    .arg(i);
        ParadoxWriter w(in(directory, "RaportCialo.DB"), {{"NumerRec", pxfAutoInc, 4},
                                                          {"KlientTextPrzed", pxfMemoBLOb, 20},
                                                          {"MetodykaBadanText", pxfMemoBLOb, 20}});
        w.row({1, longText, QStringLiteral("Metodyka według PN-EN ISO 9612:2011, pomiary próbkowane.")});
        expected.push_back(
            {QStringLiteral("RaportCialo"),
             {"NumerRec", "KlientTextPrzed", "MetodykaBadanText"},
             {{1, longText, QStringLiteral("Metodyka według PN-EN ISO 9612:2011, pomiary próbkowane.")}}});
    }
    return expected;
}

} // namespace tvx::test
