#include "ExposureSources.h"

#include "measure/kit/DomainCatalog.h"
#include "platform/data/Connection.h"
#include "platform/system/Formats.h"

#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace tvx::compliance {

namespace {

/// Where one kind of index lives: the position table of a domain, its index
/// field, and the SQL of the agent and of the limit it was judged against.
struct Source {
    QString domain;
    QString table;
    QString field;
    QString agent; ///< M. = the method, P. = the position
    QString limit;
};

/// The domains whose results feed groups of `kind`, as they declare.
QList<Source> sourcesOf(GroupKind kind)
{
    QList<Source> out;
    for (const measure::DomainDescription* d : measure::domainCatalog().builtDomains())
        for (const measure::GroupSource& s : d->groupSources) {
            if (s.kind != kindCode(kind))
                continue;
            const QString owner = s.ofMethod ? QStringLiteral("M.") : QStringLiteral("P.");
            out << Source{d->code, d->positionTable, s.field, owner + s.agentField, owner + s.limitField};
        }
    return out;
}

const QString kBelow = QStringLiteral("poniżej ");

} // namespace

QString SourceResult::describe() const
{
    QString where = person;
    if (!place.isEmpty())
        where += QStringLiteral(" (") + place + QLatin1Char(')');
    return QStringLiteral("Zlecenie %1, %2, %3 [%4]").arg(order, where, field, domain);
}

std::optional<std::pair<double, bool>> readIndexText(const QString& text)
{
    QString t = text.trimmed();
    const bool below = t.startsWith(kBelow.trimmed(), Qt::CaseInsensitive);
    if (below)
        t = t.mid(kBelow.trimmed().size()).trimmed();
    const std::optional<double> v = formats::parseNumber(t);
    if (!v)
        return std::nullopt;
    return std::make_pair(*v, below);
}

QList<SourceResult> sourceResults(const data::Connection& connection, qint64 client, GroupKind kind)
{
    QList<SourceResult> found;
    for (const Source& s : sourcesOf(kind)) {
        const QString& table = s.table;
        const data::TableDef* def = connection.schema().table(table);
        if (!def || !def->field(s.field))
            continue; // the domain is not built into this program
        QSqlQuery q =
            connection.exec(QStringLiteral("SELECT P.NumerRec, P.DataBadan, P.Stanowisko, P.MiejscePomiarow, "
                                           "O.NumerEwidencyjnyZlecania, "
                                           "%1, %2, P.%3\n"
                                           "FROM %4 P\n"
                                           "JOIN ZAKRESZLECENIA Z ON (P.NrZleceniaZakr = Z.NumerRec)\n"
                                           "JOIN ZLECENIE O ON (Z.NrZlecenia = O.NumerRec)\n"
                                           "JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec)\n"
                                           "WHERE O.NrKlienta = ? AND M.Dziedzina = ? AND P.%3 IS NOT NULL")
                                .arg(s.agent, s.limit, s.field, table),
                            {client, s.domain});
        while (q.next()) {
            const auto value = readIndexText(q.value(7).toString());
            if (!value)
                continue;
            SourceResult r;
            r.domain = s.domain;
            r.position = q.value(0).toLongLong();
            r.field = s.field;
            r.date = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
            r.person = q.value(2).toString();
            r.place = q.value(3).toString();
            r.order = q.value(4).toString();
            r.agent = q.value(5).toString().simplified();
            r.limit = q.value(6).toDouble();
            r.value = value->first;
            r.belowLoq = value->second;
            r.text = q.value(7).toString();
            found << r;
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const SourceResult& a, const SourceResult& b) {
        if (a.date != b.date)
            return a.date < b.date;
        return a.domain != b.domain ? a.domain < b.domain : a.position < b.position;
    });
    return found;
}

} // namespace tvx::compliance
