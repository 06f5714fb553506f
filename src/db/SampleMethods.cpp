#include "SampleMethods.h"

#include "platform/data/SqlErrors.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tvx::db {

namespace {

[[noreturn]] void fail(const QString& sql, const QString& why)
{
    throw std::runtime_error(QString(sql + QStringLiteral(": ") + why).toStdString());
}

QVariant exec(QSqlDatabase& db, const QString& sql, std::initializer_list<QVariant> values)
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        fail(sql, q.lastError().text());
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        fail(sql, q.lastError().text());
    if (!sql.startsWith(QLatin1String("INSERT")))
        return q.numRowsAffected();
    const QVariant key = data::insertedRowId(db, q);
    if (!key.isValid())
        fail(sql, QStringLiteral("no key assigned"));
    return key;
}

QVariant text(const char* s)
{
    return (s && *s) ? QVariant(QString::fromUtf8(s)) : QVariant();
}

// As the budget form stores them: rounded to four places.
double fourPlaces(double v)
{
    return std::round(v * 10000.0) / 10000.0;
}

struct Component {
    const char* source;
    double stated;
    bool inPercent;
    double divisor;
};

struct Combined {
    double percent = 0;
    double units = 0;
};

/// Writes a budget's rows and returns its combined standard uncertainties.
Combined insertBudget(QSqlDatabase& db, const char* table, const QVariant& method,
                      const std::vector<Component>& rows)
{
    double percent = 0;
    double units = 0;
    const QString sql =
        QStringLiteral("INSERT INTO %1 (ZrodloNiepewnosci, NiepewnoscRoz, WProcentach, Rozklad, "
                       "NiepewnoscStandartowa, NrMetody) VALUES (?, ?, ?, ?, ?, ?)")
            .arg(QLatin1String(table));
    for (const Component& c : rows) {
        const double standard = c.stated / c.divisor;
        (c.inPercent ? percent : units) += standard * standard;
        exec(db, sql, {text(c.source), c.stated, c.inPercent ? 1 : 0, c.divisor, standard, method});
    }
    return {fourPlaces(std::sqrt(percent)), fourPlaces(std::sqrt(units))};
}

void link(QSqlDatabase& db, const char* table, const char* field, const QVariant& method, const QVariant& row)
{
    exec(db,
         QStringLiteral("INSERT INTO %1 (NrMetody, %2) VALUES (?, ?)")
             .arg(QLatin1String(table), QLatin1String(field)),
         {method, row});
}

/// Stores the combined values of budgets B and A in the method (a missing budget leaves its fields empty).
void setBudgets(QSqlDatabase& db, const QVariant& method, Combined b, std::optional<Combined> a)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE METODYBADLAB SET NiepewnoscBwProc = ?, NiepewnoscBwJedn = ?, "
                             "NiepewnoscAwProc = ?, NiepewnoscAwJedn = ? WHERE NumerRec = ?"));
    for (const QVariant& v : {QVariant(b.percent), QVariant(b.units), a ? QVariant(a->percent) : QVariant(),
                              a ? QVariant(a->units) : QVariant(), method})
        q.addBindValue(v);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
}

struct Method {
    const char* domain;
    const char* factor;
    const char* factorShort;
    double quantLimit;
    bool own;
    const char* subcontractor;
    const char* subcontractorCertificate;
    int multiplePlaces;
    int resultPlaces;
    QVariant nds, ndsch;
    const char* sampling;
    QVariant laMax, lcPeak;
    const char* description;
};

