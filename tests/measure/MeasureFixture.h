#pragma once

#include "db/DatabaseModule.h"
#include "measure/MeasureDomains.h"
#include "measure/common/DomainRegistry.h"
#include "measure/common/PositionSession.h"
#include "platform/print/PrintPath.h"
#include "platform/print/TWydruk.h"
#include "platform/print/TextDump.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "platform/widgets/ErrorHandling.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tvx::test {

/// A home built once for a whole suite whose cases all start from the same
/// one: prepared and given its database as a case would make them (declared
/// tables, fresh-database steps), then closed. Each case's home gets a copy of
/// the database files, a temporary folder of its own and links to the shipped
/// trees (templates, help), which the cases only read, instead of building all
/// of it again.
class SuiteHome {
public:
    explicit SuiteHome(const std::function<void(db::DatabaseModule&)>& declare)
    {
        const QByteArray previous = qgetenv("TERVENIX_HOME");
        const bool hadPrevious = qEnvironmentVariableIsSet("TERVENIX_HOME");
        qputenv("TERVENIX_HOME", home_.path().toUtf8());
        if (!paths::prepareHome(&error_))
            error_.prepend(QStringLiteral("prepareHome: "));
        else {
            try {
                tvx::settings() = AppSettings{};
                ScriptedInteraction ui;
                db::DatabaseModule module;
                declare(module);
                module.connectAtStart(tvx::settings(), ui);
                dataDir_ = paths::dataDir();
            } catch (const std::exception& e) {
                error_ = QString::fromUtf8(e.what());
            }
        }
        if (hadPrevious)
            qputenv("TERVENIX_HOME", previous);
        else
            qunsetenv("TERVENIX_HOME");
    }

    /// Makes the home at `path` start as this one; false with `error` set when it cannot.
    bool fill(const QString& path, QString* error) const
    {
        if (!error_.isEmpty()) {
            *error = error_;
            return false;
        }
        const QDir home(path);
        const QString data = home.filePath(QStringLiteral("Dane"));
        if (!home.mkpath(QStringLiteral("Dane")) || !home.mkpath(QStringLiteral("TEMP"))) {
            *error = QStringLiteral("cannot make the folders of ") + path;
            return false;
        }
        for (const QString& name : QDir(dataDir_).entryList(QDir::Files))
            if (!QFile::copy(QDir(dataDir_).filePath(name), QDir(data).filePath(name))) {
                *error = QStringLiteral("cannot copy ") + name;
                return false;
            }
        for (const QString& tree :
             {QStringLiteral("SZABLONY"), QStringLiteral("Help"), QStringLiteral("POMOC")})
            if (!QFile::link(QDir(home_.path()).filePath(tree), home.filePath(tree))) {
                *error = QStringLiteral("cannot link ") + tree;
                return false;
            }
        return true;
    }

private:
    QTemporaryDir home_;
    QString dataDir_;
    QString error_;
};

