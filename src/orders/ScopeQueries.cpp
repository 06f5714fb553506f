#include "ScopeQueries.h"

namespace tvx::orders {

QString methodListSql()
{
    return QStringLiteral("SELECT *\n"
                          "FROM METODYBADLAB MetodyBadLab\n"
                          "ORDER BY Dziedzina ASC, CechaKrotko COLLATE POLISH ASC");
}

QString authorisedStaffSql()
{
    return QStringLiteral("SELECT DISTINCT Personel.NumerRec, Personel.ImieNazwisko, Personel.Stanowisko\n"
                          "FROM PERSONEL Personel\n"
                          "WHERE Personel.NumerRec IN\n"
                          "(SELECT DISTINCT PersonelMetody.NrPersonelu\n"
                          "FROM PERSONELMETODY PersonelMetody\n"
                          "WHERE PersonelMetody.NrMetody = :NrMetody)");
}

QString allowedEquipmentSql()
{
    return QStringLiteral(
        "SELECT DISTINCT Wyposazenie.NumerRec, Wyposazenie.Nazwa, Wyposazenie.NrEwidencyjny\n"
        "FROM WYPOSAZENIE Wyposazenie\n"
        "WHERE Wyposazenie.NumerRec IN\n"
        "(SELECT DISTINCT WypMetody.NrWyposazenia\n"
        "FROM WYPDLAMETODY WypMetody\n"
        "WHERE WypMetody.NrMetody = :NrMetody)");
}

QString scopeEquipmentCalibrationSql()
{
    // Dates are ISO text, so MAX gives the latest calibration.
    return QStringLiteral(
        "SELECT W1.Nazwa, W1.NrFabryczny, MAX(W2.DataWzorcow) AS DataWzorcow, W.WynikSprPrPom, "
        "W.WynikSprPoPom, W.StanPoPom\n"
        "FROM\n"
        "    WYPZLEC W\n"
        "    LEFT OUTER JOIN ZAKRESZLECENIA Z ON (W.NrZlecZakr=Z.NumerRec)\n"
        "    LEFT OUTER JOIN METODYBADLAB M ON (Z.NrMetody=M.NumerRec)\n"
        "    LEFT OUTER JOIN WYPOSAZENIE W1 ON (W.NrWyposazenia=W1.NumerRec)\n"
        "    LEFT OUTER JOIN WZORCOWANIA W2 ON (W1.NumerRec=W2.NumerWyp)\n"
        "WHERE\n"
        "    Z.NumerRec =:NumerRec\n"
        "GROUP BY W1.Nazwa, W1.NrFabryczny, W.WynikSprPrPom, W.WynikSprPoPom, W.StanPoPom\n"
        "ORDER BY W1.Nazwa COLLATE POLISH");
}

} // namespace tvx::orders
