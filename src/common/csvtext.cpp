#include "common/csvtext.h"

#include <charconv>
#include <cmath>
#include <string>

QByteArray CsvField(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    if (!utf8.contains(',') && !utf8.contains('"') && !utf8.contains('\n') && !utf8.contains('\r'))
        return utf8;
    utf8.replace("\"", "\"\"");
    return '"' + utf8 + '"';
}

namespace {

// Characters a spreadsheet may skip or not show before a formula's first sign:
// blanks of any kind, direction marks, zero-width characters, the soft hyphen
// and other control characters.
bool invisible(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Format || c.category() == QChar::Other_Control;
}

} // namespace

QString SpreadsheetText(const QString& text) {
    if (text.isEmpty())
        return text;
    if (text.front() == u'\t' || text.front() == u'\r')
        return u'\'' + text;
    for (const QChar c : text) {
        if (invisible(c))
            continue;
        switch (c.unicode()) {
        case u'=':
        case u'+':
        case u'-':
        case u'@':
            return u'\'' + text;
        default:
            return text;
        }
    }
    return text;
}

QByteArray CsvDocument(const QStringList& header, const QList<QStringList>& rows,
                       const QList<int>& numberColumns) {
    QByteArray out("\xEF\xBB\xBF");
    const auto appendLine = [&](const QStringList& fields, bool withNumbers) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += ',';
            const bool number = withNumbers && numberColumns.contains(static_cast<int>(i));
            out += CsvField(number ? fields.at(i) : SpreadsheetText(fields.at(i)));
        }
        out += "\r\n";
    };
    appendLine(header, false);
    for (const QStringList& row : rows)
        appendLine(row, true);
    return out;
}

QString CsvNumberText(double value) {
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    // Shortest round-trip digits, laid out without an exponent.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return QString::fromLatin1(buf, r.ptr - buf);
}
