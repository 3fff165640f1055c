// Where the time of writing every company's sheets of a full book goes: the
// shaping of its 25,000 names alone (each once, as the sheets need at the
// least), one company's file, a file of one row (what each file costs
// whatever it holds), and all 50 files as the sheets command writes them.

#include "common/programface.h"
#include "reports/suppliersheetprinting.h"
#include "reports/suppliersheetsets.h"
#include "support/fullbook.h"
#include "ui/textdirection.h"
#include "ui/theme.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const std::vector<SupplierSheetSet>& BookSets() {
    static const std::vector<SupplierSheetSet> sets = [] {
        ExpirePages book;
        FillFullBook(book);
        return BuildSupplierSheetSets(book);
    }();
    return sets;
}

const SupplierSheetHeading Heading{QStringLiteral("صيدلية النور"), QDate(2026, 12, 14)};

void BM_ShapeEveryNameOnce(benchmark::State& state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter device(&buffer);
    device.setResolution(600);
    QFont font(QString::fromUtf16(ProgramFace));
    font.setPointSizeF(10);
    const QFontMetricsF metrics(font, &device);
    QStringList names;
    for (const SupplierSheetSet& set : BookSets())
        for (const SupplierSheetRow& row : set.rows)
            names.append(TextDirection::StoredForDisplay(row.name, Qt::LeftToRight));
    for (auto _ : state) {
        double width = 0;
        for (const QString& name : names)
            width += metrics.horizontalAdvance(name);
        benchmark::DoNotOptimize(width);
    }
    state.counters["names"] = static_cast<double>(names.size());
}
BENCHMARK(BM_ShapeEveryNameOnce)->Unit(benchmark::kMillisecond);

void writeFiles(benchmark::State& state, const std::vector<SupplierSheetSet>& sets) {
    QTemporaryDir folder;
    for (auto _ : state) {
        const SupplierSheetFiles files = SaveSupplierSheetPdfs(sets, Heading, folder.path());
        if (!files.result.ok())
            state.SkipWithError(qPrintable(files.result.error));
    }
    state.counters["files"] = static_cast<double>(sets.size());
}

void BM_OneCompanyFile(benchmark::State& state) {
    writeFiles(state, {BookSets().front()});
}
BENCHMARK(BM_OneCompanyFile)->Unit(benchmark::kMillisecond);

void BM_FileOfOneRow(benchmark::State& state) {
    SupplierSheetSet set = BookSets().front();
    set.rows.resize(1);
    writeFiles(state, {set});
}
BENCHMARK(BM_FileOfOneRow)->Unit(benchmark::kMillisecond);

void BM_EveryCompanysFile(benchmark::State& state) {
    writeFiles(state, BookSets());
}
BENCHMARK(BM_EveryCompanysFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The faces as the sheets command has them.
    Theme::RegisterBundledFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    Theme::InstallProgramFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
