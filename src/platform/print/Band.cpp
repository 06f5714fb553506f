#include "Band.h"

namespace tvx::print {

BandItem& Band::add(BandItem item)
{
    items_.push_back(std::move(item));
    return items_.back();
}

BandItem& Band::text(double x, double y, double w, double h, TextSource text, const TextStyle& style)
{
    BandItem item;
    item.kind = BandItem::Kind::Text;
    item.rect = QRectF(x, y, w, h);
    item.text = std::move(text);
    item.style = style;
    return add(std::move(item));
}

BandItem& Band::field(double x, double y, double w, double h, data::DataSet& dataSet, const QString& name,
                      const TextStyle& style)
{
    return text(x, y, w, h, TextSource::field(dataSet, name), style);
}

BandItem& Band::richText(double x, double y, double w, double h, TextSource markup, const TextStyle& style)
{
    BandItem& item = text(x, y, w, h, std::move(markup), style);
    item.kind = BandItem::Kind::RichText;
    return item;
}

BandItem& Band::pageNumber(double x, double y, double w, double h, const TextStyle& style,
                           const QString& pattern)
{
    BandItem& item = text(x, y, w, h, TextSource(), style);
    item.kind = BandItem::Kind::PageNumber;
    item.pattern = pattern;
    return item;
}

BandItem& Band::line(double x1, double y1, double x2, double y2, double penWidthMm)
{
    BandItem item;
    item.kind = BandItem::Kind::Line;
    item.line = QLineF(x1, y1, x2, y2);
    item.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    item.penWidth = penWidthMm;
    return add(std::move(item));
}

BandItem& Band::box(double x, double y, double w, double h, double penWidthMm)
{
    BandItem item;
    item.kind = BandItem::Kind::Box;
    item.rect = QRectF(x, y, w, h);
    item.penWidth = penWidthMm;
    return add(std::move(item));
}

BandItem& Band::picture(double x, double y, double w, double h, const QImage& image)
{
    return picture(x, y, w, h, std::function<QImage()>([image] { return image; }));
}

BandItem& Band::picture(double x, double y, double w, double h, std::function<QImage()> image)
{
    BandItem item;
    item.kind = BandItem::Kind::Picture;
    item.rect = QRectF(x, y, w, h);
    item.image = std::move(image);
    return add(std::move(item));
}

} // namespace tvx::print
