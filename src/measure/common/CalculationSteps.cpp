#include "CalculationSteps.h"

#include "DomainDescriptor.h"
#include "PositionSession.h"
#include "db/DatabaseModule.h"
#include "measure/kit/PositionCalculation.h"
#include "methods/Refusal.h"
#include "platform/system/Interaction.h"

namespace tvx::measure {

QString noResultsText()
{
    return QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń.");
}

QString recalculateQuestion()
{
    return QStringLiteral("Wykonać ponownie obliczenia ?");
}

std::optional<MethodSettings> beginCalculation(PositionSession& session)
{
    if (session.positions().isEditing())
        session.positions().post();
    for (const QString& table : session.rowTables())
        if (session.rows(table).isEditing())
            session.rows(table).post();
    FormattedTable& results = session.results();
    if (results.isEmpty())
        throw methods::Refusal(noResultsText());
    FieldValues shown;
    for (const QString& f : resultMarkers(session.domain()))
        shown.insert(f, session.positions().value(f));
    const bool computed =
        isComputed(session.domain(), shown) ||
        hasStoredResults(session.database().connection(), session.domain(), session.positions().value(QStringLiteral("NumerRec")));
    if (computed &&
        interaction().komunikat(recalculateQuestion(), Interaction::FirstAndNo, QStringLiteral("Tak")) ==
            Interaction::No)
        return std::nullopt;
    return readMethodSettings(session.database().connection(), session.methodKey());
}

} // namespace tvx::measure
