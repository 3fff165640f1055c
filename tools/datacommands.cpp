#include "datacommands.h"

#include "common/datafile.h"
#include "common/linkfreefiles.h"
#include "common/texts.h"
#include "drugs/classification.h"
#include "drugs/drugdatabaseupdate.h"
#include "drugs/drugtable.h"
#include "packs/knownpack.h"
#ifdef EXREPORT_RETURNS_RECORD
#include "packs/packcatalogue.h"
#endif

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// Reads and checks a list; reports every fault. False when nothing may be written.
bool readCheckedList(const QString& csvPath, DrugList& list, QTextStream& err) {
    // A dump writes blank records in the middle of a database as lines without
    // a trade name; they build back byte for byte.
    DrugListOptions options;
    options.tradeNameRequired = false;
    options.positivePriceRequired = false;
    if (const FileResult read = ReadDrugList(csvPath, list, options); !read.ok()) {
        err << read.error << '\n';
        return false;
    }
    if (list.ok())
        return true;
    for (const DrugListProblem& problem : list.problems)
        err << DrugListProblemText(problem) << '\n';
    if (list.problemCount > list.problems.size())
        err << Texts::dataToolMoreFaults(list.problemCount - list.problems.size()) << '\n';
    err << Texts::dataToolFaults(list.problemCount) << '\n';
    return false;
}

bool writeFile(const QString& path, const QByteArray& content, QTextStream& err,
               WriteRole role = WriteRole::OwnFile) {
    if (const FileResult written = WriteDataFileAtomically(path, content, role); !written.ok()) {
        err << written.error << '\n';
        return false;
    }
    return true;
}

} // namespace

int BuildDrugDatabaseCommand(const QString& csvPath, const QString& databasePath, QTextStream& err,
                             const QString& packsPath) {
    DrugList list;
    if (!readCheckedList(csvPath, list, err))
        return 1;
#ifdef EXREPORT_RETURNS_RECORD
    std::unique_ptr<PackCatalogue> catalogue;
    if (!packsPath.isEmpty()) {
        FileResult opened = FileResult::success();
        catalogue = PackCatalogue::open(packsPath, opened);
        if (!catalogue) {
            err << opened.error << '\n';
            return 1;
        }
    }
#else
    if (!packsPath.isEmpty()) {
        err << Texts::dataToolNoPackCatalogue() << '\n';
        return 1;
    }
#endif
    const QByteArray bytes = DrugDatabaseBytes(list.drugs);
    if (!writeFile(databasePath, bytes, err))
        return 1;
    if (const QString skipped = SkippedPackCodesText(list.skippedCodes, list.skippedCodeCount);
        !skipped.isEmpty())
        err << skipped << '\n';
#ifdef EXREPORT_RETURNS_RECORD
    if (catalogue) {
        std::vector<ListedPackCode> codes;
        for (std::size_t i = 0; i < list.drugs.size(); ++i)
            for (const QString& gtin : list.drugs[i].Gtins)
                codes.push_back({.gtin = gtin, .record = static_cast<int>(i) + 1});
        const FileResult kept = catalogue->rememberAll(KnownPacksOfList(*DrugTableOfBytes(bytes), codes));
        if (!kept.ok()) {
            err << kept.error << '\n';
            return 1;
        }
    }
#endif
    return 0;
}

int DumpDrugDatabaseCommand(const QString& databasePath, const QString& csvPath, QTextStream& err) {
    // Reading a data file creates it when missing; a dump must not.
    if (!QFileInfo(databasePath).isFile()) {
        err << ReadErrorMessage(databasePath, Texts::drugListMissing()) << '\n';
        return 1;
    }
    QByteArray database;
    if (const FileResult read = ReadDataFile(databasePath, DrugTable::FileSize, database); !read.ok()) {
        err << read.error << '\n';
        return 1;
    }
    return writeFile(csvPath, DrugListCsv(database), err, WriteRole::Export) ? 0 : 1;
}

QByteArray SampleClassificationBytes(const std::vector<DrugListEntry>& drugs) {
    QByteArray bytes(ClassificationTable::FileSize, Qt::Uninitialized);
    QSet<QString> seen;
    int n = 0;
    for (const DrugListEntry& drug : drugs) {
        if (n == ClassificationTable::EntryCount)
            break;
        if (drug.ClassPath.isEmpty() || seen.contains(drug.ClassPath))
            continue;
        seen.insert(drug.ClassPath);
        ClassificationRecord entry;
        entry.Texts[0].assign(drug.ClassPath);
        for (std::size_t i = 1; i < entry.Texts.size(); ++i)
            entry.Texts[i].assign(QString());
        EncodeClassificationRecord(entry, bytes.data() + n * ClassificationTable::RecordSize);
        ++n;
    }
    ClassificationRecord blank;
    for (auto& text : blank.Texts)
        text.assign(QString());
    for (; n < ClassificationTable::EntryCount; ++n)
        EncodeClassificationRecord(blank, bytes.data() + n * ClassificationTable::RecordSize);
    return bytes;
}

int LayoutDataFolderCommand(const QString& csvPath, const QString& filesDir, QTextStream& out,
                            QTextStream& err) {
    const QDir files(filesDir);
    const QString marker = files.filePath(QStringLiteral("1.ver"));
    const QString database = files.filePath(QStringLiteral("DBI/DEB.Dll"));
    const QString classification = files.filePath(QStringLiteral("DBI/OrbLists.5F100"));

    // Anything already at a path, even a folder, stays as it is.
    const auto missing = [](const QString& path) {
        const QFileInfo info(path);
        return !info.exists() && !info.isSymLink();
    };
    const bool needMarker = missing(marker);
    const bool needDatabase = missing(database);
    const bool needClassification = missing(classification);
    if (!needMarker && !needDatabase && !needClassification)
        return 0;

    // Check the list before anything is written, so a bad list writes nothing.
    DrugList list;
    if ((needDatabase || needClassification) && !readCheckedList(csvPath, list, err))
        return 1;

    if (!QDir().mkpath(files.filePath(QStringLiteral("DBI")))) {
        err << WriteErrorMessage(files.filePath(QStringLiteral("DBI")), Texts::folderNotMade()) << '\n';
        return 1;
    }
    const auto create = [&](const QString& path, const QByteArray& content) {
        if (!writeFile(path, content, err))
            return false;
        out << QDir::toNativeSeparators(path) << '\n';
        return true;
    };
    if (needMarker && !create(marker, QByteArrayLiteral("ex-report data 1\r\n")))
        return 1;
    if (needDatabase && !create(database, DrugDatabaseBytes(list.drugs)))
        return 1;
    if (needClassification && !create(classification, SampleClassificationBytes(list.drugs)))
        return 1;
    return 0;
}

int RunDataTool(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (arguments.size() == 5 && arguments.at(0) == u"build" && arguments.at(3) == u"--packs")
        return BuildDrugDatabaseCommand(arguments.at(1), arguments.at(2), err, arguments.at(4));
    if (arguments.size() != 3) {
        err << Texts::dataToolUsage();
        return 2;
    }
    const QString& command = arguments.at(0);
    if (command == u"build")
        return BuildDrugDatabaseCommand(arguments.at(1), arguments.at(2), err);
    if (command == u"dump")
        return DumpDrugDatabaseCommand(arguments.at(1), arguments.at(2), err);
    if (command == u"layout")
        return LayoutDataFolderCommand(arguments.at(1), arguments.at(2), out, err);
    err << Texts::dataToolUsage();
    return 2;
}
