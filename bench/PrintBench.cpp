// Laying out a long list printout (2 000 rows, about 50 pages): what a user
// waits for between "Drukuj" and the preview. Peak memory is reported from
// the process's maximum resident size after the runs.
#include "platform/print/PreparedReport.h"
#include "platform/print/Report.h"
#include "platform/print/ReportLayout.h"
#include "platform/system/Formats.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using namespace tvx::print;

constexpr int kRows = 2000;

void fillReport(Report& r, int& row)
{
    r.setRows(kRows, [&row](int i) { row = i; });
    r.pageHeader(14).text(0, 0, 190, 8, QStringLiteral("Wykaz wyposażenia badawczego"), {.size = 13, .bold = true});
    Band& d = r.detail(6);
    d.text(0, 0, 20, 6, [&row]() -> QString { return QString::number(row + 1); }, {.frame = true});
    d.text(20, 0, 100, 6, [&row]() -> QString { return QStringLiteral("Miernik poziomu dźwięku nr %1").arg(row); },
           {.wordWrap = true, .frame = true});
    d.text(120, 0, 35, 6, [&row]() -> QString { return tvx::formats::fixed(80.0 + row * 0.013, 1); },
           {.align = Qt::AlignRight, .frame = true});
    d.text(155, 0, 35, 6, [&row]() -> QString { return QStringLiteral("12.%1.2026").arg(row % 12 + 1, 2, 10, QLatin1Char('0')); },
           {.frame = true});
    r.pageFooter(8).pageNumber(140, 2, 50, 5, {.align = Qt::AlignRight});
}

void BM_LayoutListReport(benchmark::State& state)
{
    int pages = 0;
    for (auto _ : state) {
        int row = 0;
        Report r(QStringLiteral("Wykaz"));
        fillReport(r, row);
        const PreparedReport prepared = ReportLayout::prepare(r);
        pages = int(prepared.pages.size());
        benchmark::DoNotOptimize(pages);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_LayoutListReport)->Unit(benchmark::kMillisecond);

} // namespace
