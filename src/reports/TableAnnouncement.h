#pragma once

#include <QString>

/// Sentences of the report's texts that announce a table ("… przyrządy
/// wymienione w tabeli poniżej."), which must not stand where no table follows.
namespace tvx::reports {

/// True when `sentence` tells the reader that a table follows below it.
bool announcesTable(const QString& sentence);

/// `text` without the sentences that announce a table below, for a place
/// where the table has nothing to show; its other sentences and its line
/// breaks stay as written.
QString withoutTableAnnouncement(const QString& text);

} // namespace tvx::reports
