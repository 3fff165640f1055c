#include "grid/sortgrid.h"
#include "grid/textgrid.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kResults = 12000;

// Result rows as the search lists them: record number, trade name, price, company.
QList<QStringList> SearchResults() {
    std::mt19937 random(1256);
    std::uniform_int_distribution<int> letter(0, 25);
    std::uniform_int_distribution<int> length(5, 24);
    std::uniform_int_distribution<int> cents(1, 100000);
    const auto word = [&] {
        QString s;
        const int n = length(random);
        for (int i = 0; i < n; ++i)
            s.append(QChar(u'A' + letter(random) + (i > 0 ? 32 : 0)));
        return s;
    };
    QList<QStringList> rows;
    rows.reserve(kResults);
    for (int n = 1; n <= kResults; ++n)
        rows.append({QString::number(n), word(), QString::number(cents(random) / 100.0), word()});
    return rows;
}

// One keystroke of the search dialog: replace all result rows, then sort them.
void BM_ReplaceAndSortByName(benchmark::State& state) {
    const QList<QStringList> results = SearchResults();
    TextGrid grid(51, 4);
    for (auto _ : state) {
        grid.setRowCount(1);
        grid.setDataRows(results);
        SortGrid(grid, 1, SortOrder::TextAscending);
        benchmark::DoNotOptimize(grid.text(1, 1));
    }
}
BENCHMARK(BM_ReplaceAndSortByName)->Unit(benchmark::kMillisecond);

void BM_SortByPriceDescending(benchmark::State& state) {
    const QList<QStringList> results = SearchResults();
    TextGrid grid(1, 4);
    for (auto _ : state) {
        state.PauseTiming();
        grid.setDataRows(results);
        state.ResumeTiming();
        SortGrid(grid, 2, SortOrder::NumberDescending);
        benchmark::DoNotOptimize(grid.text(1, 2));
    }
}
BENCHMARK(BM_SortByPriceDescending)->Unit(benchmark::kMillisecond);

// Filling the grid row by row with insertRow, the slow way a caller could take.
void BM_AddItemAtTop(benchmark::State& state) {
    const QList<QStringList> results = SearchResults();
    TextGrid grid(1, 4);
    for (auto _ : state) {
        grid.setRowCount(1);
        for (const QStringList& row : results)
            grid.insertRow(row.join(u'\t'), 1);
        benchmark::DoNotOptimize(grid.rowCount());
    }
}
BENCHMARK(BM_AddItemAtTop)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
