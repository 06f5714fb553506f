#include "reports/ReportSettings.h"

#include "db/DomainNames.h"
#include "platform/data/Connection.h"
#include "platform/data/Table.h"
#include "reports/ReportDefaults.h"
#include "reports/ReportDomainTabs.h"

namespace tvx::reports {

namespace {

/// The first record of `table`, or its delivered defaults when it has none.
SettingsRecord firstRecord(data::Connection& connection, const QString& table)
{
    data::Table t(connection, table);
    t.open();
    t.first();
    return SettingsRecord(t.isEmpty() ? defaultReportRecord(table) : t.currentRecord());
}

} // namespace

bool SettingsRecord::flag(const QString& field) const
{
    return values_.value(field).toBool();
}

QString SettingsRecord::text(const QString& field) const
{
    const QVariant v = values_.value(field);
    return v.isNull() ? QString() : v.toString();
}

double SettingsRecord::number(const QString& field) const
{
    return values_.value(field).toDouble();
}

ReportSettings ReportSettings::load(data::Connection& connection)
{
    // A database opened only for reading (the command line) is not changed:
    // settings it lacks are taken from the delivered defaults in memory.
    if (!connection.isReadOnly())
        ensureReportDefaults(connection);
    ReportSettings s;
    s.general_ = firstRecord(connection, QStringLiteral("RaportOgolne"));
    s.body_ = firstRecord(connection, QStringLiteral("RaportCialo"));
    s.bodyB_ = firstRecord(connection, QStringLiteral("RaportCialoB"));
    data::Table methods(connection, QStringLiteral("RaportMetody"));
    methods.open();
    for (methods.first(); !methods.eof(); methods.next()) {
        const QString domain = methods.field(QStringLiteral("Dziedzina")).asString();
        if (!s.methods_.contains(domain))
            s.methods_.insert(domain, SettingsRecord(methods.currentRecord()));
    }
    for (const QString& domain : db::domainCodes())
        if (!s.methods_.contains(domain))
            s.methods_.insert(domain, SettingsRecord(defaultReportRecord(QStringLiteral("RaportMetody"), domain)));
    return s;
}

const SettingsRecord& ReportSettings::method(const QString& domain) const
{
    static const SettingsRecord none;
    const auto it = methods_.constFind(domain);
    return it == methods_.cend() ? none : it.value();
}

int ReportSettings::layout(const QString& domain) const
{
    return storedLayout(method(domain).text(QStringLiteral("Dane1A")));
}

bool ReportSettings::portrait(const QString& domain) const
{
    return method(domain).flag(QStringLiteral("StrPionowa"));
}

rtf::TemplateStyle ReportSettings::style() const
{
    rtf::TemplateStyle s;
    s.fontFamily = general_.text(QStringLiteral("CzcionkaTyp")).trimmed();
    s.marginLeftCm = general_.number(QStringLiteral("MarginesPionowaLewy"));
    s.marginRightCm = general_.number(QStringLiteral("MarginesPionowaPrawy"));
    s.marginTopCm = general_.number(QStringLiteral("MarginesPionowaGora"));
    s.marginBottomCm = general_.number(QStringLiteral("MarginesPionowaDol"));
    return s;
}

} // namespace tvx::reports
