#include "import/ParadoxFile.h"

namespace tvx::import {

QString sourceTypeName(SourceType type)
{
    switch (type) {
    case SourceType::Alpha:
        return QStringLiteral("tekst");
    case SourceType::Date:
        return QStringLiteral("data");
    case SourceType::Short:
        return QStringLiteral("liczba krótka");
    case SourceType::Long:
        return QStringLiteral("liczba całkowita");
    case SourceType::Currency:
        return QStringLiteral("kwota");
    case SourceType::Number:
        return QStringLiteral("liczba");
    case SourceType::Logical:
        return QStringLiteral("logiczne");
    case SourceType::Memo:
        return QStringLiteral("memo");
    case SourceType::Blob:
        return QStringLiteral("dane binarne");
    case SourceType::FormattedMemo:
        return QStringLiteral("memo formatowane");
    case SourceType::Ole:
        return QStringLiteral("OLE");
    case SourceType::Graphic:
        return QStringLiteral("grafika");
    case SourceType::Time:
        return QStringLiteral("czas");
    case SourceType::Timestamp:
        return QStringLiteral("data i czas");
    case SourceType::AutoInc:
        return QStringLiteral("licznik");
    case SourceType::Bcd:
        return QStringLiteral("liczba BCD");
    case SourceType::Bytes:
        return QStringLiteral("bajty");
    case SourceType::Unknown:
        break;
    }
    return QStringLiteral("nieznany typ");
}

bool SourceField::isBlob() const
{
    return type == SourceType::Memo || type == SourceType::Blob || type == SourceType::FormattedMemo ||
           type == SourceType::Ole || type == SourceType::Graphic;
}

} // namespace tvx::import
