#pragma once

#include <QDialog>

class PrinterService;
class Prompter;
class QListWidget;
class QListWidgetItem;

/// The printer choice window: lists the installed printers with the current
/// one highlighted. The arrow keys only move the highlight; a click, a
/// double-click or Enter makes the entry's printer current and closes the
/// window. exec() gives Accepted when a printer was made current, Rejected
/// when the user cancelled (Escape, the close box) or the printer could not
/// be used: then nothing may be printed.
class PrinterChoiceWindow : public QDialog {
    Q_OBJECT
public:
    /// Fills the list at once. `prompter` shows the refusal of a printer.
    PrinterChoiceWindow(PrinterService& printers, Prompter& prompter, QWidget* parent = nullptr);

    /// The list of printers.
    QListWidget* printerList() const { return list_; }

    /// The window's outer size in layout units of 1/1440 inch.
    static constexpr int OuterWidthTwips = 8415;
    static constexpr int OuterHeightTwips = 3675;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choose(QListWidgetItem* item);
    void highlightCurrentPrinter();
    void applyOuterSize();

    PrinterService& printers_;
    Prompter& prompter_;
    QListWidget* list_;
    bool choosing_ = false;
};
