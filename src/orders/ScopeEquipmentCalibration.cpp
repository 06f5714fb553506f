#include "ScopeEquipmentCalibration.h"

#include "ScopeQueries.h"
#include "platform/data/Query.h"

namespace tvx::orders {

std::unique_ptr<data::Query> makeScopeEquipmentCalibrationQuery(data::Connection& connection)
{
    auto query = std::make_unique<data::Query>(connection, scopeEquipmentCalibrationSql());
    query->setFieldType(QStringLiteral("DataWzorcow"), data::FieldType::Date);
    query->setFieldType(QStringLiteral("StanPoPom"), data::FieldType::Boolean);
    return query;
}

QList<ScopeEquipmentCalibration> scopeEquipmentCalibrations(data::Connection& connection,
                                                            const QVariant& scopeLine)
{
    const auto query = makeScopeEquipmentCalibrationQuery(connection);
    query->setParam(QStringLiteral("NumerRec"), scopeLine);
    query->open();
    QList<ScopeEquipmentCalibration> rows;
    for (int recNo = 1; recNo <= query->recordCount(); ++recNo) {
        query->setRecNo(recNo);
        ScopeEquipmentCalibration row;
        row.name = query->field(QStringLiteral("Nazwa")).asString();
        row.serialNumber = query->field(QStringLiteral("NrFabryczny")).asString();
        row.latestCalibration = query->field(QStringLiteral("DataWzorcow")).asDate();
        row.checkBefore = query->field(QStringLiteral("WynikSprPrPom")).asString();
        row.checkAfter = query->field(QStringLiteral("WynikSprPoPom")).asString();
        const data::Field after = query->field(QStringLiteral("StanPoPom"));
        if (!after.isNull())
            row.workingAfter = after.asBool();
        rows.append(row);
    }
    return rows;
}

} // namespace tvx::orders
