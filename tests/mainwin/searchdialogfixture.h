#pragma once

// The drug search dialog as the main window opens it, over a session whose
// book and drug table the test lays out; shared by the dialog's tests.
#include "support/testfiles.h"

#include "drugs/drugsearchdialog.h"
#include "drugs/drugtable.h"
#include "session/reportsession.h"
#include "store/expirepage.h"
#include "ui/qtprompter.h"

#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace searchdialog {

struct Drug {
    int record;
    const char* trade;
    const char* company;
    float price;
};

inline std::unique_ptr<DrugTable> sampleDrugs() {
    auto table = std::make_unique<DrugTable>();
    const Drug drugs[] = {
        {3, "Tabrix 20mg", "Nile Pharma", 12.5f},
        {7, "abalon syrup", "Delta Labs", 61.0f},
        {9, "Zanoral 150mg 10 fc Tabs", "Nile Pharma", 64.0f},
        {12, "Kabsol", "Cairo Med", 0.75f},
    };
    for (const Drug& d : drugs) {
        DrugRecord& r = (*table)[d.record];
        r.TradeName.assign(QString::fromLatin1(d.trade));
        r.ScientificName.assign(QStringLiteral("generic"));
        r.Company.assign(QString::fromLatin1(d.company));
        r.SecondCompany.assign(QStringLiteral("Second Source"));
        r.Price = d.price;
    }
    return table;
}

// The dialog as the main window opens it: over the session's drug table,
// handing its choice to the session, which stores it in the reserved row.
struct Dialog {
    QTemporaryDir dir;
    QtPrompter prompter;
    ReportSession session{dir.path(), prompter};
    std::unique_ptr<DrugSearchDialog> dialog;
    bool active = false;

    Dialog() {
        QDir(dir.path()).mkpath(QStringLiteral("Files"));
        session.drugs() = *sampleDrugs();
        session.book() = ExpirePages{}; // the session's book is empty until a start-up loads it
        session.book()[2].Names[1].assign(QStringLiteral("Kept"));
        if (!SaveExpirePages(reportPath(), session.book()))
            qFatal("the fixture's report file cannot be written");
        session.showPage(2);
        session.reserveRowForAdd(); // the first free row of page 2: row 2
        dialog = std::make_unique<DrugSearchDialog>(
            session.drugs(), prompter,
            [this](const DrugChoice& choice) { return session.addChosenDrug(choice); }, nullptr,
            [this] { return session.reserveNextRow(); });
        prompter.setParent(dialog.get());
        dialog->show();
        active = QTest::qWaitForWindowActive(dialog.get());
    }
    QString reportPath() const { return dir.filePath(QStringLiteral("Files/Expire.Rpt")); }
    template <typename T> T* child(const char* name) const {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    QStringList names() const {
        QStringList out;
        for (int r = 1; r < dialog->resultGrid().rowCount(); ++r)
            out << dialog->resultGrid().text(r, 1);
        return out;
    }
    void clickRow(int row) const {
        QTableView* view = dialog->resultView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row - 1, 1)).center());
    }
    // Searches by trade name, clicks the first result and fills in quantity and expiry.
    void choose(const char* name, const char* quantity, const char* expire) const {
        QTest::keyClicks(box("tradeNameBox"), QString::fromLatin1(name));
        clickRow(1);
        box("quantityBox")->setText(QString::fromLatin1(quantity));
        box("expiryBox")->setText(QString::fromLatin1(expire));
    }
    ExpirePages stored() const {
        ExpirePages out;
        if (!LoadExpirePages(reportPath(), out))
            qFatal("the fixture's report file cannot be read");
        return out;
    }
};

} // namespace searchdialog
