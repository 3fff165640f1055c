#pragma once

#include "common/datafile.h"
#include "common/fixedtext.h"
#include "common/largetable.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

/// One page of the report book: rows 1..50 of five arrays and two page fields.
/// Index 0 of every array exists and keeps the bytes that were loaded; nothing
/// reads or writes it otherwise.
///
/// Texts are kept as their Windows-1256 bytes (FixedText). A character that
/// code page cannot hold is stored as "?": windows that take text from the user
/// check IsCp1256Text first and tell the user before anything is stored.
struct ExpirePage {
    static constexpr int RowCount = 50;

    std::array<FixedText<100>, 51> Names{};
    std::array<float, 51> Prices{};
    std::array<float, 51> Quantities{};
    std::array<FixedText<7>, 51> Expires{};
    std::array<FixedText<100>, 51> Companies{};
    FixedText<20> PharmacyName{};
    double PageDate = 0; ///< date serial of the new-page stamp; 0 = never stamped
};

/// The book of 500 pages, numbered 1..500 (index 0 exists, unused).
struct ExpirePages {
    static constexpr int PageCount = 500;
    static constexpr qint64 RecordSize = 10993;
    static constexpr qint64 FileSize = RecordSize * PageCount; // 5,496,500 bytes
    /// The longest report file read: the book and what a file may carry behind it.
    static constexpr qint64 LargestFile = FileSize + MaxBytesBehindRecords;

    LargeTable<ExpirePage> pages = LargeTable<ExpirePage>(PageCount + 1);

    ExpirePage& operator[](int page) { return pages.at(static_cast<std::size_t>(page)); }
    const ExpirePage& operator[](int page) const { return pages.at(static_cast<std::size_t>(page)); }
};

/// One page as one record of the report file (RecordSize bytes), fields packed
/// in this order: Names, Prices, Quantities, Expires, Companies (elements 0..50
/// each), PharmacyName, PageDate. Numbers are little-endian IEEE 754.
void EncodeExpirePage(const ExpirePage& page, char* record);
void DecodeExpirePage(const char* record, ExpirePage& page);

/// Fills all 500 pages from the report file. A missing file is created empty
/// and every page reads as empty; records beyond the end of a short file read
/// as empty pages. A file that exists but cannot be read is an error, and the
/// pages are then left as they were. Only a regular file of at most
/// LargestFile bytes is read.
FileResult LoadExpirePages(const QString& reportFile, ExpirePages& book);

/// Writes all 500 pages to the report file, safely: a temporary file is written
/// and flushed, then replaces the old one, so a failure at any moment leaves the
/// last good book on disk. Bytes behind record 500 of a longer file are carried
/// over unchanged (when they cannot be read back, nothing is written). A failure
/// (read-only file or folder, full disk, missing folder) comes back with an
/// Arabic message for the user. The pages in memory are never touched. The
/// first save of a day first copies the file as it stood to the daily backups;
/// a copy that fails comes back as the result's warning.
FileResult SaveExpirePages(const QString& reportFile, const ExpirePages& book);

/// The first page (1..500) whose row 1 has no name, or -1.
int FindFirstEmptyPage(const ExpirePages& book);

/// The first page (1..500) that is not in use, or -1: no name in row 1 and no
/// date. A page opened as a new page is in use from then on, rows or not, so
/// that it can be reached and is not opened (and dated) a second time.
int FindFirstUnusedPage(const ExpirePages& book);

/// The first row (1..50) of a page that has no name, or -1.
int FindFirstEmptyRow(const ExpirePages& book, int page);
