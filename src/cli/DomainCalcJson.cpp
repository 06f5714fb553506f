#include "DomainCalcJson.h"

#include "measure/kit/DomainDescription.h"
#include "platform/data/Schema.h"

#include <QJsonArray>

#include <cmath>

namespace tvx::cli {

using measure::CalcError;
using measure::CalcOutcome;
using measure::CalcRequest;
using measure::DomainDescription;
using measure::FieldValues;
using measure::MethodSettings;

namespace {

/// The method fields a computation may read, as the JSON names them.
struct MethodField {
    const char* name;
    double MethodSettings::*number = nullptr;
    int MethodSettings::*integer = nullptr;
    bool MethodSettings::*flag = nullptr;
    QString MethodSettings::*text = nullptr;
    bool shortField = false; ///< a short field of the method table: -32768 to 32767
};

const QList<MethodField>& methodFields()
{
    static const QList<MethodField> fields = {
        {"NiepewnoscBwProc", &MethodSettings::NiepewnoscBwProc},
        {"NiepewnoscBwJedn", &MethodSettings::NiepewnoscBwJedn},
        {"NiepewnoscAwProc", &MethodSettings::NiepewnoscAwProc},
        {"NiepewnoscAwJedn", &MethodSettings::NiepewnoscAwJedn},
        {"NiepewnoscRozszeLAMAX", &MethodSettings::NiepewnoscRozszeLAMAX},
        {"NiepewnoscRozszeLCPIK", &MethodSettings::NiepewnoscRozszeLCPIK},
        {"NiepWlasnaLab", nullptr, nullptr, &MethodSettings::NiepWlasnaLab},
        {"NiepWlasnaProc", &MethodSettings::NiepWlasnaProc},
        {"NiepWlasnaJedn", &MethodSettings::NiepWlasnaJedn},
        {"KrotnoscMiejsc", nullptr, &MethodSettings::KrotnoscMiejsc, nullptr, nullptr, true},
        {"WynikMiejsc", nullptr, &MethodSettings::WynikMiejsc, nullptr, nullptr, true},
        {"OblNiepRozsz", nullptr, &MethodSettings::OblNiepRozsz},
        {"GranicaOznaczalnosci", &MethodSettings::GranicaOznaczalnosci},
        {"NDS", &MethodSettings::NDS},
        {"NDSCH", &MethodSettings::NDSCH},
        {"NDSP", &MethodSettings::NDSP},
        {"PrzelicznikPPMnaMG", &MethodSettings::PrzelicznikPPMnaMG},
        {"Cecha", nullptr, nullptr, nullptr, &MethodSettings::Cecha},
    };
    return fields;
}

class Reader {
public:
    explicit Reader(const DomainDescription& domain)
    {
        if (domain.declareTables)
            domain.declareTables(schema_);
    }

    const QString& problem() const { return problem_; }
    bool failed() const { return !problem_.isEmpty(); }

    MethodSettings method(const QJsonObject& o)
    {
        MethodSettings m;
        JsonReader read(QStringLiteral("method"));
        QStringList known;
        for (const MethodField& f : methodFields()) {
            const QString name = QLatin1String(f.name);
            known << name;
            if (f.number)
                m.*f.number = read.number(o, name, m.*f.number);
            else if (f.integer)
                m.*f.integer =
                    read.integer(o, name, m.*f.integer, f.shortField ? kShortRange : kIntegerRange);
            else if (f.flag)
                m.*f.flag = read.boolean(o, name, m.*f.flag);
            else
                m.*f.text = read.text(o, name);
        }
        fail(read.problem());
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!known.contains(it.key()))
                fail(QStringLiteral("method: nieznane pole \"%1\" (znane pola: %2).")
                         .arg(it.key(), known.join(QStringLiteral(", "))));
        return m;
    }

    /// One record of `table`: every key must be a field of the table, holding
    /// a value of the field's type.
    FieldValues record(const QString& table, const QString& context, const QJsonObject& o)
    {
        FieldValues out;
        const data::TableDef* def = schema_.table(table);
        for (auto it = o.begin(); it != o.end(); ++it) {
            const data::FieldDef* field = def ? def->field(it.key()) : nullptr;
            if (!field) {
                fail(QStringLiteral("%1: tabela %2 nie ma pola \"%3\".").arg(context, table, it.key()));
                continue;
            }
            out.insert(field->name, value(*field, context, it.value()));
        }
        return out;
    }

