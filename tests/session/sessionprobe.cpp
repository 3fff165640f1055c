// A copy of the program's session without a window, for the tests that end
// it from outside: it starts on a data folder, types unsaved work (a new
// pharmacy name, a deleted row, a changed quantity), prints "typed" and waits
// for its end. SIGTERM, SIGHUP and SIGINT end it as they end the program.
//   sessionprobe <data folder>
#include "support/scriptedprompter.h"

#include "session/programend.h"
#include "session/reportsession.h"
#include "store/pagegrid.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sessionprobe <data folder>\n");
        return 2;
    }
    ScriptedPrompter prompter;
    ReportSession session(QString::fromLocal8Bit(argv[1]), prompter);
    ProgramEndWatcher endWatcher;
    QObject::connect(&endWatcher, &ProgramEndWatcher::endRequested, [&session](int signal) {
        session.prepareForEnd();
        EndProgramAfter(signal);
    });
    if (!endWatcher.install() || !session.startUp()) {
        std::fprintf(stderr, "start failed: %s\n", qPrintable(prompter.messages.join(u'\n')));
        return 1;
    }
    session.setPharmacyText(QStringLiteral("Typed pharmacy"));
    session.grid().setCurrentCell(1, ColName);
    prompter.answers = {true};
    session.deleteCurrentRow();
    session.grid().setText(1, ColQuantity, QStringLiteral("7.5"));
    std::printf("typed\n");
    std::fflush(stdout);
    return app.exec();
}
