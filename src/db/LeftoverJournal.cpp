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

/// A journal file there, whether or not it holds a write.
bool journalExists(const QString& file)
{
    return QFileInfo::exists(journalOf(file));
}

} // namespace

bool hasLeftoverJournal(const QString& file)
{
    // SQLite's own test: a journal is "hot" when its first byte is not zero;
    // committing with a persistent or truncated journal zeroes the header.
    QFile journal(journalOf(file));
    if (!journal.open(QIODevice::ReadOnly))
        return false;
    char first = 0;
    return journal.read(&first, 1) == 1 && first != 0;
}

void removeStaleJournal(data::Connection& c)
{
    const QString file = c.filePath();
    if (c.dialect().isPostgres() || c.isReadOnly() || !journalExists(file) || hasLeftoverJournal(file))
        return;
    data::Transaction writeLock(c);
    if (journalExists(file) && !hasLeftoverJournal(file))
        QFile::remove(journalOf(file));
    writeLock.commit();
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
