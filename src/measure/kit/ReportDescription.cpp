/*
 * Builds the descriptions the test report reads: ReportValue entries that tie a placeholder to a
 * field and a format, and the lists of fragment files for a domain's result tables. The const
 * char* overloads read their arguments as Latin-1 text and hand over to the QString builder.
 * patternValue and typedValue set the format, then fill the one extra field that format reads.
 */
#include "measure/kit/ReportDescription.h"

namespace tvx::measure {

ReportValue reportValue(const QString& placeholder, const QString& field, ReportFormat format,
                        std::optional<QString> nullText)
{
    return {placeholder, field, format, std::move(nullText)};
}

ReportValue reportValue(const char* placeholder, const char* field, ReportFormat format,
                        std::optional<QString> nullText)
{
    return reportValue(QLatin1String(placeholder), QLatin1String(field), format, std::move(nullText));
}

ReportValue patternValue(const char* placeholder, const char* field, const char* pattern,
                         std::optional<QString> nullText)
{
    ReportValue v = reportValue(placeholder, field, ReportFormat::Pattern, std::move(nullText));
    v.pattern = QLatin1String(pattern);
    return v;
}

ReportValue typedValue(const char* placeholder, const char* field, int minimumDecimals,
                       std::optional<QString> nullText)
{
    ReportValue v = reportValue(placeholder, field, ReportFormat::Typed, std::move(nullText));
    v.decimals = minimumDecimals;
    return v;
}

QStringList fragmentNames(const QString& prefix, std::initializer_list<const char*> roles)
{
    QStringList out;
    // Names follow the order of roles: prefix "X" with roles {"A", "B"} gives "XA.rtf", then
    // "XB.rtf".
    for (const char* role : roles)
        out << prefix + QLatin1String(role) + QStringLiteral(".rtf");
    return out;
}

void taskLayouts(ReportTables& tables, const char* layout1, const char* layout3)
{
    tables.sequence = QStringLiteral("tasks");
    tables.layouts[1] = fragmentNames(QLatin1String(layout1), {"NAG", "WY", "WYEND", "OCENA"});
    // The sequence and layout 1 are always overwritten. Without layout3, any layout 3 already in
    // tables stays as it was.
    if (layout3)
        tables.layouts[3] = fragmentNames(QLatin1String(layout3), {"A", "B", "C", "D"});
}

} // namespace tvx::measure
