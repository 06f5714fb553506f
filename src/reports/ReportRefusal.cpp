#include "reports/ReportRefusal.h"

#include "platform/data/Connection.h"

#include <QSqlQuery>
#include <QVariant>

namespace tvx::reports {

QString lineReportRefusal(const QString& code)
{
    if (code == QLatin1String("IC"))
        return QStringLiteral("Program nie drukuje sprawozdania z badań dla oporności cieplnej odzieży.");
    if (code == QLatin1String("HZ"))
        return QStringLiteral("Sprawozdanie z badań emisji hałasu od instalacji i urządzeń wydrukuj "
                              "z formularza \"Emisja hałasu do środowiska\".");
    return {};
}

QString lineReportRefusal(data::Connection& connection, qint64 scopeLine)
{
    QSqlQuery q =
        connection.exec(QStringLiteral("SELECT M.Dziedzina FROM ZAKRESZLECENIA Z JOIN METODYBADLAB M ON "
                                       "(Z.NrMetody = M.NumerRec) WHERE Z.NumerRec = ?"),
                        {scopeLine});
    return q.next() ? lineReportRefusal(q.value(0).toString()) : QString();
}

} // namespace tvx::reports
