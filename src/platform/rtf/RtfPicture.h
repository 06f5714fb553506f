#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QImage;

namespace tvx::rtf {

/// A picture embedded in the report (the laboratory logo, the accreditation
/// mark): a "{\pict ...}" group with the image data as hexadecimal text, so the
/// document carries the picture with it and does not depend on a path on the
/// laboratory's disk. PNG and JPEG files are embedded as they are (\pngblip,
/// \jpegblip); any other format Qt reads is converted to PNG.
class RtfPicture {
public:
    /// Twips (1/1440 inch) of the box a picture is shrunk to fit when larger;
    /// 6 cm by 2 cm suits a logo in a header cell.
    static constexpr QSize defaultBox{3402, 1134};

    /// Loads `path`. A missing or unreadable file gives a null picture whose
    /// error() names the file.
    static RtfPicture fromFile(const QString& path, QSize boxTwips = defaultBox);
    /// Embeds `image` as PNG.
    static RtfPicture fromImage(const QImage& image, QSize boxTwips = defaultBox);

    bool isNull() const { return data_.isEmpty(); }
    /// Why the picture is null, in Polish; empty otherwise.
    const QString& error() const { return error_; }
    /// The size in the document, twips: the natural size (from the image's
    /// resolution, 96 dpi when it has none) shrunk to fit the box, aspect kept.
    QSize sizeTwips() const { return goal_; }

    /// The "{\pict ...}" group; the hexadecimal data are broken into lines of
    /// 128 digits (line breaks mean nothing inside picture data). Empty when null.
    QString rtf() const;

private:
    QByteArray data_;
    const char* blip_ = "pngblip";
    QSize pixels_;
    QSize goal_;
    QString error_;
};

} // namespace tvx::rtf
