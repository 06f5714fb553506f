#include "MethodsFixture.h"

#include "methods/LimitValueSearch.h"
#include "methods/ReferenceImport.h"
#include "methods/ReferenceListForm.h"
#include "methods/ReferencePickers.h"
#include "methods/LimitValueSearchDialog.h"
#include "platform/data/Table.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/DialogDriver.h"
#include "platform/widgets/RecordForm.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using tvx::Interaction;
using tvx::methods::ListMode;
using tvx::methods::ReferenceList;
using tvx::methods::referenceListDef;
using tvx::methods::ReferenceListForm;

namespace {

class ReferenceListFormTest : public tvx::test::MethodsFixture {
protected:
    void addAgents(const QStringList& names, const QString& kind = QStringLiteral("C"))
    {
        for (const QString& n : names)
            insert(
                QStringLiteral("INSERT INTO O_NDSNDN (Czynnik, Nazwa, Okreslenie1T, Wartosc1L, Jednostka1M) "
                               "VALUES (?, ?, 'NDS', 1, 'mg/m3')"),
                {kind, n});
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(home.path()).filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
};

bool shown(ReferenceListForm& form, const char* button)
{
    return !form.findChild<QPushButton*>(QLatin1String(button))->isHidden();
}

} // namespace

TEST_F(ReferenceListFormTest, TheClosingButtonsShowAsTheListAndItsUseSay)
{
    const struct {
        ReferenceList list;
        ListMode mode;
        bool choose;
        bool dismiss;
        const char* chooseCaption;
    } cases[] = {
        {ReferenceList::LimitValues, ListMode::Maintenance, true, false, "Zamknij"},
        {ReferenceList::LimitValues, ListMode::Picker, true, true, "Zamknij"},
        {ReferenceList::LimitBases, ListMode::Maintenance, true, false, "Zamknij"},
        {ReferenceList::Norms, ListMode::Maintenance, true, true, "Zamknij"},
        {ReferenceList::Staff, ListMode::Maintenance, true, true, "Zamknij"},
        {ReferenceList::Lighting, ListMode::Maintenance, false, true, "Wprowadź"},
        {ReferenceList::Lighting, ListMode::Picker, true, true, "Wprowadź"},
    };
    for (const auto& c : cases) {
        ReferenceListForm form(referenceListDef(c.list), connection(), c.mode);
        const std::string name = form.objectName().toStdString();
        EXPECT_EQ(shown(form, "chooseButton"), c.choose) << name;
        EXPECT_EQ(shown(form, "dismissButton"), c.dismiss) << name;
        EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("chooseButton"))->text(),
                  QString::fromUtf8(c.chooseCaption));
        // The import belongs to the maintenance of the read-only lists.
        const bool importable = referenceListDef(c.list).import && c.mode == ListMode::Maintenance;
        EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("importButton")) != nullptr, importable)
            << name;
    }
    ReferenceListForm norms(referenceListDef(ReferenceList::Norms), connection(), ListMode::Maintenance);
    EXPECT_EQ(norms.findChild<QPushButton*>(QStringLiteral("dismissButton"))->toolTip(),
              QStringLiteral("Zamknij formularz i nie zapisuj."));
}

TEST_F(ReferenceListFormTest, APickerHandsBackTheChosenRowOnlyWhenChosen)
{
    tvx::test::whenShown<ReferenceListForm>([](ReferenceListForm* f) {
        f->table().last();
        tvx::test::clickChild<QPushButton>(f, "chooseButton");
    });
    const auto chosen = tvx::methods::pickReference(ReferenceList::SamplingMethods, connection(), nullptr);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->value(QStringLiteral("Metoda")).toString(), QStringLiteral("Pomiar stacjonarny"));
    EXPECT_TRUE(tvx::widgets::listSelection());

    tvx::test::whenShown<ReferenceListForm>(
        [](ReferenceListForm* f) { tvx::test::clickChild<QPushButton>(f, "dismissButton"); });
    EXPECT_FALSE(
        tvx::methods::pickReference(ReferenceList::SamplingMethods, connection(), nullptr).has_value());
    EXPECT_FALSE(tvx::widgets::listSelection());
}

