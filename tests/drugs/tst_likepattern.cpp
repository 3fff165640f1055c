/*
 * Checks LikePattern, which compiles a pattern string once and then tests whole byte fields
 * against it. Texts reach the matcher as CP1256 bytes through fits, or as Latin-1 bytes in the
 * exhaustive test, so pattern and text are compared as encoded single bytes. The table rows pin
 * down each pattern element case by case. The exhaustive test compares every short pattern over *,
 * ? and two letters with the recursive reference. The last two tests cover fixed-width fields
 * holding NUL or padding, and patterns with many stars.
 */
#include "common/codepage.h"
#include "drugs/likepattern.h"

#include <QTest>

#include <functional>

namespace {

// Encodes the text to CP1256 bytes and matches them against a freshly compiled pattern; the match
// must cover every byte of the text, not just a prefix.
bool fits(const QString& pattern, const QString& text) {
    const QByteArray bytes = EncodeCp1256(text);
    return LikePattern(pattern).matches(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The rules of *, ? and literals written the plain recursive way, to check the
// compiled matcher on every small case.
bool reference(QStringView p, QStringView t) {
    // An empty pattern fits only an empty text, so any text left over is a failure.
    if (p.isEmpty())
        return t.isEmpty();
    // A star first tries to take no characters, then one more character at a time while text
    // remains; the isEmpty guard stops the recursion at the end of the text.
    if (p.front() == u'*')
        return reference(p.mid(1), t) || (!t.isEmpty() && reference(p, t.mid(1)));
    if (t.isEmpty())
        return false;
    // Comparison is exact here, so callers must pass an already lowered pattern to mirror the
    // case-blind matcher.
    return (p.front() == u'?' || p.front() == t.front()) && reference(p.mid(1), t.mid(1));
}

// Visits every string over the alphabet with length 0 to maxLength, shortest first; for k
// characters that is 1 + k + k^2 + ... + k^maxLength calls, e.g. 255 for "ab" up to length 7.
void allStrings(const QString& alphabet, int maxLength, const std::function<void(const QString&)>& visit) {
    // level holds the strings of the previous length, starting with the empty string, which is
    // also visited first.
    QList<QString> level{QString()};
    visit(QString());
    for (int length = 1; length <= maxLength; ++length) {
        QList<QString> next;
        for (const QString& s : level)
            for (QChar c : alphabet)
                next.append(s + c);
        for (const QString& s : next)
            visit(s);
        level = next;
    }
}

} // namespace

class TestLikePattern : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void patterns_data();
    void patterns();
    void agreesWithPlainRulesOnAllSmallCases();
    void matchesStoredBytesIncludingNul();
    void hostilePatternFinishes();
};

void TestLikePattern::patterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    // Adds one named row giving the pattern, the text and whether the whole text must fit.
    const auto row = [](const char* name, const QString& pattern, const QString& text, bool fits) {
        QTest::newRow(name) << pattern << text << fits;
    };

