#include "MethodSettings.h"

#include "CoverageFactor.h"
#include "methods/Refusal.h"
#include "platform/data/Table.h"

namespace tvx::measure {

double MethodSettings::k() const
{
    return coverageFactor(OblNiepRozsz);
}

QString MethodSettings::sign() const
{
    return uncertaintySign(OblNiepRozsz);
}

QString MethodSettings::resultPattern() const
{
    return decimalsPattern(WynikMiejsc);
}

QString MethodSettings::multiplePattern() const
{
    return decimalsPattern(KrotnoscMiejsc);
}

QString methodReadErrorText()
{
    return QStringLiteral("Wystąpił błąd podczas odczytu składowych niepewności metody badawczej.");
}

MethodSettings readMethodSettings(data::Connection& connection, const QVariant& methodKey)
{
    MethodSettings m;
    try {
        data::Table method(connection, QStringLiteral("METODYBADLAB"));
        method.setReadOnly(true);
        method.setFilter(QStringLiteral("m.NumerRec = ?"), {methodKey});
        method.open();
        if (method.isEmpty())
            throw methods::Refusal(methodReadErrorText());
        const auto f = [&method](const char* name) { return method.field(QLatin1String(name)); };
        m.NiepewnoscBwProc = f("NiepewnoscBwProc").asFloat();
        m.NiepewnoscBwJedn = f("NiepewnoscBwJedn").asFloat();
        m.NiepewnoscAwProc = f("NiepewnoscAwProc").asFloat();
        m.NiepewnoscAwJedn = f("NiepewnoscAwJedn").asFloat();
        m.NiepewnoscRozszeLAMAX = f("NiepewnoscRozszeLAMAX").asFloat();
        m.NiepewnoscRozszeLCPIK = f("NiepewnoscRozszeLCPIK").asFloat();
        m.NiepWlasnaLab = f("NiepWlasnaLab").asBool();
        m.NiepWlasnaProc = f("NiepWlasnaProc").asFloat();
        m.NiepWlasnaJedn = f("NiepWlasnaJedn").asFloat();
        m.KrotnoscMiejsc = f("KrotnoscMiejsc").asInteger();
        m.WynikMiejsc = f("WynikMiejsc").asInteger();
        m.OblNiepRozsz = f("OblNiepRozsz").asInteger();
        m.GranicaOznaczalnosci = f("GranicaOznaczalnosci").asFloat();
        m.NDS = f("NDS").asFloat();
        m.NDSCH = f("NDSCH").asFloat();
        m.NDSP = f("NDSP").asFloat();
        m.PrzelicznikPPMnaMG = f("PrzelicznikPPMnaMG").asFloat();
        m.Cecha = f("Cecha").asString();
        m.Wlasna = f("Wlasna").isNull() || f("Wlasna").asBool();
        m.Podwykonawca = f("Podwykonawca").asString();
        m.NrCertyfikatuPodwykonawcy = f("NrCertyfikatuPodwykonawcy").asString();
    } catch (const methods::Refusal&) {
        throw;
    } catch (const std::exception&) {
        // What failed underneath is of no help here: the user needs to know
        // that the method's uncertainty settings could not be read.
        throw methods::Refusal(methodReadErrorText());
    }
    return m;
}

} // namespace tvx::measure
