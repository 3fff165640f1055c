/*
 * Checks the conversions between a double date serial and a local QDateTime, and the text that
 * PageDateText and SheetDateText make from them. Whole units count days from 1899-12-30, and the
 * fraction is the time of day. Data-driven rows feed serialToDateTime and
 * wallClockRoundTripsOnChangeDays, and the other slots check single values. initTestCase runs
 * first and stops the run when the local zone keeps one offset all year, since the DST rows would
 * then test nothing.
 */
#include "common/dateserial.h"

#include <QTest>
#include <QTimeZone>

// Runs with TZ set to a zone with daylight-saving time (see CMakeLists.txt),
// to show that serials are wall-clock times, untouched by the shifts.
class TestDateSerial : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The zone must really shift, or the DST cases below prove nothing.
        const QDateTime winter(QDate(2016, 1, 15), QTime(12, 0));
        const QDateTime summer(QDate(2016, 7, 15), QTime(12, 0));
        // A January noon and a July noon of the same year must differ in offset from UTC.
        QVERIFY2(winter.offsetFromUtc() != summer.offsetFromUtc(),
                 "the local time zone has no daylight-saving time; is tzdata installed?");
    }

    void serialToDateTime_data() {
        QTest::addColumn<double>("serial");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("pageText");
        QTest::newRow("epoch") << 0.0 << QDate(1899, 12, 30) << QTime(0, 0) << u"1899-12-30   00:00:00"_qs;
        // 9:05:07 is 32707 seconds, so the serial is 42432 plus 32707/86400, which is about
        // 0.37855.
        QTest::newRow("morning") << (42432.0 + (9 * 3600 + 5 * 60 + 7) / 86400.0) << QDate(2016, 3, 3)
                                 << QTime(9, 5, 7) << u"2016-03-03   09:05:07"_qs;
        // 86399.6 seconds rounds to 86400, a whole day, so the date moves on to 03-04 and the time
        // becomes 00:00.
        QTest::newRow("rounds to midnight") << (42432.0 + 86399.6 / 86400.0) << QDate(2016, 3, 4)
                                            << QTime(0, 0) << u"2016-03-04   00:00:00"_qs;
        // The whole part -1 gives the day before the epoch, and the 0.5 counts forward from its
        // midnight, so the time is 12:00 and not 1899-12-28 12:00.
        QTest::newRow("negative") << -1.5 << QDate(1899, 12, 29) << QTime(12, 0)
                                  << u"1899-12-29   12:00:00"_qs;
        // 1899-12-29 at 23:59:59.6: the time counts forward, so it rounds into 1899-12-30.
        QTest::newRow("negative rounds to the next day") << -(1.0 + 86399.6 / 86400.0) << QDate(1899, 12, 30)
                                                         << QTime(0, 0) << u"1899-12-30   00:00:00"_qs;
        // 42456 is 2016-03-27. The row expects 02:30 back unchanged, even though the name says the
        // local clock skips that hour.
        QTest::newRow("skipped hour of spring")
            << (42456.0 + 2.5 / 24.0) << QDate(2016, 3, 27) << QTime(2, 30) << u"2016-03-27   02:30:00"_qs;
        QTest::newRow("doubled hour of autumn")
            << (42673.0 + 2.5 / 24.0) << QDate(2016, 10, 30) << QTime(2, 30) << u"2016-10-30   02:30:00"_qs;
        // NaN gives the epoch date at midnight.
        QTest::newRow("not a number")
            << std::nan("") << QDate(1899, 12, 30) << QTime(0, 0) << u"1899-12-30   00:00:00"_qs;
    }

    void serialToDateTime() {
        QFETCH(double, serial);
        const QDateTime dt = DateTimeFromDateSerial(serial);
        QTEST(dt.date(), "date");
        QTEST(dt.time(), "time");
        // The page text uses three spaces between the date and the time.
        QTEST(PageDateText(serial), "pageText");
    }

    void dateTimeToSerial() {
        QCOMPARE(DateSerialFromDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
        QCOMPARE(DateSerialFromDateTime(QDateTime(QDate(1899, 12, 29), QTime(12, 0))), -1.5);
        QCOMPARE(DateSerialFromDateTime(QDateTime(QDate(2016, 3, 3), QTime(0, 0))), 42432.0);
        // 18 hours is 0.75 of a day.
        QCOMPARE(DateSerialFromDateTime(QDateTime(QDate(2016, 3, 3), QTime(18, 0))), 42432.75);
    }

    // Local times around both shifts of 2016 come back with the same clock
    // fields, whatever the offset from UTC did in between.
    void wallClockRoundTripsOnChangeDays_data() {
        QTest::addColumn<QDateTime>("local");
        QTest::newRow("before spring shift") << QDateTime(QDate(2016, 3, 27), QTime(1, 59, 59));
        QTest::newRow("after spring shift") << QDateTime(QDate(2016, 3, 27), QTime(3, 0, 1));
        QTest::newRow("spring evening") << QDateTime(QDate(2016, 3, 27), QTime(23, 30));
        QTest::newRow("autumn, first 02:30") << QDateTime(QDate(2016, 10, 30), QTime(2, 30));
        QTest::newRow("autumn afternoon") << QDateTime(QDate(2016, 10, 30), QTime(15, 45, 12));
    }

    void wallClockRoundTripsOnChangeDays() {
        QFETCH(QDateTime, local);
        QVERIFY(local.isValid());
        const double serial = DateSerialFromDateTime(local);
        const QDateTime back = DateTimeFromDateSerial(serial);
        QCOMPARE(back.date(), local.date());
        QCOMPARE(back.time(), local.time());
        QCOMPARE(PageDateText(serial), local.toString(u"yyyy-MM-dd   HH:mm:ss"));
    }

    // Whole days between two dates across a shift stay whole: 23-hour and
    // 25-hour days count as one day each.
    void shiftDaysCountAsWholeDays() {
        const double before = DateSerialFromDateTime(QDateTime(QDate(2016, 3, 26), QTime(12, 0)));
        const double after = DateSerialFromDateTime(QDateTime(QDate(2016, 3, 28), QTime(12, 0)));
        // The spring day lasts 23 hours on the clock, but the serials still differ by exactly 2.
        QCOMPARE(after - before, 2.0);
    }

    void currentSerialIsTheLocalClock() {
        const QDateTime now = QDateTime::currentDateTime();
        const double serial = CurrentDateSerial();
        const QDateTime shown = DateTimeFromDateSerial(serial);
        // Allows two seconds between the two clock reads, or any gap if midnight passed between
        // them.
        QVERIFY(qAbs(shown.time().secsTo(now.time())) <= 2 || shown.date() != now.date());
        QCOMPARE(shown.date().year(), now.date().year());
    }

    void sheetDate() { QCOMPARE(SheetDateText(QDate(2016, 3, 3)), u"2016-03-03"_qs); }
};

QTEST_GUILESS_MAIN(TestDateSerial)
#include "tst_dateserial.moc"
