#include "reports/DomainTables.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/data/Schema.h"
#include "platform/data/SqlErrors.h"
#include "reports/LineRows.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportFieldFormats.h"
#include "reports/ReportSettings.h"
#include "reports/ReportValues.h"
#include "reports/TDMSprawozdanie.h"
#include "reports/TableSequences.h"

namespace tvx::reports {

using measure::DetailTable;
using measure::DomainDescription;
using rtf::Placeholders;

namespace {

const QString kKey = QStringLiteral("NumerRec");
const QString kMasterParam = QStringLiteral("Wiersz");

/// The position a row of a nested table belongs to, read with the row.
const QString kOwnerPosition = QStringLiteral("tvx_pozycja");

/// Types the columns of `q` as `table` declares its fields.
void typeAs(data::Query& q, const data::Schema& schema, const QString& table)
{
    for (const data::FieldDef& f : schema.table(table)->fields())
        q.setFieldType(f.name, f.type);
}

/// The rows of `table` whose `link` is the master's NumerRec, in key order,
/// typed as the table declares its fields.
std::unique_ptr<data::Query> detailOf(data::Connection& c, const QString& table, const QString& link,
                                      data::DataSet* master, const QString& masterField = kKey)
{
    auto q = std::make_unique<data::Query>(
        c, QStringLiteral("SELECT * FROM %1 WHERE %2 = :%3 ORDER BY NumerRec").arg(table, link, kMasterParam));
    typeAs(*q, c.schema(), table);
    q->setMaster(master, {{kMasterParam, masterField}});
    return q;
}

/// The columns of a scope line and its method that the result tables read,
/// as the report's scope query gives them.
const char* const kScopeColumns =
    "Z.NumerRec AS NumerRec, M.Dziedzina AS Dziedzina, M.CechaKrotko AS CechaKrotko, M.Cecha AS Cecha, "
    "M.MetodaPobProbekPow AS MetodaPobProbekPow, M.Podwykonawca AS Podwykonawca, "
    "M.GranicaOznaczalnosci AS GranicaOznaczalnosci, M.KrotnoscMiejsc AS KrotnoscMiejsc, "
    "M.WynikMiejsc AS WynikMiejsc, M.OblNiepRozsz AS OblNiepRozsz, M.NDS AS NDS, M.NDSCH AS NDSCH, M.NDSP AS NDSP, "
    "M.PrzelicznikPPMnaMG AS PrzelicznikPPMnaMG";

bool linked(const data::Schema& schema, const DetailTable& d)
{
    const data::TableDef* t = schema.table(d.table);
    const data::IndexDef* i = t ? t->index(d.index) : nullptr;
    return i && !i->fields.isEmpty() && i->fields.first() == d.linkField;
}

// The position fields every domain's tables share, where its table has them.
struct Shared {
    const char* placeholder;
    const char* field;
    measure::ReportFormat format;
};
const Shared kShared[] = {
    {"<MIEJSCEBADANH>", "MiejscePomiarow", measure::ReportFormat::Text},
    {"<STANOWISKOH>", "Stanowisko", measure::ReportFormat::Text},
    {"<DATABADANH>", "DataBadan", measure::ReportFormat::Date},
    {"<DATAOBLICZENH>", "DataObliczen", measure::ReportFormat::Date},
    {"<OPISPOMH>", "OpisPomieszczenia", measure::ReportFormat::Text},
    {"<LICZEBNOSCH>", "LiczebnoscSkladGrupy", measure::ReportFormat::Text},
    {"<URZODZENIAH>", "Narzedzia", measure::ReportFormat::Text},
    {"<OCHRONYZBIOROWEH>", "OchronyZbiorowe", measure::ReportFormat::Text},
    {"<OCHRONYINDYWH>", "OchronyOsobiste", measure::ReportFormat::Text},
    {"<PROCESYPRACYH>", "ProcesyPracy", measure::ReportFormat::Text},
    {"<SYSTEMPRACYH>", "SystemPracy", measure::ReportFormat::Text},
    {"<TZMIANYH>", "CzasTrwaniaDniaRob", measure::ReportFormat::Integer},
    {"<WARUNKIMETEOH>", "WarunkiBadan", measure::ReportFormat::Text},
};

} // namespace

bool DomainTables::available(const data::Schema& schema, const DomainDescription& domain)
{
    if (domain.reportTables.isEmpty() || !tableSequence(domain.reportTables.sequence) ||
        !schema.table(domain.positionTable))
        return false;
    for (const DetailTable& d : domain.details)
        if (!linked(schema, d))
            return false;
    return true;
}

DomainTables::DomainTables(ReportContext& context, const DomainDescription& domain) : c_(context), domain_(domain)
{
    data::Connection& conn = c_.data.connection();
    if (domain_.reportTables.acrossAgents && c_.settings.method(domain_.code).flag(QStringLiteral("Dane1L"))) {
        // One "scope line" per position, ordered by work position, place and
        // agent across the domain's lines; each has its position below it.
        const data::SqlDialect& sql = conn.dialect();
        acrossAgents_ = std::make_unique<data::Query>(
            conn, QStringLiteral("SELECT %1, P.NumerRec AS Pozycja FROM %2 P JOIN ZAKRESZLECENIA Z ON "
                                 "(P.NrZleceniaZakr = Z.NumerRec) JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) "
                                 "WHERE %3 AND M.Dziedzina = :Dziedzina ORDER BY %4, %5, %6, P.NumerRec")
                      .arg(QString::fromLatin1(kScopeColumns), data::quoted(domain_.positionTable),
                           c_.data.scopeCondition(),
                           sql.orderTerm(QStringLiteral("P.Stanowisko COLLATE POLISH")),
                           sql.orderTerm(QStringLiteral("P.MiejscePomiarow COLLATE POLISH")),
                           sql.orderTerm(QStringLiteral("M.CechaKrotko COLLATE POLISH"))));
        c_.data.bind(*acrossAgents_);
        positions_ = detailOf(conn, domain_.positionTable, kKey, acrossAgents_.get(), QStringLiteral("Pozycja"));
    } else {
        positions_ = detailOf(conn, domain_.positionTable, QStringLiteral("NrZleceniaZakr"), &c_.data.QWynikZakresZlec);
    }
    const data::Schema& schema = conn.schema();
    positionPlaceholders_ =
        decidedFormats(domain_.reportTables.position, domain_, schema, {domain_.positionTable}, false);
    for (auto it = domain_.reportTables.rows.cbegin(); it != domain_.reportTables.rows.cend(); ++it) {
        // A row reads its table, the tables it belongs to and the position.
        QStringList tables;
        for (const DetailTable* d = domain_.detail(it.key().section(QLatin1Char('/'), 0, 0)); d;
             d = domain_.detail(d->master))
            tables << d->table;
        tables << domain_.positionTable;
        rowPlaceholders_.insert(it.key(), decidedFormats(it.value(), domain_, schema, tables, true));
    }
    // Under scope lines, the rows of all positions of a line are read at
    // once and each position shows its own from memory: one query per line
    // and table rather than one per position.
    const bool perLine = !acrossAgents_;
    const QString lineJoin =
        QStringLiteral(" JOIN %1 P ON (%2 = P.NumerRec) WHERE P.NrZleceniaZakr = :%3 ORDER BY W.NumerRec");
    for (const DetailTable& d : domain_.details) {
        if (d.master == domain_.positionTable) {
            if (!perLine) {
                rows_.insert(d.table, detailOf(conn, d.table, d.linkField, positions_.get()));
            } else {
                auto q = std::make_shared<LineRows>(
                    conn,
                    QStringLiteral("SELECT W.* FROM %1 W").arg(d.table) +
                        lineJoin.arg(domain_.positionTable, QStringLiteral("W.") + d.linkField, kMasterParam),
                    *positions_, d.linkField);
                typeAs(*q, conn.schema(), d.table);
                q->setMaster(&c_.data.QWynikZakresZlec, {{kMasterParam, kKey}});
                rows_.insert(d.table, std::move(q));
            }
            rowTables_ << d.table;
            continue;
        }
        // Every row of a nested table under the position in one query, rather than one query per row.
        const DetailTable* master = domain_.detail(d.master);
        if (!master || master->master != domain_.positionTable)
            continue;
        std::shared_ptr<data::Query> q;
        if (!perLine) {
            q = std::make_shared<data::Query>(
                conn, QStringLiteral("SELECT W.* FROM %1 W JOIN %2 T ON (W.%3 = T.NumerRec) "
                                     "WHERE T.%4 = :%5 ORDER BY W.NumerRec")
                          .arg(d.table, d.master, d.linkField, master->linkField, kMasterParam));
            q->setMaster(positions_.get(), {{kMasterParam, kKey}});
        } else {
            q = std::make_shared<LineRows>(
                conn,
                QStringLiteral("SELECT W.*, T.%1 AS %2 FROM %3 W JOIN %4 T ON (W.%5 = T.NumerRec)")
                        .arg(master->linkField, kOwnerPosition, d.table, d.master, d.linkField) +
                    lineJoin.arg(domain_.positionTable, QStringLiteral("T.") + master->linkField,
                                 kMasterParam),
                *positions_, kOwnerPosition);
            q->setMaster(&c_.data.QWynikZakresZlec, {{kMasterParam, kKey}});
        }
        typeAs(*q, conn.schema(), d.table);
        rows_.insert(d.table, std::move(q));
        nestedLink_.insert(d.table, d.linkField);
    }
}

DomainTables::~DomainTables()
{
    // Details first: each holds its master.
    rows_.clear();
    positions_.reset();
    acrossAgents_.reset();
}

data::Query& DomainTables::scope() const
{
    return acrossAgents_ ? *acrossAgents_ : c_.data.QWynikZakresZlec;
}

data::Query& DomainTables::rows(const QString& table) const
{
    return *rows_.value(table);
}

data::Query& DomainTables::nested(const QString& table) const
{
    return *rows_.value(table);
}

bool DomainTables::findNested(const QString& table) const
{
    const DetailTable* d = domain_.detail(table);
    const QVariant owner = rows(d->master).field(kKey).value();
    data::Query& q = nested(table);
    const QString link = nestedLink_.value(table);
    for (q.first(); !q.eof(); q.next())
        if (q.field(link).value() == owner)
            return true;
    return false;
}

QList<int> DomainTables::nestedRows(const QString& table) const
{
    QList<int> out;
    const DetailTable* d = domain_.detail(table);
    if (!d)
        return out;
    const QVariant owner = rows(d->master).field(kKey).value();
    data::Query& q = nested(table);
    const QString link = nestedLink_.value(table);
    for (q.first(); !q.eof(); q.next())
        if (q.field(link).value() == owner)
            out << q.recNo();
    return out;
}

QString DomainTables::nestedTableOf(const QString& table) const
{
    for (const DetailTable& d : domain_.details)
        if (d.master.compare(table, Qt::CaseInsensitive) == 0 && nestedLink_.contains(d.table))
            return d.table;
    return {};
}

void DomainTables::write(int layout)
{
    const measure::ReportTables& tables = domain_.reportTables;
    if (tables.anyLayout && !tables.layouts.isEmpty())
        layout = tables.layouts.firstKey();
    const QStringList fragments = tables.layouts.value(layout);
    if (fragments.isEmpty())
        return;
    data::Query& lines = scope();
    lines.setParam(QStringLiteral("Dziedzina"), domain_.code);
    lines.close();
    lines.open();
    positions_->close();
    positions_->open();
    for (const QString& t : rows_.keys()) {
        rows_[t]->close();
        rows_[t]->open();
    }
    tableSequence(domain_.reportTables.sequence)(*this, layout, fragments);
}

namespace {

using values::Places;

Places placesOf(data::Query& scope)
{
    Places p;
    if (!scope.isEmpty()) {
        p.value = scope.field(QStringLiteral("WynikMiejsc")).asInteger();
        p.multiple = scope.field(QStringLiteral("KrotnoscMiejsc")).asInteger();
        p.kind = scope.field(QStringLiteral("OblNiepRozsz")).asInteger();
    }
    return p;
}

/// The first of `sources` that has `field`.
data::DataSet* holder(const QList<data::DataSet*>& sources, const QString& field)
{
    for (data::DataSet* s : sources)
        if (s->hasField(field))
            return s;
    return nullptr;
}

std::optional<double> number(const QList<data::DataSet*>& sources, const QString& field)
{
    data::DataSet* s = holder(sources, field);
    return s && !s->isEmpty() ? values::of(s->field(field)) : std::nullopt;
}

/// Fills `list` from `sources`, nearest first: a row, the rows it belongs to,
/// the position, and the scope line with its method (the agent, its limits).
void apply(Placeholders& v, const QList<measure::ReportValue>& list, const QList<data::DataSet*>& sources,
           const Places& places)
{
    using measure::ReportFormat;
    for (const measure::ReportValue& r : list) {
        if (r.field.isEmpty()) { // a fixed text
            v.text(r.placeholder, r.nullText.value_or(QString()));
            continue;
        }
        if (r.format == ReportFormat::AtLeast || r.format == ReportFormat::AtMost) {
            v.text(r.placeholder, values::judgement(number(sources, r.field), number(sources, r.limitField),
                                                    r.format == ReportFormat::AtMost,
                                                    r.nullText.value_or(QStringLiteral("--"))));
            continue;
        }
        data::DataSet* from = holder(sources, r.field);
        if (!from)
            from = sources.last();
        if (r.format == ReportFormat::Typed && from->hasField(r.field)) {
            // A typed measurement reads like the others of its table.
            measure::ReportValue column = r;
            column.format = ReportFormat::Value;
            column.decimals = values::typedDecimals(*from, r.field, r.decimals);
            v.text(r.placeholder, values::formatted(column, from->field(r.field), places));
            continue;
        }
        v.text(r.placeholder, values::formatted(r, from->field(r.field), places));
    }
}

} // namespace

Placeholders DomainTables::positionValues(int lp) const
{
    data::Query& lines = scope();
    const Places places = placesOf(lines);
    Placeholders v;
    v.number(QStringLiteral("<NRTABELI>"), c_.tableCounter)
        .number(QStringLiteral("<LP>"), lp)
        .text(QStringLiteral("<KLIENTNAZWAH>"),
              c_.data.TKlient.isEmpty() ? QString()
                                        : c_.data.TKlient.field(QStringLiteral("NazwaSkrocona")).asString())
        .text(QStringLiteral("<PODWYKONASTWOH>"),
              lines.isEmpty()
                  ? QString()
                  : values::subcontracting(lines.field(QStringLiteral("Podwykonawca")).asString()))
        .text(QStringLiteral("<WSPROZH>"), values::uncertaintyStatement(places.kind));
    data::Query& p = *positions_;
    if (p.isEmpty() || lp == 0)
        return v;
    for (const Shared& s : kShared) {
        const QString field = QLatin1String(s.field);
        if (p.hasField(field))
            v.text(QLatin1String(s.placeholder), values::formatted({QString(), field, s.format, {}}, p.field(field), places));
    }
    apply(v, positionPlaceholders_, {&p, &lines}, places);
    return v;
}

Placeholders DomainTables::rowValues(const QString& table, const Placeholders& position, int ordinal) const
{
    // A row fragment numbers its row: "<LP>" is the row's ordinal, as "<LPDO>" is, not the position's.
    Placeholders v = position;
    v.number(QStringLiteral("<LP>"), ordinal).number(QStringLiteral("<LPDO>"), ordinal);
    // A row of a detail of a detail reads its master's current row too (a
    // point judged against its zone's requirement).
    // "TABLE/variant" writes a row of TABLE another way (a dust row's respirable filter).
    const QString source = table.section(QLatin1Char('/'), 0, 0);
    QList<data::DataSet*> sources{rows_.value(source).get()};
    for (const DetailTable* d = domain_.detail(source); d && d->master != domain_.positionTable;
         d = domain_.detail(d->master))
        if (rows_.contains(d->master))
            sources << rows_.value(d->master).get();
    sources << positions_.get() << &scope();
    apply(v, rowPlaceholders_.value(table), sources, placesOf(scope()));
    return v;
}

void DomainTables::fragment(const QString& name, const Placeholders& values) const
{
    c_.doc.fragment(name, values);
}

void DomainTables::sectionBreak() const
{
    c_.sectionBreak(c_.settings.portrait(domain_.code));
}

} // namespace tvx::reports
