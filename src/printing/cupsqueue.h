#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <optional>

/// What the print server says about one of its queues.
struct CupsQueueState {
    bool found = false;     ///< the server knows the queue
    bool accepting = false; ///< it takes new jobs
    bool stopped = false;   ///< it holds its jobs instead of printing them
    QString reason;         ///< the server's words on why it is stopped, if any
    int dotsPerInch = 0;    ///< the printer's own default resolution; 0 when unknown
};

/// Asks the print server about the queue with this device name ("name" or
/// "name/instance").
CupsQueueState ReadCupsQueueState(const QString& deviceName);

/// Hands a PDF file to a queue as one job. Empty on success, else an Arabic
/// description of the failure with the server's own words in brackets.
QString SubmitPdfToCups(const QString& deviceName, const QString& pdfPath, const QString& title);

/// The margins of the printable area, in millimetres from each edge of the
/// paper, that the queue gives for paper of this size (what its driver
/// states, such as a PPD's ImageableArea), bordered paper preferred to
/// borderless. Nothing when the server does not know the queue or the size.
std::optional<QMarginsF> ReadCupsPrintableMargins(const QString& deviceName, const QSizeF& paperMm);
