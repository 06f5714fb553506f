#include "OrderRegister.h"

#include "RegisterDomainTexts.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/SqlDialect.h"
#include "platform/print/ListReport.h"
#include "platform/system/StoredDate.h"

#include <QHash>
#include <QSqlQuery>

namespace tvx::registers {

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

QString dateText(const QVariant& v)
{
    return formats::storedDate(v, QStringLiteral("---"));
}

/// The scope of every order of the register in one read: order key → "domain text: agent" lines.
QHash<qint64, QList<QPair<QString, QString>>> scopesOf(data::Connection& connection)
{
    QHash<qint64, QList<QPair<QString, QString>>> out;
    QSqlQuery q = connection.exec(
        QStringLiteral("SELECT Z.NrZlecenia, M.Dziedzina, M.CechaKrotko FROM ZAKRESZLECENIA Z "
                       "LEFT OUTER JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) "
                       "ORDER BY Z.NrZlecenia, Z.NumerRec"));
    while (q.next())
        out[q.value(0).toLongLong()].append(
            {orderRegisterDomainText(q.value(1).toString()), q.value(2).toString()});
    return out;
}

} // namespace

OrderRegisterQuery orderRegisterQuery(const OrderFilter& filter, const data::SqlDialect& dialect)
{
    OrderRegisterQuery out;
    out.sql =
        QStringLiteral("SELECT Z.NumerRec AS NumerRec, Z.NumerEwidencyjnyZlecania, K.NazwaSkrocona, K.Adres, "
                       "Z.ZglaszajacyNazwisko, Z.ZglaszajocyTelefon, K.OsobaKontaktowa, K.Telefon3T, "
                       "Z.SposobZgloszenia, Z.DataPrzyjecia, Z.TerminRealizacji, Z.NumerSprawozdania, "
                       "Z.DataSprawozdanie\n"
                       "FROM ZLECENIE Z\n"
                       "LEFT OUTER JOIN KLIENT K ON (Z.NrKlienta = K.NumerRec)\n");
    if (filter.from && filter.to)
        out.sql += QStringLiteral("WHERE Z.DataPrzyjecia BETWEEN :Od AND :Do\n");
    else if (filter.from)
        out.sql += QStringLiteral("WHERE Z.DataPrzyjecia >= :Od\n");
    else if (filter.to)
        out.sql += QStringLiteral("WHERE Z.DataPrzyjecia <= :Do\n");
    if (filter.from)
        out.params.insert(QStringLiteral("Od"), filter.from->toString(Qt::ISODate));
    if (filter.to)
        out.params.insert(QStringLiteral("Do"), filter.to->toString(Qt::ISODate));
    QString order;
    switch (filter.sort) {
    case OrderSort::Number:
        order = dialect.orderTerm(QStringLiteral("Z.NumerEwidencyjnyZlecania"));
        break;
    case OrderSort::Client:
        order = dialect.orderTerm(QStringLiteral("K.NazwaSkrocona COLLATE POLISH"));
        break;
    case OrderSort::Received:
        order = dialect.orderTerm(QStringLiteral("Z.DataPrzyjecia"));
        break;
    }
    out.sql += QStringLiteral("ORDER BY ") + order + QStringLiteral(", Z.NumerRec");
    return out;
}

QString orderScopeSql()
{
    return QStringLiteral("SELECT M.Dziedzina, M.CechaKrotko FROM ZAKRESZLECENIA Z "
                          "LEFT OUTER JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) "
                          "WHERE Z.NrZlecenia = :NumerRec ORDER BY Z.NumerRec");
}

QString orderIssuedReportsSql()
{
    return QStringLiteral(
        "SELECT W.Numer, W.DataWydania, P.Numer AS Zastepuje, W.Powod, W.PowodZmiany, W.Osoba "
        "FROM WYDANESPRAWOZDANIA W LEFT OUTER JOIN WYDANESPRAWOZDANIA P ON (W.Zastepuje = P.NumerRec) "
        "WHERE W.NrZlecenia = :NumerRec ORDER BY W.NumerRec");
}

