#pragma once

/// The price of drug record n as the program uses it everywhere (shown,
/// searched, written into the book, printed), from the single that the drug
/// database stores for it: the real price plus PriceOffset(n).
///
/// Taking the stored single less the offset would leave the offset's rounding
/// in the price (0.88 would come back as 0.8800001). The price is instead the
/// shortest decimal, of at most seven significant digits, whose sum with
/// PriceOffset(n), rounded to single precision, is exactly the stored single
/// (the way StoredPrice writes a price into the file); the nearest one to the
/// stored value when several decimals of that length are. It comes back as
/// the float nearest to that decimal. A stored value that no such decimal
/// gives (not finite, or beyond single precision's reach) keeps the plain
/// difference, rounded to float.
float DrugPrice(float storedPrice, int n);
