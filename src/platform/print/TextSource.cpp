#include "TextSource.h"

#include "platform/data/DataSet.h"

namespace tvx::print {

TextSource TextSource::field(data::DataSet& dataSet, const QString& name)
{
    data::DataSet* ds = &dataSet;
    return TextSource([ds, name] { return ds->field(name).displayText(); });
}

} // namespace tvx::print
