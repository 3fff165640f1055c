/*
 * Turns any text into a single file name and keeps names distinct within a list. SafeFileName
 * replaces unwanted characters with an underscore, strips spaces and dots from both ends, cuts the
 * name to the length limit without splitting a surrogate pair, and puts an underscore in front of
 * Windows device names. The helpers in the anonymous namespace each handle one of these steps.
 * UniqueFileName then adds a number until the name is not yet in the caller's list, and records it
 * there.
 */
#include "common/safefilename.h"

namespace {

bool forbidden(QChar c) {
    static const QString reserved = QStringLiteral("<>:\"/\\|?*");
    return c.unicode() < 0x20 || reserved.contains(c) || c.category() == QChar::Other_Control ||
           c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

bool trimmedAtEnds(QChar c) {
    return c == u' ' || c == u'.' || c.category() == QChar::Separator_Space;
}

// Windows opens the device, not a file, for these names, whatever follows
// the first dot.
bool deviceName(const QString& name) {
    // Only the part before the first dot counts, trimmed and uppercased. So "con.txt" and "Com1
    // .pdf" both give a device stem: "CON" and "COM1".
    const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList devices = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                                        QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                        QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (devices.contains(stem))
        return true;
    if (stem.size() == 4 &&
        (stem.startsWith(QStringLiteral("COM")) || stem.startsWith(QStringLiteral("LPT")))) {
        const QChar digit = stem.at(3);
        // Windows also takes the superscript digits ¹ ² ³ as device numbers.
        return (digit >= u'0' && digit <= u'9') || digit == QChar(0x00B9) || digit == QChar(0x00B2) ||
               digit == QChar(0x00B3);
    }
    return false;
}

QString trimEnds(const QString& name) {
    qsizetype start = 0;
    while (start < name.size() && trimmedAtEnds(name.at(start)))
        ++start;
    qsizetype end = name.size();
    while (end > start && trimmedAtEnds(name.at(end - 1)))
        --end;
    return name.mid(start, end - start);
}

} // namespace

QString SafeFileName(const QString& text, int maxLength) {
    QString name;
    name.reserve(text.size());
    for (const QChar c : text)
        name.append(forbidden(c) && !c.isSurrogate() ? QChar(u'_') : c);
    name = trimEnds(name);
    if (name.size() > maxLength) {
        qsizetype cut = maxLength;
        // If the cut would end on a high surrogate, the cut steps back one unit so the pair stays
        // whole. Example: maxLength 100 with an emoji at units 99 and 100 keeps 99 units.
        if (cut > 0 && name.at(cut - 1).isHighSurrogate())
            --cut;
        name = trimEnds(name.left(cut));
    }
    if (name.isEmpty())
        return QStringLiteral("_");
    if (deviceName(name))
        name.prepend(u'_');
    return name;
}

QString UniqueFileName(const QString& base, const QString& suffix, QStringList& taken) {
    QString name = base + suffix;
    // Counting starts at 2, so the first clash gets " (2)". With taken {"Report.pdf", "report
    // (2).pdf"}, the base "Report" gives "Report (3).pdf", because case is ignored.
    for (int n = 2; taken.contains(name, Qt::CaseInsensitive); ++n)
        name = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
    taken.append(name);
    return name;
}
