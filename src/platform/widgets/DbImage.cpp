#include "DbImage.h"

namespace tvx::widgets {

DbImage::DbImage(QWidget* parent) : QLabel(parent), link_(this, [this] { refresh(); })
{
    setAlignment(Qt::AlignCenter);
    // The pixmap follows the label's size, so it must not dictate that size.
    setMinimumSize(1, 1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    refresh();
}

DbImage::DbImage(data::DataSet* dataSet, const QString& fieldName, QWidget* parent) : DbImage(parent)
{
    bind(dataSet, fieldName);
}

void DbImage::bind(data::DataSet* dataSet, const QString& fieldName)
{
    link_.bind(dataSet, fieldName);
}

void DbImage::refresh()
{
    const QByteArray bytes = link_.isActive() ? link_.field().asBytes() : QByteArray();
    // Every change of the record arrives here; decode only a changed picture.
    if (bytes == bytes_ && bytes.isNull() == bytes_.isNull())
        return;
    bytes_ = bytes;
    image_ = QPixmap();
    if (!bytes.isEmpty())
        image_.loadFromData(bytes);
    showScaled();
}

void DbImage::showScaled()
{
    if (image_.isNull() || width() <= 0 || height() <= 0) {
        clear();
        return;
    }
    setPixmap(image_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void DbImage::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showScaled();
}

} // namespace tvx::widgets
