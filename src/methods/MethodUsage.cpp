#include "MethodUsage.h"

#include "db/DomainNames.h"
#include "platform/data/Connection.h"
#include "platform/system/Formats.h"

#include <QDate>
#include <QSqlQuery>

namespace tvx::methods {

namespace {

struct Usage {
    const char* table;
    const char* what; ///< how the message names the row
    const char* nameField;
    const char* sql; ///< method keys using the row; one bound value
    const char* keyField;
};

const Usage kUsages[] = {
    {"NORMY", "normy lub procedury", "NrNormy", "SELECT DISTINCT NrMetody FROM NORMYMETODY WHERE NrNormy = ?",
     "NumerRec"},
    {"O_PODSTAWANDS", "podstawy normatywu", "Numer",
     "SELECT DISTINCT NrMetody FROM PODSTNDSMETODY WHERE NrPodstawy = ?", "NumerRec"},
    {"PERSONEL", "osoby", "ImieNazwisko",
     "SELECT DISTINCT NrMetody FROM PERSONELMETODY WHERE NrPersonelu = ?", "NumerRec"},
    {"PODWYKONAWCY", "podwykonawcy", "NazwaPodwykonawcy",
     "SELECT NumerRec FROM METODYBADLAB WHERE Podwykonawca = ?", "NazwaPodwykonawcy"},
};

const Usage* usageOf(const QString& table)
{
    for (const Usage& u : kUsages)
        if (table.compare(QLatin1String(u.table), Qt::CaseInsensitive) == 0)
            return &u;
    return nullptr;
}

QString describeMethod(const data::Connection& c, const QVariant& key)
{
    QSqlQuery q =
        c.exec(QStringLiteral("SELECT Dziedzina, CechaKrotko FROM METODYBADLAB WHERE NumerRec = ?"), {key});
    if (!q.next())
        return QStringLiteral("metoda nr %1").arg(key.toString());
    QString text = db::domainName(q.value(0).toString());
    if (text.isEmpty())
        text = q.value(0).toString();
    if (!q.value(1).toString().isEmpty())
        text += QStringLiteral(" (") + q.value(1).toString() + QLatin1Char(')');
    return text + QStringLiteral(", metoda nr ") + key.toString();
}

} // namespace

QString methodUsageSql()
{
    return QStringLiteral(
        "SELECT DISTINCT Klient.NazwaSkrocona, Zlecenie.NumerEwidencyjnyZlecania, Zlecenie.DataPrzyjecia "
        "FROM ZAKRESZLECENIA Zakres "
        "INNER JOIN ZLECENIE Zlecenie "
        "ON (Zakres.NrZlecenia = Zlecenie.NumerRec) "
        "INNER JOIN KLIENT Klient "
        "ON (Klient.NumerRec = Zlecenie.NrKlienta) "
        "WHERE (Zakres.NrMetody = :NumerRec) "
        "ORDER BY Klient.NazwaSkrocona");
}

QList<OrderUse> ordersUsingMethod(const data::Connection& connection, const QVariant& method)
{
    QString sql = methodUsageSql();
    sql.replace(QStringLiteral(":NumerRec"), QStringLiteral("?"));
    QSqlQuery q = connection.exec(sql, {method});
    QList<OrderUse> uses;
    while (q.next())
        uses.append({q.value(0).toString(), q.value(1).toString(),
                     QDate::fromString(q.value(2).toString(), Qt::ISODate)});
    return uses;
}

QStringList usagePrintLines(const QList<OrderUse>& uses)
{
    QStringList lines;
    for (int i = 0; i < uses.size(); ++i) {
        lines << QString::number(i) + QStringLiteral("   Klient: ") + uses[i].client;
        lines << QStringLiteral("       Nr zlecenia: ") + uses[i].orderNumber;
        lines << QStringLiteral("       Data zlecenia: ") + formats::date(uses[i].received);
    }
    return lines;
}

QStringList methodsUsing(const data::Connection& connection, const QString& table, const QVariantMap& row)
{
    const Usage* u = usageOf(table);
    if (!u)
        return {};
    const QVariant key = row.value(QLatin1String(u->keyField));
    if (key.isNull() || (key.typeId() == QMetaType::QString && key.toString().isEmpty()))
        return {};
    QList<QVariant> methods;
    QSqlQuery q = connection.exec(QString::fromLatin1(u->sql), {key});
    while (q.next())
        methods << q.value(0);
    q.finish();
    QStringList described;
    for (const QVariant& m : std::as_const(methods))
        described << describeMethod(connection, m);
    return described;
}

QString stillUsedText(const QString& table, const QVariantMap& row, const QStringList& methods)
{
    const Usage* u = usageOf(table);
    const QString what = u ? QString::fromUtf8(u->what) : QStringLiteral("rekordu");
    const QString name = u ? row.value(QLatin1String(u->nameField)).toString() : QString();
    QString text = QStringLiteral("Nie można usunąć %1 \"%2\", ponieważ występuje w metodach badawczych:")
                       .arg(what, name);
    for (const QString& m : methods)
        text += QStringLiteral("\r- ") + m;
    return text +
           QStringLiteral("\rNajpierw usuń to powiązanie w tych metodach (Laboratorium - Metody badawcze).");
}

QString equipmentStillUsedText(const data::Connection& connection, const QVariantMap& item)
{
    const QVariant key = item.value(QStringLiteral("NumerRec"));
    constexpr int kShown = 15; // a longer list ends with how many more there are
    QStringList lines;
    int more = 0;
    QSqlQuery q = connection.exec(
        data::SqlDialect::sorted(
            QStringLiteral("SELECT DISTINCT K.NazwaSkrocona AS Klient, Z.NumerEwidencyjnyZlecania AS Numer, "
                           "Z.DataPrzyjecia AS Data, M.CechaKrotko AS Czynnik FROM WYPZLEC W "
                           "JOIN ZAKRESZLECENIA ZZ ON (W.NrZlecZakr = ZZ.NumerRec) "
                           "JOIN ZLECENIE Z ON (ZZ.NrZlecenia = Z.NumerRec) JOIN KLIENT K ON (Z.NrKlienta = K.NumerRec) "
                           "LEFT JOIN METODYBADLAB M ON (ZZ.NrMetody = M.NumerRec) WHERE W.NrWyposazenia = ?"),
            QStringLiteral("Klient COLLATE POLISH, Data, Numer")),
        {key});
    while (q.next()) {
        if (lines.size() >= kShown) {
            ++more;
            continue;
        }
        lines << QStringLiteral("- ") + q.value(0).toString() + QStringLiteral(", zlecenie ") + q.value(1).toString() +
                     QStringLiteral(" z dnia ") + formats::date(QDate::fromString(q.value(2).toString(), Qt::ISODate)) +
                     (q.value(3).toString().isEmpty() ? QString() : QStringLiteral(" (") + q.value(3).toString() + QLatin1Char(')'));
    }
    q.finish();
    QList<QVariant> methods;
    QSqlQuery m = connection.exec(QStringLiteral("SELECT DISTINCT NrMetody FROM WYPDLAMETODY WHERE NrWyposazenia = ? "
                                                 "ORDER BY NrMetody"),
                                  {key});
    while (m.next())
        methods << m.value(0);
    m.finish();
    if (lines.isEmpty() && more == 0 && methods.isEmpty())
        return {};
    QString name = item.value(QStringLiteral("Nazwa")).toString();
    if (!item.value(QStringLiteral("NrEwidencyjny")).toString().isEmpty())
        name += QStringLiteral(", nr ewid. ") + item.value(QStringLiteral("NrEwidencyjny")).toString();
    QString text = QStringLiteral("Nie można usunąć wyposażenia \"%1\", ponieważ jest używane.").arg(name);
    if (!lines.isEmpty()) {
        text += QStringLiteral("\rW pozycjach zakresu zleceń:\r") + lines.join(QLatin1Char('\r'));
        if (more > 0)
            text += QStringLiteral("\r- i %1 innych").arg(more);
    }
    if (!methods.isEmpty()) {
        text += QStringLiteral("\rW metodach badawczych:");
        for (const QVariant& method : std::as_const(methods))
            text += QStringLiteral("\r- ") + describeMethod(connection, method);
    }
    return text + QStringLiteral("\rNajpierw usuń je z tych pozycji zakresu zleceń i metod.");
}

QString methodUsedText(const QList<OrderUse>& uses)
{
    QString text = QStringLiteral("Metoda badawcza, którą chcesz usunąć była wykorzystana w badaniach. "
                                  "Lista zleceń w których była wykorzystana metoda:");
    for (const OrderUse& u : uses)
        text += QStringLiteral("\r- ") + u.client + QStringLiteral(", zlecenie ") + u.orderNumber +
                QStringLiteral(" z dnia ") + formats::date(u.received);
    return text;
}

} // namespace tvx::methods