/// A fresh home and database with the built measurement domains installed
/// before the first connect (so the sample noise positions exist), a scripted
/// user, errors recorded, and every print preview turned into its text dump.
class MeasureFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::settings() = AppSettings{};
        module = std::make_unique<db::DatabaseModule>();
        declare(*module);
        module->connectAtStart(tvx::settings(), ui);
        widgets::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        print::PrintPath::Hooks hooks;
        hooks.show = [this](print::TWydruk& preview) { printed << print::TextDump::of(preview.report()); };
        print::PrintPath::setDefaultHooks(hooks);
    }
    /// The tables the database gets before its first connect: the measurement domains.
    virtual void declare(db::DatabaseModule& database) { installDomains(database); }
    static void installDomains(db::DatabaseModule& database) { measure::builtDomains().install(database); }

    void TearDown() override
    {
        print::PrintPath::setDefaultHooks({});
        widgets::setErrorHandler({});
        module.reset();
    }

    qint64 insert(const QString& sql, const QVariantList& params)
    {
        return module->connection().exec(sql, params).lastInsertId().toLongLong();
    }
    int count(const QString& table, const QString& where = {}, const QVariantList& params = {})
    {
        QSqlQuery q =
            module->connection().exec(QStringLiteral("SELECT count(*) FROM ") + table +
                                          (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                                      params);
        q.next();
        return q.value(0).toInt();
    }
    QVariant valueOf(const QString& table, const QString& field, qint64 key)
    {
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE NumerRec = ?").arg(field, table), {key});
        return q.next() ? q.value(0) : QVariant();
    }

    qint64 makeClient(const QString& name)
    {
        return insert(
            QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES (?, 'ul. Cicha 5, Łódź')"),
            {name});
    }
    qint64 makeOrder(qint64 client, const QString& number,
                     const QString& isoDate = QStringLiteral("2026-03-02"))
    {
        return insert(
            QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, NumerEwidencyjnyZlecania, "
                           "DataPrzyjecia) VALUES (?, 'Osobiście', ?, ?)"),
            {client, number, isoDate});
    }
    /// A method of `domain` with result and multiple decimals, uncertainty
    /// mode and the noise uncertainty components given.
    qint64 makeMethod(const QString& domain, int resultPlaces = 1, int multiplePlaces = 2, int mode = 2,
                      double bwUnits = 0.5, double laMax = 1.0, double lcPeak = 1.5)
    {
        return insert(
            QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, GranicaOznaczalnosci, "
                           "Wlasna, OblNiepRozsz, KrotnoscMiejsc, WynikMiejsc, Akredytowana, "
                           "NiepewnoscBwProc, NiepewnoscBwJedn, NiepewnoscRozszeLAMAX, "
                           "NiepewnoscRozszeLCPIK, NiepWlasnaLab) "
                           "VALUES (?, 'Czynnik', 'Czynnik', 0, 1, ?, ?, ?, 1, 0, ?, ?, ?, 0)"),
            {domain, mode, multiplePlaces, resultPlaces, bwUnits, laMax, lcPeak});
    }
    qint64 makeScopeLine(qint64 order, qint64 method)
    {
        return insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                      {order, method});
    }
    qint64 makePosition(qint64 line, const QString& name, const QString& place = QStringLiteral("Hala A"))
    {
        return insert(
            QStringLiteral("INSERT INTO HALZLEC (NrZleceniaZakr, DataBadan, DataObliczen, MiejscePomiarow, "
                           "Stanowisko) VALUES (?, '2026-03-05', '2026-03-06', ?, ?)"),
            {line, place, name});
    }
    qint64 makeTask(qint64 position, const QString& durations, const QString& levels, const QString& maxima,
                    const QString& peaks, const QString& description = QStringLiteral("Czynność"))
    {
        return insert(
            QStringLiteral("INSERT INTO HALWYNIKI (NrHalZlec, OpisCzynnosci, CzasEksp, LAEQi, LAMaks, "
                           "LCPIK) VALUES (?, ?, ?, ?, ?, ?)"),
            {position, description, durations, levels, maxima, peaks});
    }

    /// Makes the client, order and scope line current, rereading the shared tables.
    void goTo(qint64 client, qint64 order, qint64 line)
    {
        module->clients().refresh();
        ASSERT_TRUE(module->clients().locate(QStringLiteral("NumerRec"), client));
        ASSERT_TRUE(module->orders().locate(QStringLiteral("NumerRec"), order));
        module->scopeLines().refresh();
        ASSERT_TRUE(module->scopeLines().locate(QStringLiteral("NumerRec"), line));
    }

    /// The session of the current scope line's noise positions.
    std::unique_ptr<measure::PositionSession> noiseSession()
    {
        return std::make_unique<measure::PositionSession>(
            *module, measure::builtDomains(), *measure::builtDomains().find(QStringLiteral("HS")));
    }

    /// Runs `inside` as soon as a modal dialog is shown, then closes that dialog.
    static void whenModal(std::function<void(QWidget*)> inside)
    {
        QTimer::singleShot(0, [inside] {
            QWidget* modal = QApplication::activeModalWidget();
            inside(modal);
            if (modal)
                modal->close();
        });
    }

    TempHome home;
    ScriptedInteraction ui;
    std::unique_ptr<db::DatabaseModule> module;
    QStringList errors;
    QStringList printed; ///< text dumps of the previews shown, in order
};

} // namespace tvx::test
