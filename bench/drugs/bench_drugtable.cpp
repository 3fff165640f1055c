// Loading the full drug database (12000 records of 2227 bytes) beside a
// baseline that reads the same file whole, in the same folder, warm cache.

#include "drugs/druglist.h"
#include "drugs/drugtable.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString g_database;

void BM_LoadDrugTable(benchmark::State& state) {
    DrugTable table;
    for (auto _ : state) {
        if (!LoadDrugTable(g_database, table).ok())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(table[12000].Price);
    }
    state.SetBytesProcessed(state.iterations() * DrugTable::FileSize);
}

void BM_BaselineReadWholeFile(benchmark::State& state) {
    for (auto _ : state) {
        QFile file(g_database);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("open failed");
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * DrugTable::FileSize);
}

BENCHMARK(BM_LoadDrugTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineReadWholeFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The sample drug list, built into a database file in a folder of its own.
    QTemporaryDir dir;
    QFile csv(QStringLiteral(EX_SAMPLE_CSV));
    if (!dir.isValid() || !csv.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", EX_SAMPLE_CSV);
        return 1;
    }
    const DrugList list = ParseDrugList(csv.readAll());
    g_database = dir.filePath(QStringLiteral("DEB.Dll"));
    if (!list.ok() || !WriteDrugDatabase(g_database, list.drugs).ok()) {
        std::fprintf(stderr, "cannot build the drug database\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
