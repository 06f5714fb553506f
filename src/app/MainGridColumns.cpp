#include "MainGridColumns.h"

#include "db/DomainNames.h"

namespace tvx::app {

using widgets::GridColumn;

QList<GridColumn> clientColumns()
{
    return {
        {QStringLiteral("NazwaSkrocona"), QStringLiteral("Nazwa skrócona"), {}, 180},
        {QStringLiteral("Adres"), {}, {}, 220},
        {QStringLiteral("OsobaKontaktowa"), QStringLiteral("Osoba kontaktowa")},
        {QStringLiteral("Telefon3T"), QStringLiteral("Telefon")},
        {QStringLiteral("Telefon1T"), QStringLiteral("Telefon 1")},
        {QStringLiteral("Telefon2T"), QStringLiteral("Telefon 2")},
        {QStringLiteral("Email"), QStringLiteral("e-mail")},
        {QStringLiteral("NIP")},
        {QStringLiteral("NazwaPelna"), QStringLiteral("Nazwa pełna"), {}, 260},
    };
}

QList<GridColumn> orderColumns()
{
    return {
        {QStringLiteral("NumerEwidencyjnyZlecania"), QStringLiteral("Nr zlecenia")},
        {QStringLiteral("DataPrzyjecia"), QStringLiteral("Data zgłoszenia")},
        {QStringLiteral("SposobZgloszenia"), QStringLiteral("Sposób zgłoszenia")},
        {QStringLiteral("ZglaszajacyNazwisko"), QStringLiteral("Zgłaszający zlecenie")},
        {QStringLiteral("ZglaszajocyTelefon"), QStringLiteral("Zgłaszający telefon")},
        {QStringLiteral("TerminRealizacji"), QStringLiteral("Termin realizacji")},
        {QStringLiteral("NumerSprawozdania"), QStringLiteral("Numer sprawozdania z badań")},
        {QStringLiteral("DataSprawozdanie"), QStringLiteral("Data sprawozdania")},
        {QStringLiteral("Uwagi"), {}, {}, 200},
    };
}

QList<GridColumn> scopeColumns()
{
    return {
        {QStringLiteral("Dziedzina"), QStringLiteral("Dziedzina badań"),
         [](const QVariant& code) { return db::domainName(code.toString()); }, 260},
        {QStringLiteral("Zwiozek"), QStringLiteral("Oznaczany związek"), {}, 160},
        {QStringLiteral("Opis"), QStringLiteral("Opis metody"), {}, 220},
        {QStringLiteral("MetodaPobierania"), QStringLiteral("Metoda pobierania próbek")},
        {QStringLiteral("Podwykonawca")},
        {QStringLiteral("GranicaOznaczalnosci"), QStringLiteral("Granica oznaczalnosci")},
    };
}

} // namespace tvx::app
