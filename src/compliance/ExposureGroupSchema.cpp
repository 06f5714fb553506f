#include "ExposureGroupSchema.h"

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Schema.h"
#include "platform/data/Table.h"

#include <QSqlQuery>

namespace tvx::compliance {

using data::TableDef;

QString kindCode(GroupKind kind)
{
    switch (kind) {
    case GroupKind::Chemical8h:
        return QStringLiteral("NDS");
    case GroupKind::ChemicalShortTerm:
        return QStringLiteral("NDSCh");
    case GroupKind::DustTotal:
        return QStringLiteral("PC");
    case GroupKind::DustRespirable:
        return QStringLiteral("PR");
    case GroupKind::Fibres:
        return QStringLiteral("WR");
    }
    return {};
}

GroupKind kindFromCode(const QString& code)
{
    for (GroupKind k : kAllKinds)
        if (kindCode(k).compare(code.trimmed(), Qt::CaseInsensitive) == 0)
            return k;
    return GroupKind::Chemical8h;
}

QString limitName(GroupKind kind)
{
    return kind == GroupKind::ChemicalShortTerm ? QStringLiteral("NDSCh") : QStringLiteral("NDS");
}

QString unitOf(GroupKind kind)
{
    return kind == GroupKind::Fibres ? QStringLiteral("wł./cm3") : QStringLiteral("mg/m3");
}

QString kindCaption(GroupKind kind)
{
    switch (kind) {
    case GroupKind::Chemical8h:
        return QStringLiteral("Czynnik chemiczny - NDS (8 h)");
    case GroupKind::ChemicalShortTerm:
        return QStringLiteral("Czynnik chemiczny - NDSCh (15 min)");
    case GroupKind::DustTotal:
        return QStringLiteral("Pył całkowity - NDS");
    case GroupKind::DustRespirable:
        return QStringLiteral("Pył respirabilny - NDS");
    case GroupKind::Fibres:
        return QStringLiteral("Włókna respirabilne - NDS");
    }
    return {};
}

void addExposureGroupTables(data::Schema& schema)
{
    TableDef g(QString::fromLatin1(kGroupTable));
    g.autoInc();
    g.integer("NrKlienta").req();
    g.text("Nazwa", 64)
        .req()
        .notNull(QStringLiteral("Pole \"Nazwa grupy\" nie może pozostać niewypełnione."));
    g.text("Opis", 255);      // who belongs to the group
    g.text("OpisPracy", 255); // the work and the conditions of exposure
    g.text("Rodzaj", 8)
        .req()
        .notNull(QStringLiteral("Pole \"Rodzaj oceny\" nie może pozostać niewypełnione."));
    g.integer("NrMetody"); // the method the agent and limit were taken from, if any
    g.text("Czynnik", 255).req().notNull(QStringLiteral("Pole \"Czynnik\" nie może pozostać niewypełnione."));
    g.number("NDS").req().notNull(
        QStringLiteral("Pole \"Wartość dopuszczalna\" nie może pozostać niewypełnione."));
    g.text("Jednostka", 16);
    g.date("DataOceny").format(QStringLiteral("dd/mm/yyyy"));
    g.text("Werdykt", 32);
    g.shortInt("OkresMiesiace");
    g.date("TerminPomiaru")
        .format(QStringLiteral("dd/mm/yyyy")); // next measurement, for the due-date register
    g.integer("NrZlecenia");                   // the order that completed the series
    g.addIndex("NrKlienta", {"NrKlienta"});
    schema.add(g);

    TableDef r(QString::fromLatin1(kGroupResultTable));
    r.autoInc();
    r.integer("NrGrupy").req();
    r.date("DataPomiaru")
        .format(QStringLiteral("dd/mm/yyyy"))
        .req()
        .notNull(QStringLiteral("Pole \"Data pomiaru\" nie może pozostać niewypełnione."));
    r.text("Osoba", 64); // the worker, or the work position the index was measured at
    r.number("Wynik").req().notNull(QStringLiteral("Pole \"Wynik\" nie może pozostać niewypełnione."));
    r.boolean("PonizejGO").boolTexts(QStringLiteral("Tak"), QStringLiteral("Nie"));
    r.text("Czynnik", 255); // the agent of its source
    r.number("NDS");        // the limit its source was judged against
    r.text("ZrodloDziedzina", 2);
    r.integer("ZrodloStanowisko");
    r.text("ZrodloPole", 16);
    r.text("ZrodloOpis", 255); // order, position and index, or "wpisany ręcznie"
    r.addIndex("Grupa", {"NrGrupy"});
    schema.add(r);
}

namespace {

void guardGroup(data::Table& group)
{
    const data::Field limit = group.field(QStringLiteral("NDS"));
    if (!limit.isNull() && !(limit.asFloat() > 0))
        throw data::DatabaseError(
            QStringLiteral("Wartość dopuszczalna grupy musi być liczbą większą od zera."));
}

void guardResult(data::Table& result)
{
    const data::Field value = result.field(QStringLiteral("Wynik"));
    if (!value.isNull() && !(value.asFloat() > 0))
        throw data::DatabaseError(QStringLiteral(
            "Wynik musi być liczbą większą od zera: stężenie zerowe lub ujemne nie może wejść do oceny."));
    const QVariant domain = result.value(QStringLiteral("ZrodloDziedzina"));
    if (domain.toString().isEmpty())
        return;
    // The same index of the same position counted twice would weigh one
    // shift double in the group's statistics.
    QSqlQuery q = result.connection().exec(
        QStringLiteral(
            "SELECT COUNT(*) FROM %1 WHERE NrGrupy = ? AND ZrodloDziedzina = ? AND ZrodloStanowisko = ? "
            "AND ZrodloPole = ? AND NumerRec <> ?")
            .arg(QString::fromLatin1(kGroupResultTable)),
        {result.value(QStringLiteral("NrGrupy")), domain, result.value(QStringLiteral("ZrodloStanowisko")),
         result.value(QStringLiteral("ZrodloPole")),
         result.value(QStringLiteral("NumerRec")).isNull() ? QVariant(qint64(-1))
                                                           : result.value(QStringLiteral("NumerRec"))});
    if (q.next() && q.value(0).toLongLong() > 0)
        throw data::DatabaseError(QStringLiteral("Ten wynik stanowiska jest już w grupie: %1.")
                                      .arg(result.value(QStringLiteral("ZrodloOpis")).toString()));
}

} // namespace

void addExposureGroupRules(data::Connection& connection)
{
    connection.cascades().addChild(QStringLiteral("KLIENT"),
                                   {QString::fromLatin1(kGroupTable), QStringLiteral("NrKlienta")});
    connection.cascades().addChild(QString::fromLatin1(kGroupTable),
                                   {QString::fromLatin1(kGroupResultTable), QStringLiteral("NrGrupy")});
    connection.guards().add(QString::fromLatin1(kGroupTable), guardGroup);
    connection.guards().add(QString::fromLatin1(kGroupResultTable), guardResult);
}

} // namespace tvx::compliance