TEST_F(ReferenceListFormTest, TheChemicalPickerShowsAndSearchesChemicalAgentsOnly)
{
    addAgents({QStringLiteral("Toluen"), QStringLiteral("Ksylen")});
    addAgents({QStringLiteral("Pył drewna twardego")}, QStringLiteral("P"));
    ReferenceListForm form(referenceListDef(ReferenceList::LimitValues), connection(), ListMode::Picker,
                           nullptr, QStringLiteral("m.Czynnik = ?"), {QStringLiteral("C")});
    EXPECT_EQ(form.table().recordCount(), 2);
    tvx::methods::LimitValueSearch search(connection(), form.table(), QStringLiteral("m.Czynnik = ?"),
                                          {QStringLiteral("C")});
    EXPECT_EQ(search.find(QStringLiteral("drewna")), tvx::methods::LimitValueSearch::Outcome::NotFound);
}

TEST_F(ReferenceListFormTest, TheSearchIgnoresLetterCaseOfPolishLettersAndWalksEveryHit)
{
    using Outcome = tvx::methods::LimitValueSearch::Outcome;
    addAgents({QStringLiteral("ŁÓDŹ - pył węglowy"), QStringLiteral("Amoniak"),
               QStringLiteral("Kwas azotowy"), QStringLiteral("Tlenek AZOTU"),
               QStringLiteral("Azotan srebra")});
    ReferenceListForm form(referenceListDef(ReferenceList::LimitValues), connection(), ListMode::Maintenance);
    tvx::data::Table& t = form.table();
    tvx::methods::LimitValueSearch search(connection(), t);

    EXPECT_EQ(search.find(QStringLiteral("łódź")), Outcome::Found);
    EXPECT_EQ(t.field(QStringLiteral("Nazwa")).asString(), QStringLiteral("ŁÓDŹ - pył węglowy"));

    search.textChanged();
    QStringList hits;
    for (Outcome o = search.find(QStringLiteral("azot")); o == Outcome::Found;
         o = search.find(QStringLiteral("azot")))
        hits << t.field(QStringLiteral("Nazwa")).asString();
    // In the list's order; one press after the last hit keeps it, the next ends the search.
    EXPECT_EQ(hits, QStringList({QStringLiteral("Azotan srebra"), QStringLiteral("Kwas azotowy"),
                                 QStringLiteral("Tlenek AZOTU"), QStringLiteral("Tlenek AZOTU")}));
}

TEST_F(ReferenceListFormTest, TheSearchDialogSaysWhenNothingIsFoundAndWhenTheSearchEnds)
{
    addAgents({QStringLiteral("Toluen")});
    ReferenceListForm form(referenceListDef(ReferenceList::LimitValues), connection(), ListMode::Maintenance);
    tvx::methods::LimitValueSearchDialog dialog(connection(), form.table(), {}, {});
    dialog.textEdit()->setText(QStringLiteral("benzen"));
    dialog.findNext();
    dialog.textEdit()->setText(QStringLiteral("tolu"));
    dialog.findNext();
    dialog.findNext();
    dialog.findNext();
    EXPECT_EQ(ui.texts(), QStringList({QStringLiteral("Nie znaleziono rekordu: benzen"),
                                       QStringLiteral("Zakończono przeszukiwanie.")}));
    EXPECT_EQ(ui.shown().first().mode, int(Interaction::FirstOnly));
    EXPECT_EQ(ui.shown().first().caption, QStringLiteral("O.K."));
}

