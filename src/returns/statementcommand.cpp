#include "returns/statementcommand.h"

#include "common/datafolder.h"
#include "common/ownfiles.h"
#include "common/programoptions.h"
#include "common/texts.h"
#include "reports/supplierreport.h"
#include "reports/suppliersheetsets.h"
#include "returns/returnsrecord.h"
#include "returns/returnstates.h"
#include "returns/statementprinting.h"
#include "store/expirepage.h"
#include "ui/theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const QString DataOption = QStringLiteral("--data");
const QString StatementOption = QStringLiteral("--statement");
const QString CompanyOption = QStringLiteral("--company");

struct CommandLine {
    QString dataFolder;
    QString outputFolder;
    QStringList companies;
    QString error; ///< why the command line cannot be followed
};

CommandLine parse(const QStringList& arguments) {
    const CommandLineOptions read =
        ReadCommandOptions(arguments, {{DataOption, OptionTakes::Value},
                                       {StatementOption, OptionTakes::Value},
                                       {CompanyOption, OptionTakes::ValueOrEmpty}});
    CommandLine line;
    line.error = read.faultText();
    line.dataFolder = read.last(DataOption);
    line.outputFolder = read.last(StatementOption);
    line.companies = read.values(CompanyOption);
    if (line.error.isEmpty() && line.dataFolder.isEmpty())
        line.error = Texts::supplierSheetsNoDataFolder();
    return line;
}

// Reads the record without changing it; a record not made yet holds nothing.
bool readRecord(const QString& path, std::vector<RecordedReturn>& returns, QTextStream& err) {
    returns.clear();
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    FileResult opened;
    const std::unique_ptr<ReturnsRecord> record = ReturnsRecord::openToRead(path, opened);
    if (!record) {
        if (opened.cause == FileFault::NotFound)
            return true;
        err << Texts::commandRecordFault(opened.error) << '\n';
        return false;
    }
    if (const FileResult loaded = record->load(returns); !loaded.ok()) {
        err << Texts::commandRecordFault(loaded.error) << '\n';
        return false;
    }
    return true;
}

// The statements of the suppliers named (by CompanyKey, "بدون شركة" for the
// rows without one), in the order of the returns window's companies, each once.
std::vector<SupplierStatement> chosenStatements(const std::vector<CompanyReturns>& companies,
                                                const std::vector<RecordedReturn>& returns,
                                                const QStringList& names, QStringList& unknown) {
    std::vector<bool> chosen(companies.size(), false);
    for (const QString& name : names) {
        const QString key = name.trimmed() == Texts::supplierSheetNoCompany() ? QString() : CompanyKey(name);
        const auto found = std::find_if(companies.begin(), companies.end(),
                                        [&key](const CompanyReturns& c) { return c.key == key; });
        if (found == companies.end())
            unknown.append(name);
        else
            chosen[static_cast<std::size_t>(found - companies.begin())] = true;
    }
    std::vector<SupplierStatement> statements;
    for (std::size_t i = 0; i < companies.size(); ++i)
        if (chosen[i])
            statements.push_back(StatementOf(returns, companies[i].key, companies[i].company));
    return statements;
}

} // namespace

bool IsStatementCommand(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--statement") == 0 || std::strncmp(arg, "--statement=", 12) == 0)
            return true;
    }
    return false;
}

int RunStatementCommand(const QStringList& arguments, QTextStream& out, QTextStream& err, const QDate& date) {
    const CommandLine line = parse(arguments);
    if (!line.error.isEmpty()) {
        err << line.error << '\n' << Texts::statementUsage() << '\n';
        return 2;
    }
    const QString dataFolder = DataFolderOfPick(line.dataFolder);
    if (!HasDataMarker(dataFolder)) {
        err << Texts::supplierSheetsNotDataFolder(QDir::toNativeSeparators(line.dataFolder)) << '\n';
        return 1;
    }
    const QString filesFolder = QDir(dataFolder).filePath(QStringLiteral("Files"));
    if (!QFileInfo(line.outputFolder).isDir()) {
        err << Texts::supplierSheetsNoOutputFolder(QDir::toNativeSeparators(line.outputFolder)) << '\n';
        return 1;
    }
    // Never into the program's own Files folder, nor over one of its files.
    OwnFiles::ofThisRun().addDataFolder(dataFolder);
    if (IsInsideProgramFiles(dataFolder, line.outputFolder)) {
        err << Texts::statementOutputIsDataFolder() << '\n';
        return 1;
    }

    // A missing report file is an empty book, and is not made here.
    auto book = std::make_unique<ExpirePages>();
    const QString reportFile = QDir(filesFolder).filePath(QStringLiteral("Expire.Rpt"));
    if (QFileInfo::exists(reportFile) || QFileInfo(reportFile).isSymLink()) {
        if (const FileResult loaded = LoadExpirePages(reportFile, *book); !loaded.ok()) {
            err << loaded.error << '\n';
            return 1;
        }
    }
    std::vector<RecordedReturn> returns;
    if (!readRecord(QDir(filesFolder).filePath(QStringLiteral("returns.db")), returns, err))
        return 1;

    std::vector<SupplierStatement> statements;
    if (line.companies.isEmpty()) {
        statements = BuildStatements(returns);
    } else {
        const std::vector<CompanyReturns> companies = SummarizeReturns(*book, returns);
        QStringList unknown;
        statements = chosenStatements(companies, returns, line.companies, unknown);
        if (!unknown.isEmpty()) {
            QStringList known;
            for (const CompanyReturns& company : companies)
                known.append(company.company);
            err << Texts::statementUnknownCompanies(unknown, known) << '\n';
            return 1;
        }
    }
    if (statements.empty()) {
        out << Texts::statementNothingRecorded() << '\n';
        return 0;
    }
    const SupplierSheetHeading heading{BookPharmacyName(*book), date};
    const SupplierSheetFiles files = SaveStatementPdfs(statements, heading, line.outputFolder);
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
// stay out of stderr.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int StatementMain(int argc, char* argv[]) {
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
    return RunStatementCommand(QCoreApplication::arguments().mid(1), out, err);
}
