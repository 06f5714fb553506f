#pragma once

#include "platform/data/Connection.h"
#include "platform/data/Schema.h"
#include "platform/data/Table.h"
#include "platform/data/TableDef.h"
#include "platform/print/Report.h"
#include "platform/print/ReportLayout.h"
#include "platform/print/TextDump.h"
#include "support/TempHome.h"

#include <QDate>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace tvx::test {

/// The text dump of a prepared report, one line per entry.
inline QStringList dumpLines(const print::PreparedReport& r)
{
    return print::TextDump::of(r).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

/// A report of `pages` pages, one record a page, with Polish text, a decimal
/// comma, a subscript, a frame and "n / N" at the bottom.
inline print::PreparedReport samplePages(int pages, const QString& title = QStringLiteral("Protokół próbny"))
{
    auto row = std::make_shared<int>(0);
    print::Report r(title);
    r.setRows(pages, [row](int i) { *row = i; });
    print::Band& d = r.detail(30).setPagePerRecord();
    d.text(0, 0, 150, 8,
           [row] { return QStringLiteral("Strona próbna nr %1 – Zażółć gęślą jaźń").arg(*row + 1); },
           {.size = 12, .frame = true});
    d.richText(0, 10, 150, 8, QStringLiteral("L<sub>EX,8h</sub> = 85,3 dB (szlifierka)"));
    r.pageFooter(8).pageNumber(140, 0, 50, 6, {.align = Qt::AlignRight});
    return print::ReportLayout::prepare(r);
}

/// A fresh database with one table of noise measurements (POMIAR): position,
/// activity, result shown with the pattern "0.0" and date "dd/mm/yyyy".
class PrintFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto schema = std::make_shared<data::Schema>();
        data::TableDef t(QStringLiteral("POMIAR"));
        t.autoInc();
        t.text(QStringLiteral("Stanowisko"), 40);
        t.text(QStringLiteral("Czynnosc"), 80);
        t.number(QStringLiteral("Wynik")).format(QStringLiteral("0.0"));
        t.date(QStringLiteral("Data")).format(QStringLiteral("dd/mm/yyyy"));
        t.addIndex(QStringLiteral("Stanowisko"), {QStringLiteral("Stanowisko"), QStringLiteral("NumerRec")});
        schema->add(t);
        conn.setSchema(schema);
        conn.open(QDir(home.path()).filePath(QStringLiteral("print.sqlite")));
        QSqlDatabase db = conn.database();
        schema->apply(db);
    }

    void addRow(const QString& position, const QString& activity, double result, const QDate& date)
    {
        conn.exec(
            QStringLiteral("INSERT INTO POMIAR (Stanowisko, Czynnosc, Wynik, Data) VALUES (?, ?, ?, ?)"),
            {position, activity, result, date.toString(Qt::ISODate)});
    }

    /// The table ordered by position, opened.
    std::unique_ptr<data::Table> openTable()
    {
        auto t = std::make_unique<data::Table>(conn, QStringLiteral("POMIAR"));
        t->setIndexName(QStringLiteral("Stanowisko"));
        t->open();
        return t;
    }

    TempHome home;
    data::Connection conn{QStringLiteral("print")};
};

} // namespace tvx::test