QVariant insertMethod(QSqlDatabase& db, const Method& m)
{
    return exec(db,
                QStringLiteral(
                    "INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, GranicaOznaczalnosci, Wlasna, "
                    "Podwykonawca, NrCertyfikatuPodwykonawcy, OblNiepRozsz, KrotnoscMiejsc, WynikMiejsc, "
                    "NDS, NDSCH, MetodaPobProbekPow, NiepWlasnaLab, NiepewnoscRozszeLAMAX, "
                    "NiepewnoscRozszeLCPIK, Akredytowana, Opis) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, 2, ?, ?, ?, ?, ?, 0, ?, ?, 1, ?)"),
                {text(m.domain), text(m.factor), text(m.factorShort), m.quantLimit, m.own ? 1 : 0,
                 text(m.subcontractor), text(m.subcontractorCertificate), m.multiplePlaces, m.resultPlaces,
                 m.nds, m.ndsch, text(m.sampling), m.laMax, m.lcPeak, text(m.description)});
}

struct Range {
    const char* feature;
    const char* from;
    const char* to;
};

/// A method of the sample laboratory with its uncertainty budgets and what
/// it is linked to, each list in the order the links are made.
struct SampleMethod {
    Method row;
    std::vector<Component> typeB;
    std::optional<std::vector<Component>> typeA; ///< none: the budget A fields stay empty
    std::optional<double> ppmFactor;             ///< PrzelicznikPPMnaMG
    std::vector<QVariant> norms;
    bool limitBasis = true; ///< linked to the regulation of limit values
    std::vector<QVariant> staff;
    std::vector<QVariant> equipment;
    std::vector<Range> ranges;
};

QVariant addMethod(QSqlDatabase& db, const QVariant& regulation, const SampleMethod& m)
{
    const QVariant method = insertMethod(db, m.row);
    const Combined b = insertBudget(db, "NIEPEWNOSCI_B", method, m.typeB);
    setBudgets(db, method, b,
               m.typeA ? std::optional<Combined>(insertBudget(db, "NIEPEWNOSCI_A", method, *m.typeA))
                       : std::nullopt);
    if (m.ppmFactor) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE METODYBADLAB SET PrzelicznikPPMnaMG = ? WHERE NumerRec = ?"));
        q.addBindValue(*m.ppmFactor);
        q.addBindValue(method);
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    for (const QVariant& norm : m.norms)
        link(db, "NORMYMETODY", "NrNormy", method, norm);
    if (m.limitBasis)
        link(db, "PODSTNDSMETODY", "NrPodstawy", method, regulation);
    for (const QVariant& person : m.staff)
        link(db, "PERSONELMETODY", "NrPersonelu", method, person);
    for (const QVariant& item : m.equipment)
        link(db, "WYPDLAMETODY", "NrWyposazenia", method, item);
    for (const Range& r : m.ranges)
        exec(db,
             QStringLiteral("INSERT INTO ZAKRMETODY (NrMetody, CechaBadana, ZakresOd, ZakresDo) VALUES (?, ?, ?, ?)"),
             {method, text(r.feature), text(r.from), text(r.to)});
    return method;
}

} // namespace

