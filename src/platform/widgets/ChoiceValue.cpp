#include "ChoiceValue.h"

#include <QString>

namespace tvx::widgets {

namespace {

bool isNumeric(data::FieldType type)
{
    return type == data::FieldType::Float || type == data::FieldType::Integer ||
           type == data::FieldType::Short || type == data::FieldType::AutoInc;
}

/// The truth a choice's value stands for in a boolean field.
bool truthOf(const data::FieldDef& def, const QVariant& choice)
{
    if (choice.metaType().id() != QMetaType::QString)
        return choice.toBool();
    const QString text = choice.toString().trimmed();
    const QString yes = def.trueText.isEmpty() ? QStringLiteral("Tak") : def.trueText;
    if (text.compare(yes, Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double n = text.toDouble(&ok);
    return ok && n != 0;
}

/// The number a choice's value stands for; nullopt-like `ok` false when it is none.
double numberOf(const QVariant& choice, bool* ok)
{
    if (choice.metaType().id() != QMetaType::QString) {
        *ok = choice.canConvert<double>();
        return choice.toDouble();
    }
    QString text = choice.toString().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble(ok);
}

} // namespace

bool holdsChoice(const data::Field& field, const QVariant& choice)
{
    if (field.isNull() || !choice.isValid() || choice.isNull())
        return false;
    const data::FieldDef& def = field.def();
    if (def.type == data::FieldType::Boolean)
        return field.asBool() == truthOf(def, choice);
    if (isNumeric(def.type)) {
        bool ok = false;
        const double n = numberOf(choice, &ok);
        return ok && n == field.asFloat();
    }
    return field.value().toString() == choice.toString();
}

void writeChoice(const data::Field& field, const QVariant& choice)
{
    const data::FieldDef& def = field.def();
    if (!choice.isValid() || choice.isNull()) {
        field.clear();
        return;
    }
    if (def.type == data::FieldType::Boolean) {
        field.setValue(truthOf(def, choice));
        return;
    }
    if (isNumeric(def.type)) {
        bool ok = false;
        const double n = numberOf(choice, &ok);
        if (ok) {
            field.setValue(n);
            return;
        }
    }
    field.setValue(choice.toString());
}

} // namespace tvx::widgets
