#include "MethodsFixture.h"

#include "methods/MethodDetailList.h"
#include "methods/MethodFieldsPanel.h"
#include "methods/ReferenceListForm.h"
#include "methods/Refusal.h"
#include "methods/MethodDeletionDialog.h"
#include "methods/MethodCatalogForm.h"
#include "methods/MethodEditor.h"
#include "methods/MethodDomainDialog.h"
#include "methods/UncertaintyGroupBox.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/print/PrintPath.h"
#include "platform/print/TWydruk.h"
#include "platform/print/TextDump.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DialogDriver.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using tvx::Interaction;
using tvx::methods::MethodCatalogForm;
using tvx::methods::MethodEditor;

namespace {

class CatalogueTest : public tvx::test::MethodsFixture {
protected:
    qint64 makeClient(const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES (?, 'ul. Polna 1')"),
                      {name});
    }
    void makeOrder(qint64 client, const QString& number, const QString& date, qint64 method)
    {
        const qint64 o =
            insert(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, "
                                  "NumerEwidencyjnyZlecania, DataPrzyjecia) VALUES (?, 'Pismo', ?, ?)"),
                   {client, number, date});
        insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
               {o, method});
    }
    /// A method nobody's order uses.
    qint64 unusedMethod()
    {
        return insert(
            QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, GranicaOznaczalnosci, Wlasna, OblNiepRozsz, "
                           "KrotnoscMiejsc, WynikMiejsc, Akredytowana) VALUES ('DO', 0.1, 1, 1, 2, 2, 1)"),
            {});
    }
    /// Like whenShown, for a dialog that another dialog's closing brings up: it waits for it.
    template <class W> static void whenShownLater(std::function<void(W*)> action, int tries = 200)
    {
        QTimer::singleShot(10, [action, tries] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<W*>(w); d && d->isVisible()) {
                    action(d);
                    return;
                }
            if (tries > 0)
                whenShownLater<W>(action, tries - 1);
            else
                ADD_FAILURE() << "the expected dialog was not shown";
        });
    }
    template <class W> W* child(QWidget* parent, const QString& name)
    {
        W* w = parent->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
};

} // namespace

TEST_F(CatalogueTest, AMethodUsedByTwoOrdersIsNotDeletedAndTheBlockListNamesBoth)
{
    const qint64 method = unusedMethod();
    const qint64 client = makeClient(QStringLiteral("Cukrownia Żnin"));
    makeOrder(client, QStringLiteral("21/2026"), QStringLiteral("2026-04-01"), method);
    makeOrder(client, QStringLiteral("22/2026"), QStringLiteral("2026-05-04"), method);

    MethodCatalogForm catalogue(*module);
    ASSERT_TRUE(catalogue.methods().locate(QStringLiteral("NumerRec"), method));
    QStringList listed;
    QString printed;
    tvx::test::whenShown<tvx::methods::MethodDeletionDialog>([&](tvx::methods::MethodDeletionDialog* blocked) {
        tvx::data::Query& q = blocked->orders();
        for (q.first(); !q.eof(); q.next()) {
            listed << q.field(QStringLiteral("NazwaSkrocona")).asString() + QLatin1Char(' ') +
                          q.field(QStringLiteral("NumerEwidencyjnyZlecania")).asString() + QLatin1Char(' ') +
                          q.field(QStringLiteral("DataPrzyjecia")).displayText();
            if (q.recNo() == q.recordCount())
                break;
        }
        tvx::print::PrintPath::Hooks hooks;
        hooks.show = [&](tvx::print::TWydruk& preview) {
            printed = tvx::print::TextDump::of(preview.report());
        };
        tvx::print::PrintPath::setDefaultHooks(hooks);
        blocked->print();
        tvx::print::PrintPath::setDefaultHooks({});
        tvx::test::clickChild<QPushButton>(blocked, "closeButton");
    });
    catalogue.deleteMethod();
    EXPECT_EQ(listed, QStringList({QStringLiteral("Cukrownia Żnin 21/2026 01.04.2026"),
                                   QStringLiteral("Cukrownia Żnin 22/2026 04.05.2026")}));
    EXPECT_TRUE(
        printed.contains(QStringLiteral("0   Klient: Cukrownia Żnin\n       Nr zlecenia: 21/2026\n"
                                        "       Data zlecenia: 01.04.2026\n1   Klient: Cukrownia Żnin")))
        << printed.toStdString();
    EXPECT_EQ(count(QStringLiteral("METODYBADLAB"), QStringLiteral("NumerRec = ?"), {method}), 1);
    EXPECT_TRUE(ui.texts().isEmpty()) << "no delete question for a blocked method";
}

