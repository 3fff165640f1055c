#pragma once

#include "store/expirepage.h"

#include <map>

/// What the report file holds for the pages that the book in memory holds
/// otherwise: a new page's name and date, a row whose save failed. Every
/// other page is in the file exactly as it is in memory, so only the pages
/// about to change are copied, never the whole 5.5 MB book.
///
/// Every change to a page in memory goes through change(); a save that
/// succeeds calls saved().
class SavedPages {
public:
    explicit SavedPages(ExpirePages& book) : book_(book) {}

    /// The page of the book about to change in memory; the file's version is kept first.
    ExpirePage& change(int page);
    /// A page as the file holds it.
    const ExpirePage& page(int page) const;
    /// The whole book as the file holds it: a copy, for the exports.
    ExpirePages book() const;
    /// The page goes back to what the file holds, in memory too.
    void revert(int page);
    /// The book was written: memory and file agree again.
    void saved() { kept_.clear(); }

private:
    ExpirePages& book_;
    std::map<int, ExpirePage> kept_;
};
