// Jobs run side by side: each exactly once, in order of starting, and a
// failure stops the ones not yet started.

#include "common/paralleljobs.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

class TestParallelJobs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyJobRunsOnce_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<unsigned>("workers");
        QTest::newRow("none") << 0 << 0U;
        QTest::newRow("one job, cores") << 1 << 0U;
        QTest::newRow("alone") << 50 << 1U;
        QTest::newRow("three") << 50 << 3U;
        QTest::newRow("more workers than jobs") << 4 << 16U;
    }

    void everyJobRunsOnce() {
        QFETCH(int, count);
        QFETCH(unsigned, workers);
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        const std::vector<bool> ran = RunJobsSideBySide(
            runs.size(),
            [&](std::size_t i) {
                runs[i].fetch_add(1);
                return true;
            },
            workers);
        QCOMPARE(ran.size(), runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            QVERIFY(ran[i]);
            QCOMPARE(runs[i].load(), 1);
        }
    }

    // Jobs start in order, so every job before the failed one ran; after it,
    // only those already taken by the other workers.
    void failureStopsTheRest_data() {
        QTest::addColumn<unsigned>("workers");
        QTest::newRow("alone") << 1U;
        QTest::newRow("two") << 2U;
        QTest::newRow("four") << 4U;
    }

    void failureStopsTheRest() {
        QFETCH(unsigned, workers);
        constexpr std::size_t Count = 40;
        constexpr std::size_t Failing = 7;
        const std::vector<bool> ran = RunJobsSideBySide(
            Count, [](std::size_t i) { return i != Failing; }, workers);
        for (std::size_t i = 0; i <= Failing; ++i)
            QVERIFY2(ran[i], qPrintable(QString::number(i)));
        std::size_t after = 0;
        for (std::size_t i = Failing + 1; i < Count; ++i)
            after += ran[i] ? 1 : 0;
        QVERIFY2(after < workers, qPrintable(QString::number(after)));
    }

    // Two jobs that each wait for the other to begin can only both end when
    // they run at the same time.
    void jobsRunAtTheSameTime() {
        std::atomic<int> begun{0};
        const std::vector<bool> ran = RunJobsSideBySide(
            2,
            [&](std::size_t) {
                begun.fetch_add(1);
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (begun.load() < 2) {
                    if (std::chrono::steady_clock::now() > giveUp)
                        return false;
                    std::this_thread::yield();
                }
                return true;
            },
            2);
        QCOMPARE(begun.load(), 2);
        QVERIFY(ran[0] && ran[1]);
    }
};

QTEST_MAIN(TestParallelJobs)
#include "tst_paralleljobs.moc"
