#pragma once

#include "platform/widgets/DataSetModel.h"

#include <QIcon>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace tvx::widgets {
class DbGrid;
}

namespace tvx::app {

/// One of the main window's three stacked panels: a white caption strip with
/// a title, the current record's name and the panel's buttons, and a
/// read-only grid below. A button without an action is shown disabled.
class GridPanel : public QWidget {
    Q_OBJECT
public:
    GridPanel(const QString& caption, data::DataSet* dataSet, QList<widgets::GridColumn> columns,
              QWidget* parent = nullptr);

    /// Shows `field` of the current record after the caption ("Klient: Huta").
    void showCurrentField(const QString& field);
    /// A picture button whose hint is `hint`; runs `action` guarded against errors.
    QToolButton* addButton(const QString& hint, const QIcon& icon, std::function<void()> action = {});
    void addSeparator();
    QToolButton* button(const QString& hint) const;
    widgets::DbGrid* grid() const { return grid_; }
    QString captionText() const;

private:
    QLabel* caption_;
    QLabel* current_;
    QHBoxLayout* strip_;
    widgets::DbGrid* grid_;
    QString currentField_;
};

} // namespace tvx::app
