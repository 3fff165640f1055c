#include "returns/supplieraccount.h"

#include "common/usersettings.h"
#include "reports/supplierreport.h"
#include "returns/returnstates.h"

#include <QHash>

namespace {

QString ageLimitKey() {
    return QStringLiteral("returns/ageLimitDays");
}

} // namespace

std::optional<int> ReturnAgeDays(const RecordedReturn& recorded, const QDate& today) {
    if (recorded.credited || !recorded.handedOver.isValid() || !today.isValid())
        return std::nullopt;
    return static_cast<int>(recorded.handedOver.daysTo(today));
}

bool IsReturnOverdue(const RecordedReturn& recorded, const QDate& today, int limit) {
    const std::optional<int> age = ReturnAgeDays(recorded, today);
    return age && *age > limit;
}

Money CreditOf(const RecordedReturn& recorded) {
    return recorded.credited ? Money::ofNumber(recorded.creditAmount).value_or(Money()) : Money();
}

Money ShortfallOf(const RecordedReturn& recorded) {
    if (!recorded.credited)
        return {};
    const Money missing = recorded.totals().value - CreditOf(recorded);
    return missing.isNegative() ? Money() : missing;
}

SupplierAccount& SupplierAccount::operator+=(const SupplierAccount& other) {
    waiting += other.waiting;
    openReturns += other.openReturns;
    owed += other.owed;
    credited += other.credited;
    shortfall += other.shortfall;
    overdueReturns += other.overdueReturns;
    return *this;
}

PharmacyAccount AccountOfSuppliers(const ExpirePages& book, const std::vector<RecordedReturn>& returns,
                                   const QDate& today, int ageLimit) {
    PharmacyAccount account;
    QHash<QString, std::size_t> indexOfKey;
    // The window's companies, in its order: the book's first, then those of
    // the record alone. Waiting rows are the book's, counted as the window
    // counts them.
    for (const CompanyReturns& company : SummarizeReturns(book, returns)) {
        indexOfKey.insert(company.key, account.suppliers.size());
        SupplierAccount supplier;
        supplier.key = company.key;
        supplier.company = company.company;
        supplier.waiting = company.waiting.value;
        account.suppliers.push_back(supplier);
    }
    // Handed over and credited are the returns' sheets as signed, released
    // rows included: the supplier took those drugs whatever the book says now.
    for (const RecordedReturn& recorded : returns) {
        const auto found = indexOfKey.constFind(CompanyKey(recorded.company));
        if (found == indexOfKey.constEnd())
            continue; // SummarizeReturns names every company of the record
        SupplierAccount& supplier = account.suppliers[*found];
        if (recorded.credited) {
            supplier.credited += CreditOf(recorded);
            supplier.shortfall += ShortfallOf(recorded);
        } else {
            ++supplier.openReturns;
            supplier.owed += recorded.totals().value;
            if (IsReturnOverdue(recorded, today, ageLimit))
                ++supplier.overdueReturns;
        }
    }
    for (const SupplierAccount& supplier : account.suppliers)
        account.total += supplier;
    return account;
}

int ReturnAgeLimit(const QString& settingsFile) {
    bool ok = false;
    const int days = ReadUserSetting(settingsFile, ageLimitKey()).toInt(&ok);
    return ok && days >= SmallestReturnAgeLimit && days <= LargestReturnAgeLimit ? days
                                                                                 : DefaultReturnAgeLimit;
}

bool SetReturnAgeLimit(const QString& settingsFile, int days) {
    if (days < SmallestReturnAgeLimit || days > LargestReturnAgeLimit)
        return false;
    // Beside the remembered data folder, in the same file and the same way.
    return WriteUserSetting(settingsFile, ageLimitKey(), QString::number(days)).ok();
}