    QList<FieldValues> rows(const QString& table, const QString& context, const QJsonValue& v)
    {
        QList<FieldValues> out;
        if (!v.isArray()) {
            fail(QStringLiteral("%1 musi być tablicą wierszy tabeli %2.").arg(context, table));
            return out;
        }
        const QJsonArray items = v.toArray();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString where = QStringLiteral("%1[%2]").arg(context).arg(i);
            if (!items[i].isObject()) {
                fail(QStringLiteral("%1: każdy wiersz musi być obiektem.").arg(where));
                continue;
            }
            FieldValues row = record(table, where, items[i].toObject());
            row.insert(QStringLiteral("NumerRec"), qlonglong(i + 1));
            out.append(row);
        }
        return out;
    }

private:
    void fail(const QString& problem)
    {
        if (problem_.isEmpty())
            problem_ = problem;
    }

    QVariant value(const data::FieldDef& field, const QString& context, const QJsonValue& v)
    {
        if (v.isNull())
            return {};
        const auto wrong = [&](const QString& expected) {
            fail(QStringLiteral("%1: pole \"%2\" musi być %3.").arg(context, field.name, expected));
            return QVariant();
        };
        switch (field.type) {
        case data::FieldType::Float:
            if (!v.isDouble() || !std::isfinite(v.toDouble()))
                return wrong(QStringLiteral("liczbą"));
            return v.toDouble();
        case data::FieldType::Integer:
        case data::FieldType::Short:
        case data::FieldType::AutoInc: {
            // A number the field cannot hold is refused here, as the form refuses it.
            const IntegerRange range = field.type == data::FieldType::Short ? kShortRange : kIntegerRange;
            if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()) ||
                v.toDouble() < double(range.lowest) || v.toDouble() > double(range.highest))
                return wrong(
                    QStringLiteral("liczbą całkowitą od %1 do %2").arg(range.lowest).arg(range.highest));
            return v.toInt();
        }
        case data::FieldType::Boolean:
            if (!v.isBool())
                return wrong(QStringLiteral("wartością true lub false"));
            return v.toBool();
        case data::FieldType::Text:
        case data::FieldType::Memo:
            if (!v.isString())
                return wrong(QStringLiteral("tekstem (listę wartości podaje się jako tekst, tak jak w formularzu)"));
            return v.toString();
        default:
            return wrong(QStringLiteral("polem, którego obliczenia nie czytają"));
        }
    }

    data::Schema schema_;
    QString problem_;
};

QJsonObject errorJson(const CalcError& e)
{
    QJsonObject o{{QStringLiteral("message"), e.message},
                  {QStringLiteral("field"), e.field},
                  {QStringLiteral("column"), e.column},
                  {QStringLiteral("row"), e.row}};
    if (!e.table.isEmpty())
        o.insert(QStringLiteral("table"), e.table);
    return o;
}

/// Stored values as JSON. A field the computation clears has no value to
/// print: it is listed under "cleared" instead of being printed as null.
QJsonObject valuesJson(const QVariantMap& values)
{
    QJsonObject o;
    QJsonArray cleared;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().isNull() || !it.value().isValid())
            cleared.append(it.key());
        else
            o.insert(it.key(), QJsonValue::fromVariant(it.value()));
    }
    if (!cleared.isEmpty())
        o.insert(QStringLiteral("cleared"), cleared);
    return o;
}

QJsonArray rowsJson(const QList<FieldValues>& rows, const QVariantList& steps)
{
    QJsonArray out;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QVariantMap row = rows[i];
        if (i < steps.size()) {
            const QVariantMap step = steps[i].toMap();
            for (auto it = step.cbegin(); it != step.cend(); ++it)
                if (!row.contains(it.key()))
                    row.insert(it.key(), it.value());
        }
        out.append(valuesJson(row));
    }
    return out;
}

