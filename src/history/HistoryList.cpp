#include "HistoryList.h"

#include "ChangeHistory.h"
#include "platform/data/DataSet.h"
#include "platform/data/Schema.h"
#include "platform/print/ListReport.h"

namespace tvx::history {

namespace {

/// The texts of the current line of `rows`, in the order of the columns.
struct LineTexts {
    QString time, person, computer, operation, kind, table, key, field, before, after;
};

LineTexts textsOf(data::DataSet& rows, const data::Schema& schema)
{
    const auto text = [&rows](const char* field) { return rows.value(QString::fromLatin1(field)).toString(); };
    const QString table = text("Tabela");
    return {timeText(rows.value(QStringLiteral("Czas"))),
            text("Osoba"),
            text("Komputer"),
            text("Operacja"),
            text("Rodzaj"),
            table,
            text("Klucz"),
            fieldCaption(schema, table, text("Pole")),
            describedValue(schema, rows.value(QStringLiteral("StaraOpis"))),
            describedValue(schema, rows.value(QStringLiteral("NowaOpis")))};
}

} // namespace

QList<widgets::GridColumn> historyColumns(const data::Schema& schema)
{
    const auto described = [&schema](const QVariant& v) { return describedValue(schema, v); };
    return {{QStringLiteral("Czas"), QStringLiteral("Czas"), [](const QVariant& v) { return timeText(v); }, 130},
            {QStringLiteral("Osoba"), QStringLiteral("Osoba"), {}, 130},
            {QStringLiteral("Komputer"), QStringLiteral("Komputer"), {}, 90},
            {QStringLiteral("Operacja"), QStringLiteral("Operacja"), {}, 80},
            {QStringLiteral("Rodzaj"), QStringLiteral("Rodzaj"), {}, 70},
            {QStringLiteral("Tabela"), QStringLiteral("Tabela"), {}, 110},
            {QStringLiteral("Klucz"), QStringLiteral("Rekord"), {}, 55},
            {QStringLiteral("Pole"), QStringLiteral("Pole"), {}, 120},
            {QStringLiteral("StaraOpis"), QStringLiteral("Było"), described, 120},
            {QStringLiteral("NowaOpis"), QStringLiteral("Jest"), described, 120}};
}

std::unique_ptr<print::Report> historyReport(data::DataSet& rows, const data::Schema& schema, const QStringList& about)
{
    print::ListLayout setup;
    setup.title = QStringLiteral("Historia zmian");
    setup.heading = QStringLiteral("HISTORIA ZMIAN");
    setup.about = about;
    setup.landscape = true;
    const auto column = [&rows, &schema](const char* heading, double width, QString LineTexts::*part) {
        return print::ListColumn{QString::fromUtf8(heading), width,
                                 [&rows, &schema, part] { return textsOf(rows, schema).*part; }};
    };
    setup.columns = {column("Czas", 30, &LineTexts::time),        column("Osoba", 28, &LineTexts::person),
                     column("Komputer", 22, &LineTexts::computer), column("Operacja", 18, &LineTexts::operation),
                     column("Rodzaj", 17, &LineTexts::kind),       column("Tabela", 24, &LineTexts::table),
                     column("Rekord", 13, &LineTexts::key),        column("Pole", 26, &LineTexts::field),
                     column("Było", 44, &LineTexts::before),       column("Jest", 44, &LineTexts::after)};
    return print::listReport(setup, rows);
}

registers::RegisterExportForm historyExport(data::DataSet& rows, const data::Schema& schema, const QString& about)
{
    registers::RegisterExportForm form{"HistoriaZmianEksport",
                                       QStringLiteral("Eksportuj \"Historia zmian\"."),
                                       QStringLiteral("Historia zmian.rtf"),
                                       QStringLiteral("Przygotowano historię zmian: "),
                                       QStringLiteral("Czy chcesz otworzyć historię zmian."),
                                       {}};
    form.content = [&rows, &schema, about] {
        registers::RegisterExport e{QStringLiteral("HistoriaZmianA.rtf"), QStringLiteral("HistoriaZmianB.rtf"),
                                    QStringLiteral("HistoriaZmianC.rtf")};
        rtf::Placeholders head;
        head.text(QStringLiteral("<ZAKRESHISTORII>"), about);
        e.headValues = head;
        e.rowCount = rows.recordCount();
        e.rowValues = [&rows, &schema](int index) {
            rows.setRecNo(index + 1);
            const LineTexts t = textsOf(rows, schema);
            rtf::Placeholders p;
            p.text(QStringLiteral("<CZAS>"), t.time);
            p.text(QStringLiteral("<OSOBA>"), t.person);
            p.text(QStringLiteral("<KOMPUTER>"), t.computer);
            p.text(QStringLiteral("<OPERACJA>"), t.operation);
            p.text(QStringLiteral("<RODZAJ>"), t.kind);
            p.text(QStringLiteral("<TABELA>"), t.table);
            p.text(QStringLiteral("<REKORD>"), t.key);
            p.text(QStringLiteral("<POLE>"), t.field);
            p.text(QStringLiteral("<BYLO>"), t.before);
            p.text(QStringLiteral("<JEST>"), t.after);
            return p;
        };
        return e;
    };
    return form;
}

} // namespace tvx::history
