#pragma once

#include "FieldLink.h"

#include <QLabel>
#include <QPixmap>

namespace tvx::widgets {

/// Shows the bitmap of a graphic field, scaled to the label with its
/// proportions kept; empty for a null field or data that is no image.
class DbImage : public QLabel {
    Q_OBJECT
public:
    explicit DbImage(QWidget* parent = nullptr);
    DbImage(data::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);

    void bind(data::DataSet* dataSet, const QString& fieldName);
    data::DataSet* dataSet() const { return link_.dataSet(); }
    const QString& fieldName() const { return link_.fieldName(); }

    /// The bitmap as stored, before scaling; null when there is none.
    const QPixmap& image() const { return image_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void showScaled();

    FieldLink link_;
    QByteArray bytes_;
    QPixmap image_;
};

} // namespace tvx::widgets
