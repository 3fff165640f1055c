// The reader of the command lines of the commands that run without a window.
#include "common/programoptions.h"

#include <QTest>

Q_DECLARE_METATYPE(CommandLineOptions::Fault)

namespace {

const QList<CommandOption> Known = {
    {u"--data"_qs, OptionTakes::Value},
    {u"--out"_qs, OptionTakes::Value},
    {u"--company"_qs, OptionTakes::ValueOrEmpty},
    {u"--per-drug"_qs, OptionTakes::Nothing},
    {u"--refused"_qs, OptionTakes::RefusedByCommand},
};

// The options found, each as "name=value".
QStringList foundOf(const CommandLineOptions& read) {
    QStringList list;
    for (const auto& [name, value] : read.found)
        list.append(name + u'=' + value);
    return list;
}

} // namespace

class TestProgramOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineOptions::Fault>("fault");
        QTest::addColumn<QString>("faulty");
        QTest::addColumn<QStringList>("found");
        using F = CommandLineOptions::Fault;
        const auto row = [](const char* name, const QStringList& arguments, F fault, const QString& faulty,
                            const QStringList& found = {}) {
            QTest::newRow(name) << arguments << fault << faulty << found;
        };
        row("nothing", {}, F::None, {});
        row("separate and joined", {u"--data"_qs, u"D"_qs, u"--out=O"_qs}, F::None, {},
            {u"--data=D"_qs, u"--out=O"_qs});
        row("joined value with =", {u"--data=a=b"_qs}, F::None, {}, {u"--data=a=b"_qs});
        row("repeats in order",
            {u"--data"_qs, u"A"_qs, u"--company=x"_qs, u"--data=B"_qs, u"--company"_qs, u"y"_qs}, F::None, {},
            {u"--data=A"_qs, u"--company=x"_qs, u"--data=B"_qs, u"--company=y"_qs});
        row("value beginning with --", {u"--data"_qs, u"--out"_qs}, F::None, {}, {u"--data=--out"_qs});
        row("empty company", {u"--company="_qs, u"--company"_qs, u""_qs}, F::None, {},
            {u"--company="_qs, u"--company="_qs});
        row("flag", {u"--per-drug"_qs, u"--data"_qs, u"D"_qs}, F::None, {},
            {u"--per-drug="_qs, u"--data=D"_qs});

        row("unknown option", {u"--data"_qs, u"D"_qs, u"--dat=E"_qs}, F::Unknown, u"--dat=E"_qs);
        row("stray word", {u"--data"_qs, u"D"_qs, u"E"_qs}, F::Unknown, u"E"_qs);
        row("one dash", {u"-data"_qs, u"D"_qs}, F::Unknown, u"-data"_qs);
        row("no name before =", {u"--=D"_qs}, F::Unknown, u"--=D"_qs);
        row("flag given a value", {u"--per-drug=yes"_qs}, F::Unknown, u"--per-drug=yes"_qs);

        row("value missing at the end", {u"--out"_qs, u"O"_qs, u"--data"_qs}, F::WithoutValue, u"--data"_qs);
        row("company missing at the end", {u"--company"_qs}, F::WithoutValue, u"--company"_qs);
        row("empty joined value", {u"--data="_qs}, F::WithoutValue, u"--data"_qs);
        row("empty separate value", {u"--out"_qs, u""_qs}, F::WithoutValue, u"--out"_qs);

        row("refused", {u"--refused"_qs}, F::Refused, u"--refused"_qs);
        row("refused with a value", {u"--refused=x"_qs, u"--data"_qs}, F::Refused, u"--refused"_qs);
        row("first fault wins", {u"--bogus"_qs, u"--refused"_qs}, F::Unknown, u"--bogus"_qs);
        row("first fault wins, refused", {u"--refused"_qs, u"--bogus"_qs}, F::Refused, u"--refused"_qs);
    }

    void reads() {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineOptions::Fault, fault);
        QFETCH(QString, faulty);
        QFETCH(QStringList, found);
        const CommandLineOptions read = ReadCommandOptions(arguments, Known);
        QCOMPARE(read.fault, fault);
        QCOMPARE(read.faulty, faulty);
        QCOMPARE(foundOf(read), found);
        QCOMPARE(read.faultText().isEmpty(),
                 fault == CommandLineOptions::Fault::None || fault == CommandLineOptions::Fault::Refused);
        if (fault != CommandLineOptions::Fault::None)
            QVERIFY(read.faultText().isEmpty() || read.faultText().contains(faulty));
    }

    // A later value overrides for a single-use option; all count for a repeated one.
    void valuesAndLast() {
        const CommandLineOptions read =
            ReadCommandOptions({u"--data"_qs, u"A"_qs, u"--per-drug"_qs, u"--data=B"_qs}, Known);
        QVERIFY(read.ok());
        QCOMPARE(read.values(u"--data"_qs), (QStringList{u"A"_qs, u"B"_qs}));
        QCOMPARE(read.last(u"--data"_qs), u"B"_qs);
        QCOMPARE(read.last(u"--out"_qs), QString());
        QVERIFY(read.has(u"--per-drug"_qs));
        QVERIFY(!read.has(u"--company"_qs));
    }
};

QTEST_GUILESS_MAIN(TestProgramOptions)
#include "tst_programoptions.moc"
