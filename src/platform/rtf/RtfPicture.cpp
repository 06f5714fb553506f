#include "platform/rtf/RtfPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace tvx::rtf {

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double metresPerInch = 0.0254;

QSize naturalTwips(const QImage& image)
{
    const auto twips = [](int pixels, int dotsPerMetre) {
        const double dpi = dotsPerMetre > 0 ? dotsPerMetre * metresPerInch : 96.0;
        return pixels / dpi * twipsPerInch;
    };
    return QSize(qRound(twips(image.width(), image.dotsPerMeterX())),
                 qRound(twips(image.height(), image.dotsPerMeterY())));
}

QSize fitted(QSize natural, QSize box)
{
    double scale = 1.0;
    if (box.width() > 0 && natural.width() > box.width())
        scale = std::min(scale, double(box.width()) / natural.width());
    if (box.height() > 0 && natural.height() > box.height())
        scale = std::min(scale, double(box.height()) / natural.height());
    return QSize(std::max(1, qRound(natural.width() * scale)), std::max(1, qRound(natural.height() * scale)));
}

QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

RtfPicture RtfPicture::fromFile(const QString& path, QSize boxTwips)
{
    RtfPicture picture;
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        picture.error_ = QStringLiteral("Nie można otworzyć pliku obrazu %1").arg(shown);
        return picture;
    }
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull()) {
        picture.error_ =
            QStringLiteral("Plik %1 nie jest obrazem, który program potrafi odczytać").arg(shown);
        return picture;
    }
    if (format == "png" || format == "jpeg" || format == "jpg") {
        picture.data_ = bytes;
        picture.blip_ = format == "png" ? "pngblip" : "jpegblip";
    } else {
        picture.data_ = pngOf(image);
    }
    picture.pixels_ = image.size();
    picture.goal_ = fitted(naturalTwips(image), boxTwips);
    return picture;
}

RtfPicture RtfPicture::fromImage(const QImage& image, QSize boxTwips)
{
    RtfPicture picture;
    if (image.isNull()) {
        picture.error_ = QStringLiteral("Pusty obraz");
        return picture;
    }
    picture.data_ = pngOf(image);
    picture.pixels_ = image.size();
    picture.goal_ = fitted(naturalTwips(image), boxTwips);
    return picture;
}

QString RtfPicture::rtf() const
{
    if (isNull())
        return {};
    QString out = QStringLiteral("{\\pict\\%1\\picw%2\\pich%3\\picwgoal%4\\pichgoal%5 ")
                      .arg(QLatin1String(blip_))
                      .arg(pixels_.width())
                      .arg(pixels_.height())
                      .arg(goal_.width())
                      .arg(goal_.height());
    const QByteArray hex = data_.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += u'\n' + QString::fromLatin1(hex.mid(i, 128));
    out += u'}';
    return out;
}

} // namespace tvx::rtf
