#include "SampleOrders.h"

#include "DomainNames.h"
#include "platform/data/SqlErrors.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <stdexcept>

namespace tvx::db {

namespace {

// What the sample checks of an instrument before and after the measurements found.
const char* const kCheckBefore = "Sprawdzenie przed pomiarami: wynik zgodny z wymaganiami";
const char* const kCheckAfter = "Sprawdzenie po pomiarach: wynik zgodny z wymaganiami";

/// Runs one statement with its bound values; throws with the engine's text on failure.
QSqlQuery run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw std::runtime_error(QString(sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw std::runtime_error(QString(sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
    return q;
}

QVariantList column(QSqlQuery q)
{
    QVariantList values;
    while (q.next())
        values << q.value(0);
    return values;
}

QVariant insertScopeLine(QSqlDatabase& db, const QVariant& order, const QVariant& method)
{
    const QSqlQuery insert =
        run(db, QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
            {order, method});
    const QVariant line = data::insertedRowId(db, insert);
    if (!line.isValid()) // its staff and equipment would lose their line
        throw std::runtime_error("ZAKRESZLECENIA: no key assigned to a new row");
    return line;
}

/// The people authorised for the method work on the line, each by name.
void insertLineStaff(QSqlDatabase& db, const QVariant& line, const QVariant& method)
{
    const QVariantList names =
        column(run(db,
                   QStringLiteral("SELECT P.ImieNazwisko FROM PERSONEL P "
                                  "WHERE P.ImieNazwisko IS NOT NULL AND P.NumerRec IN "
                                  "(SELECT NrPersonelu FROM PERSONELMETODY WHERE NrMetody = ?) "
                                  "GROUP BY P.ImieNazwisko ORDER BY min(P.NumerRec)"),
                   {method}));
    for (const QVariant& name : names)
        run(db, QStringLiteral("INSERT INTO PERSONELZLEC (NrZlecZakr, ImieNazwisko) VALUES (?, ?)"),
            {line, name});
}

/// The equipment the method may use, found in working order before and after.
void insertLineEquipment(QSqlDatabase& db, const QVariant& line, const QVariant& method)
{
    const QVariantList items =
        column(run(db,
                   QStringLiteral("SELECT DISTINCT W.NumerRec FROM WYPOSAZENIE W WHERE W.NumerRec IN "
                                  "(SELECT NrWyposazenia FROM WYPDLAMETODY WHERE NrMetody = ?) "
                                  "ORDER BY W.NumerRec"),
                   {method}));
    for (const QVariant& item : items)
        run(db,
            QStringLiteral(
                "INSERT INTO WYPZLEC (NrZlecZakr, NrWyposazenia, WynikSprPrPom, StanPrPom, WynikSprPoPom, "
                "StanPoPom) VALUES (?, ?, ?, 1, ?, 1)"),
            {line, item, QString::fromUtf8(kCheckBefore), QString::fromUtf8(kCheckAfter)});
}

} // namespace

void insertSampleOrderScope(QSqlDatabase& db)
{
    QSqlQuery latest = run(
        db,
        QStringLiteral("SELECT NumerRec FROM ZLECENIE ORDER BY DataPrzyjecia DESC, NumerRec DESC LIMIT 1"));
    if (!latest.next())
        return;
    const QVariant order = latest.value(0);
    latest.finish();

    // One line for every domain that has a sample method; none when there are no methods yet.
    for (const QString& domain : domainCodes()) {
        QSqlQuery method = run(
            db,
            QStringLiteral("SELECT NumerRec FROM METODYBADLAB WHERE Dziedzina = ? ORDER BY NumerRec LIMIT 1"),
            {domain});
        if (!method.next())
            continue;
        const QVariant methodKey = method.value(0);
        method.finish();
        const QVariant line = insertScopeLine(db, order, methodKey);
        insertLineStaff(db, line, methodKey);
        insertLineEquipment(db, line, methodKey);
    }
}

} // namespace tvx::db
