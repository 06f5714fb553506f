#include "measure/MeasureFixture.h"

#include "measure/common/DescriptionCopy.h"
#include "measure/common/DescriptionCopyForm.h"
#include "measure/noise/NoiseDomain.h"
#include "platform/data/Query.h"

#include <QToolButton>

namespace {

using tvx::measure::CopyField;
using tvx::measure::DescriptionShape;
using tvx::measure::DomainDescriptor;

DomainDescriptor stub(const QString& code, DescriptionShape shape)
{
    DomainDescriptor d;
    d.code = code;
    d.shape = shape;
    return d;
}

QStringList names(const QList<CopyField>& fields)
{
    QStringList out;
    for (const CopyField& f : fields)
        out << f.field;
    return out;
}

const QStringList kBase{QStringLiteral("DataBadan"), QStringLiteral("DataObliczen"),
                        QStringLiteral("MiejscePomiarow"), QStringLiteral("Stanowisko")};

TEST(DescriptionCopyRules, EachPairOfDomainsCopiesWhatBothDescribe)
{
    const DomainDescriptor hs = tvx::measure::noise::noiseDomain();
    // The weekly noise domain as it will be described: nothing said about the working day.
    const DomainDescriptor hw = stub(QStringLiteral("HW"), DescriptionShape::Full);
    const DomainDescriptor ww = stub(QStringLiteral("WW"), DescriptionShape::Workload);
    const DomainDescriptor ic = stub(QStringLiteral("IC"), DescriptionShape::BaseOnly);
    const DomainDescriptor dm = stub(QStringLiteral("DM"), DescriptionShape::Full);
    const QStringList lines{QStringLiteral("ProcesyPracy"), QStringLiteral("Narzedzia"),
                            QStringLiteral("OpisPomieszczenia")};
    const QStringList protection{QStringLiteral("OchronyOsobiste"), QStringLiteral("OchronyZbiorowe")};
    const QStringList rest{QStringLiteral("SystemPracy"), QStringLiteral("CzasTrwaniaDniaRob"),
                           QStringLiteral("WarunkiBadan"), QStringLiteral("LiczebnoscSkladGrupy")};
    const QStringList restWithoutDay{QStringLiteral("SystemPracy"), QStringLiteral("WarunkiBadan"),
                                     QStringLiteral("LiczebnoscSkladGrupy")};
    const struct {
        const DomainDescriptor& target;
        const DomainDescriptor& source;
        QStringList expected;
    } cases[] = {
        {hs, dm, kBase + lines + protection + rest},
        {hs, hs, kBase + lines + protection + rest},
        {hs, ww, kBase + lines + rest}, // no protection fields in energy expenditure
        {hs, ic, kBase},
        {ic, hs, kBase},
        // The working day of an 8-hour and of a weekly exposure differ: each keeps its own.
        {hs, hw, kBase + lines + protection + restWithoutDay},
        {hw, hs, kBase + lines + protection + restWithoutDay},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(tvx::measure::descriptionCopyFields(c.target, c.source)), c.expected)
            << c.target.code.toStdString() << " <- " << c.source.code.toStdString();
}

class DescriptionCopyTest : public tvx::test::MeasureFixture {};

TEST_F(DescriptionCopyTest, PasteFillsTheTargetFromTheChosenPositionOfTheSameClient)
{
    const qint64 client = makeClient(QStringLiteral("Zakład Kopii"));
    const qint64 method = makeMethod(QStringLiteral("HS"));
    const qint64 earlier = makeOrder(client, QStringLiteral("K/1"), QStringLiteral("2025-01-10"));
    const qint64 source =
        makePosition(makeScopeLine(earlier, method), QStringLiteral("Spawacz"), QStringLiteral("Hala B"));
    module->connection().exec(QStringLiteral("UPDATE HALZLEC SET ProcesyPracy = ?, OchronyOsobiste = ?, "
                                             "CzasTrwaniaDniaRob = ? WHERE NumerRec = ?"),
                              {QStringLiteral("Spawanie MIG"), QStringLiteral("Nauszniki"), 480, source});
    const qint64 other = makeClient(QStringLiteral("Inny klient"));
    makePosition(makeScopeLine(makeOrder(other, QStringLiteral("I/1")), method), QStringLiteral("Obcy"));
    const qint64 order = makeOrder(client, QStringLiteral("K/2"));
    const qint64 line = makeScopeLine(order, method);
    goTo(client, order, line);

    auto session = noiseSession();
    session->positions().append();
    tvx::measure::DescriptionCopyForm copy(*session);
    ASSERT_EQ(copy.sources().recordCount(), 1); // only this client's named positions
    EXPECT_EQ(copy.sources().field(QStringLiteral("Stanowisko")).asString(), QStringLiteral("Spawacz"));
    copy.pasteButton()->click();

    tvx::data::Table& target = session->positions();
    EXPECT_TRUE(target.isEditing()); // the description form saves it
    EXPECT_EQ(target.field(QStringLiteral("MiejscePomiarow")).asString(), QStringLiteral("Hala B"));
    EXPECT_EQ(target.field(QStringLiteral("ProcesyPracy")).asString(), QStringLiteral("Spawanie MIG"));
    EXPECT_EQ(target.field(QStringLiteral("OchronyOsobiste")).asString(), QStringLiteral("Nauszniki"));
    EXPECT_EQ(target.field(QStringLiteral("CzasTrwaniaDniaRob")).asInteger(), 480);
    EXPECT_EQ(target.field(QStringLiteral("DataBadan")).asDate(), QDate(2026, 3, 5));
    target.post();
    EXPECT_EQ(count(QStringLiteral("HALZLEC"),
                    QStringLiteral("NrZleceniaZakr = ? AND Stanowisko = 'Spawacz'"), {line}),
              1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

} // namespace