QJsonObject resultJson(const DomainDescription& domain, const CalcOutcome& outcome)
{
    const QList<measure::DetailTable> computed = domain.computedDetails();
    QVariantMap position = outcome.position;
    for (auto it = outcome.intermediate.cbegin(); it != outcome.intermediate.cend(); ++it)
        if (it.key() != QLatin1String("rows") && !position.contains(it.key()))
            position.insert(it.key(), it.value());
    QJsonObject result = valuesJson(position);
    QJsonObject tables;
    for (qsizetype i = 0; i < computed.size(); ++i) {
        const QString& table = computed[i].table;
        if (i == 0)
            result.insert(QStringLiteral("rows"),
                          rowsJson(outcome.rows.value(table), outcome.intermediate.value(QStringLiteral("rows")).toList()));
        else
            tables.insert(table, rowsJson(outcome.rows.value(table), {}));
    }
    if (!tables.isEmpty())
        result.insert(QStringLiteral("tables"), tables);
    return result;
}

CalcJsonOutcome malformed(const QString& problem)
{
    CalcJsonOutcome out;
    out.status = CalcJsonOutcome::MalformedFile;
    out.problem = problem;
    return out;
}

} // namespace

CalcJsonOutcome runDomainCalc(const DomainDescription& domain, const QJsonObject& input)
{
    const QList<measure::DetailTable> computed = domain.computedDetails();
    const QJsonValue methodValue = input.value(QStringLiteral("method"));
    if (!methodValue.isObject())
        return malformed(QStringLiteral("Plik musi zawierać obiekt \"method\" z polami metody badawczej."));
    if (!computed.isEmpty() && !input.value(QStringLiteral("rows")).isArray())
        return malformed(QStringLiteral("Plik musi zawierać tablicę \"rows\" z wierszami tabeli %1.")
                             .arg(computed.first().table));
    static const QStringList kKeys{QStringLiteral("method"), QStringLiteral("position"), QStringLiteral("rows"),
                                   QStringLiteral("tables")};
    for (auto it = input.begin(); it != input.end(); ++it)
        if (!kKeys.contains(it.key()))
            return malformed(QStringLiteral("Nieznany klucz \"%1\" (dozwolone: %2).")
                                 .arg(it.key(), kKeys.join(QStringLiteral(", "))));

    Reader read(domain);
    CalcRequest request;
    request.method = read.method(methodValue.toObject());
    const QJsonValue position = input.value(QStringLiteral("position"));
    if (!position.isUndefined() && !position.isObject())
        return malformed(QStringLiteral("\"position\" musi być obiektem z polami stanowiska."));
    request.position = read.record(domain.positionTable, QStringLiteral("position"), position.toObject());
    const QJsonObject tables = input.value(QStringLiteral("tables")).toObject();
    for (qsizetype i = 0; i < computed.size(); ++i) {
        const QString& table = computed[i].table;
        if (i == 0)
            request.rows.insert(table, read.rows(table, QStringLiteral("rows"), input.value(QStringLiteral("rows"))));
        else if (tables.contains(table))
            request.rows.insert(table, read.rows(table, QStringLiteral("tables.") + table, tables.value(table)));
        else
            request.rows.insert(table, {});
    }
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        const bool known = std::any_of(computed.begin() + (computed.isEmpty() ? 0 : 1), computed.end(),
                                       [&](const measure::DetailTable& t) { return t.table == it.key(); });
        if (!known)
            return malformed(QStringLiteral("tables: dziedzina %1 nie ma tabeli \"%2\" poza \"rows\".")
                                 .arg(domain.code, it.key()));
    }
    if (read.failed())
        return malformed(read.problem());

    const CalcOutcome outcome = domain.calculate(request);
    CalcJsonOutcome out;
    QJsonArray warnings;
    for (const CalcError& w : outcome.warnings)
        warnings.append(errorJson(w));
    out.output.insert(QStringLiteral("domain"), domain.code);
    out.output.insert(QStringLiteral("notes"), warnings);
    if (!outcome.notes.isEmpty())
        out.output.insert(QStringLiteral("messages"), QJsonArray::fromStringList(outcome.notes));
    if (outcome.ok()) {
        out.output.insert(QStringLiteral("result"), resultJson(domain, outcome));
    } else {
        out.status = CalcJsonOutcome::DataError;
        out.output.insert(QStringLiteral("error"), errorJson(*outcome.error));
    }
    return out;
}

} // namespace tvx::cli
