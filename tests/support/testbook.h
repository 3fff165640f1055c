#pragma once

#include "store/expirepage.h"

#include <QString>

// Builders of pages and books for the tests. Fields are named where they are
// given, so no call can swap a price and a quantity:
//   putRow(page, 2, {.name = u"Panadol"_qs, .quantity = 2, .price = 10});
namespace testbook {

// One row of a page; what a test does not name keeps these values.
struct Row {
    QString name = {};
    QString expire = QStringLiteral("06-2015");
    float quantity = 1;
    float price = 10;
    QString company = {};
};

inline void putRow(ExpirePage& page, int row, const Row& values) {
    const auto r = static_cast<std::size_t>(row);
    page.Names[r].assign(values.name);
    page.Expires[r].assign(values.expire);
    page.Quantities[r] = values.quantity;
    page.Prices[r] = values.price;
    page.Companies[r].assign(values.company);
}

} // namespace testbook
