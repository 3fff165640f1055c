#pragma once

#include <cstdint>

/// Where the next added drug goes: a page of the book (1..500) and a row of
/// that page (1..50); -1 means none. The session sets it when an add begins
/// and reads it when the added row is stored.
struct AddTargetRecord {
    std::int16_t PageNo = -1;
    std::int16_t RowNo = -1;
};
