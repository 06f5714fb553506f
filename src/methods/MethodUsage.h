#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tvx::data {
class Connection;
}

namespace tvx::methods {

/// The usage query of a method: the orders whose scope uses it (parameter
/// :NumerRec), one row per client, order number and date, by client.
QString methodUsageSql();

/// One row of the usage query.
struct OrderUse {
    QString client;
    QString orderNumber;
    QDate received;
};
QList<OrderUse> ordersUsingMethod(const data::Connection& connection, const QVariant& method);

/// The lines "Drukuj" of the deletion block list prints: three lines per
/// order, numbered from 0.
QStringList usagePrintLines(const QList<OrderUse>& uses);

/// The methods that still use a row of a reference table: NORMY,
/// O_PODSTAWANDS, PERSONEL (through the method's detail lists) or
/// PODWYKONAWCY (by the subcontractor's name). Each method is described by
/// its domain name, its factor's short name and its number. Empty for any
/// other table or an unused row.
QStringList methodsUsing(const data::Connection& connection, const QString& table, const QVariantMap& row);

/// The message refusing to delete a row that `methods` still use.
/// The refusal of deleting equipment item `item` (a row of WYPOSAZENIE)
/// while scope lines or methods still name it; empty when nothing does.
QString equipmentStillUsedText(const data::Connection& connection, const QVariantMap& item);

QString stillUsedText(const QString& table, const QVariantMap& row, const QStringList& methods);

/// The message refusing to delete a method that orders use (the method's
/// deletion outside the catalogue's block list).
QString methodUsedText(const QList<OrderUse>& uses);

} // namespace tvx::methods
