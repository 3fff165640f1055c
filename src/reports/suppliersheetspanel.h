#pragma once

#include "reports/suppliersheetsets.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class PrinterService;
class Prompter;
class QLabel;
class QPushButton;

/// The part of the supplier report window that makes returned-drugs sheets
/// per company: a hint and the buttons Print, Preview and PDF. They work on
/// the companies the window has selected, or on all of them when none is.
class SupplierSheetsPanel : public QWidget {
    Q_OBJECT
public:
    /// `chosenKeys` gives the CompanyKey of each company chosen in the
    /// window, in the order shown (every company when none is selected).
    SupplierSheetsPanel(std::vector<SupplierSheetSet> sets, SupplierSheetHeading heading,
                        std::function<QStringList()> chosenKeys, QWidget* parent = nullptr);
    ~SupplierSheetsPanel() override;

    /// The printers and the boxes printing uses (the process's printers and
    /// real boxes unless set).
    void setPrinting(PrinterService& printers, Prompter& prompter);
    void setExportFolder(const QString& folder) { exportFolder_ = folder; }
    /// The data folder whose own files no sheet may write over.
    void setDataFolder(const QString& folder) { dataFolder_ = folder; }
    /// Opens the returns and credits window over this panel, its save dialogs
    /// in `exportFolder`.
    using ReturnsOpener = std::function<void(QWidget* parent, const QString& exportFolder)>;
    /// Offers the returns and credits through `open`; without it the button stays hidden.
    void setReturnsOpener(ReturnsOpener open);

    /// The sets of the companies chosen now.
    std::vector<SupplierSheetSet> chosenSets() const;
    const SupplierSheetHeading& heading() const { return heading_; }

    /// The printer choice, then the sheets on the printer chosen.
    void printSheets();
    void previewSheets();
    /// One company: a file dialog. Several: asks whether one file per company
    /// (a folder dialog) or one file for all (a file dialog).
    void saveSheetsPdf();
    /// Opens the returns and credits window, when it is offered.
    void showReturns();

    /// The line under the buttons after a save (empty before).
    QString statusText() const;

private:
    QString askForFile(const QString& suggestedName);
    QString askForFolder();
    void showFailure(const QString& text);

    std::vector<SupplierSheetSet> sets_;
    SupplierSheetHeading heading_;
    std::function<QStringList()> chosenKeys_;
    std::unique_ptr<Prompter> ownPrompter_;
    PrinterService* printers_;
    Prompter* prompter_;
    QLabel* status_ = nullptr;
    QPushButton* returnsButton_ = nullptr;
    ReturnsOpener openReturns_;
    QString exportFolder_;
    QString dataFolder_;
};
