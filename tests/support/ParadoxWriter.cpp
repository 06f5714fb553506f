#include "ParadoxWriter.h"

#include "platform/system/Cp1250.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}

#include <stdexcept>

namespace tvx::test {

qint64 paradoxDay(int year, int month, int day)
{
    // Computed by pxlib's own calendar, independently of the importer.
    return PX_GregorianToSdn(year, month, day) - 1721425;
}

ParadoxWriter::ParadoxWriter(const QString& path, const std::vector<PxField>& fields, int codePage)
    : fields_(fields)
{
    doc_ = PX_new();
    auto* f = static_cast<pxfield_t*>(doc_->malloc(doc_, fields.size() * sizeof(pxfield_t), "test fields"));
    bool memo = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        f[i].px_fname = PX_strdup(doc_, fields[i].name.toLatin1().constData());
        f[i].px_ftype = fields[i].type;
        f[i].px_flen = fields[i].length;
        f[i].px_fdc = 0;
        memo = memo || fields[i].type == pxfMemoBLOb;
    }
    if (PX_create_file(doc_, f, int(fields.size()), QFile::encodeName(path).constData(),
                       pxfFileTypNonIndexDB) < 0)
        throw std::runtime_error("PX_create_file failed");
    doc_->px_head->px_doscodepage = codePage;
    if (memo) {
        const QFileInfo info(path);
        const QString mb = info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".MB"));
        if (PX_set_blob_file(doc_, QFile::encodeName(mb).constData()) < 0)
            throw std::runtime_error("PX_set_blob_file failed");
    }
    record_.resize(PX_get_recordsize(doc_));
}

ParadoxWriter::~ParadoxWriter()
{
    close();
}

void ParadoxWriter::close()
{
    if (!doc_)
        return;
    PX_close(doc_);
    PX_delete(doc_);
    doc_ = nullptr;
}

void ParadoxWriter::setAutoIncrement(int last)
{
    doc_->px_head->px_autoinc = last;
}

void ParadoxWriter::row(const std::vector<QVariant>& values)
{
    record_.fill('\0');
    char* at = record_.data();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const PxField& f = fields_[i];
        const QVariant v = i < values.size() ? values[i] : QVariant();
        if (!v.isNull()) {
            QByteArray text = v.typeId() == QMetaType::QString ? toCp1250(v.toString()) : v.toByteArray();
            switch (f.type) {
            case pxfAlpha:
                PX_put_data_alpha(doc_, at, f.length, text.data());
                break;
            case pxfMemoBLOb:
                PX_put_data_blob(doc_, at, f.length, text.data(), int(text.size()));
                break;
            case pxfShort:
                PX_put_data_short(doc_, at, f.length, static_cast<short>(v.toInt()));
                break;
            case pxfLong:
            case pxfAutoInc:
            case pxfTime:
                PX_put_data_long(doc_, at, f.length, v.toInt());
                break;
            case pxfDate: {
                const QDate d = v.toDate();
                PX_put_data_long(doc_, at, f.length, int(paradoxDay(d.year(), d.month(), d.day())));
                break;
            }
            case pxfLogical:
                PX_put_data_byte(doc_, at, f.length, v.toBool() ? 1 : 0);
                break;
            case pxfNumber:
            case pxfCurrency:
                PX_put_data_double(doc_, at, f.length, v.toDouble());
                break;
            default:
                throw std::runtime_error("field type not written by the test writer");
            }
        }
        at += f.length;
    }
    if (PX_put_record(doc_, record_.data()) < 0)
        throw std::runtime_error("PX_put_record failed");
}

} // namespace tvx::test
