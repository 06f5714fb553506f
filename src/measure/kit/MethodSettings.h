#pragma once

#include <QString>
#include <QVariant>

namespace tvx::data {
class Connection;
}

namespace tvx::measure {

/// The fields of a scope line's method (METODYBADLAB) that the results forms,
/// the computations and the printouts read. A null number reads as 0 and a
/// null boolean as false, as the forms always read them.
struct MethodSettings {
    double NiepewnoscBwProc = 0;
    double NiepewnoscBwJedn = 0;
    double NiepewnoscAwProc = 0;
    double NiepewnoscAwJedn = 0;
    double NiepewnoscRozszeLAMAX = 0;
    double NiepewnoscRozszeLCPIK = 0;
    bool NiepWlasnaLab = false;
    double NiepWlasnaProc = 0;
    double NiepWlasnaJedn = 0;
    int KrotnoscMiejsc = 0; ///< decimals shown for multiples of the limit
    int WynikMiejsc = 0;    ///< decimals shown for results and uncertainties
    int OblNiepRozsz = 1;   ///< uncertainty mode 1, 2 or 3
    double GranicaOznaczalnosci = 0;
    double NDS = 0;
    double NDSCH = 0;
    double NDSP = 0;
    double PrzelicznikPPMnaMG = 0;
    QString Cecha;                     ///< the examined factor (for chemical agents the compound)
    bool Wlasna = true;                ///< own method (true) or subcontracted
    QString Podwykonawca;              ///< the subcontractor of a subcontracted method
    QString NrCertyfikatuPodwykonawcy; ///< its accreditation certificate number

    /// The coverage factor of OblNiepRozsz.
    double k() const;
    /// "(±" or "(+" before an uncertainty.
    QString sign() const;
    /// The display pattern of results ("0.0" for one decimal).
    QString resultPattern() const;
    /// The display pattern of multiples of the limit.
    QString multiplePattern() const;
};

/// The message of a method that cannot be read.
QString methodReadErrorText();

/// Reads method `methodKey`, opening its record for the read and closing it
/// again. Throws methods::Refusal with methodReadErrorText() when the method
/// is missing or cannot be read.
MethodSettings readMethodSettings(data::Connection& connection, const QVariant& methodKey);

} // namespace tvx::measure
