// A scanner at the real main window: its burst of keys adds the pack's row
// whichever control has the focus; a person typing the same does not.
#include "support/typetext.h"

#include "barcode/packcode.h"
#include "drugs/drugsearchdialog.h"
#include "drugs/drugtable.h"
#include "mainwin/mainwindow.h"
#include "packs/packshelf.h"
#include "session/reportsession.h"
#include "store/expirepage.h"
#include "store/pagegrid.h"
#include "ui/qtprompter.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString Gtin = QStringLiteral("05901234123457");

// Presses Enter on every input box that opens, recording what it asked and offered.
class EnterOnInputs : public QObject {
public:
    QStringList asked;
    QStringList offered;
    QStringList typed; ///< typed into each box before Enter, in order

    explicit EnterOnInputs(QStringList toType = {}) : toType_(std::move(toType)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!input || input == last_ || !input->isActiveWindow())
                return;
            last_ = input;
            asked << input->labelText();
            offered << input->textValue();
            QWidget* box = input->findChild<QLineEdit*>();
            if (!toType_.isEmpty())
                TypeText(box, toType_.takeFirst());
            QTest::keyClick(box, Qt::Key_Return);
        });
        timer_.start(20);
    }

private:
    QStringList toType_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

// Types `code` and Enter into `widget`, `gapMs` between keys by the keys'
// own clock (as the display server stamps them), and waiting as long when
// slow; the group separator as a scanner sends it, Ctrl+].
void typeCode(QWidget* widget, const QString& code, int gapMs) {
    static ulong stamp = 1'000'000;
    const auto press = [&](int key, const QString& text, Qt::KeyboardModifiers modifiers) {
        stamp += ulong(gapMs);
        if (gapMs > 10)
            QTest::qWait(gapMs);
        // As a keyboard's key press comes: offered to the shortcuts first.
        if (qt_sendShortcutOverrideEvent(widget, stamp, key, modifiers, text))
            return;
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        down.setTimestamp(stamp);
        QApplication::sendEvent(widget, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        up.setTimestamp(stamp);
        QApplication::sendEvent(widget, &up);
    };
    for (const QChar c : code) {
        if (c == QChar(GroupSeparator)) {
            press(Qt::Key_Control, QString(), Qt::ControlModifier);
            press(Qt::Key_BracketRight, QString(c), Qt::ControlModifier);
        } else
            press(Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    press(Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
}

} // namespace

class TestScanKeys : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QtPrompter prompter_;
    std::unique_ptr<ReportSession> session_;
    std::unique_ptr<MainWindow> form_;

    QString cell(int row, int col) const { return session_->grid().text(row, col); }
    bool focus(QWidget* widget) const {
        form_->activateWindow();
        if (!QTest::qWaitForWindowActive(form_.get()))
            return false;
        widget->setFocus();
        return QTest::qWaitFor([widget] { return widget->hasFocus(); });
    }

private Q_SLOTS:
    void initTestCase() {
        Theme::InstallProgramFonts();
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("Files/DBI")));
        QFile marker(dir_.filePath(QStringLiteral("Files/1.ver")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        ExpirePages book;
        book[1].Names[1].assign(QStringLiteral("Already here"));
        book[1].PharmacyName.assign(QStringLiteral("صيدلية النور"));
        QVERIFY(SaveExpirePages(dir_.filePath(QStringLiteral("Files/Expire.Rpt")), book).ok());
        session_ = std::make_unique<ReportSession>(dir_.path(), prompter_);
        QVERIFY(session_->startUp());
        DrugRecord& drug = session_->drugs()[7];
        drug.TradeName.assign(QStringLiteral("Tabrix 20mg"));
        drug.Company.assign(QStringLiteral("Nile Pharma"));
        drug.Price = 12.5f;
#ifdef EXREPORT_RETURNS_RECORD
        PackShelf packs(dir_.path());
        QVERIFY(packs
                    .remember({.gtin = Gtin,
                               .name = QStringLiteral("Tabrix 20mg"),
                               .company = QStringLiteral("Nile Pharma"),
                               .record = 7})
                    .ok());
#else
        QSKIP("a build without SQLite remembers no pack");
#endif
        form_ = std::make_unique<MainWindow>(*session_, prompter_, ReportSession::windowCaption());
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // A known pack scanned with the grid in focus: one Enter on the quantity 1.
    void scanAtTheGrid() {
        QVERIFY(focus(form_->gridView()));
        EnterOnInputs enter;
        const QString code = QStringLiteral("]d201") + Gtin + QStringLiteral("17290500") +
                             QChar(GroupSeparator) + QStringLiteral("10LOT7");
        typeCode(form_->gridView(), code, 3);
        QTRY_COMPARE(cell(2, ColName), QStringLiteral("Tabrix 20mg"));
        QCOMPARE(cell(2, ColExpire), QStringLiteral("05-2029"));
        QCOMPARE(cell(2, ColQuantity), QStringLiteral("1"));
        QCOMPARE(enter.offered, QStringList{QStringLiteral("1")});
        QVERIFY(!form_->isWindowModified()); // stored and saved
    }

    // The same pack's EAN-13 typed quickly into the pharmacy box is a scan:
    // the box gets its name back, and only the expiry is asked.
    void scanIntoTheTextBox() {
        auto* pharmacy = form_->findChild<QLineEdit*>(QStringLiteral("pharmacyNameBox"));
        QVERIFY(focus(pharmacy));
        EnterOnInputs enter({QStringLiteral("7/2028")});
        typeCode(pharmacy, Gtin.mid(1), 3);
        QTRY_COMPARE(cell(3, ColName), QStringLiteral("Tabrix 20mg"));
        QCOMPARE(cell(3, ColExpire), QStringLiteral("07-2028"));
        QCOMPARE(enter.asked.size(), 2);
        QCOMPARE(pharmacy->text(), QStringLiteral("صيدلية النور"));
        QCOMPARE(session_->pharmacyText(), QStringLiteral("صيدلية النور"));
        QVERIFY(!form_->isWindowModified());
    }

    // A person typing the same characters: they stay in the box, no row is added.
    void typingIsNoScan() {
        auto* pharmacy = form_->findChild<QLineEdit*>(QStringLiteral("pharmacyNameBox"));
        QVERIFY(focus(pharmacy));
        pharmacy->clear();
        EnterOnInputs enter;
        typeCode(pharmacy, Gtin.mid(1), 80);
        QTest::qWait(200);
        QCOMPARE(pharmacy->text(), Gtin.mid(1));
        QVERIFY(enter.asked.isEmpty());
        QCOMPARE(cell(4, ColName), QString());

        // Quick keys too few for a code reach the grid, in their order: "Ta"
        // finds the row by its name, then Enter edits that row's cell.
        QVERIFY(focus(form_->gridView()));
        form_->gridView()->setCurrentIndex(form_->gridView()->model()->index(0, ColName));
        typeCode(form_->gridView(), QStringLiteral("Ta"), 3);
        QTRY_COMPARE(enter.offered, QStringList{QStringLiteral("Tabrix 20mg")});
        QCOMPARE(cell(4, ColName), QString());
    }

    // A pack seen the first time opens the search dialog with the code's
    // expiry and the quantity 1 filled in; the drug chosen there (a five-letter
    // search and three Enters) is remembered, so the next scan of the pack
    // adds its row with one key, Enter on the quantity 1.
    void unknownPackThroughTheSearch() {
        const QString code = QStringLiteral("010400638133393117281100");
        QVERIFY(focus(form_->gridView()));
        QString expiry;
        QString quantity;
        int step = 0;
        QTimer keys;
        connect(&keys, &QTimer::timeout, this, [&] {
            auto* search = qobject_cast<DrugSearchDialog*>(QApplication::activeModalWidget());
            if (!search || !search->isActiveWindow())
                return;
            auto* name = search->findChild<QLineEdit*>(QStringLiteral("tradeNameBox"));
            switch (step++) {
            case 0:
                expiry = search->findChild<QLineEdit*>(QStringLiteral("expiryBox"))->text();
                quantity = search->findChild<QLineEdit*>(QStringLiteral("quantityBox"))->text();
                TypeText(name, QStringLiteral("Tabri"));
                break;
            case 1:
                QTest::keyClick(name, Qt::Key_Return); // chooses the drug found
                break;
            default:
                // Enter on the quantity 1, then on the expiry filled in.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                break;
            }
        });
        keys.start(30);
        typeCode(form_->gridView(), code, 3);
        QTRY_COMPARE(cell(4, ColName), QStringLiteral("Tabrix 20mg"));
        keys.stop();
        QCOMPARE(expiry, QStringLiteral("11-2028"));
        QCOMPARE(quantity, QStringLiteral("1"));
        QCOMPARE(step, 4);
        QCOMPARE(cell(4, ColExpire), QStringLiteral("11-2028"));
        QCOMPARE(cell(4, ColQuantity), QStringLiteral("1"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(session_->knownPackRecord(QStringLiteral("04006381333931")), 7);

        QVERIFY(focus(form_->gridView()));
        EnterOnInputs enter;
        typeCode(form_->gridView(), code, 3);
        QTRY_COMPARE(cell(5, ColName), QStringLiteral("Tabrix 20mg"));
        QCOMPARE(cell(5, ColExpire), QStringLiteral("11-2028"));
        QCOMPARE(enter.offered, QStringList{QStringLiteral("1")});
        QVERIFY(!form_->isWindowModified());
    }

    void cleanupTestCase() {
        form_.reset();
        session_.reset();
    }
};

QTEST_MAIN(TestScanKeys)
#include "tst_scankeys.moc"
