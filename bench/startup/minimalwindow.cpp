// The yardstick for the program's start: a bare Qt window with one label of
// Arabic and Latin text, started and shown the way the program is.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("تقرير الأدوية المرتجعة - Returned drugs"));
    label.setWindowTitle(QStringLiteral("minimal"));
    label.show();
    return app.exec();
}
