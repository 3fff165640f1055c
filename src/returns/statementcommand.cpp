/*
 * Runs the --statement command-line mode. It reads the command line, every branch's book and
 * returns record, and builds each supplier's statement of account. When --company names are given,
 * it narrows the statements to those suppliers; it then writes one PDF per supplier into the
 * output folder. RunStatementCommand checks its inputs in a fixed order: the command line, the
 * books, the output folder, then each branch's data folder and record. Any failure stops it before
 * a file is written. StatementMain wraps it with RunPdfCommandMain.
 */
#include "returns/statementcommand.h"

#include "common/ownfiles.h"
#include "common/programoptions.h"
#include "common/texts.h"
#include "reports/branchbooks.h"
#include "reports/supplierreport.h"
#include "reports/suppliersheetscommand.h"
#include "reports/suppliersheetsets.h"
#include "returns/branchreturnscsv.h"
#include "returns/returnsrecord.h"
#include "returns/returnstates.h"
#include "returns/statementprinting.h"
#include "store/expirepage.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

// IsStatementCommand spells this option out as its own literal, so the two must stay the same.
const QString StatementOption = QStringLiteral("--statement");

// The suppliers of every branch, by CompanyKey, each once: those of the
// returns windows (every company with rows in a book or returns recorded),
// branch by branch, named as the first branch names it.
std::vector<CompanyReturns> companiesOf(const std::vector<BranchBook>& books,
                                        const std::vector<BranchReturns>& branches) {
    // The books and the branches are read by the same index: branches[i] must be the record of
    // books[i], as RunStatementCommand builds them in the books' order.
    std::vector<CompanyReturns> companies;
    QStringList keys;
    for (std::size_t i = 0; i < books.size(); ++i)
        for (CompanyReturns& company : SummarizeReturns(*books[i].book, branches[i].returns))
            if (!keys.contains(company.key)) {
                // A key already seen is skipped, so the company keeps the name and totals from the
                // earliest branch that lists it.
                keys.append(company.key);
                companies.push_back(std::move(company));
            }
    return companies;
}

// The statements of the suppliers named (by CompanyKey, "بدون شركة" for the
// rows without one), in the order of the returns window's companies, each
// once; a supplier without returns gets a statement without lines.
std::vector<SupplierStatement> chosenStatements(const std::vector<CompanyReturns>& companies,
                                                const std::vector<SupplierStatement>& all,
                                                const QStringList& names, QStringList& unknown) {
    // The flags follow the companies' order, not the names' order. So with companies [A, B] and
    // names "B", "A", "B", the result is A then B, and B only once.
    std::vector<bool> chosen(companies.size(), false);
    for (const QString& name : names) {
        // The no-company text, after trimming, stands for the rows without a company, whose key is
        // empty. Any other name is matched through CompanyKey.
        const QString key = name.trimmed() == Texts::supplierSheetNoCompany() ? QString() : CompanyKey(name);
        const auto found = std::find_if(companies.begin(), companies.end(),
                                        [&key](const CompanyReturns& c) { return c.key == key; });
        // An unknown name is only collected here; the caller writes nothing once any name is
        // unknown.
        if (found == companies.end())
            unknown.append(name);
        else
            chosen[static_cast<std::size_t>(found - companies.begin())] = true;
    }
    std::vector<SupplierStatement> statements;
    for (std::size_t i = 0; i < companies.size(); ++i) {
        if (!chosen[i])
            continue;
        const auto found = std::find_if(all.begin(), all.end(), [&](const SupplierStatement& statement) {
            return statement.key == companies[i].key;
        });
        // A chosen company with no statement among `all` gets one made from no returns, under its
        // own key and name.
        statements.push_back(found != all.end() ? *found
                                                : StatementOf({}, companies[i].key, companies[i].company));
    }
    return statements;
}

} // namespace

bool IsStatementCommand(int argc, const char* const* argv) {
    return NamesCommandOption(argc, argv, "--statement");
}

int RunStatementCommand(const QStringList& arguments, QTextStream& out, QTextStream& err, const QDate& date) {
    const PdfCommandLine line = ReadPdfCommandLine(arguments, StatementOption);
    // A command line that cannot be read gives exit status 2, with the usage text after the error.
    if (!line.error.isEmpty()) {
        err << line.error << '\n' << Texts::statementUsage() << '\n';
        return 2;
    }
    std::vector<BranchBook> books;
    // ReadBranchBooks writes its own faults to `err`; its status is passed on unchanged.
    if (const int status = ReadBranchBooks(line.dataFolders, books, err); status != 0)
        return status;
    // The output folder is never created here; a missing one is exit status 1.
    if (!QFileInfo(line.outputFolder).isDir()) {
        err << Texts::supplierSheetsNoOutputFolder(QDir::toNativeSeparators(line.outputFolder)) << '\n';
        return 1;
    }
    std::vector<BranchReturns> branches;
    for (const BranchBook& book : books) {
        // Never into a branch's own Files folder, nor over one of its files.
        if (IsInsideProgramFiles(book.dataFolder, line.outputFolder)) {
            err << Texts::statementOutputIsDataFolder() << '\n';
            return 1;
        }
        BranchReturns branch;
        if (!ReadBranchReturns(book.dataFolder, book.name, branch, err))
            return 1;
        branches.push_back(std::move(branch));
    }

    std::vector<SupplierStatement> statements = BuildBranchStatements(branches);
    if (!line.companies.isEmpty()) {
        const std::vector<CompanyReturns> companies = companiesOf(books, branches);
        QStringList unknown;
        statements = chosenStatements(companies, statements, line.companies, unknown);
        // When any name is unknown, the command lists the companies it does know and returns 1
        // without writing.
        if (!unknown.isEmpty()) {
            QStringList known;
            for (const CompanyReturns& company : companies)
                known.append(company.company);
            err << Texts::statementUnknownCompanies(unknown, known) << '\n';
            return 1;
        }
    }
    // Nothing to write is not a fault: a message goes to `out` and the status is 0.
    if (statements.empty()) {
        out << Texts::statementNothingRecorded() << '\n';
        return 0;
    }
    const SupplierSheetHeading heading{BranchesPharmacyName(books), date};
    // TellPdfFilesWritten names the files written and turns the save result into the exit status.
    return TellPdfFilesWritten(SaveStatementPdfs(statements, heading, line.outputFolder), out, err);
}

int StatementMain(int argc, char* argv[]) {
    // The lambda passes no date, so the statements carry the current date.
    return RunPdfCommandMain(argc, argv,
                             [](const QStringList& arguments, QTextStream& out, QTextStream& err) {
                                 return RunStatementCommand(arguments, out, err);
                             });
}
