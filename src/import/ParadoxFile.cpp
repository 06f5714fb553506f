#include "import/ParadoxFile.h"

#include "import/MemoFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tvx::import {

namespace {

quint32 little(const QByteArray& b, int at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

/// What the header promises, checked against the file before pxlib reads a
/// byte of it: pxlib trusts the header and would read past the end of a cut
/// file or allocate what a damaged header asks for.
void checkHeader(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ParadoxError(QStringLiteral("Nie można otworzyć pliku %1: %2").arg(name, file.errorString()));
    const qint64 size = file.size();
    const QByteArray head = file.read(0x78);
    const auto damaged = [&](const QString& why) {
        return ParadoxError(QStringLiteral("Plik %1 nie jest poprawną tabelą Paradox (%2).").arg(name, why));
    };
    if (head.size() < 0x78)
        throw damaged(QStringLiteral("plik jest za krótki na nagłówek tabeli"));
    const quint32 recordSize = little(head, 0x00, 2);
    const quint32 headerSize = little(head, 0x02, 2);
    const quint32 fileType = little(head, 0x04, 1);
    const quint32 blockKb = little(head, 0x05, 1);
    const quint32 records = little(head, 0x06, 4);
    const quint32 blocks = little(head, 0x0C, 2);
    const quint32 fields = little(head, 0x21, 2);
    const quint32 version = little(head, 0x39, 1);
    // Tables of version 4 and later repeat the mark in their data header.
    const auto scrambled = [](quint32 mark) { return mark != 0 && mark != 0xFF00FF00u; };
    const bool encrypted =
        scrambled(little(head, 0x25, 4)) || (version >= 5 && scrambled(little(head, 0x5C, 4)));
    constexpr std::array<quint32, 7> blockSizes = {1, 2, 3, 4, 8, 16, 32};
    if (fileType != pxfFileTypIndexDB && fileType != pxfFileTypNonIndexDB)
        throw damaged(QStringLiteral("nieznany rodzaj pliku %1").arg(fileType));
    if (std::find(blockSizes.begin(), blockSizes.end(), blockKb) == blockSizes.end())
        throw damaged(QStringLiteral("błędny rozmiar bloku"));
    if (recordSize == 0 || fields == 0 || fields > 255 || headerSize < 0x78 || headerSize > size)
        throw damaged(QStringLiteral("uszkodzony nagłówek"));
    // A table protected by a password is scrambled; pxlib would walk its
    // scrambled block chain without end. 0xFF00FF00 marks a plain table too.
    if (encrypted)
        throw ParadoxError(
            QStringLiteral("Tabela %1 jest zabezpieczona hasłem; zdejmij hasło w programie, który ją "
                           "utworzył, i powtórz import.")
                .arg(name));
    const qint64 blockSize = qint64(blockKb) * 1024;
    if (qint64(headerSize) + qint64(blocks) * blockSize > size)
        throw damaged(
            QStringLiteral("plik jest obcięty: nagłówek zapowiada %1 bloków danych, a plik ma %2 bajtów")
                .arg(blocks)
                .arg(size));
    if (qint64(records) > qint64(blocks) * ((blockSize - 6) / recordSize))
        throw damaged(QStringLiteral("liczba wierszy %1 nie mieści się w blokach danych").arg(records));
    // The chain of data blocks, walked as pxlib will walk it: each block
    // inside the file, none twice, and together they hold the rows the
    // header counts. A damaged link would send pxlib far past the end.
    quint32 block = little(head, 0x0E, 2);
    qint64 counted = 0;
    QList<bool> seen(qsizetype(blocks) + 1, false);
    for (quint32 walked = 0; block != 0; ++walked) {
        if (block > blocks || walked >= blocks || seen[block])
            throw damaged(QStringLiteral("uszkodzony łańcuch bloków danych"));
        seen[block] = true;
        if (!file.seek(qint64(headerSize) + qint64(block - 1) * blockSize))
            throw damaged(QStringLiteral("uszkodzony łańcuch bloków danych"));
        const QByteArray blockHead = file.read(6);
        if (blockHead.size() < 6)
            throw damaged(QStringLiteral("plik jest obcięty"));
        const auto used = qint16(little(blockHead, 4, 2));
        if (used >= 0) {
            if (quint32(used) % recordSize != 0 || qint64(used) + recordSize > blockSize - 6)
                throw damaged(QStringLiteral("uszkodzony blok danych %1").arg(block));
            counted += used / qint32(recordSize) + 1;
        }
        block = little(blockHead, 0, 2);
    }
    if (counted != qint64(records))
        throw damaged(
            QStringLiteral("bloki danych mają %1 wierszy, nagłówek podaje %2").arg(counted).arg(records));
}

SourceType typeOf(char t)
{
    switch (t) {
    case pxfAlpha:
        return SourceType::Alpha;
    case pxfDate:
        return SourceType::Date;
    case pxfShort:
        return SourceType::Short;
    case pxfLong:
        return SourceType::Long;
    case pxfCurrency:
        return SourceType::Currency;
    case pxfNumber:
        return SourceType::Number;
    case pxfLogical:
        return SourceType::Logical;
    case pxfMemoBLOb:
        return SourceType::Memo;
    case pxfBLOb:
        return SourceType::Blob;
    case pxfFmtMemoBLOb:
        return SourceType::FormattedMemo;
    case pxfOLE:
        return SourceType::Ole;
    case pxfGraphic:
        return SourceType::Graphic;
    case pxfTime:
        return SourceType::Time;
    case pxfTimestamp:
        return SourceType::Timestamp;
    case pxfAutoInc:
        return SourceType::AutoInc;
    case pxfBCD:
        return SourceType::Bcd;
    case pxfBytes:
        return SourceType::Bytes;
    default:
        return SourceType::Unknown;
    }
}

} // namespace

void ParadoxFile::onError(px_doc* /*doc*/, int level, const char* message, void* self)
{
    if (level == PX_Warning)
        return;
    static_cast<ParadoxFile*>(self)->errors_ << QString::fromLocal8Bit(message).trimmed();
}

QString ParadoxFile::lastErrors()
{
    const QString text = errors_.join(QStringLiteral("; "));
    errors_.clear();
    return text.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(text);
}

ParadoxFile::ParadoxFile(const QString& path) : path_(path)
{
    checkHeader(path);
    const QString name = QFileInfo(path).fileName();
    doc_ = PX_new3(&ParadoxFile::onError, nullptr, nullptr, nullptr, this);
    if (!doc_)
        throw ParadoxError(QStringLiteral("Brak pamięci na odczyt pliku %1.").arg(name));
    if (PX_open_file(doc_, QFile::encodeName(path).constData()) < 0) {
        PX_delete(doc_);
        doc_ = nullptr;
        throw ParadoxError(QStringLiteral("Nie można odczytać tabeli Paradox %1%2.").arg(name, lastErrors()));
    }
    const pxhead_t* head = doc_->px_head;
    records_ = PX_get_num_records(doc_);
    codePage_ = head->px_doscodepage;
    autoIncrement_ = head->px_autoinc;
    const int count = PX_get_num_fields(doc_);
    const pxfield_t* f = PX_get_fields(doc_);
    int width = 0;
    for (int i = 0; i < count; ++i) {
        fields_.push_back(
            {QString::fromLatin1(f[i].px_fname), typeOf(f[i].px_ftype), f[i].px_flen, f[i].px_fdc});
        width += f[i].px_flen;
    }
    if (records_ < 0 || width != head->px_recordsize) {
        PX_delete(doc_);
        doc_ = nullptr;
        throw ParadoxError(
            QStringLiteral("Plik %1 nie jest poprawną tabelą Paradox (pola nie odpowiadają długości "
                           "wiersza).")
                .arg(name));
    }
    record_.resize(width);
}

ParadoxFile::~ParadoxFile()
{
    if (doc_) {
        PX_close(doc_);
        PX_delete(doc_);
    }
}

bool ParadoxFile::hasBlobFields() const
{
    return std::any_of(fields_.begin(), fields_.end(), [](const SourceField& f) { return f.isBlob(); });
}

void ParadoxFile::attachMemoFile(const QString& path)
{
    memos_ = std::make_unique<MemoFile>(path);
}

void ParadoxFile::readField(const SourceField& field, char* data, SourceValue& out)
{
    const int len = field.length;
    out = SourceValue{};
    // An empty field is all zero bytes, whatever its type; pxlib's getters
    // would read an empty number as its smallest value.
    if (std::all_of(data, data + len, [](char c) { return c == '\0'; }))
        return;
    int found = 0;
    switch (field.type) {
    case SourceType::Short: {
        short v = 0;
        found = PX_get_data_short(doc_, data, len, &v);
        out.kind = SourceValue::Integer;
        out.integer = v;
        break;
    }
    case SourceType::Long:
    case SourceType::AutoInc:
    case SourceType::Date:
    case SourceType::Time: {
        long v = 0;
        found = PX_get_data_long(doc_, data, len, &v);
        out.kind = SourceValue::Integer;
        out.integer = v;
        break;
    }
    case SourceType::Logical: {
        char v = 0;
        found = PX_get_data_byte(doc_, data, len, &v);
        out.kind = SourceValue::Integer;
        out.integer = v;
        break;
    }
    case SourceType::Number:
    case SourceType::Currency:
    case SourceType::Timestamp: {
        double v = 0;
        found = PX_get_data_double(doc_, data, len, &v);
        out.kind = SourceValue::Number;
        out.number = v;
        break;
    }
    case SourceType::Alpha:
    case SourceType::Bytes:
    case SourceType::Bcd: {
        char* v = nullptr;
        if (field.type == SourceType::Alpha)
            found = PX_get_data_alpha(doc_, data, len, &v);
        else if (field.type == SourceType::Bytes)
            found = PX_get_data_bytes(doc_, data, len, &v);
        else
            found = PX_get_data_bcd(doc_, reinterpret_cast<unsigned char*>(data), field.decimals, &v);
        out.kind = SourceValue::Bytes;
        if (found > 0 && v)
            out.bytes = field.type == SourceType::Bytes ? QByteArray(v, len) : QByteArray(v);
        if (v)
            doc_->free(doc_, v);
        break;
    }
    case SourceType::Memo:
    case SourceType::Blob:
    case SourceType::FormattedMemo:
    case SourceType::Ole:
    case SourceType::Graphic: {
        const QByteArray raw(data, len);
        const bool graphic = field.type == SourceType::Graphic;
        bool inFile = false;
        out.bytes = valueInRecord(raw, graphic, &inFile);
        if (inFile) {
            if (!memos_)
                throw ParadoxError(QStringLiteral("Brak pliku .MB z wartością pola %1.").arg(field.name));
            out.bytes = memos_->value(raw, graphic);
        }
        out.kind = out.bytes.isEmpty() ? SourceValue::Null : SourceValue::Bytes;
        return;
    }
    case SourceType::Unknown:
        return;
    }
    if (found < 0)
        throw ParadoxError(QStringLiteral("Nie można odczytać pola %1%2.").arg(field.name, lastErrors()));
    if (found == 0)
        out = SourceValue{};
}

void ParadoxFile::read(int index, std::vector<SourceValue>& values)
{
    const QString name = QFileInfo(path_).fileName();
    if (!PX_get_record(doc_, index, record_.data()))
        throw ParadoxError(QStringLiteral("Nie można odczytać wiersza %1 pliku %2%3.")
                               .arg(index + 1)
                               .arg(name, lastErrors()));
    values.assign(fields_.size(), SourceValue{});
    int offset = 0;
    try {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            readField(fields_[i], record_.data() + offset, values[i]);
            offset += fields_[i].length;
        }
    } catch (const ParadoxError& e) {
        throw ParadoxError(QStringLiteral("Nie można odczytać wiersza %1 pliku %2: %3")
                               .arg(index + 1)
                               .arg(name, e.message()));
    }
    if (!errors_.isEmpty())
        throw ParadoxError(QStringLiteral("Nie można odczytać wiersza %1 pliku %2%3.")
                               .arg(index + 1)
                               .arg(name, lastErrors()));
}

} // namespace tvx::import
