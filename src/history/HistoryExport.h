#pragma once

#include "ChangeHistory.h"

#include <QByteArray>

namespace tvx::history {

/// The lines as JSON: an array of objects, one per line, under the change
/// log's column names (Czas, Osoba, Komputer, UzytkownikBazy, Operacja,
/// Rodzaj, Tabela, Klucz, Nadrzedny, Pole, Stara, Nowa); the values as the
/// program shows them, an absent one as null.
QByteArray historyJson(const data::Schema& schema, const QList<ChangeLine>& lines);

/// The same as CSV in UTF-8: a header line with the column names, then one
/// line per change, fields separated by ';' and quoted where they need it.
QByteArray historyCsv(const data::Schema& schema, const QList<ChangeLine>& lines);

} // namespace tvx::history
