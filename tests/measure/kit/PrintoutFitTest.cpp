// Every printout of every registered domain lays out without a text that
// overprints another, runs outside its cell or off the page: with the sample
// positions as they are, and with every text the printouts read filled to its
// field's size. A new domain gets this check by registering itself.
#include "../MeasureFixture.h"

#include "measure/kit/SamplePositions.h"
#include "platform/data/Connection.h"
#include "platform/data/Schema.h"
#include "platform/print/ReportLayout.h"

namespace {

using tvx::measure::DomainDescriptor;

// Long words, numbers with units and punctuation, as laboratories write them.
const QString kLongText = QStringLiteral(
    "Szlifowanie odlewów żeliwnych szlifierką kątową Ø230 mm (2×15 min), przenośnik taśmowy "
    "TR-400/2, sprężarka śrubowa; ochronniki słuchu nauszne 3M™ Peltor™ Optime™ III "
    "SNR=35 dB; wentylacja ogólna mechaniczna nawiewno-wywiewna. ");

QString filledTo(int size)
{
    QString text;
    while (text.size() < (size > 0 ? size : 600))
        text += kLongText;
    return text.left(size > 0 ? size : 600).trimmed();
}

class PrintoutFitTest : public tvx::test::MeasureFixture, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        domain = tvx::measure::builtDomains().find(GetParam());
        ASSERT_NE(domain, nullptr);
    }

    /// The first scope line of the domain, made with its sample positions when
    /// the sample data has none; the line becomes the current one.
    void openSampleLine()
    {
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT Z.NumerRec, Z.NrZlecenia, O.NrKlienta FROM ZAKRESZLECENIA Z "
                           "JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) "
                           "JOIN ZLECENIE O ON (Z.NrZlecenia = O.NumerRec) "
                           "WHERE M.Dziedzina = ? ORDER BY Z.NumerRec LIMIT 1"),
            {domain->code});
        if (q.next()) {
            goTo(q.value(2).toLongLong(), q.value(1).toLongLong(), q.value(0).toLongLong());
            return;
        }
        const qint64 client = makeClient(QStringLiteral("Zakład próbny"));
        const qint64 order = makeOrder(client, QStringLiteral("K/") + domain->code);
        const qint64 line = makeScopeLine(order, makeMethod(domain->code));
        tvx::data::Transaction tx(module->connection());
        tvx::measure::insertSamplePositions(module->connection(), *domain);
        tx.commit();
        goTo(client, order, line);
    }

    /// Sets every text of `table` to long prose as long as the field allows.
    void fillTexts(const QString& table)
    {
        const tvx::data::TableDef* def = module->schema().table(table);
        ASSERT_NE(def, nullptr) << table.toStdString();
        for (const tvx::data::FieldDef& f : def->fields()) {
            if (!f.isStored() || (f.type != tvx::data::FieldType::Text && f.type != tvx::data::FieldType::Memo))
                continue;
            module->connection().exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?").arg(table, f.name),
                                      {filledTo(f.type == tvx::data::FieldType::Text ? f.size : 0)});
        }
    }

    /// Lays out every printout of the domain for the current line and lists what does not fit.
    QStringList overflows()
    {
        tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
        QStringList out;
        for (const tvx::measure::Printout& printout : domain->printouts) {
            std::unique_ptr<tvx::print::Report> report = printout.build(session);
            if (!report) {
                out << printout.menuCaption + QStringLiteral(": nic do wydrukowania");
                continue;
            }
            const tvx::print::PreparedReport prepared = tvx::print::ReportLayout::prepare(*report);
            for (const tvx::print::TextOverflow& o : prepared.overflows)
                out << printout.menuCaption + QStringLiteral(": ") + o.describe();
        }
        return out;
    }

    const DomainDescriptor* domain = nullptr;
};

TEST_P(PrintoutFitTest, SamplePositionsPrintWithoutOverflow)
{
    openSampleLine();
    const QStringList found = overflows();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_P(PrintoutFitTest, TextsFilledToTheirFieldSizesWrapInsideTheirCells)
{
    openSampleLine();
    QStringList tables{domain->positionTable, QStringLiteral("KLIENT"), QStringLiteral("LABORATORIUM"),
                       QStringLiteral("WYPOSAZENIE"), QStringLiteral("NORMY"), QStringLiteral("PERSONELZLEC")};
    for (const tvx::measure::DetailTable& d : domain->details)
        tables << d.table;
    for (const QString& t : std::as_const(tables))
        fillTexts(t);
    const QStringList found = overflows();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

QStringList registeredCodes()
{
    QStringList codes;
    for (const DomainDescriptor* d : tvx::measure::builtDomains().domains())
        codes << d->code;
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Registered, PrintoutFitTest, ::testing::ValuesIn(registeredCodes()),
                         [](const ::testing::TestParamInfo<QString>& param) { return param.param.toStdString(); });

} // namespace
