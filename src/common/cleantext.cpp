#include "cleantext.h"

QString CleanText(QStringView value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value)
        if (c.unicode() != 0)
            out.append(c);
    qsizetype begin = 0;
    qsizetype end = out.size();
    while (begin < end && out.at(begin) == u' ')
        ++begin;
    while (end > begin && out.at(end - 1) == u' ')
        --end;
    return out.mid(begin, end - begin);
}
