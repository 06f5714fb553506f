#include "helpdoc/ReproduciblePdf.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QString>

namespace tvx::helpdoc {

namespace {

/// The date every help document carries.
const QString kDigits = QStringLiteral("20260101000000");
const QString kIsoDate = QStringLiteral("2026-01-01T00:00:00");

/// `length` hexadecimal digits derived from `seed`, in the case of `like`.
QString hexOf(const QByteArray& seed, qsizetype length, const QString& like)
{
    QByteArray hex;
    for (int round = 0; hex.size() < length; ++round)
        hex +=
            QCryptographicHash::hash(QByteArray(seed + QByteArray::number(round)), QCryptographicHash::Sha1)
                .toHex();
    QString out = QString::fromLatin1(hex.left(length));
    return like == like.toUpper() ? out.toUpper() : out;
}

/// Replaces capture group 1 of every match of `pattern` in `text` by what
/// `make` gives for it (of the same length, or the match is left).
template <class Make> void replaceEach(QString& text, const QRegularExpression& pattern, Make make)
{
    QString out;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) {
        const QString replacement = make(m.captured(1));
        if (replacement.size() != m.capturedLength(1))
            continue;
        out += QStringView(text).mid(copied, m.capturedStart(1) - copied);
        out += replacement;
        copied = m.capturedEnd(1);
    }
    out += QStringView(text).mid(copied);
    text = out;
}

/// A zone written after a date: UTC in the same form and length.
QString utcLike(const QString& zone)
{
    if (zone.isEmpty() || zone == QLatin1String("Z"))
        return zone;
    QString out = zone;
    for (QChar& c : out)
        if (c.isDigit())
            c = u'0';
        else if (c == u'-')
            c = u'+';
    return out;
}

} // namespace

QByteArray reproduciblePdf(const QByteArray& pdf, const QByteArray& content)
{
    // Latin-1 keeps every byte as one character and gives it back unchanged.
    QString text = QString::fromLatin1(pdf);
    const QByteArray seed = QCryptographicHash::hash(content, QCryptographicHash::Sha1);

    static const QRegularExpression infoDate(
        QStringLiteral("/(?:CreationDate|ModDate) *\\((D:[0-9]{14}[^)]*)\\)"));
    replaceEach(text, infoDate, [](const QString& date) {
        QString out = QStringLiteral("D:");
        out.append(kDigits).append(utcLike(date.mid(16)));
        return out;
    });
    static const QRegularExpression xmpDate(QStringLiteral(
        "xmp:(?:CreateDate|ModifyDate|MetadataDate)=\"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:.]{8}[^\"]*)\""));
    replaceEach(text, xmpDate, [](const QString& date) {
        QString out = kIsoDate;
        out.append(utcLike(date.mid(19)));
        return out;
    });
    static const QRegularExpression id(QStringLiteral("<([0-9A-Fa-f]{16,})>"));
    // Only the trailer's /ID: the hexadecimal strings after it.
    const qsizetype idAt = text.lastIndexOf(QLatin1String("/ID"));
    if (idAt >= 0) {
        QString tail = text.mid(idAt);
        int n = 0;
        replaceEach(tail, id, [&](const QString& hex) {
            return hexOf(QByteArray(seed + "id" + QByteArray::number(n++)), hex.size(), hex);
        });
        text = text.left(idAt) + tail;
    }
    static const QRegularExpression uuid(
        QStringLiteral("uuid:([0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12})"));
    replaceEach(text, uuid, [&](const QString& old) {
        const QString hex = hexOf(QByteArray(seed + "uuid"), 32, old);
        QString out;
        out.append(QStringView(hex).mid(0, 8)).append(u'-').append(QStringView(hex).mid(8, 4)).append(u'-');
        out.append(QStringView(hex).mid(12, 4)).append(u'-').append(QStringView(hex).mid(16, 4)).append(u'-');
        out.append(QStringView(hex).mid(20));
        return out;
    });
    return text.toLatin1();
}

} // namespace tvx::helpdoc
