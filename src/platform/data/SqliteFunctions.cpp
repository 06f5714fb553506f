#include "SqliteFunctions.h"

#include "ChangeContext.h"
#include "PolishText.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace tvx::data {

namespace {

QString argText(sqlite3_value* v)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return bytes ? QString::fromUtf8(bytes, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv, bool toUpper)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = argText(argv[0]);
    resultText(ctx, toUpper ? polish::upper(s) : polish::lower(s));
}

void upperFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    caseFunction(ctx, argc, argv, true);
}
void lowerFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    caseFunction(ctx, argc, argv, false);
}

// like(pattern, text [, escape]) — SQLite passes the pattern first.
void likeFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QString e = argText(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    sqlite3_result_int(ctx, polish::like(argText(argv[1]), argText(argv[0]), escape) ? 1 : 0);
}

/// tvx_zmiany(what): the change context the connection's triggers write into the change log.
void changeContextFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto* context = static_cast<const ChangeContext*>(sqlite3_user_data(ctx));
    const QByteArray what(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    if (what == "zapis")
        sqlite3_result_int(ctx, context->recording ? 1 : 0);
    else if (what == "osoba")
        resultText(ctx, context->person);
    else if (what == "komputer")
        resultText(ctx, context->computer);
    else if (what == "operacja")
        resultText(ctx, context->operation);
    else
        sqlite3_result_null(ctx);
}

int polishCollation(void*, int la, const void* a, int lb, const void* b)
{
    return polish::compare(QString::fromUtf8(static_cast<const char*>(a), la),
                           QString::fromUtf8(static_cast<const char*>(b), lb));
}

} // namespace

namespace {

sqlite3* handleOf(QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

bool registerChangeContext(QSqlDatabase& db, const ChangeContext* context)
{
    sqlite3* h = handleOf(db);
    if (!h)
        return false;
    return sqlite3_create_function_v2(h, "tvx_zmiany", 1, SQLITE_UTF8, const_cast<ChangeContext*>(context),
                                      changeContextFn, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool registerPolishFunctions(QSqlDatabase& db)
{
    sqlite3* h = handleOf(db);
    if (!h)
        return false;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    bool ok = true;
    ok &= sqlite3_create_function_v2(h, "upper", 1, flags, nullptr, upperFn, nullptr, nullptr, nullptr) ==
          SQLITE_OK;
    ok &= sqlite3_create_function_v2(h, "lower", 1, flags, nullptr, lowerFn, nullptr, nullptr, nullptr) ==
          SQLITE_OK;
    ok &= sqlite3_create_function_v2(h, "like", 2, flags, nullptr, likeFn, nullptr, nullptr, nullptr) ==
          SQLITE_OK;
    ok &= sqlite3_create_function_v2(h, "like", 3, flags, nullptr, likeFn, nullptr, nullptr, nullptr) ==
          SQLITE_OK;
    ok &=
        sqlite3_create_collation_v2(h, "POLISH", SQLITE_UTF8, nullptr, polishCollation, nullptr) == SQLITE_OK;
    return ok;
}

} // namespace tvx::data
