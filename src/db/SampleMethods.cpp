#include "SampleMethods.h"

#include "measure/kit/DomainDescription.h"
#include "measure/kit/DomainVocabulary.h"
#include "measure/kit/SampleLaboratory.h"

#include <QDate>
#include <QSqlDatabase>

namespace tvx::db {

using measure::SampleCalibration;
using measure::SampleInstrument;
using measure::sampleText;

void insertSampleMethods(QSqlDatabase& db)
{
    measure::SampleLaboratory lab(db);
    lab.addPerson("Anna Nowak", "Kierownik laboratorium", "Kierownik");
    lab.addPerson("Piotr Zieliński", "Specjalista ds. pomiarów", "Wykonujący badania");
    lab.addPerson("Katarzyna Wójcik", "Technik laboratoryjny", "Wykonujący badania");

    // The instruments the laboratory's common methods share, each with its last calibration, valid at
    // the sample measurements; the next one is due after the item's calibration interval.
    const struct {
        SampleInstrument item;
        SampleCalibration calibration;
    } instruments[] = {
        {{"Miernik poziomu dźwięku klasy 1", "SLM-1", "A10234", "LAB/001", "WPB-001", false, 24},
         {"Laboratorium Akustyki GUM", "GUM/A-1187/2025", QDate(2025, 10, 14), 24}},
        {{"Kalibrator akustyczny klasy 1", "CAL-94", "C55120", "LAB/002", "WPB-002", true, 12},
         {"Laboratorium Akustyki GUM", "GUM/A-0412/2026", QDate(2026, 4, 22), 12}},
        {{"Luksomierz klasy B", "LX-2", "L7781", "LAB/003", "WPB-003", false, 24},
         {"Laboratorium Fotometrii OUM Wrocław", "OUM/F-0931/2025", QDate(2025, 9, 2), 24}},
        {{"Aspirator indywidualny", "AP-2", "P30417", "LAB/004", "WPB-004", false, 12},
         {"Laboratorium Przepływu OUM Kraków", "OUM/P-2210/2026", QDate(2026, 2, 17), 12}},
        {{"Przepływomierz do kalibracji aspiratorów", "FM-1", "F90233", "LAB/005", "WPB-005", true, 12},
         {"Laboratorium Przepływu GUM", "GUM/P-0388/2026", QDate(2026, 3, 9), 12}},
        {{"Waga analityczna", "WA-52", "W22017", "LAB/006", "WPB-006", false, 12},
         {"Laboratorium Masy OUM Wrocław", "OUM/M-1543/2026", QDate(2026, 1, 26), 12}},
    };
    for (const auto& i : instruments)
        lab.addInstrument(i.item);
    for (const auto& i : instruments)
        lab.addCalibration(lab.instrument(QString::fromUtf8(i.item.number)), i.calibration);
    const QVariant meter = lab.instrument(QStringLiteral("LAB/001"));
    const QVariant pump = lab.instrument(QStringLiteral("LAB/004"));
    const QVariant balance = lab.instrument(QStringLiteral("LAB/006"));

    // Maintenance and periodic checks dated from the day the sample data is made, so the schedule and
    // the start-up reminder show one item falling due within the next fortnight.
    lab.exec(QStringLiteral(
                 "UPDATE WYPOSAZENIE SET Konserwacja = 1, CzasookresKonserwacji = ? WHERE NumerRec = ?"),
             {6, pump});
    lab.exec(QStringLiteral(
                 "UPDATE WYPOSAZENIE SET Konserwacja = 1, CzasookresKonserwacji = ? WHERE NumerRec = ?"),
             {12, balance});
    lab.exec(QStringLiteral(
                 "UPDATE WYPOSAZENIE SET SprawdzenieOkr = 1, CzasookresSprawdzenOkr = ? WHERE NumerRec = ?"),
             {6, meter});
    const QDate today = QDate::currentDate();
    // Days after the 28th move to the next month's 1st in the control arithmetic; these stay before it.
    auto controlDay = [](QDate d) { return d.day() > 28 ? QDate(d.year(), d.month(), 28) : d; };
    const struct {
        const char* sql;
        QVariant item;
        QDate date;
        int months;
    } controls[] = {
        {"INSERT INTO KONSERWACJA (NumerWyp, DataKonserwacji, Sprawny, DataNextK) VALUES (?, ?, 1, ?)", pump,
         controlDay(today.addMonths(-6).addDays(12)), 6},
        {"INSERT INTO KONSERWACJA (NumerWyp, DataKonserwacji, Sprawny, DataNextK) VALUES (?, ?, 1, ?)",
         balance, controlDay(today.addMonths(-3)), 12},
        {"INSERT INTO SPROKRESOWE (NumerWyp, DataSprOkr, Sprawny, DataNextSprOkr) VALUES (?, ?, 1, ?)", meter,
         controlDay(today.addMonths(-2)), 6},
    };
    for (const auto& c : controls)
        lab.exec(QString::fromLatin1(c.sql),
                 {c.item, c.date.toString(Qt::ISODate), c.date.addMonths(c.months).toString(Qt::ISODate)});

    // The norms of the laboratory's common methods.
    lab.norm("PN-EN ISO 9612:2011",
             "Akustyka -- Wyznaczanie zawodowej ekspozycji na hałas -- Metoda techniczna");
    lab.norm("PN-N-01307:1994", "Hałas -- Dopuszczalne wartości parametrów hałasu w środowisku pracy -- "
                                "Wymagania dotyczące wykonywania pomiarów");
    lab.norm("PN-Z-04008-7:2002",
             "Ochrona czystości powietrza -- Pobieranie próbek -- Zasady pobierania próbek "
             "powietrza w środowisku pracy i interpretacji wyników");
    lab.norm("PN-Z-04030-05:1991",
             "Ochrona czystości powietrza -- Badania zawartości pyłu -- Oznaczanie pyłu "
             "całkowitego na stanowiskach pracy metodą filtracyjno-wagową");
    lab.norm("PN-EN 12464-1:2012",
             "Światło i oświetlenie -- Oświetlenie miejsc pracy -- Część 1: Miejsca pracy we wnętrzach");
    lab.norm("PN-EN 1838:2005", "Zastosowania oświetlenia -- Oświetlenie awaryjne");
    lab.norm("PB-02 wyd. 1",
             "Procedura badawcza: oznaczanie toluenu w powietrzu na stanowiskach pracy metodą "
             "chromatografii gazowej");

    const QVariant regulation =
        lab.exec(QStringLiteral("INSERT INTO O_PODSTAWANDS (Numer, Tytul) VALUES (?, ?)"),
                 {sampleText("Dz. U. 2018 poz. 1286"),
                  sampleText("Rozporządzenie Ministra Rodziny, Pracy i Polityki "
                             "Społecznej z dnia 12 czerwca 2018 r. w sprawie "
                             "najwyższych dopuszczalnych stężeń i natężeń czynników "
                             "szkodliwych dla zdrowia w środowisku pracy")});

    lab.exec(
        QStringLiteral("INSERT INTO PODWYKONAWCY (NazwaPodwykonawcy, NrCertyfikatu, UWAGI) VALUES (?, ?, ?)"),
        {sampleText("Laboratorium Analiz Chemicznych Chemlab Sp. z o.o."), sampleText("AB 999"),
         sampleText("Analizy chromatograficzne próbek powietrza")});

    // Each domain adds its methods, with the norms and instruments only it needs.
    lab.setRegulation(regulation);
    for (const measure::DomainDescription* d : measure::rankedDomains(
             [](const measure::DomainVocabulary& v) { return v.identity.sampleMethodRank; }))
        if (d->sampleMethods)
            d->sampleMethods(lab);
}

} // namespace tvx::db
