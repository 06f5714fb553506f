#include "CoreCascades.h"

#include "PositionTables.h"
#include "platform/data/Connection.h"

#include <QSqlQuery>

namespace tvx::db {

using data::CascadeLink;

void addCoreCascades(data::CascadeRegistry& cascades, const PositionTables& positions)
{
    cascades.addChild(QStringLiteral("KLIENT"),
                      CascadeLink{QStringLiteral("ZLECENIE"), QStringLiteral("NrKlienta")});
    cascades.addChild(QStringLiteral("ZLECENIE"),
                      CascadeLink{QStringLiteral("ZAKRESZLECENIA"), QStringLiteral("NrZlecenia")});
    cascades.addChild(QStringLiteral("ZAKRESZLECENIA"),
                      CascadeLink{QStringLiteral("PERSONELZLEC"), QStringLiteral("NrZlecZakr")});
    cascades.addChild(QStringLiteral("ZAKRESZLECENIA"),
                      CascadeLink{QStringLiteral("WYPZLEC"), QStringLiteral("NrZlecZakr")});
    cascades.addResolver(QStringLiteral("ZAKRESZLECENIA"), [&positions](const data::Connection& c,
                                                                        const QVariantMap& scopeLine) {
        QList<CascadeLink> links;
        QSqlQuery q = c.exec(QStringLiteral("SELECT Dziedzina FROM METODYBADLAB WHERE NumerRec = ?"),
                             {scopeLine.value(QStringLiteral("NrMetody"))});
        if (q.next()) {
            if (const auto link = positions.linkFor(q.value(0).toString()))
                links.append(*link);
        }
        return links;
    });
    cascades.addChild(QStringLiteral("PERSONEL"), CascadeLink{QStringLiteral("KONTA"), QStringLiteral("NrPersonelu")});
    for (const char* table : {"WZORCOWANIA", "SPROKRESOWE", "KONSERWACJA"})
        cascades.addChild(QStringLiteral("WYPOSAZENIE"),
                          CascadeLink{QString::fromLatin1(table), QStringLiteral("NumerWyp")});
}

} // namespace tvx::db
