#include "FileDialogDates.h"

#include "platform/system/Formats.h"

#include <QDateTime>
#include <QFileSystemModel>

namespace tvx::widgets {

QVariant FileDialogDates::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole && index.column() == kDateColumn) {
        if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
            const QDateTime changed = files->lastModified(mapToSource(index));
            if (changed.isValid())
                return QString(formats::date(changed.date()) + QLatin1Char(' ') +
                               formats::time(changed.time()));
        }
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace tvx::widgets
