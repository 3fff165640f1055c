#include "reports/branchbooks.h"

#include "common/datafolder.h"
#include "common/ownfiles.h"
#include "common/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <algorithm>

int ReadBranchBooks(const QStringList& folders, std::vector<BranchBook>& books, QTextStream& err) {
    books.clear();
    QStringList seen;
    for (const QString& picked : folders) {
        const QString dataFolder = DataFolderOfPick(picked);
        if (!HasDataMarker(dataFolder)) {
            err << Texts::supplierSheetsNotDataFolder(QDir::toNativeSeparators(picked)) << '\n';
            return 1;
        }
        const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
        if (seen.contains(canonical)) {
            err << Texts::commandDataFolderTwice(QDir::toNativeSeparators(picked)) << '\n';
            return 2;
        }
        seen.append(canonical);
        OwnFiles::ofThisRun().addDataFolder(dataFolder);

        // A missing report file is an empty book; it is not made here, as the
        // program would make it at start.
        auto book = std::make_unique<ExpirePages>();
        const QString reportFile = QDir(dataFolder).filePath(QStringLiteral("Files/Expire.Rpt"));
        if (QFileInfo::exists(reportFile) || QFileInfo(reportFile).isSymLink()) {
            if (const FileResult loaded = LoadExpirePages(reportFile, *book); !loaded.ok()) {
                err << loaded.error << '\n';
                return 1;
            }
        }
        QString name = BookPharmacyName(*book);
        if (name.isEmpty())
            name = QFileInfo(canonical).fileName();
        books.push_back({dataFolder, name, std::move(book), {}});
    }
    // Two branches of one name are told apart by their folders.
    for (BranchBook& branch : books) {
        const auto same = std::count_if(books.cbegin(), books.cend(), [&branch](const BranchBook& other) {
            return other.name.compare(branch.name, Qt::CaseInsensitive) == 0;
        });
        if (same > 1)
            branch.name += QStringLiteral(" (%1)").arg(QFileInfo(branch.dataFolder).fileName());
    }
    return 0;
}

std::vector<SupplierSheetSet> BuildBranchSupplierSheetSets(const std::vector<BranchBook>& books) {
    if (books.size() == 1)
        return BuildSupplierSheetSets(*books.front().book, books.front().batches);
    std::vector<SupplierSheetSet> sets;
    QHash<QString, std::size_t> indexOfKey;
    for (const BranchBook& branch : books) {
        for (SupplierSheetSet& set : BuildSupplierSheetSets(*branch.book, branch.batches)) {
            auto found = indexOfKey.constFind(set.key);
            if (found == indexOfKey.constEnd()) {
                found = indexOfKey.insert(set.key, sets.size());
                sets.push_back({set.key, set.company, {}, {}});
            }
            SupplierSheetSet& merged = sets[*found];
            for (SupplierSheetRow& row : set.rows) {
                row.branch = branch.name;
                merged.rows.push_back(std::move(row));
            }
            merged.totals += set.totals;
        }
    }
    std::stable_sort(sets.begin(), sets.end(), [](const SupplierSheetSet& a, const SupplierSheetSet& b) {
        return a.totals.value > b.totals.value;
    });
    return sets;
}

QString BranchesPharmacyName(const std::vector<BranchBook>& books) {
    if (books.size() == 1)
        return BookPharmacyName(*books.front().book);
    QStringList names;
    for (const BranchBook& branch : books)
        names.append(branch.name);
    return names.join(QStringLiteral("، "));
}
