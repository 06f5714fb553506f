// Every domain of the catalogue declares what the registers, the method
// catalogue and the test report call it; the lists the program shows are
// made from these declarations, so a domain that forgets one would be
// missing from them.
#include "measure/kit/DomainVocabulary.h"
#include "measure/kit/DomainCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tvx::measure::domainCatalog;
using tvx::measure::vocabularyOf;

// Walks the catalogue once, checking each domain's identity against its own description and
// collecting both ranks, so a repeated rank shows up as soon as the second domain holding it is
// reached.
TEST(DomainVocabularyTest, EveryDomainIsNamedAndPlacedOnceInTheInstallationAndTheMethodCatalogue)
{
    QList<int> install, catalogue;
    for (const tvx::measure::DomainDescription* d : domainCatalog().all()) {
        // SCOPED_TRACE makes every failure inside the loop name the domain code it happened on.
        SCOPED_TRACE(d->code.toStdString());
        // ASSERT rather than EXPECT because the lines below dereference the vocabulary, so a
        // domain without one ends the test here.
        ASSERT_NE(d->vocabulary, nullptr);
        const tvx::measure::DomainIdentity& i = d->vocabulary->identity;
        EXPECT_FALSE(i.name.isEmpty());
        EXPECT_EQ(d->name, i.name);
        EXPECT_EQ(d->methodCatalogueRank, i.methodCatalogueRank);
        // The rank is checked before it is appended, so each domain is compared only with the
        // domains before it.
        EXPECT_FALSE(install.contains(i.installRank));
        EXPECT_FALSE(catalogue.contains(i.methodCatalogueRank));
        install << i.installRank;
        catalogue << i.methodCatalogueRank;
    }
    // -1 is the rank that rankedDomains reads as leaving a domain out, as the ranking test below
    // checks, so no domain may carry it as an install or catalogue rank.
    EXPECT_FALSE(install.contains(-1));
    EXPECT_FALSE(catalogue.contains(-1));
    QStringList installed;
    for (const tvx::measure::DomainDescription* d : domainCatalog().installOrder())
        installed << d->code;
    // Only the counts are compared: the install order must hold as many domains as the catalogue,
    // so none is dropped from it.
    EXPECT_EQ(installed.size(), domainCatalog().all().size());
}

TEST(DomainVocabularyTest, EveryDomainNamesItselfInEveryRegister)
{
    for (const tvx::measure::DomainDescription* d : domainCatalog().all()) {
        SCOPED_TRACE(d->code.toStdString());
        ASSERT_NE(d->vocabulary, nullptr);
        const tvx::measure::RegisterTexts& r = d->vocabulary->registers;
        // trimmed() makes a text of blanks count as missing in each of the five register texts.
        for (const QString& text : {r.order, r.sample, r.due, r.review, r.reviewPrint})
            EXPECT_FALSE(text.trimmed().isEmpty());
    }
}

TEST(DomainVocabularyTest, EveryDomainCaptionsItsMethodsCardAndFirstUncertainty)
{
    for (const tvx::measure::DomainDescription* d : domainCatalog().all()) {
        SCOPED_TRACE(d->code.toStdString());
        ASSERT_NE(d->vocabulary, nullptr);
        const tvx::measure::MethodCardTexts& card = d->vocabulary->methodCard;
        EXPECT_FALSE(card.cardName.trimmed().isEmpty());
        EXPECT_FALSE(card.budgetB.caption.isEmpty());
        EXPECT_FALSE(card.budgetB.unit.isEmpty());
        // Checked both ways: a budget A caption is required when the second uncertainty is budget
        // A, and must be empty otherwise.
        EXPECT_EQ(card.second == tvx::measure::SecondUncertainty::BudgetA, !card.budgetA.caption.isEmpty());
    }
}