TEST_F(CatalogueTest, AnUnusedMethodIsDeletedAfterTheQuestionAndThePositionFollows)
{
    const qint64 method = unusedMethod();
    MethodCatalogForm catalogue(*module);
    const int total = catalogue.methods().recordCount();
    catalogue.methods().last();
    EXPECT_EQ(catalogue.positionLabel()->text(), QStringLiteral("Metoda %1 z %1").arg(total));
    ASSERT_EQ(catalogue.methods().field(QStringLiteral("NumerRec")).asInt64(), method);

    ui.answerKomunikat(Interaction::No);
    catalogue.deleteMethod();
    EXPECT_EQ(catalogue.methods().recordCount(), total);
    ui.answerKomunikat(Interaction::First);
    catalogue.deleteMethod();
    EXPECT_EQ(ui.texts(), QStringList(2, QStringLiteral("Czy na pewno chcesz usunąć metodę badań.")));
    EXPECT_EQ(count(QStringLiteral("METODYBADLAB"), QStringLiteral("NumerRec = ?"), {method}), 0);
    EXPECT_EQ(catalogue.positionLabel()->text(), QStringLiteral("Metoda %1 z %1").arg(total - 1));
}

TEST_F(CatalogueTest, ADomainChoiceClosedWithoutAChoiceAddsNoMethod)
{
    MethodCatalogForm catalogue(*module);
    const int total = catalogue.methods().recordCount();
    bool nextWasEnabled = true;
    tvx::test::whenShown<tvx::methods::MethodDomainDialog>([&](tvx::methods::MethodDomainDialog* choice) {
        nextWasEnabled = choice->nextButton()->isEnabled();
        choice->reject();
    });
    catalogue.addMethod();
    EXPECT_FALSE(nextWasEnabled);
    EXPECT_EQ(catalogue.methods().recordCount(), total);
    EXPECT_FALSE(catalogue.methods().isEditing());

    tvx::methods::MethodDomainDialog choice;
    choice.choose(QStringLiteral("HZ"));
    EXPECT_TRUE(choice.nextButton()->isEnabled());
    EXPECT_EQ(choice.chosenDomain(), QStringLiteral("HZ"));
}

TEST_F(CatalogueTest, ANewMethodGetsItsDomainAndIsSavedFromTheEditor)
{
    MethodCatalogForm catalogue(*module);
    const int total = catalogue.methods().recordCount();
    tvx::test::whenShown<tvx::methods::MethodDomainDialog>([this](tvx::methods::MethodDomainDialog* choice) {
        choice->choose(QStringLiteral("OS"));
        whenShownLater<MethodEditor>([](MethodEditor* editor) {
            tvx::data::Table& m = *qobject_cast<tvx::data::Table*>(
                editor->panel()->findChild<tvx::widgets::DbEdit*>(QStringLiteral("Opis"))->dataSet());
            EXPECT_EQ(m.state(), tvx::data::DataSet::State::Insert);
            m.field(QStringLiteral("GranicaOznaczalnosci")).setValue(1.0);
            m.field(QStringLiteral("Wlasna")).setValue(true);
            m.field(QStringLiteral("OblNiepRozsz")).setValue(1);
            m.field(QStringLiteral("WynikMiejsc")).setValue(0);
            m.field(QStringLiteral("Akredytowana")).setValue(false);
            tvx::widgets::guarded([editor] { editor->postMethod(); });
            editor->close();
        });
        tvx::test::clickChild<QPushButton>(choice, "nextButton");
    });
    catalogue.addMethod();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(catalogue.methods().recordCount(), total + 1);
    EXPECT_EQ(catalogue.methods().field(QStringLiteral("Dziedzina")).asString(), QStringLiteral("OS"));
    EXPECT_EQ(catalogue.methods().field(QStringLiteral("KrotnoscMiejsc")).asInteger(),
              tvx::methods::kDefaultMultiplePlaces);
    EXPECT_EQ(catalogue.positionLabel()->text(), QStringLiteral("Metoda %1 z %1").arg(total + 1));
}

