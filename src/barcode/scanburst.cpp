#include "scanburst.h"

std::vector<ScanBurstDetector::Output> ScanBurstDetector::flush() {
    std::vector<Output> out;
    if (!held_.isEmpty())
        out.push_back({Output::Kind::Typed, held_});
    held_.clear();
    return out;
}

std::vector<ScanBurstDetector::Output> ScanBurstDetector::idle(qint64 ms) {
    if (held_.isEmpty() || ms - lastMs_ <= maxGapMs_)
        return {};
    return flush();
}

std::vector<ScanBurstDetector::Output> ScanBurstDetector::feed(QChar c, qint64 ms) {
    std::vector<Output> out = idle(ms);
    if (c == QChar(Enter)) {
        if (held_.size() >= minLength_) {
            out.push_back({Output::Kind::Scan, held_});
            held_.clear();
        } else {
            // An Enter alone, or after a few quick keys, is the person's.
            out.push_back({Output::Kind::Typed, held_ + c});
            held_.clear();
        }
        return out;
    }
    if (held_.size() >= MaxLength) {
        std::vector<Output> given = flush();
        out.insert(out.end(), given.begin(), given.end());
    }
    held_.append(c);
    lastMs_ = ms;
    return out;
}
