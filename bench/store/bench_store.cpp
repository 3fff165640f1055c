// Loading and saving the whole report book, each beside a plain baseline that
// moves the same bytes in the same folder: read the whole file; write, fsync
// and rename a temporary file.

#include "store/expirepage.h"
#include "support/fullbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString g_reportFile;
ExpirePages* g_book = nullptr;
QByteArray g_image;

void BM_LoadExpirePages(benchmark::State& state) {
    ExpirePages book;
    for (auto _ : state) {
        const FileResult r = LoadExpirePages(g_reportFile, book);
        if (!r.ok())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(book[500].PageDate);
    }
    state.SetBytesProcessed(state.iterations() * ExpirePages::FileSize);
}

void BM_BaselineReadWholeFile(benchmark::State& state) {
    for (auto _ : state) {
        QFile file(g_reportFile);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("open failed");
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * ExpirePages::FileSize);
}

void BM_SaveExpirePages(benchmark::State& state) {
    for (auto _ : state) {
        const FileResult r = SaveExpirePages(g_reportFile, *g_book);
        if (!r.ok())
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * ExpirePages::FileSize);
}

void BM_BaselineWriteFsyncRename(benchmark::State& state) {
    const QByteArray target = QFile::encodeName(g_reportFile);
    const QByteArray temp = target + ".tmp";
    for (auto _ : state) {
        const int fd = open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || write(fd, g_image.constData(), static_cast<size_t>(g_image.size())) != g_image.size() ||
            fsync(fd) != 0 || close(fd) != 0 || std::rename(temp.constData(), target.constData()) != 0)
            state.SkipWithError("baseline write failed");
    }
    state.SetBytesProcessed(state.iterations() * ExpirePages::FileSize);
}

BENCHMARK(BM_BaselineReadWholeFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadExpirePages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaselineWriteFsyncRename)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveExpirePages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The files live in a folder below the current one, on the disk the
    // benchmark is started from.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench_store_XXXXXX")));
    if (!dir.isValid())
        return 1;
    g_reportFile = dir.filePath(QStringLiteral("Expire.Rpt"));
    ExpirePages book;
    FillFullBook(book);
    g_book = &book;
    if (!SaveExpirePages(g_reportFile, book).ok())
        return 1;
    QFile file(g_reportFile);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    g_image = file.readAll();
    file.close();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
