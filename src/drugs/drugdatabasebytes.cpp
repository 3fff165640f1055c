#include "druglist.h"

#include "common/csvtext.h"
#include "common/datafile.h"
#include "common/linkfreefiles.h"
#include "common/recordfile.h"
#include "drugs/drugprice.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// The drug database file built from a checked list, and the list written back from a database file.

namespace {

// The shortest plain decimal that builds back to the same stored float: the
// stored price carries its offset, so 0.88 in record 5 comes back from the file
// as 0.8800001, and is written here as 0.88 again.
QByteArray priceText(float stored, int n) {
    if (!std::isfinite(stored))
        return QByteArrayLiteral("0");
    const double real = static_cast<double>(stored) - PriceOffset(n);
    char buf[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const auto r = std::to_chars(buf, buf + sizeof buf, real, std::chars_format::fixed, decimals);
        double back = 0;
        std::from_chars(buf, r.ptr, back);
        if (StoredPrice(back, n) == stored || decimals == 9)
            return QByteArray(buf, r.ptr - buf);
    }
    return {};
}

// A record that holds nothing: no text and a stored price of 0.
bool isBlank(const DrugRecord& d) {
    return d.TradeName.isEmpty() && d.ScientificName.isEmpty() && d.SecondCompany.isEmpty() &&
           d.Company.isEmpty() && d.DosageForm.isEmpty() && d.ClassPath.isEmpty() && d.Price == 0.0f;
}

} // namespace

QByteArray DrugDatabaseBytes(const std::vector<DrugListEntry>& drugs) {
    QByteArray bytes(DrugTable::FileSize, Qt::Uninitialized);
    for (int n = 1; n <= DrugTable::EntryCount; ++n) {
        DrugRecord record;
        const auto i = static_cast<std::size_t>(n - 1);
        const DrugListEntry blank;
        const DrugListEntry& drug = i < drugs.size() ? drugs[i] : blank;
        record.TradeName.assign(drug.TradeName);
        record.ScientificName.assign(drug.ScientificName);
        record.SecondCompany.assign(drug.SecondCompany);
        record.Company.assign(drug.Company);
        record.DosageForm.assign(drug.DosageForm);
        record.ClassPath.assign(drug.ClassPath);
        record.Price = i < drugs.size() ? StoredPrice(drug.Price, n) : 0.0f;
        EncodeDrugRecord(record, bytes.data() + (n - 1) * DrugTable::RecordSize);
    }
    return bytes;
}

FileResult WriteDrugDatabase(const QString& path, const std::vector<DrugListEntry>& drugs) {
    return WriteDataFileAtomically(path, DrugDatabaseBytes(drugs), WriteRole::OwnFile);
}

QByteArray DrugListCsv(const QByteArray& database) {
    // Records as the program reads them: at most 12000, a cut-short one padded with zero bytes.
    const qint64 size = std::min<qint64>(database.size(), DrugTable::FileSize);
    std::vector<DrugRecord> records(
        static_cast<std::size_t>((size + DrugTable::RecordSize - 1) / DrugTable::RecordSize));
    ForEachRecord(QByteArrayView(database.constData(), size), DrugTable::RecordSize,
                  static_cast<int>(records.size()), [&records](int n, const char* record) {
                      DecodeDrugRecord(record, records[static_cast<std::size_t>(n - 1)]);
                  });
    std::size_t count = records.size();
    while (count > 0 && isBlank(records[count - 1]))
        --count;

    QByteArray out("\xEF\xBB\xBF");
    out += DrugListColumns().join(u',').toUtf8() + "\r\n";
    for (std::size_t i = 0; i < count; ++i) {
        const DrugRecord& d = records[i];
        const QByteArray separator(",");
        out += CsvField(d.TradeName.text()) + separator + CsvField(d.ScientificName.text()) + separator +
               CsvField(d.Company.text()) + separator + CsvField(d.SecondCompany.text()) + separator +
               priceText(d.Price, static_cast<int>(i + 1)) + separator + CsvField(d.DosageForm.text()) +
               separator + CsvField(d.ClassPath.text()) + "\r\n";
    }
    return out;
}
