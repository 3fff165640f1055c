#include "barcode/scanburst.h"

#include <QTest>

#include <vector>

namespace {

using Output = ScanBurstDetector::Output;
using Kind = Output::Kind;

// Characters typed at the given gaps; Enter written as '\r'. `gaps` holds one
// gap in milliseconds before each character after the first (the last one
// repeated when short).
std::vector<Output> run(const QString& keys, const std::vector<qint64>& gaps, qint64 idleAfter = 1000) {
    ScanBurstDetector detector;
    std::vector<Output> all;
    qint64 ms = 1'000'000;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (i > 0)
            ms += gaps.at(std::min<std::size_t>(static_cast<std::size_t>(i - 1), gaps.size() - 1));
        const std::vector<Output> out = detector.feed(keys.at(i), ms);
        all.insert(all.end(), out.begin(), out.end());
    }
    const std::vector<Output> out = detector.idle(ms + idleAfter);
    all.insert(all.end(), out.begin(), out.end());
    return all;
}

QString describe(const std::vector<Output>& outputs) {
    QStringList parts;
    for (const Output& o : outputs)
        parts << (o.kind == Kind::Scan ? u"scan:"_qs : u"typed:"_qs) + QString(o.text).replace(u'\r', u'~');
    return parts.join(u' ');
}

} // namespace

class TestScanBurst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decides_data();
    void decides();
    void heldCharactersWaitForTheirDeadline();
};

void TestScanBurst::decides_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<std::vector<qint64>>("gaps");
    QTest::addColumn<QString>("expected"); // as describe() writes it; '~' for Enter

    const QString code = u"0109501101530003172811301"
                         "0AB-123"_qs;
    QTest::newRow("scanner, 3 ms a key") << code + u"\r"_qs << std::vector<qint64>{3} << u"scan:"_qs + code;
    QTest::newRow("slow scanner, 50 ms a key")
        << code + u"\r"_qs << std::vector<qint64>{50} << u"scan:"_qs + code;
    QTest::newRow("person, 150 ms a key") << u"صيدلية\r"_qs << std::vector<qint64>{150}
                                          << u"typed:ص typed:ي typed:د typed:ل typed:ي typed:ة typed:~"_qs;
    QTest::newRow("person typing a code slowly")
        << u"4006381333931\r"_qs << std::vector<qint64>{150}
        << u"typed:4 typed:0 typed:0 typed:6 typed:3 typed:8 typed:1 typed:3 typed:3 typed:3 typed:9 "
           "typed:3 typed:1 typed:~"_qs;
    QTest::newRow("a gap of 51 ms breaks the burst")
        << u"4006381333931\r"_qs << std::vector<qint64>{5, 5, 5, 5, 5, 51, 5}
        << u"typed:400638 typed:1333931~"_qs;
    QTest::newRow("shortest scan: EAN-8")
        << u"96385074\r"_qs << std::vector<qint64>{4} << u"scan:96385074"_qs;
    QTest::newRow("7 quick keys and Enter are typing")
        << u"9638507\r"_qs << std::vector<qint64>{4} << u"typed:9638507~"_qs;
    QTest::newRow("burst without Enter is typing")
        << u"96385074"_qs << std::vector<qint64>{4} << u"typed:96385074"_qs;
    QTest::newRow("Enter long after the burst")
        << u"96385074\r"_qs << std::vector<qint64>{4, 4, 4, 4, 4, 4, 4, 200} << u"typed:96385074 typed:~"_qs;
    QTest::newRow("fast pair typed by a person, then a scan")
        << u"ab4006381333931\r"_qs << std::vector<qint64>{30, 400, 3} << u"typed:ab scan:4006381333931"_qs;
    QTest::newRow("two scans in a row") << u"96385074\r4006381333931\r"_qs << std::vector<qint64>{3}
                                        << u"scan:96385074 scan:4006381333931"_qs;
    const QString withSeparator = u"010950110153000310LOT"_qs + QChar(0x1D) + u"21SER"_qs;
    QTest::newRow("group separator inside a scan")
        << withSeparator + u"\r"_qs << std::vector<qint64>{2} << u"scan:"_qs + withSeparator;
    QTest::newRow("Enter alone") << u"\r"_qs << std::vector<qint64>{} << u"typed:~"_qs;
}

void TestScanBurst::decides() {
    QFETCH(QString, keys);
    QFETCH(std::vector<qint64>, gaps);
    QFETCH(QString, expected);
    if (gaps.empty())
        gaps.push_back(0);
    QCOMPARE(describe(run(keys, gaps)), expected);
}

void TestScanBurst::heldCharactersWaitForTheirDeadline() {
    ScanBurstDetector detector;
    QVERIFY(detector.feed(u'x', 100).empty());
    QVERIFY(detector.holding());
    QCOMPARE(detector.releaseAt(), 100 + ScanBurstDetector::DefaultMaxGapMs + 1);
    QVERIFY(detector.idle(150).empty()); // 50 ms may still be a scanner
    const std::vector<Output> out = detector.idle(151);
    QCOMPARE(out.size(), 1u);
    QCOMPARE(out.front().text, u"x"_qs);
    QVERIFY(!detector.holding());
    // Leaving the window gives everything back at once.
    QVERIFY(detector.feed(u'y', 200).empty());
    QCOMPARE(describe(detector.flush()), u"typed:y"_qs);
    QVERIFY(detector.flush().empty());
}

QTEST_GUILESS_MAIN(TestScanBurst)
#include "tst_scanburst.moc"
