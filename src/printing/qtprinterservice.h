#pragma once

#include "printing/printerservice.h"

#include <optional>

/// The printers of the system's printing service, as Qt enumerates them,
/// and the current printer of the process.
class QtPrinterService : public PrinterService {
public:
    /// The one service whose current printer the whole program shares.
    static QtPrinterService& processWide();

    std::optional<QStringList> deviceNames() override;
    std::optional<QString> defaultPrinterName() override;
    std::optional<QString> currentPrinterName() override;
    bool select(const QString& deviceName) override;

private:
    std::optional<QString> chosen_; // empty until a printer is selected
};