TEST_F(ReferenceListFormTest, TheImportAsksToReplaceOrAddAndAMalformedFileImportsNothing)
{
    ReferenceListForm form(referenceListDef(ReferenceList::LimitValues), connection(), ListMode::Maintenance);
    const QString good =
        writeFile(QStringLiteral("ndsn.csv"), "Czynnik;Nazwa;Wartosc1L\nC;Toluen;100\nC;Ksylen;100\n");
    EXPECT_TRUE(form.importFile(good)); // an empty list is filled without a question
    EXPECT_EQ(form.table().recordCount(), 2);
    ui.answerKomunikat(Interaction::No);
    EXPECT_TRUE(form.importFile(good));
    EXPECT_EQ(form.table().recordCount(), 4);
    ui.answerKomunikat(Interaction::First);
    EXPECT_TRUE(form.importFile(good));
    EXPECT_EQ(form.table().recordCount(), 2);
    ui.answerKomunikat(Interaction::Cancel);
    EXPECT_FALSE(form.importFile(good));
    EXPECT_EQ(form.table().recordCount(), 2);

    ui.clear();
    const QString bad =
        writeFile(QStringLiteral("zly.csv"), "Czynnik;Nazwa;Wartosc1L\nC;Aceton;600\nC;Etanol;x\n");
    EXPECT_FALSE(form.importFile(bad));
    EXPECT_EQ(ui.texts(),
              QStringList({QStringLiteral("Błąd w wierszu 3 pliku: w polu \"Wartosc1L\" \"x\" nie jest "
                                          "liczbą. Nie zaimportowano żadnego wiersza.")}));
    EXPECT_EQ(count(QStringLiteral("O_NDSNDN")), 2);
    EXPECT_EQ(count(QStringLiteral("O_NDSNDN"), QStringLiteral("Nazwa = 'Aceton'")), 0);
}

TEST_F(ReferenceListFormTest, TheStarterSetLoadsFromTheListAndTheListSaysToCheckIt)
{
    ReferenceListForm form(referenceListDef(ReferenceList::Lighting), connection(), ListMode::Maintenance);
    tvx::test::clickChild<QPushButton>(&form, "starterButton");
    EXPECT_GT(form.table().recordCount(), 0);
    ASSERT_NE(form.detailTable(), nullptr);
    EXPECT_GT(form.detailTable()->recordCount(), 0);
    EXPECT_TRUE(referenceListDef(ReferenceList::Lighting).note.contains(QStringLiteral("musi sprawdzić")));
    EXPECT_TRUE(referenceListDef(ReferenceList::LimitValues).note.contains(QStringLiteral("musi sprawdzić")));
}

TEST_F(ReferenceListFormTest, AddingAtTheEndWhileARowIsEditedOnlyShowsTheListsMessage)
{
    ReferenceListForm staff(referenceListDef(ReferenceList::Staff), connection(), ListMode::Maintenance);
    const int rows = staff.table().recordCount();
    staff.addAtEnd();
    EXPECT_EQ(staff.table().recordCount(), rows + 1);
    staff.addAtEnd();
    EXPECT_EQ(staff.table().recordCount(), rows + 1);
    EXPECT_EQ(ui.texts(), QStringList({tvx::widgets::busyAddText()}));
}

TEST_F(ReferenceListFormTest, ANormStillUsedIsKeptAndTheUserIsToldWhere)
{
    ReferenceListForm norms(referenceListDef(ReferenceList::Norms), connection(), ListMode::Maintenance);
    ASSERT_TRUE(norms.table().locate(QStringLiteral("NrNormy"), QStringLiteral("PN-EN ISO 9612:2011")));
    const int rows = norms.table().recordCount();
    ui.answerKomunikat(Interaction::First); // the delete question
    norms.findChild<tvx::widgets::DbNavigator*>(QStringLiteral("navigator"))
        ->trigger(tvx::widgets::DbNavigator::Delete);
    EXPECT_EQ(norms.table().recordCount(), rows);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("Hałas, ekspozycja 8 godzinna")))
        << errors.first().toStdString();
}
