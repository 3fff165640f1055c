#include "mainwin/datafolderstart.h"
#include "mainwin/mainwindow.h"
#include "mainwin/reportsession.h"
#include "reports/suppliersheetscommand.h"
#include "ui/qtprompter.h"
#include "ui/textwidgets.h"
#include "ui/theme.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Decided before any application object: that mode needs no display.
    if (IsSupplierSheetsCommand(argc, argv))
        return SupplierSheetsMain(argc, argv);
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
    if (!session.startUp())
        return 1;

    MainWindow window(session, prompter, ReportSession::windowCaption());
    prompter.setParent(&window);
    window.show();
    return app.exec();
}
