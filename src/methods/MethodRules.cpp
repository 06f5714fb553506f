#include "MethodRules.h"

#include "DomainLayout.h"
#include "MethodUsage.h"
#include "Refusal.h"
#include "UncertaintyBudget.h"
#include "platform/data/Connection.h"
#include "platform/data/Table.h"

namespace tvx::methods {

namespace {

using data::CascadeLink;

void refuseWhenUsed(data::CascadeRegistry& cascades, const QString& table)
{
    cascades.addResolver(table, [table](const data::Connection& c, const QVariantMap& row) {
        const QStringList methods = methodsUsing(c, table, row);
        if (!methods.isEmpty())
            throw Refusal(stillUsedText(table, row, methods));
        return QList<CascadeLink>();
    });
}

void addCascades(data::CascadeRegistry& cascades)
{
    const QString method = QStringLiteral("METODYBADLAB");
    // The refusal comes first: all rules are resolved before anything is deleted.
    cascades.addResolver(method, [](const data::Connection& c, const QVariantMap& row) {
        const QList<OrderUse> uses = ordersUsingMethod(c, row.value(QStringLiteral("NumerRec")));
        if (!uses.isEmpty())
            throw Refusal(methodUsedText(uses));
        return QList<CascadeLink>();
    });
    for (const char* detail : {"WYPDLAMETODY", "NORMYMETODY", "PERSONELMETODY", "ZAKRMETODY",
                               "PODSTNDSMETODY", "NIEPEWNOSCI_A", "NIEPEWNOSCI_B", "NIEPEWNOSCI_C"})
        cascades.addChild(method, CascadeLink{QString::fromLatin1(detail), QStringLiteral("NrMetody")});
    for (const char* table : {"NORMY", "O_PODSTAWANDS", "PERSONEL", "PODWYKONAWCY"})
        refuseWhenUsed(cascades, QString::fromLatin1(table));
    // Equipment a scope line or a method still names is never deleted from under them.
    cascades.addResolver(QStringLiteral("WYPOSAZENIE"), [](const data::Connection& c, const QVariantMap& row) {
        const QString refusal = equipmentStillUsedText(c, row);
        if (!refusal.isEmpty())
            throw Refusal(refusal);
        return QList<CascadeLink>();
    });
    cascades.addChild(QStringLiteral("O_OSWIETLENIE_TAB"),
                      CascadeLink{QStringLiteral("O_OSWIETLENIE_POLE"), QStringLiteral("NumerTAB")});
}

bool blank(data::Table& t, const char* field)
{
    return t.field(QString::fromLatin1(field)).asString().trimmed().isEmpty();
}

void methodGuard(data::Table& m)
{
    const DomainLayout& layout = domainLayout(m.field(QStringLiteral("Dziedzina")).asString());
    if (!layout.multiplePlacesEnabled && m.field(QStringLiteral("KrotnoscMiejsc")).isNull())
        m.field(QStringLiteral("KrotnoscMiejsc")).setValue(kDefaultMultiplePlaces);
    if (layout.factorRequiredOnPost &&
        (blank(m, "Cecha") || blank(m, "CechaKrotko") || blank(m, "MetodaPobProbekPow")))
        throw Refusal(factorFieldsText());
}

void budgetRowGuard(data::Table& row)
{
    const data::Field stated = row.field(QStringLiteral("NiepewnoscRoz"));
    const data::Field divisor = row.field(QStringLiteral("Rozklad"));
    const auto standard = stated.isNull() || divisor.isNull()
                              ? std::nullopt
                              : budget::standardUncertainty(stated.asFloat(), divisor.asFloat());
    // An incomplete row keeps no stale result: its required field then refuses the post.
    row.field(QStringLiteral("NiepewnoscStandartowa")).setValue(standard ? QVariant(*standard) : QVariant());
}

void copyOrClear(data::Table& t, const QString& field, const QVariant& value)
{
    const bool empty = value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    t.field(field).setValue(empty ? QVariant() : value);
}

void ensureEditing(data::Table& t)
{
    if (!t.isEditing())
        t.edit();
}

} // namespace

void addMethodRules(data::Connection& connection)
{
    addCascades(connection.cascades());
    connection.guards().add(QStringLiteral("METODYBADLAB"), methodGuard);
    for (Budget b : {Budget::A, Budget::B, Budget::C})
        connection.guards().add(budgetTable(b), budgetRowGuard);
}

QString factorFieldsText()
{
    return QStringLiteral(
        "Wypełnij pola \"Oznaczany związek\", \"Oznaczany związek nazwa krótka\" \"Metoda "
        "pobierania próbek powietrza\", \"Niepewność oszacowana w laboratorium lub przez program\" "
        "lub cofnij zmiany.");
}

void startMethod(data::Table& method, const QString& domain)
{
    ensureEditing(method);
    method.field(QStringLiteral("Dziedzina")).setValue(domain);
    if (method.field(QStringLiteral("NiepWlasnaLab")).isNull())
        method.field(QStringLiteral("NiepWlasnaLab")).setValue(false);
    if (!domainLayout(domain).multiplePlacesEnabled &&
        method.field(QStringLiteral("KrotnoscMiejsc")).isNull())
        method.field(QStringLiteral("KrotnoscMiejsc")).setValue(kDefaultMultiplePlaces);
}

void applyLimitValue(data::Table& method, const QVariantMap& limitRow)
{
    ensureEditing(method);
    copyOrClear(method, QStringLiteral("Cecha"), limitRow.value(QStringLiteral("Nazwa")));
    copyOrClear(method, QStringLiteral("NDS"), limitRow.value(QStringLiteral("Wartosc1L")));
    copyOrClear(method, QStringLiteral("NDSCH"), limitRow.value(QStringLiteral("Wartosc2L")));
    copyOrClear(method, QStringLiteral("NDSP"), limitRow.value(QStringLiteral("Wartosc3L")));
}

void applySamplingMethod(data::Table& method, const QVariantMap& samplingRow)
{
    ensureEditing(method);
    copyOrClear(method, QStringLiteral("MetodaPobProbekPow"), samplingRow.value(QStringLiteral("Metoda")));
}

void applySubcontractor(data::Table& method, const QVariantMap& subcontractorRow)
{
    ensureEditing(method);
    copyOrClear(method, QStringLiteral("Podwykonawca"),
                subcontractorRow.value(QStringLiteral("NazwaPodwykonawcy")));
    copyOrClear(method, QStringLiteral("NrCertyfikatuPodwykonawcy"),
                subcontractorRow.value(QStringLiteral("NrCertyfikatu")));
}

} // namespace tvx::methods
