#include "savedpages.h"

ExpirePage& SavedPages::change(int page) {
    kept_.try_emplace(page, book_[page]);
    return book_[page];
}

const ExpirePage& SavedPages::page(int page) const {
    const auto kept = kept_.find(page);
    return kept != kept_.end() ? kept->second : book_[page];
}

ExpirePages SavedPages::book() const {
    ExpirePages saved = book_;
    for (const auto& [page, kept] : kept_)
        saved[page] = kept;
    return saved;
}

void SavedPages::revert(int page) {
    book_[page] = this->page(page);
    kept_.erase(page);
}
