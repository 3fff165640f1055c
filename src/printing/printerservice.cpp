#include "printing/printerservice.h"

#include "common/cleantext.h"
#include "common/texts.h"

bool FillPrinterList(QStringList& list, PrinterService& service) {
    list.clear();
    const std::optional<QStringList> names = service.deviceNames();
    if (!names)
        return false;
    if (names->isEmpty())
        list.append(Texts::noPrinterEntry());
    else
        list.append(*names);
    return true;
}

bool SelectPrinter(const QString& name, PrinterService& service) {
    // Only the space character is trimmed: a tab or line break is part of the name.
    const QString wanted = TrimSpaces(name);
    const std::optional<QString> current = service.currentPrinterName();
    if (!current)
        return false;
    if (wanted == *current)
        return true;
    const std::optional<QStringList> names = service.deviceNames();
    if (!names)
        return false;
    for (const QString& deviceName : *names)
        if (deviceName == wanted)
            return service.select(deviceName);
    return false;
}