    // The surrounding stars let the pieces sit anywhere in the text, but they must appear in this
    // order.
    row("Za*150*tab", QStringLiteral("*Za*150*tab*"), QStringLiteral("Zavotel 150mg 10 fc Tabs"), true);
    row("Za*150*tab, no 150", QStringLiteral("*Za*150*tab*"), QStringLiteral("Zavotel 300mg 10 fc Tabs"),
        false);
    row("A*Vil, star takes none", QStringLiteral("*A*Vil*"), QStringLiteral("Avilora"), true);
    row("A*Vil, star takes some", QStringLiteral("*A*Vil*"), QStringLiteral("Amvil"), true);
    row("A*Vil, no vil", QStringLiteral("*A*Vil*"), QStringLiteral("Avi"), false);
    row("whole text: equal", QStringLiteral("ab"), QStringLiteral("ab"), true);
    // Matching ignores case, here a lower-case pattern letter against an upper-case text letter.
    row("whole text: case", QStringLiteral("ab"), QStringLiteral("aB"), true);
    // Without stars the pattern must cover the whole text, so one extra character fails.
    row("whole text: longer", QStringLiteral("ab"), QStringLiteral("abc"), false);
    row("whole text: shorter", QStringLiteral("ab"), QStringLiteral("a"), false);
    row("empty fits empty", QString(), QString(), true);
    row("empty pattern, some text", QString(), QStringLiteral("a"), false);
    row("star fits empty", QStringLiteral("*"), QString(), true);
    row("? one character", QStringLiteral("a?c"), QStringLiteral("abc"), true);
    row("? not none", QStringLiteral("a?c"), QStringLiteral("ac"), false);
    // ? stands for one byte; the Arabic letter encodes to a single CP1256 byte, so it fits.
    row("? any byte, Arabic too", QStringLiteral("?"), QStringLiteral("ش"), true);
    // # takes exactly one decimal digit, never a letter or two digits.
    row("# digit", QStringLiteral("#"), QStringLiteral("7"), true);
    row("# not a letter", QStringLiteral("#"), QStringLiteral("x"), false);
    row("# one digit only", QStringLiteral("#"), QStringLiteral("77"), false);
    row("## in a name", QStringLiteral("*## mg*"), QStringLiteral("Tivo 20 mg"), true);
    row("[abc] in", QStringLiteral("[abc]"), QStringLiteral("b"), true);
    row("[abc] case", QStringLiteral("[abc]"), QStringLiteral("B"), true);
    row("[abc] out", QStringLiteral("[abc]"), QStringLiteral("d"), false);
    row("[a-f] in", QStringLiteral("[a-f]"), QStringLiteral("c"), true);
    row("[a-f] other case", QStringLiteral("[a-f]"), QStringLiteral("C"), true);
    row("[A-F] other case", QStringLiteral("[A-F]"), QStringLiteral("c"), true);
    row("[a-f] out", QStringLiteral("[a-f]"), QStringLiteral("g"), false);
    row("[!0-9] letter", QStringLiteral("[!0-9]"), QStringLiteral("a"), true);
    row("[!0-9] digit", QStringLiteral("[!0-9]"), QStringLiteral("5"), false);
    row("[!0-9] needs one", QStringLiteral("[!0-9]"), QString(), false);
    row("[!abc] other case", QStringLiteral("[!abc]"), QStringLiteral("B"), false);
    row("[!abc] out", QStringLiteral("[!abc]"), QStringLiteral("d"), true);
    row("list and range", QStringLiteral("[x0-2]#"), QStringLiteral("X5"), true);
    // A range whose start lies above its end contains nothing.
    row("reversed range", QStringLiteral("[f-a]"), QStringLiteral("c"), false);
    // A '-' first or last in the list is a literal, so "[a-]" holds only 'a' and '-', not the
    // letters after 'a'.
    row("- at the end", QStringLiteral("[a-]"), QStringLiteral("-"), true);
    row("- at the start", QStringLiteral("[-a]"), QStringLiteral("-"), true);
    row("- as end of range", QStringLiteral("[a-]"), QStringLiteral("b"), false);
    // Inside brackets *, ?, # and [ lose their special meaning and match only themselves.
    row("[*] literal", QStringLiteral("a[*]"), QStringLiteral("a*"), true);
    row("[*] not a star", QStringLiteral("a[*]"), QStringLiteral("ab"), false);
    row("[?] literal", QStringLiteral("[?]"), QStringLiteral("x"), false);
    row("[#] literal", QStringLiteral("[#]"), QStringLiteral("#"), true);
    row("[[] literal", QStringLiteral("[[]"), QStringLiteral("["), true);
    // Empty brackets match zero characters, while "[!]" matches any single character.
    row("[] is nothing", QStringLiteral("a[]b"), QStringLiteral("ab"), true);
    row("[!] any one", QStringLiteral("[!]"), QStringLiteral("x"), true);
    // A '[' with no closing ']' is taken as a literal character, and the rest of the pattern keeps
    // its usual meaning.
    row("unclosed [ is itself", QStringLiteral("a[b"), QStringLiteral("a[b"), true);
    row("unclosed [ not a list", QStringLiteral("a[b"), QStringLiteral("ab"), false);
    row("unclosed [ then star", QStringLiteral("[ab*"), QStringLiteral("[abc"), true);
    row("unclosed [! is itself", QStringLiteral("*[!a*"), QStringLiteral("x[!ay"), true);
    row("] alone is itself", QStringLiteral("a]"), QStringLiteral("a]"), true);
    row("Arabic", QStringLiteral("*فارقيل*"), QStringLiteral("شركة فارقيل للأدوية"), true);
    // Ranges also work on encoded Arabic letters, so Arabic letters fall inside an Arabic range
    // and Latin letters outside it.
    row("Arabic range", QStringLiteral("[ا-ي]"), QStringLiteral("ب"), true);
    row("Arabic range, Latin out", QStringLiteral("[ا-ي]"), QStringLiteral("b"), false);
    // Case folding also covers these accented and ligature letters.
    row("accented letter, other case", QStringLiteral("caf\u00C9"), QStringLiteral("caf\u00E9"), true);
    row("oe ligature, other case", QStringLiteral("\u0153"), QStringLiteral("\u0152"), true);
    // A pattern character the code page cannot hold must not fit a text that holds a literal '?'.
    row("character outside the code page", QStringLiteral("*\u4E2D*"), QStringLiteral("a?b"), false);
    // The text after the last star must end the text, so "a*bc" fits "abcbc" by letting the star
    // take "bc".
    row("tail anchored at the end", QStringLiteral("a*bc"), QStringLiteral("abcbc"), true);
    // Pieces before and after a star may not share characters: "aba" has "ab" and "ba" only by
    // sharing the middle 'b'.
    row("head and tail may not overlap", QStringLiteral("ab*ba"), QStringLiteral("aba"), false);
    // Each piece must start after the previous one ends, and "abcab" holds only one whole "abc".
    row("pieces in order", QStringLiteral("*abc*abc*"), QStringLiteral("abcab"), false);
}

