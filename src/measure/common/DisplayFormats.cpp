#include "DisplayFormats.h"

#include "measure/kit/CoverageFactor.h"
#include "DomainDescriptor.h"
#include "FormattedTable.h"
#include "measure/kit/MethodSettings.h"
#include "platform/system/Formats.h"

namespace tvx::measure {

void applyDisplayFormats(const DomainDescriptor& domain, const MethodSettings& method,
                         FormattedTable& positions, FormattedTable* results)
{
    for (auto it = domain.fixedFields.cbegin(); it != domain.fixedFields.cend(); ++it)
        positions.setDisplayFormat(it.key(), it.value());
    positions.setDisplayFormat(domain.resultFields, method.resultPattern());
    positions.setDisplayFormat(domain.multipleFields, method.multiplePattern());
    positions.setDisplayFormat(domain.fineFields, decimalsPattern(method.WynikMiejsc + 2));
    if (results) {
        for (auto it = domain.rowFixedFields.cbegin(); it != domain.rowFixedFields.cend(); ++it)
            results->setDisplayFormat(it.key(), it.value());
        results->setDisplayFormat(domain.rowResultFields, method.resultPattern());
        results->setDisplayFormat(domain.rowFineFields, decimalsPattern(method.WynikMiejsc + 2));
    }
}

void fitTypedDecimals(const DomainDescriptor& domain, FormattedTable& rows)
{
    for (auto it = domain.typedFields.cbegin(); it != domain.typedFields.cend(); ++it) {
        const int column = rows.fieldIndex(it.key());
        if (column < 0)
            continue;
        QList<double> typed;
        for (int r = 0; r < rows.recordCount(); ++r)
            if (const QVariant v = rows.valueAt(r, column); !v.isNull())
                typed << v.toDouble();
        rows.setDisplayFormat(
            it.key(), decimalsPattern(formats::commonDecimals(typed, it.value(), kMostTypedDecimals)));
    }
}

} // namespace tvx::measure
