#pragma once

#include "drugtable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

/// The searches of the drug search dialog over DrugTable. Each gives the
/// record numbers it finds in descending order, the order in which the dialog
/// lists them before it sorts its grid. Records without a trade name
/// (HasTradeName) are no drugs and are never found.

/// The field a text search box looks at.
enum class TextSearchField {
    TradeName,      ///< the trade name
    ScientificName, ///< the scientific name
    Company,        ///< the company or the second company text
};

/// A text search needs at least this many characters (spaces count).
inline constexpr qsizetype MinimumSearchTextLength = 2;

/// The grid column a text search sorts its results by (texts ascending): 1, the trade
/// name, for the name searches; 3, the company, for the company search.
int TextSearchSortColumn(TextSearchField field);

/// The price search sorts its results by the trade name (texts ascending).
inline constexpr int PriceSearchSortColumn = 1;

/// Entries 1..12000 whose field fits the pattern "*" + text + "*" (see
/// LikePattern), the field taken at its full stored width, fill spaces
/// included; for Company, an entry fits when its Company or its SecondCompany
/// does. A text shorter than MinimumSearchTextLength finds nothing.
std::vector<int> SearchDrugsByText(const DrugTable& table, TextSearchField field, QStringView text);

/// Both ends included, as floats.
struct PriceRange {
    float lower = 0;
    float upper = 0;
};

/// The range typed into the price box, or nothing when the text has no "-" or
/// ends with one (the dialog then shows Texts::priceSearchHint). Every "-" becomes 23
/// spaces; the lower bound is NumberValue of the first 5 characters of the
/// result, the upper bound NumberValue of its last 5, each rounded to float:
/// "61-64" gives 61..64, "-64" 0..64, "1000.5-2000" 1000..2000 and
/// "5-1234.5" 5..234.5.
std::optional<PriceRange> ParsePriceRange(QStringView text);

/// Entries 1..12000 whose price lies within the range, both ends included.
std::vector<int> SearchDrugsByPrice(const DrugTable& table, const PriceRange& range);

/// One drug as the search grid shows it: texts as the program shows them
/// (CleanText), the price as SearchPriceText writes it and as the number that
/// text stands for.
struct DrugResult {
    int record = 0;
    QString tradeName;
    QString priceText;
    double price = 0;
    QString company;
};
DrugResult DrugResultOf(const DrugTable& table, int record);

/// The result rows for the search grid, one per record number in the given
/// order: column 0 the record number, 1 the trade name, 2 the price text, 3
/// the company, as DrugResultOf gives them.
QList<QStringList> DrugResultRows(const DrugTable& table, const std::vector<int>& records);
