#include "barcode/scannersettings.h"
#include "common/datafolder.h"
#include "common/programoptions.h"
#include "common/texts.h"
#include "mainwin/mainwindow.h"
#include "packs/packmarks.h"
#include "reports/suppliersheetscommand.h"
#ifdef EXREPORT_RETURNS_RECORD
#include "returns/returnscsvcommand.h"
#include "returns/statementcommand.h"
#endif
#include "session/datafolderstart.h"
#include "session/programend.h"
#include "session/reportsession.h"
#include "ui/qtprompter.h"
#include "ui/textwidgets.h"
#include "ui/theme.h"

#include <QApplication>
#include <QSessionManager>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // Decided before any application object: that mode needs no display.
    if (IsSupplierSheetsCommand(argc, argv))
        return SupplierSheetsMain(argc, argv, ReadBatchesOfDataFolder);
#ifdef EXREPORT_RETURNS_RECORD
    if (IsStatementCommand(argc, argv))
        return StatementMain(argc, argv);
    if (IsReturnsCsvCommand(argc, argv))
        return ReturnsCsvMain(argc, argv);
#endif
    // A command line it cannot follow ends the program before any window,
    // as the sheets' command does: a script sees status 2, not a window.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (AsksForUsage(arguments)) {
        QTextStream out(stdout);
        out << Texts::programUsage() << '\n';
        return 0;
    }
    if (const std::optional<QString> unknown = UnknownProgramArgument(arguments)) {
        QTextStream err(stderr);
        err << Texts::programUnknownArgument(*unknown) << '\n' << Texts::programUsage() << '\n';
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ex-report"));
    // No display name: Qt would append it to every window's caption.
    Theme::RegisterBundledFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    Theme::InstallProgramFonts();
    InstallQtArabic(app);

    QtPrompter prompter;
    const QString dataFolder = PrepareDataFolder(
        DataFolderPlacesOfThisRun(), FindSampleData(QCoreApplication::applicationDirPath()), prompter);
    if (dataFolder.isEmpty())
        return 1;

    ReportSession session(dataFolder, prompter);
    // Scans are read with the separator's substitute set under Tools.
    session.useSeparatorSubstitute(RememberedSeparatorSubstitute(UserSettingsFile()));
    // A log-out, a shutdown or a kill request from outside: the unsaved work
    // goes to the recovery file and the lock is let go before the end.
    ProgramEndWatcher endWatcher;
    QObject::connect(&endWatcher, &ProgramEndWatcher::endRequested, [&session](int signal) {
        session.prepareForEnd();
        EndProgramAfter(signal);
    });
    endWatcher.install();
    // The desktop's end of session (on Windows its end-session message) may
    // still be cancelled: the work goes to the recovery file, the lock stays
    // until the process really ends and the system lets it go.
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &session,
                     [&session](QSessionManager&) { session.keepRecoveryCurrent(); });
#endif
    if (!session.startUp())
        return 1;

    MainWindow window(session, prompter, ReportSession::windowCaption());
    prompter.setParent(&window);
    window.show();
    return app.exec();
}
