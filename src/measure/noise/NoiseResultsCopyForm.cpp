#include "NoiseResultsCopyForm.h"

#include "NoiseDescription.h"
#include "measure/common/DomainDescriptor.h"
#include "measure/common/PositionSession.h"

namespace tvx::measure::noise {

namespace {

const QStringList kCopiedFields{QStringLiteral("OpisCzynnosci"), QStringLiteral("CzasEksp"),
                                QStringLiteral("LAMaks"), QStringLiteral("LCPIK"), QStringLiteral("LAEQi")};

ResultsCopyRule copyRule(const NoiseVariant& v)
{
    ResultsCopyRule rule;
    rule.caption = v.copyCaption;
    rule.objectName = v.formNames[4];
    rule.shownColumns = {{QStringLiteral("OpisCzynnosci"), QStringLiteral("Opis czynności zawodowej"), {}, 260},
                         {QStringLiteral("LAMaks"), QStringLiteral("Poziom L A,max [dB]"), {}, 140},
                         {QStringLiteral("LCPIK"), QStringLiteral("Poziom L C,peak [dB]"), {}, 140}};
    const QString target = v.tasksTable;
    rule.paste = [target](const DomainDescription& source, const QHash<QString, QList<FieldValues>>& rows) {
        QList<FieldValues> tasks;
        for (const FieldValues& row : rows.value(source.details.value(0).table)) {
            FieldValues copied;
            for (const QString& field : kCopiedFields)
                copied.insert(field, row.value(field));
            tasks << copied;
        }
        return QHash<QString, QList<FieldValues>>{{target, tasks}};
    };
    return rule;
}

} // namespace

NoiseResultsCopyForm::NoiseResultsCopyForm(PositionSession& session, QWidget* parent)
    : ResultsCopyForm(session, copyRule(noiseVariant(session.domain().code)), parent)
{
}

} // namespace tvx::measure::noise
