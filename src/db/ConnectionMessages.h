#pragma once

// Texts the connection policy shows; kept together so the options dialog and
// the start-up use the same words.
namespace tvx::db::messages {

inline constexpr auto kNetworkFallbackAtStart =
    "Próba połączenia z bazą danych nie powiodła się. Nastąpi powrót do ustawień lokalnych. "
    "Sprawdź czy komputer sieciowy z danymi jest włączony lub czy prawidłowo określono komputer "
    "i katalog sieciowy w menu (USTAWIENIA - Ogólne).";

inline constexpr auto kConnectionOk = "Próba połączenia z bazą danych zakończona pomyślnie.";

/// %1: the folder of the local database.
inline constexpr auto kLocalTestFailed =
    "Próba połączenia z bazą danych nie powiodła się. Sprawdź, czy folder %1 (folder Dane w katalogu "
    "domowym programu) istnieje, czy możesz w nim zapisywać i czy plik bazy danych Tervenix.sqlite w tym "
    "folderze nie jest uszkodzony.";

/// %1: where the network database was looked for.
inline constexpr auto kNetworkTestFailed =
    "Próba połączenia z bazą danych nie powiodła się. Nastąpi powrót do ustawień lokalnych.\r"
    "Sprawdź, czy komputer z bazą danych jest włączony i prawidłowo określiłeś folder, w którym znajduje "
    "się baza danych: udostępniony folder musi być zamontowany na tym komputerze (np. /mnt/tervenix) i "
    "zawierać plik bazy danych Tervenix.sqlite.\rSzukano: %1";

} // namespace tvx::db::messages
