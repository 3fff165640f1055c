#include "dateserial.h"

#include <cmath>

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kSecondsPerDay = 86400.0;

} // namespace

double DateSerialFromDateTime(const QDateTime& local) {
    const double days = static_cast<double>(kEpoch.daysTo(local.date()));
    const double fraction = local.time().msecsSinceStartOfDay() / (kSecondsPerDay * 1000.0);
    // Before the epoch the whole part counts back and the fraction still counts forward.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime DateTimeFromDateSerial(double serial) {
    if (!std::isfinite(serial) || std::fabs(serial) > 3.0e6)
        serial = 0; // far outside any calendar Qt can show: read as the epoch
    double whole = std::trunc(serial);
    qint64 seconds = std::llround(std::fabs(serial - whole) * kSecondsPerDay);
    if (seconds >= 86400) {
        // Rounding carried into the next day: move the day, not the clock past 24:00.
        // The time counts forward from its day, also before the epoch.
        seconds -= 86400;
        whole += 1;
    }
    const QDate date = kEpoch.addDays(static_cast<qint64>(whole));
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds));
    // Local wall-clock fields; a time skipped by a daylight-saving change still shows as stored.
    return QDateTime(date, time, Qt::UTC);
}

double CurrentDateSerial() {
    return DateSerialFromDateTime(QDateTime::currentDateTime());
}

QString PageDateText(double serial) {
    const QDateTime dt = DateTimeFromDateSerial(serial);
    return dt.date().toString(u"yyyy-MM-dd") + QStringLiteral("   ") + dt.time().toString(u"HH:mm:ss");
}

QString SheetDateText(const QDate& date) {
    return date.toString(u"yyyy-MM-dd");
}
