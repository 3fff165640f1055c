#pragma once

/// Half the sum of the first and the last decimal digit of n (1 -> 1, 10 -> 0.5,
/// 123 -> 2, 12000 -> 0.5). The file stores every price raised by this amount.
double PriceOffset(int n);

/// The price kept in the file for record n: the real price plus PriceOffset(n), as a float.
float StoredPrice(double realPrice, int n);
/// The real price of record n from the stored one, rounded to float.
float RealPrice(float storedPrice, int n);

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
