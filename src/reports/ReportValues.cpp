#include "reports/ReportValues.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/system/Formats.h"

#include <algorithm>
#include <cmath>

namespace tvx::reports::values {

std::optional<double> of(const data::Field& field)
{
    if (field.isNull())
        return std::nullopt;
    return field.asFloat();
}

QString measured(std::optional<double> value, int decimals, const QString& nullText)
{
    return value ? formats::fixed(*value, decimals) : nullText;
}

QString uncertainty(std::optional<double> value, int decimals, int oblNiepRozsz, const QString& nullText)
{
    if (!value)
        return nullText;
    const QString number = formats::fixed(*value, decimals);
    if (oblNiepRozsz == 3)
        return QStringLiteral("(+") + number + QLatin1Char(')');
    return QStringLiteral("±") + number;
}

int typedDecimals(const data::DataSet& rows, const QString& field, int minimum)
{
    const int column = rows.fieldIndex(field);
    QList<double> typed;
    for (int r = 0; column >= 0 && r < rows.recordCount(); ++r) {
        const QVariant v = rows.valueAt(r, column);
        if (!v.isNull())
            typed << v.toDouble();
    }
    return formats::commonDecimals(typed, minimum, measure::kMostTypedDecimals);
}

QString general(std::optional<double> value, const QString& nullText)
{
    return value ? formats::general(*value) : nullText;
}

QString date(const QDate& value, const QString& nullText)
{
    return value.isValid() ? formats::date(value) : nullText;
}

QString judgement(std::optional<double> value, std::optional<double> limit, bool atMost, const QString& nullText)
{
    if (!value || !limit)
        return nullText;
    const double slack = 1e-9 * std::max(1.0, std::abs(*limit));
    const bool met = atMost ? *value <= *limit + slack : *value >= *limit - slack;
    return met ? QStringLiteral("TAK") : QStringLiteral("NIE");
}

QString formatted(const measure::ReportValue& r, const data::Field& f, const Places& places)
{
    using measure::ReportFormat;
    const bool textual = r.format == ReportFormat::Text || r.format == ReportFormat::Stored;
    const QString null = r.nullText ? *r.nullText : (textual ? QString() : kNull);
    if (f.isNull())
        return null;
    switch (r.format) {
    case ReportFormat::Text:
    case ReportFormat::Stored: {
        const QString text = f.asString();
        if (text.trimmed().isEmpty())
            return null;
        const QString unit = r.suffix.trimmed();
        return unit.isEmpty() || text.trimmed().endsWith(unit) ? text : text.trimmed() + r.suffix;
    }
    case ReportFormat::Date:
        return date(f.asDate(), null);
    case ReportFormat::Integer:
        return QString::number(std::llround(f.asFloat()));
    case ReportFormat::Value:
        return measured(of(f), r.decimals >= 0 ? r.decimals : places.value + r.extraDecimals, null);
    case ReportFormat::Uncertainty:
        return uncertainty(of(f), r.decimals >= 0 ? r.decimals : places.value + r.extraDecimals, places.kind, null);
    case ReportFormat::Multiple:
        return measured(of(f), places.multiple, null);
    case ReportFormat::General:
        return general(of(f), null);
    case ReportFormat::Pattern:
        return formats::number(f.asFloat(), r.pattern);
    case ReportFormat::Typed: // alone; a table's writer gives the decimals of its column (typedDecimals)
        return measured(
            of(f), std::max(r.decimals, formats::decimalsNeeded(f.asFloat(), measure::kMostTypedDecimals)),
            null);
    case ReportFormat::YesNo:
        return f.asBool() ? r.trueText : r.falseText;
    case ReportFormat::Display:
        return f.displayText();
    case ReportFormat::AtLeast:
    case ReportFormat::AtMost:
        break; // a judgement reads two fields: the table writer makes it with judgement()
    }
    return null;
}

QString uncertaintyStatement(int oblNiepRozsz)
{
    switch (oblNiepRozsz) {
    case 3:
        return QStringLiteral("liczba po znaku + jest niepewnością rozszerzoną dla jednostronnego poziomu "
                              "ufności 95 % i współczynnika rozszerzenia k= 1,65.");
    case 2:
        return QStringLiteral("liczba po znaku ± jest wartością niepewności rozszerzonej dla poziomu ufności "
                              "95% i współczynnika rozszerzenia k=2.");
    case 1:
        return QStringLiteral("liczba po znaku ± jest wartością niepewności standardową.");
    default:
        return {};
    }
}

QString subcontracting(const QString& subcontractor)
{
    return subcontractor.isEmpty() ? QString() : QStringLiteral("PODWYKONASWTO BADAŃ: ") + subcontractor;
}

} // namespace tvx::reports::values
