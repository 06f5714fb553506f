#include "reports/ReportsFixture.h"

#include "history/ChangeHistory.h"
#include "history/ChangeHistoryRegister.h"
#include "history/HistoryExport.h"
#include "history/HistoryList.h"
#include "history/RecordHistoryForm.h"
#include "platform/data/ChangeContext.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/widgets/ChangeHistoryButton.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/DbGrid.h"
#include "registers/RegisterExportDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace history = tvx::history;
using tvx::data::ChangeOperation;

namespace {

class ChangeHistoryTest : public tvx::test::ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        if (IsSkipped())
            return;
        position = value(QStringLiteral("SELECT min(NumerRec) FROM HALZLEC")).toLongLong();
        task = value(QStringLiteral("SELECT min(NumerRec) FROM HALWYNIKI WHERE NrHalZlec = ?"), {position}).toLongLong();
        ASSERT_GT(task, 0) << "the sample noise position has tasks";
        positionKey = value(QStringLiteral("SELECT rowid FROM HALZLEC WHERE NumerRec = ?"), {position}).toLongLong();
    }

    /// A noise task's LAeq typed as 87.9 by Anna, then changed to 84.9 by Jan with "Oblicz".
    void twoChanges()
    {
        connection().setChangePerson(QStringLiteral("Anna Nowak"));
        {
            ChangeOperation typing(connection(), QString::fromLatin1(tvx::data::operations::kTyping));
            exec(QStringLiteral("UPDATE HALWYNIKI SET LAEQj = 87.9 WHERE NumerRec = ?"), {task});
        }
        connection().setChangePerson(QStringLiteral("Jan Kowalski"));
        ChangeOperation calculate(connection(), QString::fromLatin1(tvx::data::operations::kCalculate));
        exec(QStringLiteral("UPDATE HALWYNIKI SET LAEQj = 84.9 WHERE NumerRec = ?"), {task});
    }

    /// The texts of the grid's row `row`, by column heading.
    static QMap<QString, QString> gridRow(const tvx::widgets::DbGrid* grid, int row)
    {
        QMap<QString, QString> out;
        const QAbstractItemModel* m = grid->model();
        for (int c = 0; c < m->columnCount(); ++c)
            out.insert(m->headerData(c, Qt::Horizontal).toString(), m->index(row, c).data().toString());
        return out;
    }

    qint64 position = 0, task = 0, positionKey = 0;
};

