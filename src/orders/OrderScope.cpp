#include "OrderScope.h"

#include "platform/data/Table.h"

#include <stdexcept>

namespace tvx::orders {

namespace {
const QString kMethod = QStringLiteral("NrMetody");
}

QString duplicateMethodText()
{
    return QStringLiteral(
        "Metoda znajduje się w zakresie zlecenia, wybierz inną metodę do zakresu zlecenia.");
}

bool scopeHasMethod(const data::DataSet& scopeLines, const QVariant& methodId)
{
    const int column = scopeLines.fieldIndex(kMethod);
    if (column < 0 || methodId.isNull())
        return false;
    const qint64 wanted = methodId.toLongLong();
    for (int row = 0; row < scopeLines.recordCount(); ++row) {
        const QVariant v = scopeLines.valueAt(row, column);
        if (!v.isNull() && v.toLongLong() == wanted)
            return true;
    }
    return false;
}

void addMethodToScope(data::Table& scopeLines, const QVariant& methodId)
{
    if (methodId.isNull())
        return;
    // An unposted line is settled first, so that it counts in the check below.
    scopeLines.checkBrowseMode();
    if (scopeHasMethod(scopeLines, methodId))
        throw std::runtime_error(duplicateMethodText().toStdString());
    scopeLines.append();
    try {
        scopeLines.field(kMethod).setValue(methodId);
        scopeLines.post();
    } catch (...) {
        scopeLines.cancel();
        throw;
    }
}

} // namespace tvx::orders
