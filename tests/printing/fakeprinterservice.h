#pragma once

#include "printing/printerservice.h"

// A printing service with printers given by the test, whose failures can be
// switched on, and that remembers what was selected.
class FakePrinterService : public PrinterService {
public:
    QStringList names;
    std::optional<QString> defaultName;
    std::optional<QString> current; // empty: the default one
    bool failListing = false;
    bool failSelecting = false;
    QStringList selected; // every name handed to select()

    std::optional<QStringList> deviceNames() override {
        if (failListing)
            return std::nullopt;
        return names;
    }
    std::optional<QString> defaultPrinterName() override { return defaultName; }
    std::optional<QString> currentPrinterName() override {
        if (names.isEmpty())
            return std::nullopt;
        return current ? current : defaultName;
    }
    bool select(const QString& deviceName) override {
        selected.append(deviceName);
        if (failSelecting || !names.contains(deviceName))
            return false;
        current = deviceName;
        return true;
    }
};
