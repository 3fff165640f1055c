#include "printing/cupsqueue.h"

#include "common/texts.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <QByteArray>

namespace {

// The print server's library is opened when printing is first used, not at
// start: it brings some thirty libraries of its own that the first window
// never needs. The header gives the types; the functions come from here.
struct CupsLibrary {
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&::cupsGetDestMediaBySize) getDestMediaBySize = nullptr;
    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::cupsPrintFile2) printFile2 = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::ippAddString) addString = nullptr;
    decltype(&::ippAddStrings) addStrings = nullptr;
    decltype(&::ippFindAttribute) findAttribute = nullptr;
    decltype(&::ippGetString) getString = nullptr;
    decltype(&::ippGetResolution) getResolution = nullptr;
    decltype(&::ippDelete) deleteIpp = nullptr;
};

template <typename Fn> bool Resolve(void* handle, const char* symbol, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(handle, symbol));
    return fn != nullptr;
}

// Null when the library or one of its functions is missing.
const CupsLibrary* Cups() {
    static const CupsLibrary* const library = []() -> const CupsLibrary* {
        void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        static CupsLibrary lib;
        const bool complete = Resolve(handle, "cupsGetNamedDest", lib.getNamedDest) &&
                              Resolve(handle, "cupsFreeDests", lib.freeDests) &&
                              Resolve(handle, "cupsGetOption", lib.getOption) &&
                              Resolve(handle, "cupsCopyDestInfo", lib.copyDestInfo) &&
                              Resolve(handle, "cupsFreeDestInfo", lib.freeDestInfo) &&
                              Resolve(handle, "cupsGetDestMediaBySize", lib.getDestMediaBySize) &&
                              Resolve(handle, "cupsDoRequest", lib.doRequest) &&
                              Resolve(handle, "cupsPrintFile2", lib.printFile2) &&
                              Resolve(handle, "cupsLastErrorString", lib.lastErrorString) &&
                              Resolve(handle, "ippNewRequest", lib.newRequest) &&
                              Resolve(handle, "ippAddString", lib.addString) &&
                              Resolve(handle, "ippAddStrings", lib.addStrings) &&
                              Resolve(handle, "ippFindAttribute", lib.findAttribute) &&
                              Resolve(handle, "ippGetString", lib.getString) &&
                              Resolve(handle, "ippGetResolution", lib.getResolution) &&
                              Resolve(handle, "ippDelete", lib.deleteIpp);
        // The handle stays open for the rest of the run either way.
        return complete ? &lib : nullptr;
    }();
    return library;
}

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

QString DestOption(const CupsLibrary& cups, const cups_dest_t* dest, const char* name) {
    return QString::fromUtf8(cups.getOption(name, dest->num_options, dest->options));
}

// The free-text state message and the resolution are not among a
// destination's options; ask the printer for them.
void ReadPrinterAttributes(const CupsLibrary& cups, const cups_dest_t* dest, CupsQueueState& state) {
    const char* uri = cups.getOption("printer-uri-supported", dest->num_options, dest->options);
    if (!uri)
        return;
    ipp_t* request = cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state-message", "printer-resolution-default"};
    cups.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    ipp_t* response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return;
    if (ipp_attribute_t* attr = cups.findAttribute(response, "printer-state-message", IPP_TAG_TEXT))
        state.reason = QString::fromUtf8(cups.getString(attr, 0, nullptr));
    if (ipp_attribute_t* attr =
            cups.findAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        ipp_res_t units;
        int y = 0;
        const int x = cups.getResolution(attr, 0, &y, &units);
        state.dotsPerInch = units == IPP_RES_PER_CM ? qRound(x * 2.54) : x;
    }
    cups.deleteIpp(response);
}

} // namespace

std::optional<QMarginsF> ReadCupsPrintableMargins(const QString& deviceName, const QSizeF& paperMm) {
    // No name would ask about the default queue.
    if (deviceName.isEmpty())
        return std::nullopt;
    const CupsLibrary* cups = Cups();
    if (!cups)
        return std::nullopt;
    const DestName name = SplitDeviceName(deviceName);
    cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, name.name.constData(),
                                           name.instance.isEmpty() ? nullptr : name.instance.constData());
    if (!dest)
        return std::nullopt;
    std::optional<QMarginsF> margins;
    if (cups_dinfo_t* info = cups->copyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        // Sizes and margins come in hundredths of a millimetre.
        cups_size_t size;
        if (cups->getDestMediaBySize(CUPS_HTTP_DEFAULT, dest, info, qRound(paperMm.width() * 100),
                                     qRound(paperMm.height() * 100), CUPS_MEDIA_FLAGS_DEFAULT, &size))
            margins = QMarginsF(size.left, size.top, size.right, size.bottom) / 100.0;
        cups->freeDestInfo(info);
    }
    cups->freeDests(1, dest);
    return margins;
}

CupsQueueState ReadCupsQueueState(const QString& deviceName) {
    CupsQueueState state;
    const CupsLibrary* cups = Cups();
    if (!cups)
        return state;
    const DestName name = SplitDeviceName(deviceName);
    cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, name.name.constData(),
                                           name.instance.isEmpty() ? nullptr : name.instance.constData());
    if (!dest)
        return state;
    state.found = true;
    state.accepting = DestOption(*cups, dest, "printer-is-accepting-jobs") != QStringLiteral("false");
    state.stopped = DestOption(*cups, dest, "printer-state").toInt() == IPP_PSTATE_STOPPED;
    ReadPrinterAttributes(*cups, dest, state);
    if (state.stopped && state.reason.isEmpty())
        state.reason = DestOption(*cups, dest, "printer-state-reasons");
    cups->freeDests(1, dest);
    return state;
}

QString SubmitPdfToCups(const QString& deviceName, const QString& pdfPath, const QString& title) {
    const CupsLibrary* cups = Cups();
    if (!cups)
        return Texts::printLibraryMissing();
    const DestName name = SplitDeviceName(deviceName);
    const int job =
        cups->printFile2(CUPS_HTTP_DEFAULT, name.name.constData(), pdfPath.toLocal8Bit().constData(),
                         title.toUtf8().constData(), 0, nullptr);
    if (job > 0)
        return {};
    // The server speaks English: its words stand in brackets after an Arabic sentence.
    const QString error = QString::fromUtf8(cups->lastErrorString()).trimmed();
    if (error.isEmpty())
        return Texts::printServerSilent();
    return Texts::printServerRefused(error);
}
