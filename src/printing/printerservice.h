#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// The installed printers and the process-wide current printer, on which the
/// report sheet is printed. Every operation can fail (the service is gone,
/// there is no printer): an empty optional or false says so.
class PrinterService {
public:
    virtual ~PrinterService() = default;

    /// The device names of the installed printers, in the service's order.
    virtual std::optional<QStringList> deviceNames() = 0;

    /// The device name of the system's default printer.
    virtual std::optional<QString> defaultPrinterName() = 0;

    /// The device name of the current printer: the default one until a
    /// printer is selected, then the one selected last. Fails when no
    /// printer is installed.
    virtual std::optional<QString> currentPrinterName() = 0;

    /// Makes the installed printer with exactly this device name current.
    /// False leaves the current printer as it was.
    virtual bool select(const QString& deviceName) = 0;
};

/// Clears `list` and fills it with the device names of the installed
/// printers in the service's order, or with Texts::noPrinterEntry when there is
/// none. False when the service failed; the list then holds what was
/// gathered before.
bool FillPrinterList(QStringList& list, PrinterService& service);

/// Makes the printer named `name` current. The name is taken without the
/// spaces at its ends and compared exactly with the untrimmed device names,
/// first with the current printer's (then nothing changes), then with each
/// installed printer's in order. True when that printer is current
/// afterwards; false when none bears the name or the service failed.
bool SelectPrinter(const QString& name, PrinterService& service);
