#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

/// A CSV text as the exports for spreadsheets write it: UTF-8 with a byte
/// order mark (so that spreadsheet programs read the Arabic texts right), one
/// header line, fields separated by commas and quoted after RFC 4180 when they
/// hold a comma, a quote or a line break, every line ended by CRLF. The fields
/// of `numberColumns` (0-based) are numbers and written as they are; every
/// other field is a text and goes through SpreadsheetText.
QByteArray CsvDocument(const QStringList& header, const QList<QStringList>& rows,
                       const QList<int>& numberColumns);

/// A text as a spreadsheet program must read it: one that begins with "=",
/// "+", "-", "@", a tab or a carriage return gets a leading apostrophe, so that
/// it shows as the text it is instead of running as a formula.
QString SpreadsheetText(const QString& text);

/// One field, quoted when it has to be, its text unchanged.
QByteArray CsvField(const QString& text);

/// A number as the exports write it: "." as the decimal point, no exponent,
/// no thousands separator, the shortest form ("12.35", "7", "0.1").
QString CsvNumberText(double value);
