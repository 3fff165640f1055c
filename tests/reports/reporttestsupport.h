#pragma once

#include "support/testbook.h"
#include "support/testfiles.h"

#include "store/expirepage.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

// Small helpers shared by the report tests.
namespace reporttest {

using testbook::putRow;

using testfiles::readAll;
using testfiles::writeAll;

// Reads a CSV text back after RFC 4180, written here independently of the
// program's writer: a leading byte order mark, CRLF between records, quoted
// fields with doubled quotes and line breaks inside. `ok` turns false on a
// malformed text (a bare LF line end, a stray quote, an unclosed field).
inline QList<QStringList> parseCsv(const QByteArray& bytes, bool& ok) {
    ok = true;
    QList<QStringList> records;
    if (!bytes.startsWith("\xEF\xBB\xBF")) {
        ok = false;
        return records;
    }
    const QString text = QString::fromUtf8(bytes.mid(3));
    QStringList record;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text.at(i) == u'"') {
            ++i;
            for (;;) {
                if (i >= n) {
                    ok = false;
                    return records;
                }
                if (text.at(i) == u'"') {
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        field.append(u'"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field.append(text.at(i++));
            }
        } else {
            while (i < n && text.at(i) != u',' && text.at(i) != u'\r' && text.at(i) != u'\n') {
                if (text.at(i) == u'"')
                    ok = false;
                field.append(text.at(i++));
            }
        }
        if (i < n && text.at(i) == u',') {
            record.append(field);
            field.clear();
            ++i;
            continue;
        }
        if (i + 1 < n && text.at(i) == u'\r' && text.at(i + 1) == u'\n') {
            record.append(field);
            field.clear();
            records.append(record);
            record.clear();
            i += 2;
            continue;
        }
        ok = false; // anything else after a field: bad line end or text after a closing quote
        return records;
    }
    if (!field.isEmpty() || !record.isEmpty())
        ok = false; // the last line must end with CRLF
    return records;
}

} // namespace reporttest
