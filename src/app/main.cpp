#include "mainwin/formreport.h"
#include "mainwin/reportsession.h"
#include "ui/qtprompter.h"
#include "ui/textwidgets.h"
#include "ui/theme.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ex-report"));
    // No display name: Qt would append it to every window's caption.
    Theme::InstallFontSubstitutions();
    InstallQtArabic(app);

    // All data lives below the program's own folder.
    QtPrompter prompter;
    ReportSession session(QCoreApplication::applicationDirPath(), prompter);
    if (!session.startUp())
        return 1;

    FormReport window(session, prompter, ReportSession::windowCaption());
    prompter.setParent(&window);
    window.show();
    return app.exec();
}
