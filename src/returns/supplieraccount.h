#pragma once

#include "common/money.h"
#include "returns/returnsrecord.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

struct ExpirePages;

/// A return handed over and not credited for more days than this is marked
/// in the returns window, unless the owner set another limit.
inline constexpr int DefaultReturnAgeLimit = 60;
/// The limits the owner may set, in days.
inline constexpr int SmallestReturnAgeLimit = 1;
inline constexpr int LargestReturnAgeLimit = 3650;

/// Days from a return's hand-over to `today`, while it waits for its credit;
/// nothing for a credited return (or one without a valid hand-over date).
std::optional<int> ReturnAgeDays(const RecordedReturn& recorded, const QDate& today);
/// Whether a return waits for its credit more than `limit` days after its
/// hand-over: at `limit` days it is not yet, the day after it is.
bool IsReturnOverdue(const RecordedReturn& recorded, const QDate& today, int limit);

/// The credit of a credited return in exact thousandths (0 for one not credited).
Money CreditOf(const RecordedReturn& recorded);
/// What a credited return fell short: its sheet's value less the credit when
/// the credit is below it, else 0. A credit above the sheet is no shortfall.
Money ShortfallOf(const RecordedReturn& recorded);

/// Where the pharmacy stands with one supplier (CompanyKey), in money.
struct SupplierAccount {
    QString key;
    QString company;        ///< as the returns window shows it
    Money waiting;          ///< the book's rows that wait to be handed over
    int openReturns = 0;    ///< returns handed over and not credited
    Money owed;             ///< their sheets' value: what the supplier owes
    Money credited;         ///< the credits of the credited returns
    Money shortfall;        ///< ShortfallOf summed over the credited returns
    int overdueReturns = 0; ///< open returns older than the age limit

    SupplierAccount& operator+=(const SupplierAccount& other);
};

/// Every supplier's account, in the order of the returns window's companies
/// (SummarizeReturns), and the pharmacy's total: each of its sums is the sum
/// of the suppliers' amounts as shown.
struct PharmacyAccount {
    std::vector<SupplierAccount> suppliers;
    SupplierAccount total;
};
PharmacyAccount AccountOfSuppliers(const ExpirePages& book, const std::vector<RecordedReturn>& returns,
                                   const QDate& today, int ageLimit);

/// The age limit kept in the user's settings file (see usersettings.h), or
/// DefaultReturnAgeLimit when none (or none in range) is kept there.
int ReturnAgeLimit(const QString& settingsFile);
/// Keeps the age limit in the settings file; false when it is out of range
/// or could not be written.
bool SetReturnAgeLimit(const QString& settingsFile, int days);
