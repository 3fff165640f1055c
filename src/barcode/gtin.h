#pragma once

#include <QString>
#include <QStringView>

/// A trade item's number (GTIN) as the pack catalogue keys it: 14 digits,
/// shorter forms (EAN-8, UPC-A, EAN-13) padded with zeros in front, so that
/// one pack has one key whichever symbol carried it.

/// The check digit of the digits before it (GS1's modulo 10: weights 3 and 1
/// from the right). `digits` holds ASCII digits only.
int GtinCheckDigit(QStringView digits);

/// True for 8, 12, 13 or 14 ASCII digits whose last one is their check digit.
bool IsValidGtin(QStringView digits);

/// The 14-digit form of a valid GTIN of 8, 12, 13 or 14 digits; empty when
/// `digits` is no valid GTIN.
QString Gtin14(QStringView digits);
