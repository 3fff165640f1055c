// Checking drug lists, the good sample list and lists made to hurt: one line
// of 60 MB of commas, 6.3 million bad lines, a header of 2 million columns.
// Besides the time, each case reports the peak resident memory of the process
// while it ran (peak_MB) and how far that peak rose above the memory held
// before (rise_MB). Linux only for the memory figures.

#include "drugs/druglist.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

QTemporaryDir* g_dir = nullptr;

QString casePath(const char* name) {
    return g_dir->filePath(QString::fromLatin1(name));
}

// A field of /proc/self/status in kB ("VmHWM", "VmRSS").
long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

// Gives freed memory back and starts the peak over from what is held now.
long resetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusKb("VmRSS");
}

void checkList(benchmark::State& state, const char* name) {
    const QString path = casePath(name);
    const long before = resetPeak();
    std::size_t faults = 0;
    std::size_t drugs = 0;
    for (auto _ : state) {
        DrugList list;
        if (!ReadDrugList(path, list).ok())
            state.SkipWithError("the list could not be read");
        faults = list.problems.size();
        drugs = list.drugs.size();
        benchmark::DoNotOptimize(list.drugs.data());
    }
    const long peak = statusKb("VmHWM");
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["rise_MB"] = static_cast<double>(peak - before) / 1024.0;
    state.counters["faults_kept"] = static_cast<double>(faults);
    state.counters["drugs"] = static_cast<double>(drugs);
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void BM_SampleList(benchmark::State& state) {
    checkList(state, "sample.csv");
}
void BM_OneLineOfCommas60MB(benchmark::State& state) {
    checkList(state, "commas.csv");
}
void BM_BadLines6Point3Million(benchmark::State& state) {
    checkList(state, "badlines.csv");
}
void BM_Header2MillionColumns(benchmark::State& state) {
    checkList(state, "header.csv");
}

BENCHMARK(BM_SampleList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OneLineOfCommas60MB)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BadLines6Point3Million)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Header2MillionColumns)->Unit(benchmark::kMillisecond)->Iterations(2);

bool writeCase(const char* name, const std::string& head, const std::string& repeated, long times) {
    std::FILE* file = std::fopen(casePath(name).toLocal8Bit().constData(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(head.data(), 1, head.size(), file) == head.size();
    for (long i = 0; ok && i < times; ++i)
        ok = std::fwrite(repeated.data(), 1, repeated.size(), file) == repeated.size();
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    g_dir = &dir;
    const std::string header =
        "trade_name,scientific_name,company,second_company,price,dosage_form,class_path\n";
    // Each case stays below the 64 MB a drug list may have.
    if (!dir.isValid() || !QFile::copy(QStringLiteral(EX_SAMPLE_CSV), casePath("sample.csv")) ||
        !writeCase("commas.csv", header, std::string(1000 * 1000, ','), 60) ||
        !writeCase("badlines.csv", header, "x,1,extra\n", 6'300'000) ||
        !writeCase("header.csv", "trade_name,price", ",x", 2'000'000)) {
        std::fprintf(stderr, "cannot write the lists\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
