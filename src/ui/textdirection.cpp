#include "ui/textdirection.h"

namespace TextDirection {

namespace {

// Bidi embedding marks: the text between them is laid out at one level.
constexpr QChar LeftToRightEmbedding(0x202A);
constexpr QChar RightToLeftEmbedding(0x202B);
constexpr QChar PopDirectionalFormatting(0x202C);
// Bidi isolate marks: the text between them is laid out as a paragraph of its own.
constexpr QChar LeftToRightIsolate(0x2066);
constexpr QChar RightToLeftIsolate(0x2067);
constexpr QChar PopDirectionalIsolate(0x2069);

} // namespace

Qt::LayoutDirection OfStoredText(const QString& text) {
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return Qt::LeftToRight;
}

QString Embedded(const QString& text, Qt::LayoutDirection direction, Qt::LayoutDirection context) {
    if (direction == context || text.isEmpty())
        return text;
    // A stored field's padding stays behind the embedding, where the line
    // ends: inside it, it would come first and push the text aside.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    if (end == 0)
        return text;
    const QChar start = direction == Qt::RightToLeft ? RightToLeftEmbedding : LeftToRightEmbedding;
    return start + text.left(end) + PopDirectionalFormatting + text.mid(end);
}

QString StoredForDisplay(const QString& text, Qt::LayoutDirection context) {
    return Embedded(text, OfStoredText(text), context);
}

QString Isolated(const QString& text, Qt::LayoutDirection direction) {
    if (text.isEmpty())
        return text;
    const QChar start = direction == Qt::RightToLeft ? RightToLeftIsolate : LeftToRightIsolate;
    return start + text + PopDirectionalIsolate;
}

QString IsolatedStored(const QString& text) {
    return Isolated(text, OfStoredText(text));
}

QString IsolatedNumber(const QString& text) {
    return Isolated(text, Qt::LeftToRight);
}

} // namespace TextDirection