void TestLikePattern::patterns() {
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    // Qualified with :: because the fetched variable fits hides the helper function of the same
    // name.
    QCOMPARE(::fits(pattern, text), fits);
}

void TestLikePattern::agreesWithPlainRulesOnAllSmallCases() {
    QList<QString> texts;
    // Collects the 255 texts over "a" and "b" with up to seven characters.
    allStrings(QStringLiteral("ab"), 7, [&](const QString& t) { texts.append(t); });
    int checked = 0;
    // Patterns use an upper-case 'B' while texts hold only lower-case letters, so every run also
    // checks that matching ignores case.
    allStrings(QStringLiteral("aB*?"), 5, [&](const QString& pattern) {
        const LikePattern compiled(pattern);
        // The reference compares exactly, so it gets the lowered pattern.
        const QString lowered = pattern.toLower();
        for (const QString& text : texts) {
            // The texts hold only ASCII letters, so Latin-1 yields the same single bytes as
            // CP1256.
            const QByteArray bytes = text.toLatin1();
            const bool got = compiled.matches(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            if (got != reference(lowered, text))
                QFAIL(qPrintable(
                    QStringLiteral("pattern \"%1\" text \"%2\" gave %3").arg(pattern, text).arg(got)));
            ++checked;
        }
    });
    // 1365 patterns (1 + 4 + 16 + 64 + 256 + 1024 over four characters, up to length five) times
    // 255 texts.
    QCOMPARE(checked, 1365 * 255);
}

void TestLikePattern::matchesStoredBytesIncludingNul() {
    // A fixed-width field of 100 NUL bytes; the size is passed explicitly, so NUL is matched as an
    // ordinary byte and does not end the text.
    const QByteArray never(100, '\0');
    // Each ? takes one NUL byte, so the pattern fits.
    QVERIFY(LikePattern(u"*??*").matches(never.constData(), 100));
    // No space appears in the field, so two literal spaces cannot fit.
    QVERIFY(!LikePattern(u"*  *").matches(never.constData(), 100));
    QByteArray padded = QByteArray("Avilora").leftJustified(100, ' ');
    // The padding counts as text: the space after "avilora" fits the first pad byte, and the final
    // star takes the rest.
    QVERIFY(LikePattern(u"*avilora *").matches(padded.constData(), 100));
    QVERIFY(!LikePattern(u"Avilora").matches(padded.constData(), 100)); // the whole width counts
}

// Many stars over long fields that nearly fit: must end, and give the right answer.
void TestLikePattern::hostilePatternFinishes() {
    // Eight 'a' pieces and then a 'b' before the last star.
    const LikePattern hostile(u"*a*a*a*a*a*a*a*a*b*");
    QByteArray field(100, 'a');
    // With no 'b' the answer is false; repeating it this many times keeps the test short only if
    // each failing match takes little work.
    for (int i = 0; i < 12000; ++i)
        QVERIFY(!hostile.matches(field.constData(), 100));
    // A 'b' at the end leaves 99 'a' bytes before it, enough for the eight pieces.
    field[99] = 'b';
    QVERIFY(hostile.matches(field.constData(), 100));
    // Moves the only 'b' to index 6, after just six 'a' bytes, and removes the one at the end.
    field[6] = 'b';
    field[99] = 'a';
    QVERIFY(!hostile.matches(field.constData(), 100)); // only six a before the only b
}

QTEST_GUILESS_MAIN(TestLikePattern)
#include "tst_likepattern.moc"
