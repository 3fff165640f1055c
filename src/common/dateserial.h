#pragma once

#include <QDateTime>
#include <QString>

/// A date serial counts days since 30 December 1899, 00:00, with the time of
/// day as the fraction (0.5 is noon). It is local wall-clock time: no time zone
/// and no daylight-saving shift is applied either way.

/// The serial of a local date and time (the clock's fields, as shown).
double DateSerialFromDateTime(const QDateTime& local);

/// The local date and time of a serial, to the nearest second. A time that
/// rounds up to 24:00:00 becomes 00:00:00 of the next day. Negative serials
/// count their whole days back from 1899-12-30 and their fraction forward as
/// the time of that day (-1.5 is 1899-12-29 12:00).
QDateTime DateTimeFromDateSerial(double serial);

/// The serial of this moment on the local clock.
double CurrentDateSerial();

/// "YYYY-MM-DD   hh:mm:ss" (three spaces), as the page date is shown.
QString PageDateText(double serial);

/// "YYYY-MM-DD" of a local date, as the printed sheet dates itself.
QString SheetDateText(const QDate& date);
