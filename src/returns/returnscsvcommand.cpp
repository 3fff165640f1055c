#include "returns/returnscsvcommand.h"

#include "common/exporttarget.h"
#include "common/linkfreefiles.h"
#include "common/ownfiles.h"
#include "common/programoptions.h"
#include "common/texts.h"
#include "reports/branchbooks.h"
#include "returns/branchreturnscsv.h"
#include "returns/returnsrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

const QString DataOption = QStringLiteral("--data");
const QString CsvOption = QStringLiteral("--returns-csv");
const QString PerDrugOption = QStringLiteral("--per-drug");
const QString CompanyOption = QStringLiteral("--company");

struct CommandLine {
    QStringList dataFolders;
    QString file;
    bool perDrug = false;
    QString error; ///< why the command line cannot be followed
};

CommandLine parse(const QStringList& arguments) {
    // --company belongs to the sheets' commands; a list of returns has every company.
    const CommandLineOptions read =
        ReadCommandOptions(arguments, {{DataOption, OptionTakes::Value},
                                       {CsvOption, OptionTakes::Value},
                                       {PerDrugOption, OptionTakes::Nothing},
                                       {CompanyOption, OptionTakes::RefusedByCommand}});
    CommandLine line;
    line.error = read.fault == CommandLineOptions::Fault::Refused ? Texts::returnsCsvCompanyRefused()
                                                                  : read.faultText();
    line.dataFolders = read.values(DataOption);
    line.file = read.last(CsvOption);
    line.perDrug = read.has(PerDrugOption);
    if (line.error.isEmpty() && line.dataFolders.isEmpty())
        line.error = Texts::supplierSheetsNoDataFolder();
    else if (line.error.isEmpty() && line.file.isEmpty())
        line.error = Texts::supplierSheetsOptionWithoutValue(CsvOption);
    return line;
}

} // namespace

bool IsReturnsCsvCommand(int argc, const char* const* argv) {
    return NamesCommandOption(argc, argv, "--returns-csv");
}

int RunReturnsCsvCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const CommandLine line = parse(arguments);
    if (!line.error.isEmpty()) {
        err << line.error << '\n' << Texts::returnsCsvUsage() << '\n';
        return 2;
    }
    std::vector<BranchBook> books;
    if (const int status = ReadBranchBooks(line.dataFolders, books, err); status != 0)
        return status;
    const QString folderOfFile = QFileInfo(line.file).absolutePath();
    std::vector<BranchReturns> branches;
    for (const BranchBook& book : books) {
        // Nothing goes into a Files folder, where the program keeps its own
        // files in order, nor over one of its files (the writer asks again).
        if (IsInsideProgramFiles(book.dataFolder, folderOfFile)) {
            err << Texts::returnsCsvOutputIsDataFolder() << '\n';
            return 1;
        }
        if (const FileResult target = CheckExportTarget(book.dataFolder, line.file); !target.ok()) {
            err << target.error << '\n';
            return 1;
        }
        BranchReturns branch;
        if (!ReadBranchReturns(book.dataFolder, book.name, branch, err))
            return 1;
        branches.push_back(std::move(branch));
    }
    const FileResult written =
        WriteDataFileAtomically(line.file, BranchReturnsCsv(branches, line.perDrug), WriteRole::Export);
    if (!written.ok()) {
        err << written.error << '\n';
        return 1;
    }
    out << QDir::toNativeSeparators(QFileInfo(line.file).absoluteFilePath()) << '\n';
    return 0;
}

int ReturnsCsvMain(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ex-report"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunReturnsCsvCommand(QCoreApplication::arguments().mid(1), out, err);
}
