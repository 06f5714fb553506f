// Documents fit to sign: every protocol and card of every domain (the sample
// positions, and again with every text filled to its field's size), every
// register export and printout, and the test report in each layout of its
// result tables, read back as a person reads them. None may carry a number
// with float noise, an unfilled placeholder, markup printed as text, an
// uncertainty without its number, a sentence announcing a table that does not
// follow, or a heading left alone at the foot of a page.
#include "support/DocumentCheck.h"
#include "app/ModuleWiring.h"
#include "app/RegistersWiring.h"
#include "db/DatabaseModule.h"
#include "equipment/EquipmentDocuments.h"
#include "equipment/EquipmentQueries.h"
#include "measure/MeasureDomains.h"
#include "measure/common/DomainRegistry.h"
#include "measure/common/PositionSession.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/data/Schema.h"
#include "platform/data/Table.h"
#include "platform/print/ReportLayout.h"
#include "platform/print/TextDump.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "registers/OrderRegister.h"
#include "registers/OrderReview.h"
#include "registers/RegisterExport.h"
#include "registers/SampleRegister.h"
#include "reports/ReportAssembly.h"
#include "support/LibreOffice.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tvx::test::headingAtPageFootFaults;
using tvx::test::rtfParagraphs;
using tvx::test::textFaults;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList named(const QString& document, const QStringList& faults)
{
    QStringList out;
    for (const QString& f : faults)
        out << document + QStringLiteral(": ") + f;
    return out;
}

/// The faults of a laid-out printout.
QStringList printoutFaults(const QString& name, tvx::print::Report& report)
{
    const tvx::print::PreparedReport prepared = tvx::print::ReportLayout::prepare(report);
    QStringList lines;
    for (const tvx::print::LaidOutPage& page : prepared.pages)
        lines << tvx::print::TextDump::pageLines(page);
    return named(name, textFaults(lines) + headingAtPageFootFaults(prepared));
}

/// The faults an RTF document shows in its text.
QStringList rtfFaults(const QString& path)
{
    const QList<tvx::test::RtfParagraph> paragraphs = rtfParagraphs(bytesOf(path));
    QStringList lines;
    for (const tvx::test::RtfParagraph& p : paragraphs)
        lines << p.text;
    return named(QDir(path).dirName(), textFaults(lines) + tvx::test::announcementFaults(paragraphs));
}

// Long words, numbers with units and punctuation, as laboratories write them.
const QString kLongText =
    QStringLiteral("Szlifowanie odlewów żeliwnych szlifierką kątową Ø230 mm (2×15 min), przenośnik taśmowy "
                   "TR-400/2, sprężarka śrubowa; ochronniki słuchu nauszne 3M™ Peltor™ Optime™ III "
                   "SNR=35 dB; wentylacja ogólna mechaniczna nawiewno-wywiewna. ");

class DocumentCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::settings() = tvx::AppSettings{};
        QString error;
        ASSERT_TRUE(tvx::paths::prepareHome(&error)) << error.toStdString();
        module = std::make_unique<tvx::db::DatabaseModule>();
        tvx::app::registerModules(*module);
        module->connectAtStart(tvx::settings(), ui);
        QSqlQuery q = connection().exec(
            QStringLiteral("SELECT NrZlecenia FROM ZAKRESZLECENIA ORDER BY NumerRec LIMIT 1"));
        ASSERT_TRUE(q.next());
        order = q.value(0).toLongLong();
    }

    tvx::data::Connection& connection() { return module->connection(); }

    /// The sample order's scope line of `code`; 0 when it has none.
    qint64 lineOf(const QString& code)
    {
        QSqlQuery q = connection().exec(
            QStringLiteral(
                "SELECT Z.NumerRec FROM ZAKRESZLECENIA Z JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) "
                "WHERE Z.NrZlecenia = ? AND M.Dziedzina = ? ORDER BY Z.NumerRec LIMIT 1"),
            {order, code});
        return q.next() ? q.value(0).toLongLong() : 0;
    }

    /// Makes `line` of the sample order the main window's current scope line.
    void goTo(qint64 line)
    {
        QSqlQuery q =
            connection().exec(QStringLiteral("SELECT NrKlienta FROM ZLECENIE WHERE NumerRec = ?"), {order});
        ASSERT_TRUE(q.next());
        module->clients().refresh();
        ASSERT_TRUE(module->clients().locate(QStringLiteral("NumerRec"), q.value(0)));
        ASSERT_TRUE(module->orders().locate(QStringLiteral("NumerRec"), order));
        module->scopeLines().refresh();
        ASSERT_TRUE(module->scopeLines().locate(QStringLiteral("NumerRec"), line));
    }

    /// Every printout of every domain with sample positions on the sample order.
    QStringList domainPrintoutFaults(const QString& variant)
    {
        QStringList faults;
        for (const tvx::measure::DomainDescriptor* domain : tvx::measure::builtDomains().domains()) {
            const qint64 line = lineOf(domain->code);
            if (line == 0 || domain->printouts.isEmpty())
                continue;
            goTo(line);
            tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
            for (const tvx::measure::Printout& printout : domain->printouts) {
                std::unique_ptr<tvx::print::Report> report = printout.build(session);
                if (report)
                    faults << printoutFaults(domain->code + QLatin1Char(' ') + printout.menuCaption + variant,
                                             *report);
            }
        }
        return faults;
    }

    /// Every text of `table` filled with long prose as long as the field allows.
    void fillTexts(const QString& table)
    {
        const tvx::data::TableDef* def = module->schema().table(table);
        if (!def)
            return;
        for (const tvx::data::FieldDef& f : def->fields()) {
            if (!f.isStored() ||
                (f.type != tvx::data::FieldType::Text && f.type != tvx::data::FieldType::Memo))
                continue;
            QString text;
            const int size = f.type == tvx::data::FieldType::Text && f.size > 0 ? f.size : 600;
            while (text.size() < size)
                text += kLongText;
            connection().exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?").arg(table, f.name),
                              {text.left(size).trimmed()});
        }
    }

    tvx::test::TempHome home;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;
    qint64 order = 0;
};

