#include "measure/environment/EmissionCopy.h"

#include "measure/environment/EnvironmentSchema.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/MasterRow.h"
#include "platform/data/SqlErrors.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tvx::measure::environment {

namespace {

QString columns(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& f : fields)
        quoted << data::quoted(f);
    return quoted.join(QStringLiteral(", "));
}

QVariantList valuesOf(const QSqlQuery& q, int count)
{
    QVariantList out;
    for (int i = 0; i < count; ++i)
        out << q.value(i);
    return out;
}

QString marks(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

/// Appends to `table` a copy of every row of `from` (rows linked by
/// NrHalSrZlec), linked to `to`, with `fields`.
void copyRows(data::Connection& c, const char* table, const QStringList& fields, const QVariant& from, const QVariant& to)
{
    const QString link = QStringLiteral("NrHalSrZlec");
    QSqlQuery rows = c.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                                .arg(columns(fields), QLatin1String(table), data::quoted(link),
                                     data::quoted(QStringLiteral("NumerRec"))),
                            {from});
    QList<QVariantList> copies;
    while (rows.next())
        copies << valuesOf(rows, int(fields.size()));
    rows.finish();
    for (QVariantList values : copies) {
        values << to;
        c.insert(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4)")
                     .arg(QLatin1String(table), columns(fields), data::quoted(link), marks(values.size())),
                 values);
    }
}

} // namespace

QString copySourcesSql()
{
    return QStringLiteral(
        "SELECT DISTINCT K.NazwaSkrocona AS NazwaSkrocona, K.Adres AS Adres, Z.NumerEwidencyjnyZlecania AS "
        "NumerEwidencyjnyZlecania, Z.DataPrzyjecia AS DataPrzyjecia, S.NrZlecenia AS NrZlecenia, S.NrMetody AS "
        "NrMetody, H.DataBadan AS DataBadan, H.NumerRec AS NumerRec FROM HALSRZLEC H "
        "JOIN ZAKRESZLECENIA S ON S.NumerRec = H.NrZleceniaZakr JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia "
        "JOIN KLIENT K ON K.NumerRec = Z.NrKlienta JOIN METODYBADLAB M ON M.NumerRec = S.NrMetody "
        "WHERE M.Dziedzina = :Hz ORDER BY DataPrzyjecia DESC, NazwaSkrocona");
}

QStringList copiedDescriptionFields()
{
    return {QStringLiteral("DataBadan"),
            QStringLiteral("DataObliczen"),
            QStringLiteral("CharDzialalnosci"),
            QStringLiteral("SystemPracyZakladu"),
            QStringLiteral("DopOrgan"),
            QStringLiteral("DopRodzajDecyzji"),
            QStringLiteral("DopData"),
            QStringLiteral("DopLD"),
            QStringLiteral("DopLN"),
            QStringLiteral("OpisTerenu"),
            QStringLiteral("OkreslenieWgPlanu"),
            QStringLiteral("RodzajZabudowy"),
            QStringLiteral("OdlegloscZabudowy"),
            QStringLiteral("WysokocsZabudowy"),
            QStringLiteral("InneObiektyOdb"),
            QStringLiteral("WarunkiMetrologiczne"),
            QStringLiteral("DataiCzasPomiarow"),
            QLatin1String(kPointLocations),
            QStringLiteral("WynikiKalibracji"),
            QStringLiteral("UwagiTlo"),
            QStringLiteral("ZrudlaHalOpis")};
}

QStringList copiedPointFields()
{
    return {QStringLiteral("NumPunktuPom"), QStringLiteral("OpisPunktu"), QStringLiteral("WysokoscPunktu"),
            QStringLiteral("WspN"),         QStringLiteral("WspE"),       QStringLiteral("Temp"),
            QStringLiteral("Wilgotnosc"),   QStringLiteral("Predkosc"),   QStringLiteral("Kierunek"),
            QStringLiteral("Cisnienie"),    QStringLiteral("UwagiObserwacje")};
}

QVariant copyDescription(data::Connection& c, const QVariant& from, const QVariant& line)
{
    const QStringList fields = copiedDescriptionFields();
    data::Transaction tx(c);
    // The scope line may be deleted on another computer meanwhile: held, or refused.
    data::holdMasterRow(c, QStringLiteral("HALSRZLEC"), QStringLiteral("ZAKRESZLECENIA"),
                        {{QStringLiteral("NumerRec"), line}});
    QSqlQuery source = c.exec(QStringLiteral("SELECT %1 FROM HALSRZLEC WHERE NumerRec = ?").arg(columns(fields)), {from});
    if (!source.next())
        throw data::DatabaseError(QStringLiteral("Opis o numerze %1 nie istnieje w tabeli HALSRZLEC.").arg(from.toString()));
    QVariantList values = valuesOf(source, int(fields.size()));
    source.finish();
    QSqlQuery existing = c.exec(
        QStringLiteral("SELECT NumerRec FROM HALSRZLEC WHERE NrZleceniaZakr = ? ORDER BY NumerRec"), {line});
    QVariant target = existing.next() ? existing.value(0) : QVariant();
    existing.finish();
    if (target.isValid()) {
        QStringList sets;
        for (const QString& f : fields)
            sets << data::quoted(f) + QStringLiteral(" = ?");
        QVariantList params = values;
        params << target;
        c.exec(QStringLiteral("UPDATE HALSRZLEC SET %1 WHERE NumerRec = ?").arg(sets.join(QStringLiteral(", "))), params);
    } else {
        values << line;
        target = c.insert(QStringLiteral("INSERT INTO HALSRZLEC (%1, NrZleceniaZakr) VALUES (%2)")
                              .arg(columns(fields), marks(values.size())),
                          values);
    }
    copyRows(c, kSources,
             {QStringLiteral("ZrudloHalasu"), QStringLiteral("CzasPracy"), QStringLiteral("Charakterystyka")}, from,
             target);
    copyRows(c, kPoints, copiedPointFields(), from, target);
    tx.commit();
    return target;
}

} // namespace tvx::measure::environment
