#include "HistoryExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tvx::history {

namespace {

const QStringList kColumns{QStringLiteral("Czas"),     QStringLiteral("Osoba"),          QStringLiteral("Komputer"),
                           QStringLiteral("UzytkownikBazy"), QStringLiteral("Operacja"), QStringLiteral("Rodzaj"),
                           QStringLiteral("Tabela"),   QStringLiteral("Klucz"),          QStringLiteral("Nadrzedny"),
                           QStringLiteral("Pole"),     QStringLiteral("Stara"),          QStringLiteral("Nowa")};

/// The line's values in the order of kColumns; a null QVariant for an absent one.
QVariantList valuesOf(const data::Schema& schema, const ChangeLine& l)
{
    const auto text = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    const auto value = [&](const QVariant& stored) {
        return stored.isNull() ? QVariant() : QVariant(displayValue(schema, l.table, l.field, stored));
    };
    return {text(l.time),
            text(l.person),
            text(l.computer),
            text(l.serverUser),
            text(l.operation),
            text(l.kind),
            text(l.table),
            l.key.isNull() ? QVariant() : QVariant(l.key.toLongLong()),
            l.parent.isNull() ? QVariant() : QVariant(l.parent.toLongLong()),
            text(l.field),
            value(l.oldValue),
            value(l.newValue)};
}

QString csvField(const QVariant& v)
{
    if (v.isNull())
        return {};
    QString s = v.toString();
    if (s.contains(QLatin1Char(';')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')) ||
        s.contains(QLatin1Char('\r'))) {
        s.replace(QLatin1Char('"'), QLatin1String("\"\""));
        s = QLatin1Char('"') + s + QLatin1Char('"');
    }
    return s;
}

} // namespace

QByteArray historyJson(const data::Schema& schema, const QList<ChangeLine>& lines)
{
    QJsonArray out;
    for (const ChangeLine& l : lines) {
        const QVariantList values = valuesOf(schema, l);
        QJsonObject o;
        for (int i = 0; i < kColumns.size(); ++i)
            o.insert(kColumns[i], QJsonValue::fromVariant(values[i]));
        out.append(o);
    }
    return QJsonDocument(out).toJson(QJsonDocument::Indented);
}

QByteArray historyCsv(const data::Schema& schema, const QList<ChangeLine>& lines)
{
    QString out = kColumns.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (const ChangeLine& l : lines) {
        QStringList fields;
        for (const QVariant& v : valuesOf(schema, l))
            fields << csvField(v);
        out += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

} // namespace tvx::history