void insertSampleMethods(QSqlDatabase& db)
{
    const QString staffSql =
        QStringLiteral("INSERT INTO PERSONEL (ImieNazwisko, Stanowisko, Funkcja) VALUES (?, ?, ?)");
    const QVariant head =
        exec(db, staffSql, {text("Anna Nowak"), text("Kierownik laboratorium"), text("Kierownik")});
    const QVariant tester =
        exec(db, staffSql,
             {text("Piotr Zieliński"), text("Specjalista ds. pomiarów"), text("Wykonujący badania")});
    const QVariant technician = exec(
        db, staffSql, {text("Katarzyna Wójcik"), text("Technik laboratoryjny"), text("Wykonujący badania")});

    const QString itemSql = QStringLiteral(
        "INSERT INTO WYPOSAZENIE (Nazwa, TypModel, NrFabryczny, NrEwidencyjny, Etykieta, Wzorzec, "
        "MiejsceUzytkowania, Sprawny, WloczonyDoEksp, Wzorcowanie, CzasookresWzorcowan, SprawdzenieBiez) "
        "VALUES (?, ?, ?, ?, ?, ?, 'Laboratorium', 1, 1, 1, ?, 1)");
    const QVariant meter = exec(db, itemSql,
                                {text("Miernik poziomu dźwięku klasy 1"), text("SLM-1"), text("A10234"),
                                 text("LAB/001"), text("WPB-001"), 0, 24});
    const QVariant calibrator = exec(db, itemSql,
                                     {text("Kalibrator akustyczny klasy 1"), text("CAL-94"), text("C55120"),
                                      text("LAB/002"), text("WPB-002"), 1, 12});
    const QVariant luxmeter = exec(
        db, itemSql,
        {text("Luksomierz klasy B"), text("LX-2"), text("L7781"), text("LAB/003"), text("WPB-003"), 0, 24});
    const QVariant pump = exec(db, itemSql,
                               {text("Aspirator indywidualny"), text("AP-2"), text("P30417"), text("LAB/004"),
                                text("WPB-004"), 0, 12});
    const QVariant flowMeter = exec(db, itemSql,
                                    {text("Przepływomierz do kalibracji aspiratorów"), text("FM-1"),
                                     text("F90233"), text("LAB/005"), text("WPB-005"), 1, 12});
    const QVariant balance = exec(
        db, itemSql,
        {text("Waga analityczna"), text("WA-52"), text("W22017"), text("LAB/006"), text("WPB-006"), 0, 12});

    // Each instrument's last calibration, valid at the sample measurements; the next one is due
    // after the item's calibration interval.
    const QString calibrationSql = QStringLiteral(
        "INSERT INTO WZORCOWANIA (NumerWyp, JednostkaWz, NrSwiadectwa, DataWzorcow, Sprawny, DataNextW) "
        "VALUES (?, ?, ?, ?, 1, ?)");
    const struct {
        QVariant item;
        const char* laboratory;
        const char* certificate;
        QDate date;
        int months;
    } calibrations[] = {
        {meter, "Laboratorium Akustyki GUM", "GUM/A-1187/2025", QDate(2025, 10, 14), 24},
        {calibrator, "Laboratorium Akustyki GUM", "GUM/A-0412/2026", QDate(2026, 4, 22), 12},
        {luxmeter, "Laboratorium Fotometrii OUM Wrocław", "OUM/F-0931/2025", QDate(2025, 9, 2), 24},
        {pump, "Laboratorium Przepływu OUM Kraków", "OUM/P-2210/2026", QDate(2026, 2, 17), 12},
        {flowMeter, "Laboratorium Przepływu GUM", "GUM/P-0388/2026", QDate(2026, 3, 9), 12},
        {balance, "Laboratorium Masy OUM Wrocław", "OUM/M-1543/2026", QDate(2026, 1, 26), 12},
    };
    for (const auto& c : calibrations)
        exec(db, calibrationSql,
             {c.item, text(c.laboratory), text(c.certificate), c.date.toString(Qt::ISODate),
              c.date.addMonths(c.months).toString(Qt::ISODate)});

    // Maintenance and periodic checks dated from the day the sample data is made, so the schedule and
    // the start-up reminder show one item falling due within the next fortnight.
    exec(db, QStringLiteral("UPDATE WYPOSAZENIE SET Konserwacja = 1, CzasookresKonserwacji = ? WHERE NumerRec = ?"),
         {6, pump});
    exec(db, QStringLiteral("UPDATE WYPOSAZENIE SET Konserwacja = 1, CzasookresKonserwacji = ? WHERE NumerRec = ?"),
         {12, balance});
    exec(db, QStringLiteral("UPDATE WYPOSAZENIE SET SprawdzenieOkr = 1, CzasookresSprawdzenOkr = ? WHERE NumerRec = ?"),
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
        {"INSERT INTO KONSERWACJA (NumerWyp, DataKonserwacji, Sprawny, DataNextK) VALUES (?, ?, 1, ?)", balance,
         controlDay(today.addMonths(-3)), 12},
        {"INSERT INTO SPROKRESOWE (NumerWyp, DataSprOkr, Sprawny, DataNextSprOkr) VALUES (?, ?, 1, ?)", meter,
         controlDay(today.addMonths(-2)), 6},
    };
    for (const auto& c : controls)
        exec(db, QString::fromLatin1(c.sql),
             {c.item, c.date.toString(Qt::ISODate), c.date.addMonths(c.months).toString(Qt::ISODate)});

    const QString normSql = QStringLiteral("INSERT INTO NORMY (NrNormy, Tytul) VALUES (?, ?)");
    const QVariant iso9612 =
        exec(db, normSql,
             {text("PN-EN ISO 9612:2011"), text("Akustyka -- Wyznaczanie zawodowej ekspozycji na hałas -- "
                                                "Metoda techniczna")});
    const QVariant pn01307 =
        exec(db, normSql,
             {text("PN-N-01307:1994"), text("Hałas -- Dopuszczalne wartości parametrów hałasu w środowisku "
                                            "pracy -- Wymagania dotyczące wykonywania pomiarów")});
    const QVariant sampling = exec(
        db, normSql,
        {text("PN-Z-04008-7:2002"), text("Ochrona czystości powietrza -- Pobieranie próbek -- Zasady "
                                         "pobierania próbek powietrza w środowisku pracy i interpretacji "
                                         "wyników")});
    const QVariant dust =
        exec(db, normSql,
             {text("PN-Z-04030-05:1991"), text("Ochrona czystości powietrza -- Badania zawartości pyłu -- "
                                               "Oznaczanie pyłu całkowitego na stanowiskach pracy metodą "
                                               "filtracyjno-wagową")});
    const QVariant lighting = exec(
        db, normSql,
        {text("PN-EN 12464-1:2012"), text("Światło i oświetlenie -- Oświetlenie miejsc pracy -- Część 1: "
                                          "Miejsca pracy we wnętrzach")});
    const QVariant emergencyNorm = exec(
        db, normSql,
        {text("PN-EN 1838:2005"), text("Zastosowania oświetlenia -- Oświetlenie awaryjne")});
    const QVariant toluene =
        exec(db, normSql,
             {text("PB-02 wyd. 1"), text("Procedura badawcza: oznaczanie toluenu w powietrzu na "
                                         "stanowiskach pracy metodą chromatografii gazowej")});

    const QVariant regulation =
        exec(db, QStringLiteral("INSERT INTO O_PODSTAWANDS (Numer, Tytul) VALUES (?, ?)"),
             {text("Dz. U. 2018 poz. 1286"), text("Rozporządzenie Ministra Rodziny, Pracy i Polityki "
                                                  "Społecznej z dnia 12 czerwca 2018 r. w sprawie "
                                                  "najwyższych dopuszczalnych stężeń i natężeń czynników "
                                                  "szkodliwych dla zdrowia w środowisku pracy")});

    exec(
        db,
        QStringLiteral("INSERT INTO PODWYKONAWCY (NazwaPodwykonawcy, NrCertyfikatu, UWAGI) VALUES (?, ?, ?)"),
        {text("Laboratorium Analiz Chemicznych Chemlab Sp. z o.o."), text("AB 999"),
         text("Analizy chromatograficzne próbek powietrza")});

    const Component aspiratorCalibration{"Kalibracja aspiratora", 5, true, 1.732};
    const Component filterWeighing{"Ważenie sączka", 0.02, false, 2};

    // Noise, 8-hour exposure: the instrument budget B; LAmax and LCpeak in place of budget A.
    addMethod(db, regulation,
              {.row = {"HS", "Hałas", "Hałas", 40, true, "", "", 2, 1, {}, {}, "", 1.0, 1.0,
                       "Pomiary hałasu na stanowiskach pracy, strategia oparta na zadaniach."},
               .typeB = {{"Miernik poziomu dźwięku klasy 1", 0.7, false, 1}, {"Położenie mikrofonu", 1.0, false, 1}},
               .norms = {iso9612, pn01307},
               .staff = {head, tester},
               .equipment = {meter, calibrator},
               .ranges = {{"Równoważny poziom dźwięku A", "40 dB", "140 dB"},
                          {"Szczytowy poziom dźwięku C", "70 dB", "143 dB"}}});

    // Total dust, personal sampling: sampling budget B, weighing budget A.
    addMethod(db, regulation,
              {.row = {"PD", "Pył całkowity", "Pył całkowity", 0.1, true, "", "", 2, 2, {}, {}, "", {}, {},
                       "Oznaczanie pyłu całkowitego metodą filtracyjno-wagową."},
               .typeB = {aspiratorCalibration, {"Stabilność przepływu", 5, true, 1.732}},
               .typeA = {{filterWeighing}},
               .norms = {sampling, dust},
               .staff = {tester, technician},
               .equipment = {pump, flowMeter, balance},
               .ranges = {{"Stężenie pyłu całkowitego", "0,1 mg/m3", "100 mg/m3"}}});

    // Total and respirable dust, stationary aspirators: sampling budget B, weighing budget A.
    addMethod(db, regulation,
              {.row = {"PS", "Pył całkowity i respirabilny", "Pył całkowity i respirabilny", 0.05, true, "", "", 2,
                       2, {}, {}, "Metoda stacjonarna", {}, {},
                       "Oznaczanie pyłu całkowitego i respirabilnego metodą filtracyjno-wagową, pobieranie próbek "
                       "aspiratorami stacjonarnymi."},
               .typeB = {aspiratorCalibration},
               .typeA = {{filterWeighing}},
               .norms = {sampling, dust},
               .staff = {tester},
               .equipment = {flowMeter, balance}});

    // Respirable dust and fibres: the fibre count's uncertainty (10 %, 5 fibres)
    // and its limit of quantification, 0,1 fibres/mm2 (49 fibres per filter).
    addMethod(db, regulation,
              {.row = {"PW", "Pył i włókna respirabilne", "Włókna respirabilne", 0.1, true, "", "", 2, 4, {}, {},
                       "Dozymetria indywidualna", 10.0, 5.0,
                       "Oznaczanie pyłu metodą filtracyjno-wagową i liczenie włókien respirabilnych w mikroskopie "
                       "z kontrastem fazowym."},
               .typeB = {aspiratorCalibration, {"Stabilność przepływu", 5, true, 1.732}},
               .typeA = {{filterWeighing}},
               .ppmFactor = 0.1,
               .norms = {sampling},
               .staff = {tester},
               .equipment = {pump, balance}});

    // Toluene, personal sampling, analysed by a subcontractor.
    addMethod(db, regulation,
              {.row = {"CD", "Toluen", "Toluen", 0.01, false, "Laboratorium Analiz Chemicznych Chemlab Sp. z o.o.",
                       "AB 999", 2, 2, 100.0, 200.0, "Dozymetria indywidualna", {}, {},
                       "Pobieranie próbek na rurki z węglem aktywnym."},
               .typeB = {aspiratorCalibration},
               .typeA = {{{"Oznaczanie chromatograficzne", 8, true, 2}}},
               .norms = {sampling, toluene},
               .staff = {tester},
               .equipment = {pump}});

    // Styrene, stationary sampling on sorbent tubes.
    addMethod(db, regulation,
              {.row = {"CS", "Styren", "Styren", 0.005, true, "", "", 2, 2, 50.0, 100.0, "Metoda stacjonarna", {}, {},
                       "Pobieranie próbek aspiratorami stacjonarnymi na rurki z węglem aktywnym, oznaczanie "
                       "chromatograficzne."},
               .typeB = {{"Kalibracja aspiratora", 5, true, 1}},
               .typeA = {{{"Oznaczanie chromatograficzne", 6, true, 1}}},
               .norms = {sampling},
               .staff = {tester},
               .equipment = {pump}});

    // Carbon monoxide read with a direct-reading meter: 1,16 mg/m3 per ppm, the limit of quantification in ppm.
    const QVariant coMeter = exec(db, itemSql,
                                  {text("Miernik tlenku węgla"), text("CO-5"), text("G48215"), text("LAB/010"),
                                   text("WPB-010"), 0, 12});
    exec(db, calibrationSql,
         {coMeter, text("Laboratorium Gazów OUM Kraków"), text("OUM/G-0629/2026"),
          QDate(2026, 2, 24).toString(Qt::ISODate), QDate(2027, 2, 24).toString(Qt::ISODate)});
    addMethod(db, regulation,
              {.row = {"GT", "Tlenek węgla", "Tlenek węgla", 1, true, "", "", 2, 1, 23.0, 117.0,
                       "Przyrząd o bezpośrednim odczycie", {}, {},
                       "Pomiary stężenia tlenku węgla miernikiem elektrochemicznym."},
               .typeB = {{"Miernik tlenku węgla", 5, true, 1}},
               .typeA = {{{"Powtarzalność odczytu", 3, true, 1}}},
               .ppmFactor = 1.16,
               .norms = {sampling},
               .staff = {technician},
               .equipment = {coMeter}});

    // Lighting of workplaces; its domain does not use the limit-value multiple.
    addMethod(db, regulation,
              {.row = {"OS", "Oświetlenie", "Oświetlenie", 1, true, "", "", 2, 0, {}, {}, "", {}, {},
                       "Pomiary natężenia i równomierności oświetlenia."},
               .typeB = {{"Luksomierz klasy B", 10, true, 1.732}},
               .typeA = {{{"Powtarzalność odczytu", 2, true, 1}}},
               .norms = {lighting},
               .limitBasis = false,
               .staff = {technician},
               .equipment = {luxmeter}});

    // Whole-body and hand-arm vibration: the instrument budget B in m/s2 and per cent.
    const QVariant vibrationMeter = exec(db, itemSql,
                                         {text("Miernik drgań mechanicznych z akcelerometrem trójosiowym"),
                                          text("VM-31"), text("V40871"), text("LAB/007"), text("WPB-007"), 0, 24});
    exec(db, calibrationSql,
         {vibrationMeter, text("Laboratorium Drgań GUM"), text("GUM/D-0715/2026"),
          QDate(2026, 5, 12).toString(Qt::ISODate), QDate(2028, 5, 12).toString(Qt::ISODate)});
    const QVariant pn14253 =
        exec(db, normSql,
             {text("PN-EN 14253+A1:2011"), text("Drgania mechaniczne -- Pomiar i obliczanie zawodowej ekspozycji na "
                                                "drgania o ogólnym działaniu na organizm człowieka dla potrzeb "
                                                "ochrony zdrowia -- Wytyczne praktyczne")});
    const QVariant iso5349 =
        exec(db, normSql,
             {text("PN-EN ISO 5349-2:2004"), text("Drgania mechaniczne -- Pomiar i wyznaczanie ekspozycji człowieka "
                                                  "na drgania przenoszone przez kończyny górne -- Część 2: "
                                                  "Praktyczne wytyczne do wykonywania pomiarów na stanowiskach pracy")});
    const struct {
        const char* domain;
        const char* factor;
        const char* description;
        QVariant norm;
        const char* rangeFrom;
        const char* rangeTo;
    } vibrations[] = {
        {"DO", "Drgania o działaniu ogólnym", "Pomiary przyspieszenia drgań na siedzisku i podłodze w trzech osiach.",
         pn14253, "0,1 m/s2", "50 m/s2"},
        {"DM", "Drgania o działaniu miejscowym", "Pomiary przyspieszenia drgań na uchwytach narzędzi w trzech osiach.",
         iso5349, "0,3 m/s2", "500 m/s2"},
    };
    for (const auto& v : vibrations)
        addMethod(db, regulation,
                  {.row = {v.domain, v.factor, v.factor, 0, true, "", "", 2, 2, {}, {}, "", {}, {}, v.description},
                   .typeB = {{"Wzorcowanie toru pomiarowego", 3, true, 1.732},
                             {"Mocowanie przetwornika", 0.02, false, 1.732}},
                   .norms = {v.norm},
                   .staff = {tester},
                   .equipment = {vibrationMeter},
                   .ranges = {{"Skuteczna ważona częstotliwościowo wartość przyspieszenia drgań", v.rangeFrom,
                               v.rangeTo}}});

    // Emergency lighting: low illuminances, so an absolute component beside the relative one.
    addMethod(db, regulation,
              {.row = {"OE", "Oświetlenie ewakuacyjne", "Oświetlenie ewakuacyjne", 0.1, true, "", "", 2, 2, {}, {},
                       "", {}, {},
                       "Pomiary natężenia oświetlenia ewakuacyjnego na drogach ewakuacyjnych i w strefach."},
               .typeB = {{"Luksomierz klasy B", 10, true, 1.732}, {"Rozdzielczość luksomierza", 0.01, false, 1}},
               .typeA = {{{"Powtarzalność odczytu", 2, true, 1}}},
               .norms = {emergencyNorm},
               .limitBasis = false,
               .staff = {technician},
               .equipment = {luxmeter}});

    // Hot, moderate and cold environments: one microclimate meter with its
    // globe, wet-bulb, air-temperature, humidity and air-velocity probes.
    const QVariant climateMeter = exec(
        db, itemSql,
        {text("Miernik mikroklimatu z sondami tg, tnw, ta, RH i va"), text("MK-40"), text("C22817"),
         text("LAB/008"), text("WPB-008"), 0, 12});
    exec(db, calibrationSql,
         {climateMeter, text("Laboratorium Temperatury GUM"), text("GUM/T-1184/2026"),
          QDate(2026, 3, 2).toString(Qt::ISODate), QDate(2027, 3, 2).toString(Qt::ISODate)});
    const struct {
        const char* domain;
        const char* factor;
        const char* description;
        const char* normNumber;
        const char* normTitle;
        Component b;
        std::optional<Component> a;
        QVariant ireqPercent, ireqClo;
    } climates[] = {
        {"MG", "Mikroklimat gorący", "Pomiary temperatury poczernionej kuli, naturalnej wilgotnej i powietrza; wskaźnik WBGT.",
         "PN-EN 27243:2005", "Środowiska gorące -- Ocena obciążenia termicznego człowieka w środowisku pracy, oparta na "
                             "wskaźniku WBGT (temperatura wilgotna i poczerniałej kuli)",
         {"Sondy temperaturowe", 0.3, false, 1.732}, std::nullopt, {}, {}},
        {"MU", "Mikroklimat umiarkowany", "Pomiary temperatury, wilgotności i prędkości powietrza; wskaźniki PMV i PPD.",
         "PN-EN ISO 7730:2006", "Ergonomia środowiska termicznego -- Analityczne wyznaczanie oraz interpretacja "
                                "komfortu termicznego z zastosowaniem obliczania wskaźników PMV i PPD oraz kryteriów "
                                "lokalnego komfortu termicznego",
         {"Oszacowanie tempa metabolizmu", 10, true, 1.732}, Component{"Składowa dodatkowa PMV", 0.05, false, 1},
         {}, {}},
        {"MZ", "Mikroklimat zimny", "Pomiary temperatury, wilgotności i prędkości powietrza; wskaźniki IREQ i twc.",
         "PN-EN ISO 11079:2008", "Ergonomia środowiska termicznego -- Wyznaczanie i interpretacja stresu "
                                 "termicznego wynikającego z ekspozycji na zimno z zastosowaniem wymaganej "
                                 "izolacyjności cieplnej odzieży (IREQ) oraz wpływów miejscowego oziębienia",
         {"Sondy temperaturowe", 0.3, false, 1.732}, Component{"Sonda anemometryczna", 0.05, false, 1.732}, 5.0,
         0.05},
    };
    for (const auto& c : climates) {
        const QVariant norm = exec(db, normSql, {text(c.normNumber), text(c.normTitle)});
        SampleMethod m{.row = {c.domain, c.factor, c.factor, 0, true, "", "", 0, 2, {}, {}, "", c.ireqPercent,
                               c.ireqClo, c.description},
                       .typeB = {c.b},
                       .norms = {norm},
                       .staff = {tester},
                       .equipment = {climateMeter}};
        if (c.a)
            m.typeA = {*c.a};
        addMethod(db, regulation, m);
    }
    // Energy expenditure by lung ventilation: the spirometer's budget B, the repeatability as budget A.
    const QVariant spirometer = exec(db, itemSql,
                                     {text("Miernik wentylacji płuc (spirometr przenośny)"), text("SP-20"),
                                      text("S11820"), text("LAB/009"), text("WPB-009"), 0, 12});
    exec(db, calibrationSql,
         {spirometer, text("Laboratorium Przepływu GUM"), text("GUM/P-0457/2026"),
          QDate(2026, 3, 18).toString(Qt::ISODate), QDate(2027, 3, 18).toString(Qt::ISODate)});
    const QVariant iso8996 =
        exec(db, normSql,
             {text("PN-EN ISO 8996:2021"), text("Ergonomia środowiska termicznego -- Wyznaczanie tempa "
                                                "metabolizmu")});
    addMethod(db, regulation,
              {.row = {"WW", "Wydatek energetyczny", "Wydatek energetyczny", 10, true, "", "", 0, 1, {}, {}, "", {},
                       {}, "Wyznaczanie tempa metabolizmu z pomiaru wentylacji płuc."},
               .typeB = {{"Miernik wentylacji płuc", 5, true, 1.732}},
               .typeA = {{{"Powtarzalność pomiarów", 3, true, 1}}},
               .norms = {iso8996},
               .limitBasis = false,
               .staff = {tester},
               .equipment = {spirometer}});

    // Energy expenditure by Lehmann's tables: the tables' own spread as budget B.
    addMethod(db, regulation,
              {.row = {"WL", "Wydatek energetyczny", "Wydatek energetyczny", 0, true, "", "", 0, 1, {}, {}, "", {},
                       {}, "Ocena tempa metabolizmu metodą tabelaryczną wg G. Lehmanna."},
               .typeB = {{"Rozrzut wartości tablicowych", 20, true, 1.732}},
               .norms = {iso8996},
               .limitBasis = false,
               .staff = {tester}});

    // Thermal insulation of clothing ensembles from the garment list.
    const QVariant iso9920 =
        exec(db, normSql,
             {text("PN-EN ISO 9920:2009"), text("Ergonomia środowiska termicznego -- Ocena izolacyjności cieplnej i "
                                                "oporu pary wodnej zestawu odzieży")});
    addMethod(db, regulation,
              {.row = {"IC", "Izolacyjność cieplna odzieży", "Izolacyjność odzieży", 0, true, "", "", 0, 2, {}, {},
                       "", {}, {}, "Ocena izolacyjności cieplnej zestawu odzieży z tablic elementów odzieży."},
               .typeB = {{"Dokładność wartości tablicowych", 20, true, 1.732}},
               .norms = {iso9920},
               .limitBasis = false,
               .staff = {technician}});

    // Environmental noise emission: the sound level meter's budget B, the indices from the day and night rows.
    const QVariant iso1996 =
        exec(db, normSql,
             {text("PN-ISO 1996-2:2009"), text("Akustyka -- Opis, pomiary i ocena hałasu środowiskowego -- Część 2: "
                                               "Wyznaczanie poziomów hałasu środowiskowego")});
    addMethod(db, regulation,
              {.row = {"HZ", "Emisja hałasu do środowiska", "Hałas w środowisku", 0, true, "", "", 2, 1, {}, {}, "",
                       {}, {},
                       "Pomiary emisji hałasu do środowiska od instalacji i urządzeń w punktach na granicy "
                       "terenów chronionych akustycznie."},
               .typeB = {{"Miernik poziomu dźwięku klasy 1", 0.7, false, 1}},
               .norms = {iso1996},
               .limitBasis = false,
               .staff = {tester},
               .equipment = {meter, calibrator}});
}

} // namespace tvx::db
