/*
 * Builds, as SQL text for SQLite or PostgreSQL, the triggers that fill the change log and the
 * triggers that protect kept tables, plus helpers for the session context, the log time and row
 * matching. logInsert turns one row change into an INSERT ... SELECT over a union of per-field
 * lines. trackingTriggerSql wraps that in one PL/pgSQL function or three SQLite triggers. Each
 * creating function has a dropping twin that must produce the same trigger names. Callers run the
 * returned statements.
 */
#include "ChangeLogSql.h"

#include "SqlErrors.h"

namespace tvx::data {

namespace {

// The order must match the SELECT list logInsert builds: time, table, rowid, master, kind, then
// the line's field, old and new value, then operation, person, computer and server user.
const QString kColumns =
    QStringLiteral("czas, tabela, klucz, nadrzedny, rodzaj, pole, stara, nowa, operacja, osoba, "
                   "komputer, uzytkownikbazy");

// Makes a SQL string literal by doubling single quotes, e.g. O'Brien becomes 'O''Brien'.
QString literal(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

/// The fields whose changes are logged: every stored field but the key,
/// which the log keeps as the record's rowid.
QList<FieldDef> loggedFields(const TableDef& table)
{
    QList<FieldDef> out;
    for (const FieldDef& f : table.fields())
        if (f.isStored() && f.type != FieldType::AutoInc)
            out << f;
    return out;
}

/// `row.field` as the text the log keeps.
QString asText(const SqlDialect& d, const QString& row, const FieldDef& f)
{
    const QString v = row + QLatin1Char('.') + quoted(f.name);
    // A picture is logged by its size only, e.g. a 2048-byte value becomes 'grafika, 2048 B'; a
    // NULL stays NULL.
    if (f.type == FieldType::Graphic)
        return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL ELSE 'grafika, ' || length(%1) || ' B' END")
            .arg(v);
    return d.isPostgres() ? v + QStringLiteral("::text") : QStringLiteral("CAST(%1 AS TEXT)").arg(v);
}

QString differs(const SqlDialect& d, const QString& a, const QString& b)
{
    // Both forms treat two NULLs as equal and a NULL against a value as different, so setting or
    // clearing a field counts as a change.
    return d.isPostgres() ? QStringLiteral("%1 IS DISTINCT FROM %2").arg(a, b)
                          : QStringLiteral("%1 IS NOT %2").arg(a, b);
}

enum class Kind { Insert, Update, Delete };

/// One log line of a row change: the field's name, whether it gets a line,
/// and its old and new values as text.
struct LineSql {
    QString field, logged, oldText, newText;
};

/// The lines of one row change as a table with the columns column1 (field),
/// column3 (old) and column4 (new): one SELECT per line, so that a field
/// whose value stays is compared but never converted to text.
QString linesSql(const SqlDialect& d, const QList<LineSql>& lines)
{
    // This is the literal of an always-true condition. A line whose condition is exactly this gets
    // no WHERE, which is how the record line of an insert or a delete is always written.
    const QString yes = d.isPostgres() ? QStringLiteral("true") : QStringLiteral("1");
    QStringList parts;
    for (const LineSql& l : lines) {
        const QString select = QStringLiteral("SELECT %1 AS column1, %2 AS column3, %3 AS column4")
                                   .arg(l.field, l.oldText, l.newText);
        parts << (l.logged == yes ? select : select + QStringLiteral(" WHERE ") + l.logged);
    }
    return QLatin1Char('(') + parts.join(QStringLiteral(" UNION ALL ")) + QLatin1Char(')') +
           (d.isPostgres() ? QStringLiteral(" AS lines") : QString());
}

/// The INSERT of the log lines of one row change, from the row `row` (NEW or OLD).
QString logInsert(const SqlDialect& d, const TableDef& table, const TrackedTable& tracked, Kind kind)
{
    const QString row = kind == Kind::Delete ? QStringLiteral("OLD") : QStringLiteral("NEW");
    const bool pg = d.isPostgres();
    const QString text = pg ? QStringLiteral("NULL::text") : QStringLiteral("NULL");
    const QString yes = pg ? QStringLiteral("true") : QStringLiteral("1");
    QList<LineSql> lines;
    // Insert and delete first add a record line with NULL field and values that is always logged.
    // An update has none, so an update that changes no logged field writes no line at all.
    if (kind != Kind::Update)
        lines << LineSql{text, yes, text, text};
    for (const FieldDef& f : loggedFields(table)) {
        const QString name = literal(f.name);
        const QString oldV = QStringLiteral("OLD.") + quoted(f.name);
        const QString newV = QStringLiteral("NEW.") + quoted(f.name);
        // An insert logs only non-NULL fields with no old value, and a delete mirrors this from
        // OLD. An update logs a field only when differs finds a change.
        switch (kind) {
        case Kind::Insert:
            lines << LineSql{name, newV + QStringLiteral(" IS NOT NULL"), text, asText(d, QStringLiteral("NEW"), f)};
            break;
        case Kind::Update:
            lines << LineSql{name, differs(d, oldV, newV), asText(d, QStringLiteral("OLD"), f),
                             asText(d, QStringLiteral("NEW"), f)};
            break;
        case Kind::Delete:
            lines << LineSql{name, oldV + QStringLiteral(" IS NOT NULL"), asText(d, QStringLiteral("OLD"), f), text};
            break;
        }
    }
    const QString what = literal(QString::fromUtf8(kind == Kind::Insert   ? changelog::kInserted
                                                   : kind == Kind::Update ? changelog::kUpdated
                                                                          : changelog::kDeleted));
    // Without a parentField the master link is NULL; otherwise it is read from the same row, OLD
    // for a delete.
    QString parent = tracked.parentField.isEmpty() ? QStringLiteral("NULL")
                                                   : row + QLatin1Char('.') + quoted(tracked.parentField);
    // SQLite keeps whatever is put into a number column; the log's link is a number or nothing.
    if (!pg && !tracked.parentField.isEmpty())
        parent = QStringLiteral("CASE WHEN typeof(%1) = 'integer' THEN %1 END").arg(parent);
    // current_setting with true as its second argument yields NULL for a setting never made
    // instead of failing, so a session without a context still logs.
    const QString context =
        pg ? QStringLiteral("current_setting('tervenix.operacja', true), "
                            "current_setting('tervenix.osoba', true), "
                            "current_setting('tervenix.komputer', true), session_user")
           // Uncorrelated subqueries: SQLite evaluates each once per row change
           // rather than once per log line.
           : QStringLiteral("(SELECT tvx_zmiany('operacja')), (SELECT tvx_zmiany('osoba')), "
                            "(SELECT tvx_zmiany('komputer')), NULL");
    // On SQLite the time is an uncorrelated subquery like the context values, so it too is
    // evaluated once per row change, not per line.
    const QString time = pg ? changeTimeSql(d) : QStringLiteral("(SELECT %1)").arg(changeTimeSql(d));
    // Example: inserting rowid 7 with fields A and B where B is NULL writes two lines: the record
    // line with Pole NULL, and one for A with Stara NULL and Nowa A's text.
    return QStringLiteral(
               "INSERT INTO %1 (%2) SELECT %3, %4, %5.rowid, %6, %7, column1, column3, column4, %8 FROM %9")
        .arg(quoted(QString::fromLatin1(changelog::kTable)), kColumns, time, literal(table.name()), row,
             parent, what, context, linesSql(d, lines));
}

QString sqliteTrigger(const QString& name, const char* event, const QString& table, const QString& when,
                      const QString& body)
{
    return QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW WHEN %4 BEGIN %5; END")
        .arg(quoted(name), QLatin1String(event), quoted(table), when, body);
}

/// When the SQLite trigger of `kind` writes: while the connection records,
/// and for an update only when a logged field changes (not, say, for the
/// row's version alone), so that such an update never opens the log.
QString sqliteWhen(const SqlDialect& d, const TableDef& table, Kind kind)
{
    const QString recording = QStringLiteral("tvx_zmiany('zapis')");
    if (kind != Kind::Update)
        return recording;
    QStringList changed;
    for (const FieldDef& f : loggedFields(table))
        changed << differs(d, QStringLiteral("OLD.") + quoted(f.name),
                           QStringLiteral("NEW.") + quoted(f.name));
    // A table with no logged field gets the condition 0, so its update trigger never fires.
    if (changed.isEmpty())
        return QStringLiteral("0");
    return recording + QStringLiteral(" AND (") + changed.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace

QStringList trackingTriggerSql(const SqlDialect& d, const TableDef& table, const TrackedTable& tracked)
{
    const QString t = table.name();
    // PostgreSQL gets one function per table, named after it, and one AFTER trigger for all three
    // events that dispatches on TG_OP. CREATE OR REPLACE lets rerunning these statements update
    // both.
    if (d.isPostgres()) {
        const QString function = quoted(QStringLiteral("tvx_historia_") + t);
        // The function returns at once when tervenix.zapis is '0'. An unset setting gives NULL,
        // which is not equal to '0', so logging is on by default. An AFTER row trigger's return
        // value is ignored, hence RETURN NULL.
        return {
            QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql "
                           // 15 significant digits, as SQLite writes a number as text
                           "SET extra_float_digits = 0 AS $f$ BEGIN "
                           "IF current_setting('tervenix.zapis', true) = '0' THEN RETURN NULL; END IF; "
                           "IF TG_OP = 'INSERT' THEN %2; ELSIF TG_OP = 'UPDATE' THEN %3; ELSE %4; END IF; "
                           "RETURN NULL; END $f$")
                .arg(function, logInsert(d, table, tracked, Kind::Insert),
                     logInsert(d, table, tracked, Kind::Update), logInsert(d, table, tracked, Kind::Delete)),
            QStringLiteral("CREATE OR REPLACE TRIGGER %1 AFTER INSERT OR UPDATE OR DELETE ON %2 FOR EACH ROW "
                           "EXECUTE FUNCTION %3()")
                .arg(quoted(t + QStringLiteral("_historia")), quoted(t), function)};
    }
    QStringList out;
    const struct {
        const char* suffix;
        const char* event;
        Kind kind;
    } triggers[] = {{"_historia_d", "INSERT", Kind::Insert},
                    {"_historia_z", "UPDATE", Kind::Update},
                    {"_historia_u", "DELETE", Kind::Delete}};
    for (const auto& tr : triggers) {
        const QString name = t + QLatin1String(tr.suffix);
        // Dropping first lets these statements be rerun after the table's fields change, because
        // SQLite cannot replace a trigger.
        out << QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoted(name));
        out << sqliteTrigger(name, tr.event, t, sqliteWhen(d, table, tr.kind),
                             logInsert(d, table, tracked, tr.kind));
    }
    return out;
}

QStringList dropTrackingTriggerSql(const SqlDialect& d, const QString& table)
{
    // Only the trigger goes. The function stays and is replaced when trackingTriggerSql runs
    // again.
    if (d.isPostgres())
        return {QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2")
                    .arg(quoted(table + QStringLiteral("_historia")), quoted(table))};
    QStringList out;
    for (const char* suffix : {"_historia_d", "_historia_z", "_historia_u"})
        out << QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoted(table + QLatin1String(suffix)));
    return out;
}

QStringList keepingTriggerSql(const SqlDialect& d, const TableDef& table, const KeptTable& kept)
{
    const QString t = table.name();
    if (d.isPostgres()) {
        QStringList free;
        for (const QString& f : kept.updatable)
            free << QString(quoted(f)).remove(QLatin1Char('"'));
        // Neither the version nor the row identity, which a BEFORE trigger
        // sees empty in NEW where it is computed from the key.
        free << QString::fromLatin1(SqlDialect::kVersionColumn) << QStringLiteral("rowid");
        // The trigger's two arguments are the refusal message and a text-array literal of the free
        // columns. For example, one updatable field F gives {F, the version column, rowid}.
        const QString args = QStringLiteral("%1, %2").arg(
            literal(kept.message),
            literal(QLatin1Char('{') + free.join(QLatin1Char(',')) + QLatin1Char('}')));
        // tvx_zachowaj is shared by every kept table, and only its arguments differ per trigger.
        // An update passes when the row's JSON, minus the free columns, is unchanged. Any delete,
        // any truncate and any other update raises the message with SQLSTATE P0001.
        return {
            QStringLiteral(
                "CREATE OR REPLACE FUNCTION tvx_zachowaj() RETURNS trigger LANGUAGE plpgsql AS $f$ "
                "BEGIN IF TG_OP = 'UPDATE' AND (to_jsonb(NEW) - TG_ARGV[1]::text[]) = "
                "(to_jsonb(OLD) - TG_ARGV[1]::text[]) THEN RETURN NEW; END IF; "
                "RAISE EXCEPTION '%', TG_ARGV[0] USING ERRCODE = 'P0001'; END $f$"),
            QStringLiteral("CREATE OR REPLACE TRIGGER %1 BEFORE UPDATE OR DELETE ON %2 FOR EACH ROW EXECUTE "
                           "FUNCTION tvx_zachowaj(%3)")
                .arg(quoted(t + QStringLiteral("_zachowaj")), quoted(t), args),
            QStringLiteral("CREATE OR REPLACE TRIGGER %1 BEFORE TRUNCATE ON %2 FOR EACH STATEMENT EXECUTE "
                           "FUNCTION tvx_zachowaj(%3)")
                .arg(quoted(t + QStringLiteral("_zachowaj_t")), quoted(t), args)};
    }
    // On SQLite every stored field outside updatable is compared, with the names matched
    // regardless of case.
    QStringList changed;
    for (const FieldDef& f : table.fields()) {
        if (!f.isStored() || kept.updatable.contains(f.name, Qt::CaseInsensitive))
            continue;
        changed << differs(d, QStringLiteral("OLD.") + quoted(f.name),
                           QStringLiteral("NEW.") + quoted(f.name));
    }
    const QString refuse = QStringLiteral("SELECT RAISE(ABORT, %1)").arg(literal(kept.message));
    QStringList out = dropKeepingTriggerSql(d, kept);
    out << QStringLiteral("CREATE TRIGGER %1 BEFORE DELETE ON %2 FOR EACH ROW BEGIN %3; END")
               .arg(quoted(t + QStringLiteral("_zachowaj_u")), quoted(t), refuse);
    // When every stored field is updatable no update trigger is made; deletion is refused either
    // way.
    if (!changed.isEmpty())
        out << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 FOR EACH ROW WHEN %3 BEGIN %4; END")
                   .arg(quoted(t + QStringLiteral("_zachowaj_z")), quoted(t),
                        changed.join(QStringLiteral(" OR ")), refuse);
    return out;
}

QStringList dropKeepingTriggerSql(const SqlDialect& d, const KeptTable& kept)
{
    const QString t = kept.table;
    if (d.isPostgres())
        return {QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2")
                    .arg(quoted(t + QStringLiteral("_zachowaj")), quoted(t)),
                QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2")
                    .arg(quoted(t + QStringLiteral("_zachowaj_t")), quoted(t))};
    return {QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoted(t + QStringLiteral("_zachowaj_u"))),
            QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoted(t + QStringLiteral("_zachowaj_z")))};
}

