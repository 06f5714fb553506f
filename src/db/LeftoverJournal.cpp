#include "LeftoverJournal.h"

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tvx::db {

namespace {

QString journalOf(const QString& file)
{
    return file + QStringLiteral("-journal");
}

} // namespace

bool hasLeftoverJournal(const QString& file)
{
    const QFileInfo journal(journalOf(file));
    return journal.exists() && journal.size() > 0;
}

QString rolledBackCopy(const QString& file, const QString& folder)
{
    const QString copy = QDir(folder).filePath(QFileInfo(file).fileName());
    const auto refuse = [&file] {
        return data::DatabaseError(
            QStringLiteral(
                "Baza danych %1 nie została poprawnie zamknięta (pozostał plik %2) i nie można jej "
                "odczytać bez zmian. Uruchom Tervenix, który dokończy jej naprawę, i powtórz polecenie.")
                .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(journalOf(file))));
    };
    QFile::remove(copy);
    QFile::remove(journalOf(copy));
    if (!QFile::copy(file, copy) || !QFile::copy(journalOf(file), journalOf(copy)))
        throw refuse();
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(journalOf(copy), QFile::ReadOwner | QFile::WriteOwner);
    try {
        // Opening the copy for writing makes SQLite roll its journal back.
        data::Connection rollback(QStringLiteral("tvx-journal-rollback"));
        rollback.open(copy, false, false);
        rollback.close();
    } catch (const data::DatabaseError&) {
        throw refuse();
    }
    if (QFile::exists(journalOf(copy)))
        throw refuse();
    return copy;
}

} // namespace tvx::db
