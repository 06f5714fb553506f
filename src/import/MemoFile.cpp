#include "import/MemoFile.h"

#include "import/ParadoxFile.h"

#include <QFileInfo>

namespace tvx::import {

namespace {

quint32 little(const QByteArray& b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The last ten bytes of a blob field: place in the .MB file (4), length (4),
// modification number (2).
constexpr int kPointerBytes = 10;
constexpr int kGraphicPrefix = 8;

} // namespace

QByteArray valueInRecord(const QByteArray& field, bool graphic, bool* inFile)
{
    *inFile = false;
    if (field.size() < kPointerBytes)
        return {};
    const qsizetype leader = field.size() - kPointerBytes;
    const qint64 size = qint64(little(field, leader + 4, 4)) - (graphic ? kGraphicPrefix : 0);
    if (size <= 0)
        return {};
    if (size <= leader)
        return field.left(size);
    *inFile = true;
    return {};
}

MemoFile::MemoFile(const QString& path) : name_(QFileInfo(path).fileName()), file_(path)
{
    if (!file_.open(QIODevice::ReadOnly))
        throw ParadoxError(QStringLiteral("Nie można otworzyć pliku %1: %2").arg(name_, file_.errorString()));
}

QByteArray MemoFile::readAt(qint64 offset, qint64 length)
{
    if (offset < 0 || length < 0 || offset + length > file_.size() || !file_.seek(offset))
        throw ParadoxError(
            QStringLiteral("Plik %1 jest uszkodzony lub obcięty: wskazana wartość leży poza nim.")
                .arg(name_));
    QByteArray data = file_.read(length);
    if (data.size() != length)
        throw ParadoxError(QStringLiteral("Nie można odczytać pliku %1.").arg(name_));
    return data;
}

QByteArray MemoFile::value(const QByteArray& field, bool graphic)
{
    bool inFile = false;
    QByteArray inRecord = valueInRecord(field, graphic, &inFile);
    if (!inFile)
        return inRecord;
    const qsizetype leader = field.size() - kPointerBytes;
    const quint32 place = little(field, leader, 4);
    const qint64 size = little(field, leader + 4, 4);
    const qint64 block = place & 0xffffff00u;
    const quint32 index = place & 0xffu;
    const int skip = graphic ? kGraphicPrefix : 0;
    if (block == 0)
        throw ParadoxError(QStringLiteral("Plik %1: wartość wskazuje na nagłówek pliku.").arg(name_));
    const QByteArray head = readAt(block, 3);
    const auto type = static_cast<unsigned char>(head[0]);
    if (type == 2) {
        // A block holding one value: 9 bytes of header, then the value.
        const QByteArray rest = readAt(block + 3, 6);
        if (qint64(little(rest, 0, 4)) != size)
            throw ParadoxError(
                QStringLiteral("Plik %1 jest uszkodzony: długość wartości nie zgadza się z tabelą.")
                    .arg(name_));
        return readAt(block + 9 + skip, size - skip);
    }
    if (type == 3) {
        // A block shared by up to 64 small values: a table of five-byte
        // entries (place and length in 16-byte units, modification number,
        // bytes used of the last unit) after 12 bytes of header.
        if (index > 63)
            throw ParadoxError(
                QStringLiteral("Plik %1 jest uszkodzony: błędny numer wartości w bloku.").arg(name_));
        const QByteArray entry = readAt(block + 12 + qint64(index) * 5, 5);
        const auto at = static_cast<unsigned char>(entry[0]);
        const auto units = static_cast<unsigned char>(entry[1]);
        const auto last = static_cast<unsigned char>(entry[4]);
        if (at == 0 || units == 0 || (qint64(units) - 1) * 16 + last != size)
            throw ParadoxError(
                QStringLiteral("Plik %1 jest uszkodzony: długość wartości nie zgadza się z tabelą.")
                    .arg(name_));
        return readAt(block + qint64(at) * 16 + skip, size - skip);
    }
    throw ParadoxError(
        QStringLiteral("Plik %1 jest uszkodzony: wartość wskazuje na blok bez danych.").arg(name_));
}

} // namespace tvx::import
