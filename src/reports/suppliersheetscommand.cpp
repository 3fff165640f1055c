#include "reports/suppliersheetscommand.h"

#include "common/datafolder.h"
#include "common/ownfiles.h"
#include "common/programoptions.h"
#include "common/texts.h"
#include "reports/branchbooks.h"
#include "reports/suppliersheetprinting.h"
#include "reports/suppliersheetsets.h"
#include "store/expirepage.h"
#include "ui/theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

const QString DataOption = QStringLiteral("--data");
const QString SheetsOption = QStringLiteral("--supplier-sheets");
const QString CompanyOption = QStringLiteral("--company");

QStringList companyNames(const std::vector<SupplierSheetSet>& sets) {
    QStringList names;
    for (const SupplierSheetSet& set : sets)
        names.append(set.company);
    return names;
}

} // namespace

bool IsSupplierSheetsCommand(int argc, const char* const* argv) {
    return NamesCommandOption(argc, argv, "--supplier-sheets");
}

int RunSupplierSheetsCommand(const QStringList& arguments, QTextStream& out, QTextStream& err,
                             const QDate& date, const SheetBatchesFn& batchesOf) {
    const PdfCommandLine line = ReadPdfCommandLine(arguments, SheetsOption);
    if (!line.error.isEmpty()) {
        err << line.error << '\n' << Texts::supplierSheetsUsage() << '\n';
        return 2;
    }
    std::vector<BranchBook> branches;
    if (const int status = ReadBranchBooks(line.dataFolders, branches, err); status != 0)
        return status;
    if (!QFileInfo(line.outputFolder).isDir()) {
        err << Texts::supplierSheetsNoOutputFolder(QDir::toNativeSeparators(line.outputFolder)) << '\n';
        return 1;
    }
    // The sheets go anywhere but into the program's own Files folders, whose
    // backups and lock the program keeps in order itself, and never over one
    // of their files, whatever name leads there (the writer asks at every file).
    for (const BranchBook& branch : branches) {
        if (IsInsideProgramFiles(branch.dataFolder, line.outputFolder)) {
            err << Texts::supplierSheetsOutputIsDataFolder() << '\n';
            return 1;
        }
    }

    // Batches that cannot be read leave the sheets without them: told once
    // the sheets are sure to be written.
    QStringList batchFaults;
    for (BranchBook& branch : branches) {
        if (!batchesOf)
            break;
        QString warning;
        branch.batches = batchesOf(branch.dataFolder, *branch.book, warning);
        if (!warning.isEmpty())
            batchFaults.append(Texts::supplierSheetsWithoutBatches(warning));
    }
    // Several branches: one sheet set per company, with every branch's rows.
    const std::vector<SupplierSheetSet> sets = BuildBranchSupplierSheetSets(branches);
    QStringList unknown;
    const std::vector<SupplierSheetSet> chosen = SelectSupplierSheetSets(sets, line.companies, unknown);
    if (!unknown.isEmpty()) {
        err << Texts::supplierSheetsUnknownCompanies(unknown, companyNames(sets)) << '\n';
        return 1;
    }
    if (chosen.empty()) {
        out << Texts::supplierSheetsEmptyBook() << '\n';
        return 0;
    }
    for (const QString& fault : batchFaults)
        err << fault << '\n';
    const SupplierSheetHeading heading{BranchesPharmacyName(branches), date};
    return TellPdfFilesWritten(SaveSupplierSheetPdfs(chosen, heading, line.outputFolder), out, err);
}

PdfCommandLine ReadPdfCommandLine(const QStringList& arguments, const QString& outputOption) {
    const CommandLineOptions read =
        ReadCommandOptions(arguments, {{DataOption, OptionTakes::Value},
                                       {outputOption, OptionTakes::Value},
                                       {CompanyOption, OptionTakes::ValueOrEmpty}});
    PdfCommandLine line;
    line.error = read.faultText();
    line.dataFolders = read.values(DataOption);
    line.outputFolder = read.last(outputOption);
    line.companies = read.values(CompanyOption);
    if (line.error.isEmpty() && line.dataFolders.isEmpty())
        line.error = Texts::supplierSheetsNoDataFolder();
    return line;
}

int TellPdfFilesWritten(const SupplierSheetFiles& files, QTextStream& out, QTextStream& err) {
    for (const QString& path : files.written)
        out << path << '\n';
    if (!files.result.ok()) {
        err << Texts::supplierSheetsPartlyWritten(files.result.error, files.written) << '\n';
        return 1;
    }
    return 0;
}

namespace {

// A script reads what the command says; Qt's own notes about the platform
// (no runtime folder, no session) are no concern of its and stay out of stderr.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int RunPdfCommandMain(
    int argc, char* argv[],
    const std::function<int(const QStringList& arguments, QTextStream& out, QTextStream& err)>& command) {
    qInstallMessageHandler(keepSeriousMessages);
#ifndef Q_OS_WIN
    // Scripts run it where there is no display; the PDF writer needs none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("ex-report"));
    Theme::RegisterBundledFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    Theme::InstallProgramFonts();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return command(QCoreApplication::arguments().mid(1), out, err);
}

int SupplierSheetsMain(int argc, char* argv[], const SheetBatchesFn& batchesOf) {
    return RunPdfCommandMain(
        argc, argv, [&batchesOf](const QStringList& arguments, QTextStream& out, QTextStream& err) {
            return RunSupplierSheetsCommand(arguments, out, err, QDate::currentDate(), batchesOf);
        });
}