TEST_F(CatalogueTest, TheEditorLaysOutTheFieldsOfTheMethodsDomain)
{
    const struct {
        const char* domain;
        const char* group2Label1;
        const char* group2Unit1;
        bool group2Budget;
        bool group2Shown;
        bool group3Shown;
        const char* group1Caption;
        const char* group1Unit2;
        bool factorEnabled;
        bool multipleEnabled;
        bool ireq;
    } cases[] = {
        {"HS", "Stand. La,max", "dB", false, true, false, "Niepewność oprzyrządowania", "dB", false, true,
         false},
        {"CD", "Standardowa", "w %", true, true, false, "Niepewność pobierania próbki powietrza", "dm3/min",
         true, true, false},
        {"PW", "Standardowa", "w %", true, true, true, "Niepewność pobierania próbki powietrza", "dm3/min",
         false, true, false},
        {"DO", "", "", false, false, false, "Niepewność oprzyrządowania", "m/s2", false, true, false},
        {"MZ", "Standardowa", "w %", true, true, false, "Niepewność sond temperaturowych", "°C", false, false,
         true},
    };
    MethodCatalogForm catalogue(*module);
    tvx::data::Table& methods = catalogue.methods();
    for (const auto& c : cases) {
        methods.append();
        tvx::methods::startMethod(methods, QLatin1String(c.domain));
        MethodEditor editor(connection(), methods);
        editor.show();
        QWidget* panel = editor.panel();
        const std::string d = c.domain;
        EXPECT_EQ(panel->findChild<QGroupBox*>(QStringLiteral("group1"))->title(),
                  QString::fromUtf8(c.group1Caption))
            << d;
        EXPECT_EQ(child<QLabel>(panel, QStringLiteral("group1Unit2"))->text(),
                  QString::fromUtf8(c.group1Unit2))
            << d;
        auto* group2 = panel->findChild<QGroupBox*>(QStringLiteral("group2"));
        EXPECT_EQ(group2->isVisible(), c.group2Shown) << d;
        if (c.group2Shown) {
            EXPECT_EQ(child<QLabel>(panel, QStringLiteral("group2Label1"))->text(),
                      QString::fromUtf8(c.group2Label1))
                << d;
            EXPECT_EQ(child<QLabel>(panel, QStringLiteral("group2Unit1"))->text(),
                      QString::fromUtf8(c.group2Unit1))
                << d;
            EXPECT_EQ(child<QPushButton>(panel, QStringLiteral("group2Budget"))->isVisible(), c.group2Budget)
                << d;
        }
        EXPECT_EQ(panel->findChild<QGroupBox*>(QStringLiteral("group3"))->isVisible(), c.group3Shown) << d;
        EXPECT_EQ(child<QWidget>(panel, QStringLiteral("Cecha"))->isEnabled(), c.factorEnabled) << d;
        EXPECT_EQ(child<QWidget>(panel, QStringLiteral("KrotnoscMiejsc"))->isEnabled(), c.multipleEnabled)
            << d;
        EXPECT_EQ(child<QPushButton>(panel, QStringLiteral("ireqButton"))->isVisible(), c.ireq) << d;
        methods.cancel();
    }
}

TEST_F(CatalogueTest, TheOwnEstimateModeShowsOnlyTheLaboratorysValues)
{
    MethodCatalogForm catalogue(*module);
    tvx::data::Table& methods = catalogue.methods();
    ASSERT_TRUE(methods.locate(QStringLiteral("NumerRec"), sampleMethod(QStringLiteral("PD"))));
    MethodEditor editor(connection(), methods);
    editor.show();
    QWidget* panel = editor.panel();
    auto visible = [&](const char* name) {
        return panel->findChild<QWidget*>(QLatin1String(name))->isVisible();
    };
    EXPECT_FALSE(visible("ownEstimate"));
    EXPECT_TRUE(visible("group1"));
    methods.edit();
    methods.field(QStringLiteral("NiepWlasnaLab")).setValue(true);
    EXPECT_TRUE(visible("ownEstimate"));
    EXPECT_FALSE(visible("group1"));
    EXPECT_FALSE(visible("group2"));
    EXPECT_EQ(child<QLabel>(panel, QStringLiteral("ownEstimateUnit"))->text(), QStringLiteral("mg/m3"));
    methods.cancel();
}

TEST_F(CatalogueTest, TheMultiplePlacesTakeDigitsOnly)
{
    MethodCatalogForm catalogue(*module);
    MethodEditor editor(connection(), catalogue.methods());
    editor.show();
    auto* places = editor.panel()->multiplePlaces();
    places->setFocus();
    places->setCursorPosition(int(places->text().size()));
    const QString before = places->text();
    QTest::keyClicks(places, QStringLiteral("x,"));
    EXPECT_EQ(places->text(), before);
    EXPECT_FALSE(catalogue.methods().isEditing());
    QTest::keyClicks(places, QStringLiteral("3"));
    EXPECT_EQ(places->text(), before + QStringLiteral("3"));
    catalogue.methods().cancel();
}

