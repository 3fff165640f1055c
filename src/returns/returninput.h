#pragma once

#include "common/money.h"

#include <QDate>
#include <QString>

/// The readers of what the user types in the returns window. Arabic-Indic
/// digits are read as ASCII digits.

/// A day, as the returns window asks for them (the hand-over, the credit
/// note): year first, 2024-03-09, or day first as pharmacists write it,
/// 9/3/2024; the separator "-", "/" or ".", day and month one or two digits,
/// a two-digit year meaning 20YY when the day comes first (9/3/24). An
/// invalid date (31-02-2024) or any other text gives an invalid QDate.
QDate DayFromInput(const QString& typed);

/// A credit note's amount as typed, judged against the value of its return's
/// sheet. The amount is read whole by ReadTypedNumber as a credit (no comma,
/// no sign, at most three decimals, at most 100,000,000). Two amounts are
/// taken only after a question whose default is No: 0, which records that the
/// supplier gave nothing for the return, and an amount above ten times the
/// sheet's value, which is more likely a slip of the keys than a credit.
struct CreditAmountReading {
    enum class Outcome {
        Taken,    ///< above 0 and at most ten times the sheet's value
        Refused,  ///< no credit amount: `text` says why, with an example
        AskZero,  ///< 0: `text` asks whether the supplier gave no credit
        AskLarge, ///< above ten times the sheet's value: `text` asks, naming both
    };
    Outcome outcome = Outcome::Refused;
    double amount = 0; ///< the amount read (Taken and the questions)
    QString text;      ///< the refusal or the question
};
CreditAmountReading ReadCreditAmount(const QString& typed, const Money& sheetValue);

/// Why a credit note's date cannot be taken for a return handed over on
/// `handedOver`, or "" when it can: the credit comes on or after the hand-over
/// and not after `today`.
QString CreditDateRefusal(const QDate& date, const QDate& handedOver, const QDate& today);
/// Why a hand-over's date is refused (empty when it is taken): a sheet is
/// handed over today or on a day gone by, never on a day to come (no credit
/// could then be recorded for it until that day).
QString HandOverDateRefusal(const QDate& date, const QDate& today);
