#include "DescriptionCopy.h"

#include "DomainRegistry.h"
#include "platform/data/Table.h"

namespace tvx::measure {

namespace {

void addFields(QList<CopyField>& out, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        out.append({QString::fromLatin1(n), std::nullopt});
}

} // namespace

QList<CopyField> descriptionCopyFields(const DomainDescriptor& target, const DomainDescriptor& source)
{
    QList<CopyField> out;
    addFields(out, {"DataBadan", "DataObliczen", "MiejscePomiarow", "Stanowisko"});
    const bool sourceHasLines = source.shape != DescriptionShape::BaseOnly;
    switch (target.shape) {
    case DescriptionShape::BaseOnly:
    case DescriptionShape::Room:
        break;
    case DescriptionShape::Workload:
        if (source.shape == DescriptionShape::Workload)
            addFields(out, {"Wiek", "Masa", "Wzrost", "Plec"});
        if (sourceHasLines)
            addFields(out, {"ProcesyPracy", "Narzedzia", "OpisPomieszczenia", "SystemPracy",
                            "CzasTrwaniaDniaRob", "WarunkiBadan", "LiczebnoscSkladGrupy"});
        break;
    case DescriptionShape::Full:
        if (sourceHasLines)
            addFields(out, {"ProcesyPracy", "Narzedzia", "OpisPomieszczenia"});
        if (source.shape == DescriptionShape::Full)
            addFields(out, {"OchronyOsobiste", "OchronyZbiorowe"});
        if (sourceHasLines)
            addFields(out, {"SystemPracy", "CzasTrwaniaDniaRob", "WarunkiBadan", "LiczebnoscSkladGrupy"});
        break;
    }
    if (target.extraCopyFields)
        out << target.extraCopyFields(source.code);

    // A field may mean something else in the other domain (the working day of
    // an 8-hour and of a weekly exposure): the target keeps its own value.
    const QStringList kept = target.keepOnCopy.value(source.code) + source.keepOnCopy.value(target.code);
    out.removeIf([&kept](const CopyField& f) { return kept.contains(f.field, Qt::CaseInsensitive); });
    return out;
}

QString descriptionCopySql(const DomainRegistry& registry, QStringList* sourceCodes)
{
    QStringList selects;
    for (const DomainDescriptor* d : registry.domains()) {
        if (!d->inDescriptionCopy)
            continue;
        const int n = int(selects.size());
        // The table name comes from the program's own descriptors, never from the user.
        selects
            << QStringLiteral(
                   "SELECT %1Z.NumerEwidencyjnyZlecania AS NumerEwidencyjnyZlecania, "
                   "Z.DataPrzyjecia AS DataPrzyjecia, S.NrZlecenia AS NrZlecenia, S.NrMetody AS NrMetody, "
                   "P.DataBadan AS DataBadan, P.Stanowisko AS Stanowisko, P.MiejscePomiarow AS "
                   "MiejscePomiarow, "
                   "M.Dziedzina AS Dziedzina, M.CechaKrotko AS CechaKrotko, P.NumerRec AS NumerRec, "
                   ":Zrodlo%2 AS Zrodlo "
                   "FROM %3 P "
                   "JOIN ZAKRESZLECENIA S ON S.NumerRec = P.NrZleceniaZakr "
                   "JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia "
                   "JOIN METODYBADLAB M ON M.NumerRec = S.NrMetody "
                   "WHERE Z.NrKlienta = :NumerRec AND P.Stanowisko IS NOT NULL")
                   .arg(n == 0 ? QStringLiteral("DISTINCT ") : QString())
                   .arg(n)
                   .arg(d->positionTable);
        if (sourceCodes)
            sourceCodes->append(d->code);
    }
    if (selects.isEmpty())
        return {};
    return selects.join(QStringLiteral(" UNION ")) +
           QStringLiteral(" ORDER BY NumerEwidencyjnyZlecania, Dziedzina, Stanowisko");
}

bool copyDescription(data::Table& target, const DomainDescriptor& targetDomain,
                     const DomainDescriptor& sourceDomain, data::Connection& connection,
                     const QVariant& sourceKey)
{
    data::Table source(connection, sourceDomain.positionTable);
    source.setReadOnly(true);
    source.setFilter(QStringLiteral("m.NumerRec = ?"), {sourceKey});
    source.open();
    if (source.isEmpty())
        return false;
    if (!target.isEditing())
        target.edit();
    for (const CopyField& f : descriptionCopyFields(targetDomain, sourceDomain)) {
        if (!target.hasField(f.field))
            continue;
        if (f.fixed)
            target.field(f.field).setValue(*f.fixed);
        else if (source.hasField(f.field))
            target.field(f.field).setValue(source.value(f.field));
    }
    source.close();
    return true;
}

} // namespace tvx::measure
