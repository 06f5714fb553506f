#include "ReferencePickers.h"

#include "ReferenceListForm.h"
#include "platform/data/Table.h"
#include "platform/widgets/RecordForm.h"

namespace tvx::methods {

void openReferenceList(ReferenceList list, data::Connection& connection, QWidget* parent)
{
    ReferenceListForm form(referenceListDef(list), connection, ListMode::Maintenance, parent);
    form.exec();
}

std::optional<QVariantMap> pickReference(ReferenceList list, data::Connection& connection, QWidget* parent,
                                         const QString& agentKind)
{
    QString filter;
    QVariantList params;
    if (list == ReferenceList::LimitValues && !agentKind.isEmpty()) {
        filter = QStringLiteral("m.Czynnik = ?");
        params = {agentKind};
    }
    ReferenceListForm form(referenceListDef(list), connection, ListMode::Picker, parent, filter, params);
    form.exec();
    if (!widgets::listSelection() || form.table().isEmpty())
        return std::nullopt;
    return form.table().currentRecord();
}

std::optional<LightingChoice> pickLightingRequirement(data::Connection& connection, QWidget* parent)
{
    ReferenceListForm form(referenceListDef(ReferenceList::Lighting), connection, ListMode::Picker, parent);
    form.exec();
    data::Table* detail = form.detailTable();
    if (!widgets::listSelection() || form.table().isEmpty() || !detail || detail->isEmpty())
        return std::nullopt;
    return LightingChoice{form.table().field(QStringLiteral("Tabela")).asString(),
                          detail->field(QStringLiteral("Okreslenie")).asString(),
                          detail->field(QStringLiteral("Natezenie")).value(),
                          detail->field(QStringLiteral("Rownomiernosc")).value()};
}

void applyLightingChoice(data::Table& result, const LightingChoice& choice)
{
    if (!result.isEditing())
        result.edit();
    result.field(QStringLiteral("NormaTyt")).setValue(choice.table);
    result.field(QStringLiteral("Okreslenie")).setValue(choice.item);
    result.field(QStringLiteral("NormaE")).setValue(choice.illuminance);
    result.field(QStringLiteral("NormaU")).setValue(choice.uniformity);
}

} // namespace tvx::methods
