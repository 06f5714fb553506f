/*
 * Names what copying a room from another room carries over: the room fields, the luminaire fields,
 * and an SQL query that lists the candidate source rooms of both lighting domains with their
 * client and order.
 */
#include "RoomCopy.h"

namespace tvx::measure::lighting {

QStringList roomCopyFields(const QString& targetCode, const QString& sourceCode)
{
    QStringList fields{QStringLiteral("DataBadan"),       QStringLiteral("DataObliczen"),
                       QStringLiteral("MiejscePomiarow"), QStringLiteral("OpisPomieszczenia"),
                       QStringLiteral("ProcesyPracy"),    QStringLiteral("SystemPracy"),
                       QStringLiteral("WarunkiBadan")};
    // Domain-specific fields are copied only when both rooms are of the same domain; copying an OS
    // room into an OE room copies only the seven shared fields.
    if (targetCode == sourceCode && targetCode == QLatin1String("OS"))
        fields << QStringLiteral("OswietlenieOg") << QStringLiteral("WskaznikRa") << QStringLiteral("OswietlenieMi");
    if (targetCode == sourceCode && targetCode == QLatin1String("OE"))
        fields << QStringLiteral("CzasDzialania") << QStringLiteral("CzasZadzialania");
    return fields;
}

QStringList luminaireCopyFields()
{
    return {QStringLiteral("TypRodzaj"),         QStringLiteral("WysokoscZaw"), QStringLiteral("IloscOpraw"),
            QStringLiteral("IloscNieczynnych"),  QStringLiteral("RodzajZawieszenia"),
            QStringLiteral("WskaznikR"),         QStringLiteral("Uwagi")};
}

QString roomCopySql()
{
    // %1 is the room table and %2 a named parameter for the domain value, which the caller must
    // bind.
    const QString select = QStringLiteral(
        "SELECT K.NazwaSkrocona AS NazwaSkrocona, K.Adres AS Adres, Z.NumerEwidencyjnyZlecania AS "
        "NumerEwidencyjnyZlecania, Z.DataPrzyjecia AS DataPrzyjecia, S.NrZlecenia AS NrZlecenia, S.NrMetody AS "
        "NrMetody, P.DataBadan AS DataBadan, P.MiejscePomiarow AS MiejscePomiarow, P.NumerRec AS NumerRec, "
        "M.Dziedzina AS Dziedzina FROM %1 P JOIN ZAKRESZLECENIA S ON S.NumerRec = P.NrZleceniaZakr "
        "JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia JOIN KLIENT K ON K.NumerRec = Z.NrKlienta "
        "JOIN METODYBADLAB M ON M.NumerRec = S.NrMetody WHERE M.Dziedzina = %2");
    // UNION drops duplicate rows, and the ORDER BY applies to the whole union through the output
    // aliases, so the most recently accepted order comes first.
    return select.arg(QStringLiteral("OSWZLEC"), QStringLiteral(":Os")) + QStringLiteral(" UNION ") +
           select.arg(QStringLiteral("OSWEWZLEC"), QStringLiteral(":Oe")) +
           QStringLiteral(" ORDER BY DataPrzyjecia DESC, NazwaSkrocona, MiejscePomiarow");
}

} // namespace tvx::measure::lighting