QString changeContextSql(const SqlDialect& d)
{
    if (!d.isPostgres())
        return {};
    // With is_local false the values last for the session, not only the transaction. A rolled-back
    // transaction still takes them back, which is why Connection::rollback applies the context
    // again. The bound values go in this order.
    return QStringLiteral(
        "SELECT set_config('tervenix.osoba', ?, false), set_config('tervenix.komputer', ?, false), "
        "set_config('tervenix.operacja', ?, false), set_config('tervenix.zapis', ?, false)");
}

QString changeTimeSql(const SqlDialect& d)
{
    // clock_timestamp gives the moment of the change, not the transaction's start. Both forms give
    // seconds with three decimals, 23 characters, which is the width of the Czas column.
    return d.isPostgres() ? QStringLiteral("to_char(clock_timestamp(), 'YYYY-MM-DD HH24:MI:SS.MS')")
                          : QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')");
}

QString changeServerUserSql(const SqlDialect& d)
{
    return d.isPostgres() ? QStringLiteral("session_user") : QStringLiteral("NULL");
}

QString emptyCopySql(const SqlDialect& d, const QString& table, const QString& temporary)
{
    if (d.isPostgres())
        return QStringLiteral("CREATE TEMPORARY TABLE %1 (LIKE %2)").arg(quoted(temporary), quoted(table));
    // WHERE 0 copies the columns without rows. main. names the database's own table, not a
    // temporary one of the same name, which SQLite would otherwise find first.
    return QStringLiteral("CREATE TEMPORARY TABLE %1 AS SELECT * FROM main.%2 WHERE 0")
        .arg(quoted(temporary), quoted(table));
}

QString sameValueSql(const SqlDialect& d, const QString& a, const QString& b)
{
    // SQLite finds IS through an index; PostgreSQL's IS NOT DISTINCT FROM
    // cannot be hashed, plain equalities can.
    if (!d.isPostgres())
        return QStringLiteral("%1 IS %2").arg(a, b);
    // Example: NULL against NULL gives true = true and '' = '', a match. '' against NULL fails the
    // first test. 5 against 5 compares '5' with '5'.
    return QStringLiteral("(%1 IS NULL) = (%2 IS NULL) AND coalesce(CAST(%1 AS text), '') = coalesce(CAST(%2 "
                          "AS text), '')")
        .arg(a, b);
}

} // namespace tvx::data
