#pragma once

// Texts the connection policy shows; kept together so the options dialog and
// the start-up use the same words.
namespace tvx::db::messages {

inline constexpr auto kNetworkFallbackAtStart =
    "Próba połączenia z bazą danych nie powiodła się. Nastąpi powrót do ustawień lokalnych. "
    "Sprawdź czy komputer sieciowy z danymi jest włączony lub czy prawidłowo określono komputer "
    "i katalog sieciowy w menu (USTAWIENIA - Ogólne).";

inline constexpr auto kConnectionOk = "Próba połączenia z bazą danych zakończona pomyślnie.";

inline constexpr auto kLocalTestFailed =
    "Próba połączenia z bazą danych nie powiodła się. Sprawdź czy na dysku znajduje się katalog z "
    "danymi (jest to katalog w którym instalowałeś program i dalej \\Tervenix\\DANE. W katalogu tym "
    "znajdują się tabele danych i plik PDOXUSRS.NET).";

inline constexpr auto kNetworkTestFailed =
    "Próba połączenia z bazą danych nie powiodła się. Nastąpi powrót do ustawień lokalnych.\r"
    "Sprawdź czy, komputer sieciowy jest włączony i  prawidłowo określiłeś komputer sieciowy i "
    "katalog w którym znajduje się baza danych\r(jest to katalog w którym instalowano program i "
    "dalej \\Tervenix\\DANE. W katalogu tym znajdują się tabele danych i plik PDOXUSRS.NET).";

} // namespace tvx::db::messages
