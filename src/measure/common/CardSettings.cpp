#include "CardSettings.h"

#include "platform/data/Table.h"

namespace tvx::measure {

CardSettings readCardSettings(data::Connection& connection)
{
    data::Table settings(connection, QStringLiteral("USTAWIENIA"));
    settings.setReadOnly(true);
    settings.open();
    CardSettings s;
    if (settings.isEmpty())
        return s;
    settings.first();
    const auto flag = [&settings](const char* name) { return settings.field(QLatin1String(name)).asBool(); };
    s.processes = flag("KartaProcesy");
    s.tools = flag("KartaNarzedzia");
    s.personal = flag("KartaOsobiste");
    s.collective = flag("KartaZbiorowe");
    s.workSystem = flag("KartaSystem");
    s.group = flag("KartaLiczebnosc");
    settings.close();
    return s;
}

} // namespace tvx::measure
