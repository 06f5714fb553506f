#include "SampleData.h"

#include "SampleMethods.h"
#include "SampleOrders.h"
#include "platform/data/SqlErrors.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace tvx::db {

namespace {

/// One prepared INSERT, executed once per row.
class Insert {
public:
    Insert(QSqlDatabase& db, const QString& sql) : db_(db), query_(db)
    {
        if (!query_.prepare(sql))
            fail();
    }

    /// Binds `values` in order and executes; returns the new row's key.
    QVariant row(std::initializer_list<QVariant> values)
    {
        for (const QVariant& v : values)
            query_.addBindValue(v);
        if (!query_.exec())
            fail();
        return data::insertedRowId(db_, query_);
    }

private:
    [[noreturn]] void fail() const
    {
        const QString message = query_.lastQuery() + QStringLiteral(": ") + query_.lastError().text();
        throw std::runtime_error(message.toStdString());
    }

    QSqlDatabase db_;
    QSqlQuery query_;
};

// Empty texts are stored as NULL, like every text the program writes.
QVariant text(const char* s)
{
    return (s && *s) ? QVariant(QString::fromUtf8(s)) : QVariant();
}

QVariant isoDate(QDate d)
{
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
}

struct SampleClient {
    const char* shortName;
    const char* fullName;
    const char* address;
    const char* nip;
    const char* phone1;
    const char* phone2;
    const char* contact;
    const char* contactPhone;
    const char* email;
};

struct SampleOrder {
    int client; ///< index into kClients
    const char* number;
    const char* via;
    const char* caller;
    const char* callerPhone;
    QDate received;
    QDate due;
    const char* remarks;
    const char* reportNumber = nullptr; ///< of the test report issued for the order
    QDate reportDate = {};
};

const SampleClient kClients[] = {
    {"Odlewnia Bystrzyca", "Odlewnia Żeliwa Bystrzyca Sp. z o.o.", "ul. Hutnicza 14, 58-100 Świdnica",
     "626-018-15-91", "74 852 10 20", "74 852 10 21", "Krzysztof Wąsik", "601 234 567",
     "bhp@odlewnia-bystrzyca.example.com"},
    {"Stolarnia Dębowa", "Stolarnia Dębowa Jan Kołodziej", "ul. Leśna 3, 34-400 Nowy Targ", "183-016-61-38",
     "18 264 33 10", "", "Jan Kołodziej", "602 118 940", "stolarnia.debowa@example.com"},
    {"Drukarnia Łużyce", "Drukarnia Łużyce Sp. j.", "ul. Graniczna 27, 68-200 Żary", "286-091-39-07",
     "68 374 25 00", "", "Małgorzata Żak", "603 771 205", "biuro@drukarnia-luzyce.example.com"},
    {"PPH Świetlik", "Przedsiębiorstwo Produkcyjno-Handlowe Świetlik Sp. z o.o.",
     "ul. Świętokrzyska 8, 25-406 Kielce", "703-082-46-20", "41 345 67 80", "41 345 67 81",
     "Agnieszka Pęczek", "604 552 318", "sekretariat@swietlik.example.com"},
    {"Galwanizernia Ślęża", "Zakład Galwanizerski Ślęża Sp. z o.o.", "ul. Przemysłowa 5, 55-050 Sobótka",
     "919-482-19-99", "71 316 20 45", "", "Tomasz Główczyński", "605 904 127",
     "galwanizernia.sleza@example.com"},
};

const SampleOrder kOrders[] = {
    {0, "1/2026", "Pismo", "Krzysztof Wąsik", "601 234 567", QDate(2026, 9, 7), QDate(2026, 10, 9),
     "Hałas i pył na hali formierni.", nullptr, {}},
    {0, "6/2026", "E-mail", "Krzysztof Wąsik", "601 234 567", QDate(2026, 11, 16), QDate(2026, 12, 18),
     "Pomiary powtórne po modernizacji wentylacji.", nullptr, {}},
    {1, "2/2026", "Telefonicznie", "Jan Kołodziej", "602 118 940", QDate(2026, 9, 21), QDate(2026, 10, 23),
     "Pył drewna twardego, hałas przy pilarkach.", nullptr, {}},
    {2, "3/2026", "Osobiście", "Małgorzata Żak", "603 771 205", QDate(2026, 10, 5), QDate(2026, 11, 6), "", nullptr, {}},
    // The order that gets the sample scope lines and positions: its report is numbered and dated.
    {2, "7/2026", "Faks", "Ewa Szczęsna", "68 374 25 03", QDate(2026, 11, 30), QDate(2027, 1, 15),
     "Rozpuszczalniki organiczne w maszynowni.", "SB/7/2026", QDate(2026, 12, 10)},
    {3, "4/2026", "E-mail", "Agnieszka Pęczek", "604 552 318", QDate(2026, 10, 19), QDate(2026, 11, 20),
     "Oświetlenie stanowisk montażu.", nullptr, {}},
    {4, "5/2026", "Pismo", "Tomasz Główczyński", "605 904 127", QDate(2026, 11, 2), QDate(2026, 12, 4),
     "Mgła kwasu siarkowego, mikroklimat.", nullptr, {}},
};

void insertSettings(QSqlDatabase& db)
{
    Insert ins(db, QStringLiteral("INSERT INTO USTAWIENIA (FirstOpen, Archiwizuj, ArchiwizujCo, KontrolujWPB,"
                                  " KontrolujWPBCo, KontrolujWPBNaOkres, KartaProcesy, KartaNarzedzia,"
                                  " KartaOsobiste, KartaZbiorowe, KartaSystem, KartaLiczebnosc)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The dates of the last archive and equipment search stay empty until the first start.
    ins.row({1, 1, 30, 1, 7, 30, 1, 1, 1, 1, 1, 1});
}

void insertLaboratory(QSqlDatabase& db)
{
    // One record, filled with a sample identity so that the first test report is complete;
    // the laboratory replaces it with its own in "Dane laboratorium".
    Insert ins(db, QStringLiteral("INSERT INTO LABORATORIUM (NazwaOrganizacji, NazwaLaboratorium, Adres, "
                                  "NrCertyfikatu, DataWydaniaCertyfikatu, Telefon, Email, NIP, "
                                  "AutoryzacjaSprawozdan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    ins.row({text("Centrum Higieny Pracy Sp. z o.o."), text("Laboratorium Badań Środowiska Pracy"),
             text("ul. Laboratoryjna 7, 50-368 Wrocław"), text("AB 1234"), text("14.05.2024"),
             text("71 320 45 60"), text("laboratorium@chp.example.com"), text("898-211-47-05"),
             text("Anna Nowak")});
}

void insertListValues(QSqlDatabase& db)
{
    Insert via(db, QStringLiteral("INSERT INTO O_SPOSOBZGLOSZENIA (SposobZgloszenia) VALUES (?)"));
    for (const char* s : {"Osobiście", "Telefonicznie", "E-mail", "Pismo", "Faks"})
        via.row({text(s)});

    Insert sampling(db, QStringLiteral("INSERT INTO O_METODAPOBPR (Metoda) VALUES (?)"));
    for (const char* s : {"Dozymetria indywidualna", "Pomiar stacjonarny"})
        sampling.row({text(s)});
}

void insertSampleClients(QSqlDatabase& db)
{
    Insert client(db, QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, NazwaPelna, Adres, NIP, Telefon1T,"
                                     " Telefon2T, OsobaKontaktowa, Telefon3T, Email)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    std::vector<QVariant> clientKeys;
    for (const SampleClient& c : kClients) {
        const QVariant key =
            client.row({text(c.shortName), text(c.fullName), text(c.address), text(c.nip), text(c.phone1),
                        text(c.phone2), text(c.contact), text(c.contactPhone), text(c.email)});
        if (!key.isValid()) // the orders below would lose their client
            throw std::runtime_error("KLIENT: no key assigned to a new row");
        clientKeys.push_back(key);
    }

    Insert order(db, QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, ZglaszajacyNazwisko,"
                                    " ZglaszajocyTelefon, NumerEwidencyjnyZlecania, DataPrzyjecia,"
                                    " TerminRealizacji, Uwagi, NumerSprawozdania, DataSprawozdanie)"
                                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const SampleOrder& o : kOrders)
        order.row({clientKeys.at(size_t(o.client)), text(o.via), text(o.caller), text(o.callerPhone), text(o.number),
                   isoDate(o.received), isoDate(o.due), text(o.remarks), text(o.reportNumber),
                   isoDate(o.reportDate)});
}

} // namespace

void insertSettingsRecord(QSqlDatabase& db)
{
    insertSettings(db);
}

void insertFreshDatabaseRows(QSqlDatabase& db)
{
    insertSettings(db);
    insertLaboratory(db);
    insertListValues(db);
    insertSampleClients(db);
    insertSampleMethods(db);
    insertSampleOrderScope(db);
}

} // namespace tvx::db
