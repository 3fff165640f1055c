#pragma once

#include "reports/suppliersheetsets.h"
#include "store/expirepage.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTextStream;

/// The book of one data folder, read for the commands that work on several
/// branches' folders at once.
struct BranchBook {
    QString dataFolder; ///< the folder that holds Files/
    /// The book's pharmacy name (BookPharmacyName); the folder's own name
    /// when the book names none; the folder's name is added in brackets
    /// when two branches would have the same name.
    QString name;
    std::unique_ptr<ExpirePages> book;
    /// The batches of the book's rows, where the caller read them.
    RowBatches batches = {};
};

/// Reads the books of the data folders named on a command line, in their
/// order, as saved: nothing in the folders is written, not even a lock, and
/// a missing book is empty. Every folder becomes one of the program's own
/// for this run (OwnFiles), so that no output lands on its files. Faults go
/// to `err` in Arabic; returns 0 when every book was read, 1 for a folder
/// that is not a data folder or a book that cannot be read, 2 for a folder
/// named twice (its rows would count twice).
int ReadBranchBooks(const QStringList& folders, std::vector<BranchBook>& books, QTextStream& err);

/// The supplier sheet sets of several branches added up per company
/// (CompanyKey): one set per company with every branch's rows, each row
/// naming its branch and with its branch's batch, the branches in their
/// order and each branch's rows in its own sheet order; the sets highest
/// total value first, as BuildSupplierSheetSets orders them. One branch
/// gives its sets unchanged, without branch names.
std::vector<SupplierSheetSet> BuildBranchSupplierSheetSets(const std::vector<BranchBook>& books);

/// The pharmacy the sheets of those branches are made for: the one book's
/// pharmacy, or the branches' names one after the other.
QString BranchesPharmacyName(const std::vector<BranchBook>& books);
