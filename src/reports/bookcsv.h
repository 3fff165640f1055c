#pragma once

#include "common/datafile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ExpirePage;
struct ExpirePages;

/// The rows of the report book as CSV (see CsvDocument), one line per named
/// row, with the columns of BookCsvHeader: page, row, name, expiry, quantity,
/// price, value (quantity x price to two decimals), company and the page's
/// pharmacy name. Quantities and prices are written as typed (StoredNumber).
/// Texts that a spreadsheet would run as a formula get a leading apostrophe
/// (SpreadsheetText); the number columns stay numbers.

/// The header line's column names.
QStringList BookCsvHeader();

/// The named rows of one stored page, numbered `number` in the page column; a
/// page without named rows gives the header alone.
QByteArray PageCsv(const ExpirePage& page, int number);
/// The same for page `page` (1..500) of the book; a number outside the book
/// gives the header alone.
QByteArray PageCsv(const ExpirePages& book, int page);

/// The named rows of every page that has at least one, page by page.
QByteArray BookCsv(const ExpirePages& book);

/// Write the texts above to a file, safely (see WriteDataFileAtomically).
FileResult SavePageCsv(const ExpirePage& page, int number, const QString& path);
FileResult SaveBookCsv(const ExpirePages& book, const QString& path);
