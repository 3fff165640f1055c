// The drug searches over the 12000 sample drugs: a two-letter search with its
// result rows beside a plain memmem scan of the same fields, a hostile
// pattern, and "??" that lists every entry.

#include "drugs/druglist.h"
#include "drugs/drugsearch.h"
#include "drugs/drugtable.h"
#include "drugs/resultgrid.h"
#include "grid/textgrid.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

DrugTable* g_table = nullptr;

// What a keystroke in the trade-name box costs: the search, the result rows
// put into the dialog's grid and sorted by name, as the dialog does it.
void searchWithRows(benchmark::State& state, const QString& text) {
    std::size_t found = 0;
    TextGrid grid(51, 4);
    for (auto _ : state) {
        grid.setRowCount(1);
        ShowSearchResults(grid, *g_table, SearchDrugsByText(*g_table, TextSearchField::TradeName, text),
                          TextSearchSortColumn(TextSearchField::TradeName));
        found = static_cast<std::size_t>(grid.rowCount() - 1);
        benchmark::DoNotOptimize(grid.text(1, 1));
    }
    state.counters["found"] = static_cast<double>(found);
}

void BM_TwoLetters(benchmark::State& state) {
    searchWithRows(state, QStringLiteral("ol"));
}

void BM_TwoLettersSearchOnly(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SearchDrugsByText(*g_table, TextSearchField::TradeName, QStringLiteral("ol")));
}

// The least any search can do: find two bytes in each field, case and all.
void BM_BaselineMemmemTwoLetters(benchmark::State& state) {
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (int n = 1; n <= DrugTable::EntryCount; ++n) {
            const auto& field = (*g_table)[n].TradeName.bytes;
            if (memmem(field.data(), field.size(), "ol", 2) != nullptr)
                ++found;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

void BM_HostilePattern(benchmark::State& state) {
    searchWithRows(state, QStringLiteral("a*a*a*a*a*a*a*a*b"));
}

// The same pattern over fields that nearly fit it everywhere: 100 times "a".
void BM_HostilePatternOverAllA(benchmark::State& state) {
    static const DrugTable allA = [] {
        DrugTable t;
        for (int n = 1; n <= DrugTable::EntryCount; ++n)
            t[n].TradeName.bytes.fill('a');
        return t;
    }();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SearchDrugsByText(allA, TextSearchField::TradeName, QStringLiteral("a*a*a*a*a*a*a*a*b")));
}

void BM_AllEntries(benchmark::State& state) {
    searchWithRows(state, QStringLiteral("??"));
}

void BM_PriceRange(benchmark::State& state) {
    const PriceRange range = *ParsePriceRange(u"61-64");
    for (auto _ : state) {
        const QList<QStringList> rows = DrugResultRows(*g_table, SearchDrugsByPrice(*g_table, range));
        benchmark::DoNotOptimize(rows.constData());
    }
}

BENCHMARK(BM_TwoLetters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoLettersSearchOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineMemmemTwoLetters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostilePattern)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostilePatternOverAllA)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllEntries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PriceRange)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    QFile csv(QStringLiteral(EX_SAMPLE_CSV));
    if (!dir.isValid() || !csv.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", EX_SAMPLE_CSV);
        return 1;
    }
    const DrugList list = ParseDrugList(csv.readAll());
    const QString database = dir.filePath(QStringLiteral("DEB.Dll"));
    static DrugTable table;
    if (!list.ok() || !WriteDrugDatabase(database, list.drugs).ok() || !LoadDrugTable(database, table).ok()) {
        std::fprintf(stderr, "cannot build the drug database\n");
        return 1;
    }
    g_table = &table;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
