#include "printing/cupsqueue.h"

#include <cups/cups.h>

#include <QByteArray>

namespace {

struct DestName {
    QByteArray name;
    QByteArray instance;
};

DestName SplitDeviceName(const QString& deviceName) {
    const qsizetype slash = deviceName.indexOf(u'/');
    if (slash < 0)
        return {deviceName.toUtf8(), {}};
    return {deviceName.left(slash).toUtf8(), deviceName.mid(slash + 1).toUtf8()};
}

QString DestOption(const cups_dest_t* dest, const char* name) {
    return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
}

// The free-text state message and the resolution are not among a
// destination's options; ask the printer for them.
void ReadPrinterAttributes(const cups_dest_t* dest, CupsQueueState& state) {
    const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    if (!uri)
        return;
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state-message", "printer-resolution-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return;
    if (ipp_attribute_t* attr = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
        state.reason = QString::fromUtf8(ippGetString(attr, 0, nullptr));
    if (ipp_attribute_t* attr =
            ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        ipp_res_t units;
        int y = 0;
        const int x = ippGetResolution(attr, 0, &y, &units);
        state.dotsPerInch = units == IPP_RES_PER_CM ? qRound(x * 2.54) : x;
    }
    ippDelete(response);
}

} // namespace

std::optional<QMarginsF> ReadCupsPrintableMargins(const QString& deviceName, const QSizeF& paperMm) {
    // No name would ask about the default queue.
    if (deviceName.isEmpty())
        return std::nullopt;
    const DestName name = SplitDeviceName(deviceName);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.name.constData(),
                                         name.instance.isEmpty() ? nullptr : name.instance.constData());
    if (!dest)
        return std::nullopt;
    std::optional<QMarginsF> margins;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        // Sizes and margins come in hundredths of a millimetre.
        cups_size_t size;
        if (cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, dest, info, qRound(paperMm.width() * 100),
                                   qRound(paperMm.height() * 100), CUPS_MEDIA_FLAGS_DEFAULT, &size))
            margins = QMarginsF(size.left, size.top, size.right, size.bottom) / 100.0;
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return margins;
}

CupsQueueState ReadCupsQueueState(const QString& deviceName) {
    const DestName name = SplitDeviceName(deviceName);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.name.constData(),
                                         name.instance.isEmpty() ? nullptr : name.instance.constData());
    CupsQueueState state;
    if (!dest)
        return state;
    state.found = true;
    state.accepting = DestOption(dest, "printer-is-accepting-jobs") != QStringLiteral("false");
    state.stopped = DestOption(dest, "printer-state").toInt() == IPP_PSTATE_STOPPED;
    ReadPrinterAttributes(dest, state);
    if (state.stopped && state.reason.isEmpty())
        state.reason = DestOption(dest, "printer-state-reasons");
    cupsFreeDests(1, dest);
    return state;
}

QString SubmitPdfToCups(const QString& deviceName, const QString& pdfPath, const QString& title) {
    const DestName name = SplitDeviceName(deviceName);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.name.constData(),
                                   pdfPath.toLocal8Bit().constData(), title.toUtf8().constData(), 0, nullptr);
    if (job > 0)
        return {};
    QString error = QString::fromUtf8(cupsLastErrorString());
    if (error.isEmpty())
        error = QStringLiteral("Unknown printing error");
    return error;
}