RegisterExportForm orderRegisterExport(data::DataSet& orders, data::Connection& connection)
{
    RegisterExportForm form{"TForm149",
                            s("Eksportuj \"Rejestr zleceń\"."),
                            s("Rejestr zlecen.rtf"),
                            s("Przygotowano rejestr zleceń: "),
                            s("Czy chcesz otworzyć rejestr."),
                            {}};
    form.content = [&orders, &connection] {
        RegisterExport e{s("RejestrZlecenA.rtf"), s("RejestrZlecenB.rtf"), s("RejestrZlecenE.rtf")};
        e.rowCount = orders.recordCount();
        const auto scopes =
            std::make_shared<QHash<qint64, QList<QPair<QString, QString>>>>(scopesOf(connection));
        // Each placeholder with its column, found once for all rows.
        struct Column {
            QString key;
            int field;
            bool date;
        };
        const auto column = [&orders](QString key, const char* field, bool date = false) {
            return Column{std::move(key), orders.fieldIndex(QString::fromLatin1(field)), date};
        };
        const QList<Column> columns{column(QStringLiteral("<NRZLECENIA>"), "NumerEwidencyjnyZlecania"),
                                    column(QStringLiteral("<DATAZLEC>"), "DataPrzyjecia", true),
                                    column(QStringLiteral("<TERMINREAL>"), "TerminRealizacji", true),
                                    column(QStringLiteral("<NRSPRAWOZDANIA>"), "NumerSprawozdania"),
                                    column(QStringLiteral("<DATASPRAWOZDANIA>"), "DataSprawozdanie", true),
                                    column(QStringLiteral("<SPOSOBZGLOSZENIA>"), "SposobZgloszenia"),
                                    column(QStringLiteral("<NAZWA>"), "NazwaSkrocona"),
                                    column(QStringLiteral("<ADRES>"), "Adres"),
                                    column(QStringLiteral("<KONTAKT>"), "OsobaKontaktowa"),
                                    column(QStringLiteral("<TELEFON>"), "Telefon3T")};
        e.rowValues = [&orders, columns](int index) {
            orders.setRecNo(index + 1);
            rtf::Placeholders p;
            for (const Column& c : columns) {
                const QVariant v = orders.field(c.field).value();
                p.text(c.key, c.date ? dateText(v) : v.isNull() ? QString() : v.toString());
            }
            return p;
        };
        // After each order's row: the heading of its scope, then a row per scope line.
        e.detailFragments = {s("RejestrZlecenC.rtf"), s("RejestrZlecenD.rtf")};
        const int keyField = orders.fieldIndex(QStringLiteral("NumerRec"));
        e.afterRow = [&orders, scopes, keyField](int) {
            QList<std::pair<QString, rtf::Placeholders>> parts{{QStringLiteral("RejestrZlecenC.rtf"), {}}};
            const auto lines = scopes->constFind(orders.field(keyField).value().toLongLong());
            if (lines == scopes->cend())
                return parts;
            for (const auto& [domain, agent] : *lines) {
                rtf::Placeholders p;
                p.text(QStringLiteral("<DZIEDZINA>"), domain).text(QStringLiteral("<ZWIOZEK>"), agent);
                parts.append({QStringLiteral("RejestrZlecenD.rtf"), p});
            }
            return parts;
        };
        return e;
    };
    return form;
}

std::unique_ptr<print::Report> orderRegisterReport(data::DataSet& orders, data::Connection& connection)
{
    const auto scopes = std::make_shared<QHash<qint64, QList<QPair<QString, QString>>>>(scopesOf(connection));
    print::ListLayout setup;
    setup.title = s("Rejestr zleceń, umów");
    setup.heading = s("REJESTR ZLECEŃ, UMÓW");
    setup.landscape = true;
    auto col = [&orders](const char* heading, double width, const char* field) {
        const QString name = QString::fromLatin1(field);
        return print::ListColumn{s(heading), width, [&orders, name] {
                                     const QVariant v = orders.field(name).value();
                                     return v.isNull() ? QString() : v.toString();
                                 }};
    };
    auto date = [&orders](const char* heading, const char* field) {
        const QString name = QString::fromLatin1(field);
        return print::ListColumn{s(heading), 20,
                                 [&orders, name] { return dateText(orders.field(name).value()); },
                                 Qt::AlignHCenter};
    };
    setup.columns = {col("Nr zlecenia", 24, "NumerEwidencyjnyZlecania"),
                     date("Data przyjęcia", "DataPrzyjecia"),
                     col("Klient", 34, "NazwaSkrocona"),
                     col("Adres", 40, "Adres"),
                     col("Osoba kontaktowa", 28, "OsobaKontaktowa"),
                     col("Sposób zgłoszenia", 22, "SposobZgloszenia"),
                     {s("Zakres zlecenia"), 70,
                      [&orders, scopes] {
                          QStringList lines;
                          for (const auto& [domain, agent] :
                               scopes->value(orders.field(s("NumerRec")).value().toLongLong()))
                              lines << (agent.isEmpty() ? domain : domain + s(" ") + agent);
                          return lines.join(QLatin1Char('\n'));
                      }},
                     date("Termin realizacji", "TerminRealizacji"),
                     col("Nr sprawozdania", 22, "NumerSprawozdania"),
                     date("Data sprawozdania", "DataSprawozdanie")};
    return print::listReport(setup, orders);
}

} // namespace tvx::registers
