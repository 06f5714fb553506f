#pragma once

#include "app/AppFixture.h"
#include "platform/data/Table.h"

#include <QDate>

namespace tvx::test {

/// The application fixture with builders of the rows the order tests need,
/// and moves of the shared client and order tables.
class OrdersFixture : public AppFixture {
protected:
    qint64 insert(const QString& sql, const QVariantList& params)
    {
        return module->connection().exec(sql, params).lastInsertId().toLongLong();
    }

    qint64 makeClient(const QString& shortName, const QString& fullName = {}, const QString& nip = {},
                      const QString& contact = {})
    {
        return insert(
            QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, NazwaPelna, Adres, NIP, OsobaKontaktowa) "
                           "VALUES (?, ?, 'ul. Próbna 1, 00-001 Warszawa', ?, ?)"),
            {shortName, orNull(fullName), orNull(nip), orNull(contact)});
    }
    qint64 makeOrder(qint64 client, const QString& number)
    {
        return insert(
            QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, NumerEwidencyjnyZlecania, "
                           "DataPrzyjecia) VALUES (?, 'Osobiście', ?, '2026-12-01')"),
            {client, number});
    }
    qint64 makeMethod(const QString& domain, const QString& factor)
    {
        return insert(
            QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, GranicaOznaczalnosci, "
                           "Wlasna, OblNiepRozsz, KrotnoscMiejsc, WynikMiejsc, Akredytowana, Opis, "
                           "MetodaPobProbekPow) VALUES (?, ?, ?, 0.5, 1, 2, 2, 1, 1, ?, ?)"),
            {domain, factor, factor, QString(QStringLiteral("Opis metody ") + factor),
             QStringLiteral("Pomiar stacjonarny")});
    }
    qint64 makeStaff(const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO PERSONEL (ImieNazwisko, Stanowisko) VALUES (?, 'Technik')"),
                      {name});
    }
    void authorise(qint64 method, qint64 staff)
    {
        insert(QStringLiteral("INSERT INTO PERSONELMETODY (NrMetody, NrPersonelu) VALUES (?, ?)"),
               {method, staff});
    }
    qint64 makeEquipment(const QString& name, const QString& inventory, const QString& serial = {})
    {
        return insert(QStringLiteral("INSERT INTO WYPOSAZENIE (Nazwa, NrEwidencyjny, NrFabryczny, Wzorzec, "
                                     "WloczonyDoEksp) VALUES (?, ?, ?, 0, 1)"),
                      {name, inventory, orNull(serial)});
    }
    void allow(qint64 method, qint64 item)
    {
        insert(QStringLiteral("INSERT INTO WYPDLAMETODY (NrMetody, NrWyposazenia) VALUES (?, ?)"),
               {method, item});
    }
    void calibrate(qint64 item, const QDate& date)
    {
        insert(QStringLiteral("INSERT INTO WZORCOWANIA (NumerWyp, NrSwiadectwa, DataWzorcow, Sprawny) "
                              "VALUES (?, 'Św. 1', ?, 1)"),
               {item, date.toString(Qt::ISODate)});
    }
    qint64 makeScopeLine(qint64 order, qint64 method)
    {
        return insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                      {order, method});
    }
    qint64 assignStaff(qint64 line, const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO PERSONELZLEC (NrZlecZakr, ImieNazwisko) VALUES (?, ?)"),
                      {line, name});
    }
    qint64 assignEquipment(qint64 line, qint64 item, const QString& before = {}, const QString& after = {},
                           const QVariant& workingAfter = {})
    {
        return insert(
            QStringLiteral("INSERT INTO WYPZLEC (NrZlecZakr, NrWyposazenia, WynikSprPrPom, WynikSprPoPom, "
                           "StanPrPom, StanPoPom) VALUES (?, ?, ?, ?, 1, ?)"),
            {line, item, orNull(before), orNull(after), workingAfter});
    }

    /// Makes `client` and then its order `order` the current records,
    /// rereading the shared tables first so rows inserted by SQL are seen.
    void goTo(qint64 client, qint64 order = 0)
    {
        module->clients().refresh();
        ASSERT_TRUE(module->clients().locate(QStringLiteral("NumerRec"), client));
        if (order) {
            ASSERT_TRUE(module->orders().locate(QStringLiteral("NumerRec"), order));
        }
        module->scopeLines().refresh();
    }

    QString currentClientName()
    {
        return module->clients().field(QStringLiteral("NazwaSkrocona")).asString();
    }

    static QVariant orNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
};

} // namespace tvx::test