TEST_P(ChangeHistoryTest, APositionsHistoryShowsItsResultsChangesNewestFirstWithOldAndNewValuesAndWho)
{
    twoChanges();
    history::RecordHistoryForm form(connection(), history::HistoryFilter::record(QStringLiteral("HALZLEC"), positionKey, true));
    form.resize(1366, 700);
    EXPECT_LE(form.sizeHint().width(), 1366);
    const tvx::widgets::DbGrid* grid = form.grid();
    ASSERT_GE(grid->model()->rowCount(), 2);
    const auto newest = gridRow(grid, 0), older = gridRow(grid, 1);
    EXPECT_EQ(newest.value(QStringLiteral("Osoba")), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(newest.value(QStringLiteral("Operacja")), QStringLiteral("Oblicz"));
    EXPECT_EQ(newest.value(QStringLiteral("Tabela")), QStringLiteral("HALWYNIKI"));
    EXPECT_TRUE(newest.value(QStringLiteral("Pole")).contains(QStringLiteral("LAEQj")));
    EXPECT_EQ(newest.value(QStringLiteral("Było")), QStringLiteral("87,9"));
    EXPECT_EQ(newest.value(QStringLiteral("Jest")), QStringLiteral("84,9"));
    EXPECT_EQ(newest.value(QStringLiteral("Komputer")), tvx::data::computerName());
    EXPECT_EQ(older.value(QStringLiteral("Osoba")), QStringLiteral("Anna Nowak"));
    EXPECT_EQ(older.value(QStringLiteral("Operacja")), QStringLiteral("wpisanie"));
    EXPECT_EQ(older.value(QStringLiteral("Jest")), QStringLiteral("87,9"));
    // Newest first: the stored times never increase down the list.
    const QList<history::ChangeLine> all = history::readHistory(
        connection(), history::HistoryFilter::record(QStringLiteral("HALZLEC"), positionKey, true));
    ASSERT_EQ(all.size(), grid->model()->rowCount());
    for (int r = 1; r < all.size(); ++r)
        EXPECT_GE(all[r - 1].time, all[r].time);

    // Without its details the position's own history holds no result line.
    for (const history::ChangeLine& l :
         history::readHistory(connection(), history::HistoryFilter::record(QStringLiteral("HALZLEC"), positionKey)))
        EXPECT_EQ(l.table, QStringLiteral("HALZLEC"));
}

TEST_P(ChangeHistoryTest, TheWholeDatabaseIsFilteredByPersonAndPeriod)
{
    twoChanges();
    history::ChangeHistoryRegister form(connection());
    const int anna = form.person()->findText(QStringLiteral("Anna Nowak"));
    ASSERT_GT(anna, 0) << "the people of the log are offered";
    form.person()->setCurrentIndex(anna);
    form.applyFilter();
    ASSERT_EQ(form.grid()->model()->rowCount(), 1);
    EXPECT_EQ(gridRow(form.grid(), 0).value(QStringLiteral("Jest")), QStringLiteral("87,9"));
    EXPECT_TRUE(form.about().contains(QStringLiteral("osoba: Anna Nowak")));

    history::HistoryFilter yesterday;
    yesterday.to = QDate::currentDate().addDays(-1);
    EXPECT_TRUE(history::readHistory(connection(), yesterday).isEmpty()) << "every change was made today";
    history::HistoryFilter today;
    today.from = QDate::currentDate();
    today.to = QDate::currentDate();
    today.person = QStringLiteral("Jan Kowalski");
    const QList<history::ChangeLine> jan = history::readHistory(connection(), today);
    ASSERT_EQ(jan.size(), 1);
    EXPECT_EQ(jan[0].oldValue.toDouble(), 87.9);
}

TEST_P(ChangeHistoryTest, ARecordsHistoryIsExportedToRtfAndAsJsonAndCsv)
{
    twoChanges();
    history::RecordHistoryForm form(connection(), history::HistoryFilter::record(QStringLiteral("HALZLEC"), positionKey, true));
    tvx::registers::RegisterExportDialog dialog(
        history::historyExport(form.query(), connection().schema(), form.about()));
    const QString path = home.file(QStringLiteral("historia.rtf"));
    dialog.pathEdit()->setText(path);
    ui.answerKomunikat(tvx::Interaction::No); // do not open it
    ASSERT_TRUE(dialog.exportNow()) << errors.join('|').toStdString();
    const QString text = readReport(path);
    EXPECT_TRUE(text.contains(QStringLiteral("HISTORIA ZMIAN")));
    EXPECT_TRUE(text.contains(QStringLiteral("Jan Kowalski")));
    EXPECT_TRUE(text.contains(QStringLiteral("87,9")));
    EXPECT_TRUE(text.contains(QStringLiteral("84,9")));
    EXPECT_TRUE(text.contains(form.about()));
    EXPECT_FALSE(text.contains(QStringLiteral("<CZAS>"))) << "every placeholder filled";

    const QList<history::ChangeLine> lines = history::readHistory(
        connection(), history::HistoryFilter::record(QStringLiteral("HALZLEC"), positionKey, true));
    const QJsonArray json = QJsonDocument::fromJson(history::historyJson(connection().schema(), lines)).array();
    ASSERT_EQ(json.size(), lines.size());
    EXPECT_EQ(json[0].toObject().value(QStringLiteral("Osoba")).toString(), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(json[0].toObject().value(QStringLiteral("Stara")).toString(), QStringLiteral("87,9"));
    EXPECT_EQ(json[0].toObject().value(QStringLiteral("Nowa")).toString(), QStringLiteral("84,9"));
    const QStringList csv = QString::fromUtf8(history::historyCsv(connection().schema(), lines)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(csv[0], QStringLiteral("Czas;Osoba;Komputer;UzytkownikBazy;Operacja;Rodzaj;Tabela;Klucz;Nadrzedny;Pole;Stara;Nowa"));
    EXPECT_TRUE(csv[1].contains(QStringLiteral(";Jan Kowalski;"))) << csv[1].toStdString();
    EXPECT_TRUE(csv[1].endsWith(QStringLiteral(";87,9;84,9"))) << csv[1].toStdString();
}

TEST_P(ChangeHistoryTest, TheFormsButtonShowsTheCurrentRecordsHistoryAndNothingForANewOne)
{
    struct Asked {
        QString table;
        qint64 key = 0;
        bool details = false;
    };
    QList<Asked> asked;
    tvx::widgets::setHistoryViewer([&asked](QWidget*, tvx::data::Connection&, const QString& table, qint64 key,
                                            bool details) { asked.append({table, key, details}); });
    tvx::data::Table positions(connection(), QStringLiteral("HALZLEC"));
    positions.open();
    ASSERT_TRUE(positions.locate(QStringLiteral("NumerRec"), position));
    QDialog form;
    auto* layout = new QVBoxLayout(&form);
    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    layout->addWidget(close);
    QAbstractButton* history = tvx::widgets::addHistoryButton(&form, &positions, true);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->text(), QStringLiteral("Historia zmian"));
    EXPECT_EQ(layout->indexOf(history), layout->indexOf(close) - 1) << "beside \"Zamknij\"";
    history->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].table, QStringLiteral("HALZLEC"));
    EXPECT_EQ(asked[0].key, positionKey);
    EXPECT_TRUE(asked[0].details);

    positions.append();
    ui.clear();
    history->click();
    EXPECT_EQ(asked.size(), 1) << "a record not yet written has no history";
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Rekord nie został jeszcze zapisany; nie ma historii zmian.")});
    positions.cancel();

    // A table the log does not follow offers no history.
    tvx::data::Table settings(connection(), QStringLiteral("LABORATORIUM"));
    settings.open();
    EXPECT_EQ(tvx::widgets::addHistoryButton(&form, &settings), nullptr);
    tvx::widgets::setHistoryViewer({});
}

INSTANTIATE_TEST_SUITE_P(Engines, ChangeHistoryTest, tvx::test::kBothEngines, tvx::test::engineName);

} // namespace