TEST(DomainVocabularyTest, EveryDomainDescribesItsMethodAndConditionsForTheTestReport)
{
    for (const tvx::measure::DomainDescription* d : domainCatalog().all()) {
        SCOPED_TRACE(d->code.toStdString());
        ASSERT_NE(d->vocabulary, nullptr);
        EXPECT_FALSE(d->vocabulary->reportMethod.method.trimmed().isEmpty());
        EXPECT_FALSE(d->vocabulary->reportMethod.conditions.trimmed().isEmpty());
    }
}

TEST(DomainVocabularyTest, RanksPlaceEachDomainOnceAndDomainsOfEqualRankKeepTheCataloguesOrder)
{
    QList<int> ranks;
    for (const tvx::measure::DomainDescription* d : tvx::measure::rankedDomains(
             [](const tvx::measure::DomainVocabulary& v) { return v.reportTab.rank; })) {
        EXPECT_FALSE(ranks.contains(d->vocabulary->reportTab.rank)) << d->code.toStdString();
        EXPECT_FALSE(d->vocabulary->reportTab.caption.isEmpty()) << d->code.toStdString();
        ranks << d->vocabulary->reportTab.rank;
    }
    // Together with the contains check above, the ranks must come out strictly ascending: 1, 2, 5
    // passes, while 1, 1, 2 fails.
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
    // A rank every domain shares (0) leaves them in the catalogue's order; -1 leaves one out.
    QStringList same;
    for (const tvx::measure::DomainDescription* d : tvx::measure::rankedDomains(
             [](const tvx::measure::DomainVocabulary& v) { return v.reportTab.caption.isEmpty() ? -1 : 0; }))
        same << d->code;
    // The expected list is built straight from the catalogue, leaving out domains without a
    // vocabulary or a tab caption, the same ones the lambda above ranks -1.
    QStringList tabbedInCatalogueOrder;
    for (const tvx::measure::DomainDescription* d : domainCatalog().all())
        if (d->vocabulary && !d->vocabulary->reportTab.caption.isEmpty())
            tabbedInCatalogueOrder << d->code;
    EXPECT_EQ(same, tabbedInCatalogueOrder);
}

TEST(DomainVocabularyTest, ADomainWhosePositionsFallDueNamesRatioFieldsItsPositionTableHas)
{
    // Ranking by the due-date rank lists only domains whose rank is not -1, so domains that take
    // no part in due dates are not checked.
    for (const tvx::measure::DomainDescription* d : tvx::measure::rankedDomains(
             [](const tvx::measure::DomainVocabulary& v) { return v.dueDate.rank; })) {
        SCOPED_TRACE(d->code.toStdString());
        // A domain listed for due dates must be built; the ASSERT stops at the first one that is
        // not.
        ASSERT_TRUE(d->isBuilt());
        // Each ratio field must be one of the position's output fields; a domain with no ratio
        // fields passes.
        for (const QString& field : d->vocabulary->dueDate.ratioFields)
            EXPECT_TRUE(d->positionOutputs.contains(field)) << field.toStdString();
    }
}

// Lookup ignores case and surrounding blanks: " hw " finds the same domain as "HW", and "cs" the
// same as "CS"; an unknown code and an empty one both give no order text instead of a failure.
TEST(DomainVocabularyTest, ACodeIsFoundWhateverItsCaseAndBlanksAndANonDomainHasNoWords)
{
    struct Case {
        const char* code;
        const char* order;
    };
    // The expected texts are compared exactly after UTF-8 decoding, including the double blank in
    // the third one.
    const Case cases[] = {
        {"HS", "Ekspozycja zawodowa na hałas."},
        {" hw ", "Ekspozycja zawodowa na hałas, ekspozycja tygodniowa."},
        {"cs", "Badania chemiczne,  metoda stacjonarna."},
        {"XX", ""},
        {"", ""},
    };
    // Streaming c.code after the check names the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(vocabularyOf(QString::fromUtf8(c.code)).registers.order, QString::fromUtf8(c.order))
            << c.code;
}

} // namespace