TEST_F(DocumentCheckTest, ProtocolsAndCardsOfEveryDomainAreFitToSign)
{
    QStringList faults = domainPrintoutFaults(QString());
    // Every text of the positions, their rows and what the printouts name filled to its field's size.
    QStringList tables{QStringLiteral("KLIENT"), QStringLiteral("LABORATORIUM"),
                       QStringLiteral("WYPOSAZENIE"), QStringLiteral("NORMY"),
                       QStringLiteral("PERSONELZLEC")};
    for (const tvx::measure::DomainDescriptor* domain : tvx::measure::builtDomains().domains()) {
        tables << domain->positionTable;
        for (const tvx::measure::DetailTable& d : domain->details)
            tables << d.table;
    }
    for (const QString& t : std::as_const(tables))
        fillTexts(t);
    faults << domainPrintoutFaults(QStringLiteral(" (pola wypełnione)"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DocumentCheckTest, RegisterExportsAndPrintoutsAreFitToSign)
{
    const QString dir = home.file(QStringLiteral("TEMP/"));
    QDir().mkpath(dir);
    QStringList faults;

    const tvx::registers::OrderRegisterQuery oq =
        tvx::registers::orderRegisterQuery({}, connection().dialect());
    tvx::data::Query orders(connection(), oq.sql);
    for (auto it = oq.params.constBegin(); it != oq.params.constEnd(); ++it)
        orders.setParam(it.key(), it.value());
    orders.open();
    tvx::registers::writeRegisterExport(tvx::registers::orderRegisterExport(orders, connection()).content(),
                                        dir + QStringLiteral("rejestr_zlecen.rtf"));
    faults << rtfFaults(dir + QStringLiteral("rejestr_zlecen.rtf"));
    faults << printoutFaults(QStringLiteral("rejestr zleceń"),
                             *tvx::registers::orderRegisterReport(orders, connection()));

    const auto review = std::make_shared<const tvx::registers::OrderReview>(
        tvx::registers::loadOrderReview(connection(), order));
    tvx::registers::writeRegisterExport(tvx::registers::orderReviewExport(review).content(),
                                        dir + QStringLiteral("przeglad.rtf"));
    faults << rtfFaults(dir + QStringLiteral("przeglad.rtf"));
    faults << printoutFaults(QStringLiteral("przegląd zleceń"), *tvx::registers::orderReviewReport(*review));

    for (const auto kind : {tvx::registers::SampleKind::All, tvx::registers::SampleKind::Chemical,
                            tvx::registers::SampleKind::Dust}) {
        const tvx::registers::SampleRegisterQuery sq = tvx::registers::sampleRegisterQuery(
            {.kind = kind}, tvx::app::pathToPosition, connection().dialect());
        tvx::data::Query samples(connection(), sq.sql);
        for (auto it = sq.params.constBegin(); it != sq.params.constEnd(); ++it)
            samples.setParam(it.key(), it.value());
        samples.open();
        const QString file = dir + QStringLiteral("probki%1.rtf").arg(int(kind));
        tvx::registers::writeRegisterExport(tvx::registers::sampleRegisterExport(samples, kind).content(),
                                            file);
        faults << rtfFaults(file);
        faults << printoutFaults(QStringLiteral("rejestr próbek"),
                                 *tvx::registers::sampleRegisterReport(samples, kind));
    }

    const tvx::equipment::SqlText lq = tvx::equipment::equipmentListSql({}, connection().dialect());
    tvx::data::Query list(connection(), lq.sql);
    for (auto it = lq.params.constBegin(); it != lq.params.constEnd(); ++it)
        list.setParam(it.key(), it.value());
    list.open();
    tvx::registers::writeRegisterExport(tvx::equipment::equipmentListExport(list).content(),
                                        dir + QStringLiteral("wyposazenie.rtf"));
    faults << rtfFaults(dir + QStringLiteral("wyposazenie.rtf"));
    faults << printoutFaults(QStringLiteral("wykaz wyposażenia"), *tvx::equipment::equipmentListReport(list));

    tvx::data::Table item(connection(), QStringLiteral("WYPOSAZENIE"));
    item.open();
    tvx::data::Query controls(connection(), tvx::equipment::controlRegisterSql(connection().dialect()));
    controls.setParam(QStringLiteral("NumerRec"), item.field(QStringLiteral("NumerRec")).value());
    controls.open();
    tvx::registers::writeRegisterExport(tvx::equipment::controlRegisterExport(item, controls).content(),
                                        dir + QStringLiteral("kontrole.rtf"));
    faults << rtfFaults(dir + QStringLiteral("kontrole.rtf"));
    faults << printoutFaults(QStringLiteral("rejestr kontroli"),
                             *tvx::equipment::controlRegisterReport(item, controls));
    faults << printoutFaults(QStringLiteral("karta wyposażenia"), *tvx::equipment::recordCardReport(item));

    QStringList positionTables;
    for (const tvx::measure::DomainDescriptor* domain : tvx::measure::builtDomains().domains())
        positionTables << domain->positionTable;
    const tvx::equipment::SqlText wq =
        tvx::equipment::workLogSql(positionTables, {}, {}, connection().dialect());
    tvx::data::Query log(connection(), wq.sql);
    for (auto it = wq.params.constBegin(); it != wq.params.constEnd(); ++it)
        log.setParam(it.key(), it.value());
    log.setParam(QStringLiteral("NumerRec"), item.field(QStringLiteral("NumerRec")).value());
    log.open();
    tvx::registers::writeRegisterExport(tvx::equipment::workLogExport(item, log).content(),
                                        dir + QStringLiteral("praca.rtf"));
    faults << rtfFaults(dir + QStringLiteral("praca.rtf"));
    faults << printoutFaults(QStringLiteral("rejestr pracy"), *tvx::equipment::workLogReport(item, log));

    const tvx::equipment::SqlText scq =
        tvx::equipment::scheduleSql({}, QDate::currentDate(), connection().dialect());
    tvx::data::Query schedule(connection(), scq.sql);
    for (auto it = scq.params.constBegin(); it != scq.params.constEnd(); ++it)
        schedule.setParam(it.key(), it.value());
    schedule.open();
    for (const auto scope : {tvx::equipment::ScheduleScope::Both, tvx::equipment::ScheduleScope::Calibration,
                             tvx::equipment::ScheduleScope::Maintenance}) {
        const QString file = dir + QStringLiteral("harmonogram%1.rtf").arg(int(scope));
        tvx::registers::writeRegisterExport(tvx::equipment::scheduleExport(schedule, scope).content(), file);
        faults << rtfFaults(file);
        faults << printoutFaults(QStringLiteral("harmonogram"),
                                 *tvx::equipment::scheduleReport(schedule, scope));
    }

    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DocumentCheckTest, TestReportInEachLayoutIsFitToSign)
{
    const QString dir = home.file(QStringLiteral("TEMP/"));
    QDir().mkpath(dir);
    QStringList files;
    for (int layout = 1; layout <= 3; ++layout) {
        connection().exec(QStringLiteral("UPDATE RaportMetody SET Dane1A = ?"), {QString::number(layout)});
        files << dir + QStringLiteral("sprawozdanie%1.rtf").arg(layout);
        tvx::reports::assembleReport(*module, tvx::reports::ReportTarget::wholeOrder(order), files.last());
    }
    if (const qint64 emission = lineOf(QStringLiteral("HZ"))) {
        files << dir + QStringLiteral("halas_srodowisko.rtf");
        tvx::reports::assembleReport(*module, tvx::reports::ReportTarget::environmental(order, emission),
                                     files.last());
    }
    QStringList faults;
    for (const QString& file : std::as_const(files))
        faults << rtfFaults(file);

    // Where a word processor ends its pages.
    const tvx::test::WriterFiles pdfs =
        tvx::test::convertWithLibreOffice(files, home.file(QStringLiteral("lo")), QStringLiteral("pdf"));
    if (pdfs.available) {
        ASSERT_TRUE(pdfs.error.isEmpty()) << pdfs.error.toStdString();
        for (const QString& file : std::as_const(files)) {
            QStringList headings;
            for (const tvx::test::RtfParagraph& p : rtfParagraphs(bytesOf(file)))
                if (p.heading)
                    headings << p.text;
            const QList<QStringList> pages =
                tvx::test::pdfPages(pdfs.files.value(QFileInfo(file).completeBaseName()));
            EXPECT_FALSE(pages.isEmpty()) << file.toStdString();
            faults << named(QFileInfo(file).fileName(), headingAtPageFootFaults(pages, headings));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    if (!pdfs.available)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: page ends not checked";
}

} // namespace
