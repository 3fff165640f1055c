#pragma once

#include "common/datafile.h"
#include "drugs/druglistreading.h"
#include "drugs/drugtable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QIODevice;

/// A drug list as a CSV text (RFC 4180 quoting, a header line naming the
/// columns) and its checks. The data tool builds the drug database from such a
/// list, and writes one back from it.

/// The encoding and the separator a list was read with.
struct DrugListForm {
    DrugListEncoding encoding = DrugListEncoding::Utf8;
    /// ',', ';' or '\t': the one whose split of the header line gives known column names.
    char separator = ',';
};

/// The encoding's usual name, as "Windows-1256".
QString DrugListEncodingName(DrugListEncoding encoding);
/// "الترميز: Windows-1256، الفاصل: فاصلة منقوطة".
QString DrugListFormText(const DrugListForm& form);

/// One drug of a list, checked: every text fits its 100-byte field in
/// Windows-1256, and the price is a finite number.
struct DrugListEntry {
    QString TradeName;
    QString ScientificName;
    QString Company;
    QString SecondCompany;
    double Price = 0;
    QString DosageForm;
    QString ClassPath;
    /// The GTINs of the drug's packs, 14 digits each (the optional barcode
    /// column); not part of the drug database file.
    QStringList Gtins;
    int line = 0; ///< the line of the CSV text where the drug begins
};

/// A fault of one line of the list; `message` is Arabic and names the column.
struct DrugListProblem {
    int line = 0;
    QString message;
};

/// A pack code of the barcode column that was not kept: no GTIN, or a GTIN
/// written for more than one drug.
struct SkippedPackCode {
    int line = 0;
    QString code; ///< as written (its first 40 characters), or the GTIN given to two drugs
    bool ofTwoDrugs = false;
};

/// How many of the skipped codes a list keeps to name them.
constexpr std::size_t KeptSkippedCodes = 5;

/// The checked list: the drugs in list order (drug i becomes record i + 1) and
/// the faults found. A list with faults must not be written anywhere.
struct DrugList {
    std::vector<DrugListEntry> drugs;
    /// The first 100 faults, in the order found; a damaged list may hold
    /// millions, and the first ones are what the user needs to mend it.
    std::vector<DrugListProblem> problems;
    /// How many faults were found in all.
    std::size_t problemCount = 0;
    /// Why the text could not be read to its end (a read fault, or more than
    /// 64 MB), with the reason as its message; ok when it was read whole.
    FileResult read;
    /// How the text was read.
    DrugListForm form;
    /// The pack codes left out (the first KeptSkippedCodes of them) and how
    /// many there were in all; they are no fault of the list.
    std::vector<SkippedPackCode> skippedCodes;
    std::size_t skippedCodeCount = 0;

    bool ok() const { return problemCount == 0 && read.ok(); }
};

struct DrugListOptions {
    /// The drug database update asks for a trade name on every line: a drug
    /// without a name would count as a free row of a page. The data tool
    /// accepts lines without one, so that a dumped database with blank records
    /// in the middle builds back byte for byte.
    bool tradeNameRequired = true;
    /// The update also asks for a price above 0 that is a normal number: a
    /// negative, zero or vanishing price is a fault of the list. The data tool
    /// builds back the zero prices of blank records.
    bool positivePriceRequired = true;
    /// Called after every chunk read; the list is read as a stream, in chunks.
    DrugListProgress progress;
};

/// The column names of the header line, in the order the tool writes them.
/// A list may name them in any order (letter case and surrounding spaces do not
/// matter); trade_name and price are required, the others may be left out.
/// A list may also have a barcode column, headed `GTIN` or `Barcode`: the
/// codes on the drug's packs, several separated by "|", each an EAN-8,
/// UPC-A, EAN-13 or GTIN-14 with its check digit. A code that is none of
/// them, or one written for two drugs, is left out and counted in
/// `DrugList::skippedCodes`, not a fault of the list.
QStringList DrugListColumns();

/// Reads and checks a CSV text, first finding its encoding and separator (see
/// DrugListForm). Lines that hold nothing at all are skipped.
/// Every other line is checked: its length (at most 64 KB as UTF-8), its column count,
/// each text (at most 100 characters, all of them in Windows-1256, no control
/// characters), the trade name (not empty, when the options say so), the
/// price (a plain decimal number, exponent allowed) and the number of drugs
/// (at most 12000). The header may name at most 64 columns. Texts lose the
/// spaces at both ends. The text is read as a stream: memory stays small
/// whatever the list holds, and no more than 64 MB are read. The device is read
/// from where it stands more than once (the encoding and the separator are
/// found first); a device that cannot seek is read whole into memory first.
DrugList ParseDrugList(QIODevice& csv, const DrugListOptions& options = {});
DrugList ParseDrugList(const QByteArray& csv, const DrugListOptions& options = {});

/// Reads a CSV file and checks it. Failing to read the file (also a file of
/// more than 64 MB) is the result's error; the faults of its lines are in
/// `list.problems`.
FileResult ReadDrugList(const QString& path, DrugList& list, const DrugListOptions& options = {});

/// "السطر 12: ..." — one fault as the user reads it.
QString DrugListProblemText(const DrugListProblem& problem);

/// The whole drug database file for a checked list of at most 12000 drugs:
/// record n holds drug n with its price stored as price + PriceOffset(n); the
/// records after the list are blank (texts of spaces, stored price 0).
QByteArray DrugDatabaseBytes(const std::vector<DrugListEntry>& drugs);

/// Writes the drug database file for a checked list, safely (see
/// WriteDataFileAtomically): a failure leaves the old file as it was.
FileResult WriteDrugDatabase(const QString& path, const std::vector<DrugListEntry>& drugs);

/// The drug database file's bytes as a CSV text (UTF-8 with a byte order mark,
/// CRLF line ends): the header and records 1 up to the last one that is not
/// blank (no text, stored price 0). Texts are written as the program shows them
/// (NULs dropped, spaces at both ends removed); each price as the shortest
/// decimal that builds back to the same stored float.
QByteArray DrugListCsv(const QByteArray& database);
