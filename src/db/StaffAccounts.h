#pragma once

#include <QList>
#include <QString>

namespace tvx::data {
class Connection;
}

/// Personal accounts of the staff: a person of the staff list (PERSONEL)
/// may have a password of their own, kept in KONTA only as a salted hash.
/// A laboratory with accounts signs in by them; one without keeps the single
/// program password, and its changes are those of the shared account.
namespace tvx::db {

/// A person who has a password.
struct StaffAccount {
    qint64 person = 0; ///< PERSONEL.NumerRec
    QString name;      ///< PERSONEL.ImieNazwisko
};

/// The people who have a password, in the order of their names; empty when
/// the laboratory keeps no accounts.
QList<StaffAccount> staffAccounts(const data::Connection& connection);
bool hasPassword(const data::Connection& connection, qint64 person);
/// True when `password` is the person's.
bool checkStaffPassword(const data::Connection& connection, qint64 person, const QString& password);
/// Signs the person in when `password` is theirs: from then on the change
/// log records the connection's changes under their name. False otherwise.
bool signIn(data::Connection& connection, const StaffAccount& account, const QString& password);
/// Gives the person `password`, or takes their password away when it is empty.
void setStaffPassword(data::Connection& connection, qint64 person, const QString& password);

} // namespace tvx::db
