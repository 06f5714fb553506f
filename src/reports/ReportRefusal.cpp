#include "reports/ReportRefusal.h"

#include "measure/kit/DomainCatalog.h"
#include "measure/kit/DomainVocabulary.h"
#include "platform/data/Connection.h"

#include <QSqlQuery>
#include <QVariant>

namespace tvx::reports {

QString lineReportRefusal(const QString& code)
{
    const measure::DomainDescription* d = measure::domainCatalog().find(code);
    return d && d->code == code && d->vocabulary ? d->vocabulary->reportRefusal : QString();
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
