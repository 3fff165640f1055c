#include "returns/returnsrecord.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// A record killed (SIGKILL) in the middle of a write opens whole: every
// return it holds has all its rows, and none that was said done is lost.
class TestReturnsKill : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killDuringWrite() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("returns.db"));
        QRandomGenerator random(20240309);
        std::size_t before = 0;
        int killedInTransaction = 0;
        for (int round = 0; round < 12; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(EX_RETURNS_WRITER), {path});
            QVERIFY(writer.waitForStarted());
            QVERIFY(writer.waitForReadyRead(20000)); // it is writing
            QTest::qWait(static_cast<int>(random.bounded(1, 80)));
            writer.kill();
            QVERIFY(writer.waitForFinished(20000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            // A journal left behind: the kill fell inside a transaction.
            if (QFileInfo(path + QStringLiteral("-journal")).size() > 0)
                ++killedInTransaction;
            int acknowledged = 0; // commits this run said were done
            for (const QByteArray& line : writer.readAllStandardOutput().split('\n'))
                if (!line.trimmed().isEmpty())
                    acknowledged = std::max(acknowledged, line.trimmed().toInt());

            FileResult opened = FileResult::success();
            auto record = ReturnsRecord::open(path, opened);
            QVERIFY2(record, qPrintable(opened.error));
            std::vector<RecordedReturn> returns;
            QVERIFY(record->load(returns).ok());
            for (const RecordedReturn& r : returns) {
                QCOMPARE(r.rows.size(), std::size_t(30));
                // The rows of one hand-over name it; all 30 belong together.
                const QString which = r.rows.front().name.section(u' ', 2);
                for (std::size_t i = 0; i < r.rows.size(); ++i)
                    QCOMPARE(r.rows[i].name, QStringLiteral("row %1 %2").arg(i + 1).arg(which));
            }
            // Every commit said done is there; at most one more got in before the kill.
            QVERIFY(returns.size() >= before + std::size_t(acknowledged));
            QVERIFY(returns.size() <= before + std::size_t(acknowledged) + 1);
            before = returns.size();
        }
        // Else the rounds never met a write half done, and proved nothing.
        QVERIFY(killedInTransaction > 0);
    }
};

QTEST_GUILESS_MAIN(TestReturnsKill)
#include "tst_returnskill.moc"
