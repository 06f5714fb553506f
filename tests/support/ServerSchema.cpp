#include "ServerSchema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <stdexcept>

namespace tvx::test {

namespace {

data::ServerLocation serverFromVariable()
{
    data::ServerLocation where;
    const QString named = QString::fromLocal8Bit(qgetenv(kTestServerVariable));
    for (const QString& part : named.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = part.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("host"))
            where.host = value;
        else if (key == QLatin1String("port"))
            where.port = value.toInt();
        else if (key == QLatin1String("user"))
            where.user = value;
        else if (key == QLatin1String("database"))
            where.database = value;
    }
    return where;
}

/// Runs one statement on a short-lived admin connection.
void admin(const data::ServerLocation& where, const QString& sql)
{
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("tvx_test_admin_%1").arg(counter++);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(where.host);
        if (where.port > 0)
            db.setPort(where.port);
        db.setUserName(where.user);
        db.setDatabaseName(where.database);
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        if (!db.open()) {
            error = QStringLiteral("Serwer PostgreSQL dla testów (%1=%2) nie odpowiada: %3")
                        .arg(QString::fromLatin1(kTestServerVariable),
                             QString::fromLocal8Bit(qgetenv(kTestServerVariable)), db.lastError().text());
        } else {
            QSqlQuery q(db);
            if (!q.exec(sql))
                error = QStringLiteral("%1: %2").arg(sql, q.lastError().text());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

} // namespace

bool testServerConfigured()
{
    return !qgetenv(kTestServerVariable).isEmpty();
}

ServerSchema::ServerSchema() : location_(serverFromVariable())
{
    static std::atomic<int> counter{0};
    location_.schema = QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter++);
    admin(location_, QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE; CREATE SCHEMA %1").arg(location_.schema));
}

ServerSchema::~ServerSchema()
{
    try {
        admin(location_, QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(location_.schema));
    } catch (...) {
        // The server is stopped with its whole folder at the end of the run.
    }
}

QByteArray ServerSchema::aliasIni() const
{
    return QStringLiteral("[QuTervenix]\nDriver=QPSQL\nHost=%1\nPort=%2\nDatabase=%3\nUser=%4\nSchema=%5\n")
        .arg(location_.host)
        .arg(location_.port)
        .arg(location_.database, location_.user, location_.schema)
        .toUtf8();
}

} // namespace tvx::test
