#pragma once

#include <QIdentityProxyModel>

namespace tvx::widgets {

/// The model between a file dialog and its file system model: it shows each
/// file's date of change as the program shows dates and times everywhere
/// (dd.MM.yyyy hh:mm), whatever language the desktop's own locale speaks.
class FileDialogDates : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    /// The column of the file system model that holds the date of change.
    static constexpr int kDateColumn = 3;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace tvx::widgets
