#include "EquipmentDocuments.h"

#include "EquipmentTexts.h"
#include "LabelLayout.h"
#include "platform/data/DataSet.h"
#include "platform/print/ListReport.h"

namespace tvx::equipment {

namespace {

using print::ListColumn;
using rtf::Placeholders;

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

/// Runs `rowValues` for row `index` of `rows`, which it moves to.
std::function<Placeholders(int)> eachRow(data::DataSet& rows, std::function<Placeholders()> values)
{
    return [&rows, values = std::move(values)](int index) {
        rows.setRecNo(index + 1);
        return values();
    };
}

/// The head of an item's registers: its name, type and inventory number.
Placeholders itemHead(data::DataSet& item)
{
    Placeholders head;
    head.text(s("<NAZWA>"), texts::text(item, s("Nazwa")))
        .text(s("<TYP>"), texts::text(item, s("TypModel")))
        .text(s("<NREWIDENCYJNY>"), texts::text(item, s("NrEwidencyjny")));
    return head;
}

ListColumn column(const char* heading, double width, data::DataSet& rows, const char* field)
{
    const QString name = QString::fromLatin1(field);
    return {s(heading), width, [&rows, name] { return texts::text(rows, name); }};
}

ListColumn computed(const char* heading, double width, std::function<QString()> value,
                    Qt::Alignment align = Qt::AlignHCenter)
{
    return {s(heading), width, std::move(value), align};
}

/// A column under the two-line head "Obsługa" / "metrologiczna".
ListColumn grouped(ListColumn c)
{
    c.group = s("Obsługa\nmetrologiczna");
    return c;
}

} // namespace

registers::RegisterExportForm equipmentListExport(data::DataSet& list)
{
    registers::RegisterExportForm form{"TForm145",
                                       s("Eksportuj \"Rejestr\"."),
                                       s("Rejestr wyposazenia.rtf"),
                                       s("Przygotowano rejestr wyposażenia: "),
                                       s("Czy chcesz otworzyć rejestr."),
                                       {}};
    form.content = [&list] {
        registers::RegisterExport e{s("SpisWyposazeniaA.rtf"), s("SpisWyposazeniaB.rtf"),
                                    s("SpisWyposazeniaC.rtf")};
        e.rowCount = list.recordCount();
        e.rowValues = eachRow(list, [&list] {
            using namespace texts;
            Placeholders p;
            p.text(s("<NAZWA>"), text(list, s("Nazwa")))
                .text(s("<TYP>"), text(list, s("TypModel")))
                .text(s("<NRFABR>"), text(list, s("NrFabryczny")))
                .text(s("<NREWIDENCYJNY>"), text(list, s("NrEwidencyjny")))
                .text(s("<PW>"), mark(list, s("Wzorcowanie")))
                .text(s("<PSO>"), mark(list, s("SprawdzenieOkr")))
                .text(s("<PS>"), mark(list, s("SprawdzenieBiez")))
                .text(s("<LOKALIZACJA>"), text(list, s("MiejsceUzytkowania")))
                .text(s("<CZSPR>"), interval(list, s("SprawdzenieOkr"), s("CzasookresSprawdzenOkr")))
                .text(s("<CZWZO>"), interval(list, s("Wzorcowanie"), s("CzasookresWzorcowan")))
                .text(s("<WZWYMAG>"), text(list, s("WymaganiaWzorcow")))
                .text(s("<WZZAKRES>"), text(list, s("ZakresWzorcow")));
            return p;
        });
        return e;
    };
    return form;
}

registers::RegisterExportForm scheduleExport(data::DataSet& schedule, ScheduleScope scope)
{
    registers::RegisterExportForm form{"TForm147",
                                       s("Eksportuj \"Harmonogram\"."),
                                       s("Harmonogram kontroli.rtf"),
                                       s("Przygotowano harmonogram: "),
                                       s("Czy chcesz otworzyć harmonogram."),
                                       {}};
    form.content = [&schedule, scope] {
        const QString stem = scope == ScheduleScope::Calibration   ? s("HarmonogramWz")
                             : scope == ScheduleScope::Maintenance ? s("HarmonogramKo")
                                                                   : s("HarmonogramWziKo");
        registers::RegisterExport e{stem + s("A.rtf"), stem + s("B.rtf"), stem + s("C.rtf")};
        e.rowCount = schedule.recordCount();
        e.rowValues = eachRow(schedule, [&schedule] {
            using namespace texts;
            const bool calibrated = flag(schedule, s("Wzorcowanie"));
            const bool maintained = flag(schedule, s("Konserwacja"));
            auto dateIf = [&schedule](bool on, const char* field) {
                return on ? date(schedule.field(s(field)).value()) : s("--");
            };
            Placeholders p;
            // The inventory number is escaped like every other database text:
            // a brace or backslash in it would otherwise break the document.
            p.text(s("<NAZWA>"), text(schedule, s("Nazwa")))
                .text(s("<TYP>"), text(schedule, s("TypModel")))
                .text(s("<NREWIDENCYJNY>"), text(schedule, s("NrEwidencyjny")))
                .text(s("<LOKALIZACJA>"), text(schedule, s("MiejsceUzytkowania")))
                .text(s("<PW>"), mark(schedule, s("Wzorcowanie"), s("--")))
                .text(s("<CZWZO>"), interval(schedule, s("Wzorcowanie"), s("CzasookresWzorcowan")))
                .text(s("<DATAWZO>"), dateIf(calibrated, "DataWO"))
                .text(s("<DATAWZN>"), dateIf(calibrated, "DataW"))
                .text(s("<PK>"), mark(schedule, s("Konserwacja"), s("--")))
                .text(s("<CZKO>"), interval(schedule, s("Konserwacja"), s("CzasookresKonserwacji")))
                .text(s("<DATAKOO>"), dateIf(maintained, "DataKO"))
                .text(s("<DATAKON>"), dateIf(maintained, "DataK"));
            return p;
        });
        return e;
    };
    return form;
}

registers::RegisterExportForm controlRegisterExport(data::DataSet& item, data::DataSet& controls)
{
    registers::RegisterExportForm form{"TForm144",
                                       s("Eksportuj \"Rejestr\"."),
                                       s("Rejestr kontroli.rtf"),
                                       s("Przygotowano rejestr kontroli: "),
                                       s("Czy chcesz otworzyć rejestr."),
                                       {}};
    form.content = [&item, &controls] {
        using namespace texts;
        registers::RegisterExport e{s("RejestrWzorcowaniaA.rtf"), s("RejestrWzorcowaniaB.rtf"),
                                    s("RejestrWzorcowaniaC.rtf")};
        e.headValues = itemHead(item);
        e.rowCount = controls.recordCount();
        e.rowValues = eachRow(controls, [&controls] {
            Placeholders p;
            p.text(s("<RODZAJKONTROLI>"), text(controls, s("Rodzaj")))
                .text(s("<DATAKONT>"), date(controls.field(s("Data")).value()))
                .text(s("<LABKONT>"), text(controls, s("Jednostka")))
                .text(s("<NRSWIADECTWA>"), text(controls, s("Swoadectwo")))
                .text(s("<STAN>"), stateLower(controls.field(s("Sprawny")).value()))
                .text(s("<DATANASTEPNEJ>"), date(controls.field(s("DataNastepna")).value()));
            return p;
        });
        return e;
    };
    return form;
}

registers::RegisterExportForm workLogExport(data::DataSet& item, data::DataSet& log)
{
    registers::RegisterExportForm form{"TForm146",
                                       s("Eksportuj \"Rejestr\"."),
                                       s("Rejestr pracy.rtf"),
                                       s("Przygotowano rejestr pracy: "),
                                       s("Czy chcesz otworzyć rejestr."),
                                       {}};
    form.content = [&item, &log] {
        using namespace texts;
        registers::RegisterExport e{s("RejestrPracyWypA.rtf"), s("RejestrPracyWypB.rtf"),
                                    s("RejestrPracyWypC.rtf")};
        e.headValues = itemHead(item);
        e.rowCount = log.recordCount();
        e.rowValues = eachRow(log, [&log] {
            Placeholders p;
            p.text(s("<DATABADAN>"), date(log.field(s("DataBadan")).value()))
                .text(s("<NRZLECENIA>"), text(log, s("NumerEwidencyjnyZlecania")))
                .text(s("<DATAZLECENIA>"), date(log.field(s("DataPrzyjecia")).value()))
                .text(s("<SPRAWDZENIEPRZED>"), text(log, s("WynikSprPrPom")))
                .text(s("<STANPRZED>"), stateLower(log.field(s("StanPrPom")).value()))
                .text(s("<SPRAWDZENIEPO>"), text(log, s("WynikSprPoPom")))
                .text(s("<STANPO>"), stateLower(log.field(s("StanPoPom")).value()));
            return p;
        });
        return e;
    };
    return form;
}

std::unique_ptr<print::Report> equipmentListReport(data::DataSet& list)
{
    print::ListLayout setup;
    setup.title = s("Spis wyposażenia pomiarowo badawczego");
    setup.heading = s("SPIS WYPOSAŻENIA POMIAROWO BADAWCZEGO");
    setup.landscape = true;
    setup.legend =
        s("Legenda: W - wzorcowanie, So - sprawdzenie okresowe w laboratorium, S - sprawdzenia bieżące "
          "przed pomiarami i po pomiarach.");
    setup.columns = {
        column("Nazwa", 42, list, "Nazwa"),
        column("Typ, model", 24, list, "TypModel"),
        column("Nr fabryczny", 22, list, "NrFabryczny"),
        column("Nr ewidencyjny", 20, list, "NrEwidencyjny"),
        column("Lokalizacja", 26, list, "MiejsceUzytkowania"),
        grouped(computed("W", 8, [&list] { return texts::mark(list, s("Wzorcowanie")); })),
        grouped(computed("So", 8, [&list] { return texts::mark(list, s("SprawdzenieOkr")); })),
        grouped(computed("S", 8, [&list] { return texts::mark(list, s("SprawdzenieBiez")); })),
        computed("Częstość\nwzorcowania\n[miesiące]", 23,
                 [&list] { return texts::text(list, s("CzasookresWzorcowan")); }),
        computed("Częstość\nsprawdzeń \n[miesiące]", 23,
                 [&list] { return texts::text(list, s("CzasookresSprawdzenOkr")); }),
        column("Wymagania", 32, list, "WymaganiaWzorcow"),
        column("Zakres", 30, list, "ZakresWzorcow"),
    };
    return print::listReport(setup, list);
}

std::unique_ptr<print::Report> scheduleReport(data::DataSet& schedule, ScheduleScope scope)
{
    print::ListLayout setup;
    switch (scope) {
    case ScheduleScope::Both:
        setup.title = s("Harmonogram kontroli metrologicznych wyposażenia");
        setup.heading = s("HARMONOGRAM KONTROLI METROLOGICZNYCH WYPOSAŻENIA");
        break;
    case ScheduleScope::Calibration:
        setup.title = s("Harmonogram wzorcowania wyposażenia");
        setup.heading = s("HARMONOGRAM WZORCOWANIA WYPOSAŻENIA");
        break;
    case ScheduleScope::Maintenance:
        setup.title = s("Harmonogram konserwacji wyposażenia");
        setup.heading = s("HARMONOGRAM KONSERWACJI WYPOSAŻENIA");
        break;
    }
    setup.landscape = true;
    setup.columns = {
        column("Nazwa", 50, schedule, "Nazwa"),
        column("Typ, model", 28, schedule, "TypModel"),
        column("Nr ewidencyjny", 24, schedule, "NrEwidencyjny"),
        column("Lokalizacja", 30, schedule, "MiejsceUzytkowania"),
    };
    auto dateColumn = [&schedule](const char* heading, const char* field) {
        const QString name = s(field);
        return computed(heading, 24,
                        [&schedule, name] { return texts::date(schedule.field(name).value(), {}); });
    };
    if (scope != ScheduleScope::Maintenance)
        setup.columns << computed("W", 8, [&schedule] { return texts::mark(schedule, s("Wzorcowanie")); })
                      << computed("Częstość\nw-ań [mies.]", 18,
                                  [&schedule] { return texts::text(schedule, s("CzasookresWzorcowan")); })
                      << dateColumn("Data ostatniego\nwzorcowania", "DataWO")
                      << dateColumn("Data następnego\nwzorcowania", "DataW");
    if (scope != ScheduleScope::Calibration)
        setup.columns << computed("K", 8, [&schedule] { return texts::mark(schedule, s("Konserwacja")); })
                      << computed("Częstość\nk-cji [mies.]", 18,
                                  [&schedule] { return texts::text(schedule, s("CzasookresKonserwacji")); })
                      << dateColumn("Data ostatniej\nkonserwacji", "DataKO")
                      << dateColumn("Data następnej\nkonserwacji", "DataK");
    return print::listReport(setup, schedule);
}

std::unique_ptr<print::Report> controlRegisterReport(data::DataSet& item, data::DataSet& controls)
{
    print::ListLayout setup;
    setup.title = s("Rejestr wzorcowania sprawdzenia i konserwacji wyposażenia");
    setup.heading = s("REJESTR WZORCOWANIA, SPRAWDZENIA I KONSERWACJI WYPOSAŻENIA");
    setup.about = {s("Nazwa: ") + texts::text(item, s("Nazwa")),
                   s("Typ, model: ") + texts::text(item, s("TypModel")),
                   s("Nr ewidencyjny: ") + texts::text(item, s("NrEwidencyjny"))};
    auto dateOf = [&controls](const char* field) {
        const QString name = s(field);
        return [&controls, name] { return texts::date(controls.field(name).value(), {}); };
    };
    setup.columns = {
        column("Rodzaj kontroli", 34, controls, "Rodzaj"),
        computed("Data\nkontroli", 22, dateOf("Data")),
        computed("Data następnej\nkontroli", 24, dateOf("DataNastepna")),
        column("Laboratorium wzorcujące", 42, controls, "Jednostka"),
        column("Nr świadectwa", 32, controls, "Swoadectwo"),
        computed("Stan", 20, [&controls] { return texts::stateLower(controls.field(s("Sprawny")).value()); }),
    };
    return print::listReport(setup, controls);
}

std::unique_ptr<print::Report> workLogReport(data::DataSet& item, data::DataSet& log)
{
    print::ListLayout setup;
    setup.title = s("Rejestr pracy wyposażenia");
    setup.heading = s("REJESTR PRACY WYPOSAŻENIA");
    setup.about = {s("Nazwa: ") + texts::text(item, s("Nazwa")),
                   s("Typ, model: ") + texts::text(item, s("TypModel")),
                   s("Nr ewidencyjny: ") + texts::text(item, s("NrEwidencyjny"))};
    auto dateOf = [&log](const char* field) {
        const QString name = s(field);
        return [&log, name] { return texts::date(log.field(name).value(), {}); };
    };
    setup.columns = {
        computed("Data badań", 22, dateOf("DataBadan")),
        column("Nr zlecenia", 26, log, "NumerEwidencyjnyZlecania"),
        computed("Data zlecenia", 22, dateOf("DataPrzyjecia")),
        column("Sprawdzenie przed pomiarami", 40, log, "WynikSprPrPom"),
        computed("Wniosek", 18, [&log] { return texts::stateLower(log.field(s("StanPrPom")).value()); }),
        column("Sprawdzenie po pomiarach", 40, log, "WynikSprPoPom"),
        computed("Wniosek", 18, [&log] { return texts::stateLower(log.field(s("StanPoPom")).value()); }),
    };
    return print::listReport(setup, log);
}

std::unique_ptr<print::Report> recordCardReport(data::DataSet& item)
{
    using print::TextStyle;
    auto report = std::make_unique<print::Report>(s("Karta ewidencyjna wyposażenia"));
    const double width = report->bandWidth();
    const TextStyle caption{.size = 10};
    const TextStyle value{.size = 10, .bold = true, .wordWrap = true};
    const TextStyle section{.size = 11, .bold = true};
    const TextStyle disabled{.size = 10, .color = QColor(160, 160, 160)};
    auto text = [&item](const char* field) { return texts::text(item, s(field)); };
    auto mark = [&item](const char* field) { return texts::mark(item, s(field)); };

    print::Band& b = report->titleBand(250);
    b.text(0, 0, width, 8, s("KARTA EWIDENCYJNA WYPOSAŻENIA"),
           {.size = 14, .bold = true, .align = Qt::AlignHCenter | Qt::AlignTop});
    double y = 14;
    const struct {
        const char* caption;
        const char* field;
    } identity[] = {{"Nazwa:", "Nazwa"},
                    {"Typ, model:", "TypModel"},
                    {"Nr fabryczny:", "NrFabryczny"},
                    {"Nr ewidencyjny:", "NrEwidencyjny"},
                    {"Lokalizacja:", "MiejsceUzytkowania"}};
    for (const auto& line : identity) {
        b.text(0, y, 45, 6, s(line.caption), caption);
        b.text(45, y, width - 45, 6, text(line.field), value);
        y += 7;
    }
    y += 3;
    b.text(0, y, width, 6, s("Rodzaj wyposażenia"), section);
    y += 7;
    const bool standard = texts::flag(item, s("Wzorzec"));
    b.text(5, y, 50, 6, s("Przyrząd pomiarowy: "), caption);
    b.text(55, y, 8, 6, standard ? QString() : s("X"),
           {.size = 10, .bold = true, .align = Qt::AlignCenter, .frame = true});
    b.text(80, y, 30, 6, s("Wzorzec:"), caption);
    b.text(110, y, 8, 6, standard ? s("X") : QString(),
           {.size = 10, .bold = true, .align = Qt::AlignCenter, .frame = true});
    y += 10;
    b.text(0, y, width, 6, s("Rodzaj kontroli"), section);
    y += 7;
    const struct {
        const char* caption;
        const char* flag;
    } kinds[] = {{"Wzorcowanie:", "Wzorcowanie"},
                 {"Konserwacja:", "Konserwacja"},
                 {"Sprawdzenie okresowe:", "SprawdzenieOkr"},
                 {"Sprawdzenie bieżące:", "SprawdzenieBiez"}};
    for (const auto& k : kinds) {
        b.text(5, y, 50, 6, s(k.caption), caption);
        b.text(55, y, 8, 6, mark(k.flag),
               {.size = 10, .bold = true, .align = Qt::AlignCenter, .frame = true});
        y += 7;
    }
    y += 3;
    b.text(0, y, width, 6, s("Częstość kontroli"), section);
    y += 7;
    const struct {
        const char* caption;
        const char* field;
    } intervals[] = {{"Wzorcowanie:", "CzasookresWzorcowan"},
                     {"Sprawdzenie okresowe:", "CzasookresSprawdzenOkr"},
                     {"Konserwacja:", "CzasookresKonserwacji"}};
    for (const auto& i : intervals) {
        const bool empty = item.field(s(i.field)).isNull();
        b.text(5, y, 50, 6, s(i.caption), empty ? disabled : caption);
        b.text(55, y, 15, 6, text(i.field), value);
        b.text(72, y, 25, 6, s("miesiące"), empty ? disabled : caption);
        y += 7;
    }
    if (!text("ZakresWzorcow").trimmed().isEmpty()) {
        y += 3;
        b.text(0, y, 45, 6, s("Zakres wzorcowania:"), caption);
        b.text(45, y, width - 45, 12, text("ZakresWzorcow"), value);
        y += 13;
    }
    y += 3;
    b.text(0, y, 45, 6, s("Etykieta"), caption);
    b.text(45, y, width - 45, 6, text("Etykieta"), value);
    y += 12;
    const char* blanks[] = {"Adres jednostki dokonującej kontroli metrologicznej:",
                            "Data włączenia do eksploatacji:"};
    for (const char* blank : blanks) {
        b.text(0, y, width, 6, s(blank), caption);
        b.line(0, y + 13, width, y + 13);
        y += 17;
    }
    b.text(0, y, width, 6, s("Odpowiedzialny za urządzenia"), section);
    y += 8;
    b.text(0, y, 20, 6, s("Data"), caption);
    b.line(20, y + 5, 80, y + 5);
    b.text(100, y, 20, 6, s("Podpis"), caption);
    b.line(120, y + 5, width, y + 5);
    report->pageFooter(7).text(0, 1, width, 5, s("Strona: 1 z 1"),
                               {.size = 8, .align = Qt::AlignRight | Qt::AlignTop});
    return report;
}

std::unique_ptr<print::Report> labelsReport(data::DataSet& labels, const LabelSettings& settings)
{
    auto report = std::make_unique<print::Report>(s("Etykiety wyposażenia pomiarowo badawczego"));
    report->setData(labels);
    const LabelGeometry g = labelGeometry(settings);
    print::Band& band = report->detail(g.band.height() + 2);
    for (const LabelBox& box : g.boxes) {
        print::BandItem& frame = band.box(box.cell.x(), box.cell.y(), box.cell.width(), box.cell.height(),
                                          settings.border ? 0.5 : 0);
        if (box.statusCell)
            frame.setFill([&labels] { return labelStatusColor(labels.currentRecord()); });
        if (!box.textCell)
            continue;
        const QString code = box.code;
        print::TextStyle style;
        style.family = box.font;
        style.size = box.fontSize;
        style.bold = box.bold;
        style.color = box.color;
        band.text(
            box.text.x(), box.text.y(), box.text.width(), box.text.height(),
            [&labels, code] { return labelText(code, labels.currentRecord()); }, style);
    }
    return report;
}

} // namespace tvx::equipment
