#include "StaffAccounts.h"

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/system/PasswordHash.h"

#include <QSqlQuery>

namespace tvx::db {

namespace {

QString storedHash(const data::Connection& c, qint64 person)
{
    QSqlQuery q = c.exec(QStringLiteral("SELECT Haslo FROM KONTA WHERE NrPersonelu = ?"), {person});
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

QList<StaffAccount> staffAccounts(const data::Connection& c)
{
    QList<StaffAccount> out;
    QSqlQuery q = c.exec(QStringLiteral("SELECT P.NumerRec, P.ImieNazwisko FROM PERSONEL P JOIN KONTA K ON "
                                        "K.NrPersonelu = P.NumerRec ORDER BY P.ImieNazwisko COLLATE POLISH, P.NumerRec"));
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

bool hasPassword(const data::Connection& c, qint64 person)
{
    return !storedHash(c, person).isEmpty();
}

bool checkStaffPassword(const data::Connection& c, qint64 person, const QString& password)
{
    const QString stored = storedHash(c, person);
    return !stored.isEmpty() && passwords::verify(stored, password);
}

bool signIn(data::Connection& c, const StaffAccount& account, const QString& password)
{
    if (!checkStaffPassword(c, account.person, password))
        return false;
    c.setChangePerson(account.name);
    return true;
}

void setStaffPassword(data::Connection& c, qint64 person, const QString& password)
{
    data::Transaction tx(c);
    c.exec(QStringLiteral("DELETE FROM KONTA WHERE NrPersonelu = ?"), {person});
    if (!password.isEmpty()) {
        QSqlQuery exists = c.exec(QStringLiteral("SELECT count(*) FROM PERSONEL WHERE NumerRec = ?"), {person});
        if (!exists.next() || exists.value(0).toLongLong() == 0)
            throw data::DatabaseError(QStringLiteral("Tej osoby nie ma już w wykazie personelu."));
        exists.finish();
        c.exec(QStringLiteral("INSERT INTO KONTA (NrPersonelu, Haslo) VALUES (?, ?)"),
               {person, passwords::hash(password)});
    }
    tx.commit();
}

} // namespace tvx::db
