#pragma once

#include <QDialog>

class PrinterService;
class Prompter;
class QListWidget;

/// The printer choice window: lists the installed printers, and the first
/// change of the selected entry, by mouse or by arrow key, makes that printer
/// current and closes the window. Its close box chooses nothing. It hands
/// nothing back: the choice lives in the printer service.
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
    void chooseSelected();
    void applyOuterSize();

    PrinterService& printers_;
    Prompter& prompter_;
    QListWidget* list_;
    bool choosing_ = false;
};