TEST_F(CatalogueTest, DetailsAndBudgetsOfAnUnsavedMethodAreRefusedWithTheirMessages)
{
    MethodCatalogForm catalogue(*module);
    catalogue.methods().append();
    tvx::methods::startMethod(catalogue.methods(), QStringLiteral("HS"));
    MethodEditor editor(connection(), catalogue.methods());
    using tvx::methods::MethodDetail;
    const struct {
        MethodDetail which;
        const char* says;
    } cases[] = {{MethodDetail::Ranges, "określ zakres metody"},
                 {MethodDetail::Norms, "określ normy lub procedury"},
                 {MethodDetail::LimitBases, "określ podstawę normatywu"},
                 {MethodDetail::Staff, "aby zatwierdzić rekord."},
                 {MethodDetail::Equipment, "określ wyposażenie badawcze"}};
    for (const auto& c : cases) {
        try {
            editor.openDetail(c.which);
            ADD_FAILURE() << c.says;
        } catch (const tvx::methods::Refusal& e) {
            EXPECT_TRUE(
                e.message().startsWith(QStringLiteral("Wypełnij wszystkie wymagane pola metody badawczej")));
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.message().toStdString();
        }
    }
    EXPECT_THROW(editor.openBudget(0), tvx::methods::Refusal);
    EXPECT_THROW(editor.openIreq(), tvx::methods::Refusal);
    catalogue.methods().cancel();
}

TEST_F(CatalogueTest, ClosingTheEditorWithChangesAsksAndNieDropsThem)
{
    MethodCatalogForm catalogue(*module);
    tvx::data::Table& methods = catalogue.methods();
    const QString before = methods.field(QStringLiteral("Opis")).asString();
    MethodEditor editor(connection(), methods);
    editor.show();
    methods.edit();
    methods.field(QStringLiteral("Opis")).setValue(QStringLiteral("Zmieniony opis"));
    ui.answerKomunikat(Interaction::First);
    editor.close();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(ui.shown().last().mode, int(Interaction::FirstAndNo));
    ui.answerKomunikat(Interaction::No);
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(methods.field(QStringLiteral("Opis")).asString(), before);
}

TEST_F(CatalogueTest, AChosenChemicalAgentFillsTheFactorAndItsLimitValues)
{
    insert(QStringLiteral(
               "INSERT INTO O_NDSNDN (Czynnik, Nazwa, Wartosc1L, Wartosc2L) VALUES ('C', 'Styren', 50, 200)"),
           {});
    insert(QStringLiteral("INSERT INTO O_NDSNDN (Czynnik, Nazwa, Wartosc1L) VALUES ('P', 'Pył mąki', 4)"),
           {});
    MethodCatalogForm catalogue(*module);
    tvx::data::Table& methods = catalogue.methods();
    ASSERT_TRUE(methods.locate(QStringLiteral("NumerRec"), sampleMethod(QStringLiteral("CD"))));
    methods.edit();
    methods.field(QStringLiteral("NDSP")).setValue(5.0);
    methods.post();
    MethodEditor editor(connection(), methods);
    QStringList offered;
    tvx::test::whenShown<tvx::methods::ReferenceListForm>([&](tvx::methods::ReferenceListForm* list) {
        tvx::data::Table& t = list->table();
        for (int i = 1; i <= t.recordCount(); ++i) {
            t.setRecNo(i);
            offered << t.field(QStringLiteral("Nazwa")).asString();
        }
        t.locate(QStringLiteral("Nazwa"), QStringLiteral("Styren"));
        tvx::test::clickChild<QPushButton>(list, "chooseButton");
    });
    editor.pickFactor();
    EXPECT_EQ(offered, QStringList({QStringLiteral("Styren")}));
    EXPECT_TRUE(methods.isEditing());
    EXPECT_EQ(methods.field(QStringLiteral("Cecha")).asString(), QStringLiteral("Styren"));
    EXPECT_DOUBLE_EQ(methods.field(QStringLiteral("NDS")).asFloat(), 50.0);
    EXPECT_DOUBLE_EQ(methods.field(QStringLiteral("NDSCH")).asFloat(), 200.0);
    EXPECT_TRUE(methods.field(QStringLiteral("NDSP")).isNull());
    methods.cancel();
}

TEST_F(CatalogueTest, TheCardGoesThroughThePrintPreview)
{
    MethodCatalogForm catalogue(*module);
    ASSERT_TRUE(catalogue.methods().locate(QStringLiteral("NumerRec"), sampleMethod(QStringLiteral("HS"))));
    QString printed;
    tvx::print::PrintPath::Hooks hooks;
    hooks.show = [&](tvx::print::TWydruk& preview) { printed = tvx::print::TextDump::of(preview.report()); };
    tvx::print::PrintPath::setDefaultHooks(hooks);
    catalogue.printCard();
    tvx::print::PrintPath::setDefaultHooks({});
    EXPECT_TRUE(printed.contains(QStringLiteral("KARTA METODY BADAWCZEJ")));
    EXPECT_TRUE(printed.contains(QStringLiteral("PN-EN ISO 9612:2011")));
}
