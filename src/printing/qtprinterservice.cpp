#include "printing/qtprinterservice.h"

#include <QPrinterInfo>

QtPrinterService& QtPrinterService::processWide() {
    static QtPrinterService service;
    return service;
}

std::optional<QStringList> QtPrinterService::deviceNames() {
    QStringList names;
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo& printer : printers)
        names.append(printer.printerName());
    return names;
}

std::optional<QString> QtPrinterService::defaultPrinterName() {
    const QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtPrinterService::currentPrinterName() {
    if (chosen_)
        return chosen_;
    if (std::optional<QString> name = defaultPrinterName())
        return name;
    // Printers but no default: the first one stands in, as it would on paper.
    const QStringList names = *deviceNames();
    if (names.isEmpty())
        return std::nullopt;
    return names.first();
}

bool QtPrinterService::select(const QString& deviceName) {
    const QStringList names = *deviceNames();
    if (!names.contains(deviceName))
        return false;
    chosen_ = deviceName;
    return true;
}
