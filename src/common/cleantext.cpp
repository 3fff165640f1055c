#include "cleantext.h"

#include <algorithm>

QString TrimSpaces(QStringView value) {
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && value.at(begin) == u' ')
        ++begin;
    while (end > begin && value.at(end - 1) == u' ')
        --end;
    return value.mid(begin, end - begin).toString();
}

QString CleanText(QStringView value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value)
        if (c.unicode() != 0)
            out.append(c);
    return TrimSpaces(out);
}

bool IsBlankText(QStringView value) {
    return std::all_of(value.begin(), value.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Format || c.category() == QChar::Other_Control ||
               c.category() == QChar::Other_NotAssigned;
    });
}
