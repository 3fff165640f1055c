#pragma once

#include <cstddef>
#include <new>
#include <vector>

/// Memory for the program's large in-memory tables: the book of pages and the
/// drug table, several megabytes each, both filled at start.
/// Where the system offers large memory pages the table asks for them, so that
/// filling it does not stop at every 4 KiB page for the system to provide the
/// next; elsewhere it is plain heap memory. Nothing else changes.
void* AllocateLargeTable(std::size_t bytes);
void FreeLargeTable(void* memory, std::size_t bytes) noexcept;

template <typename T> struct LargeTableAllocator {
    using value_type = T;

    LargeTableAllocator() = default;
    template <typename U> LargeTableAllocator(const LargeTableAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLargeTable(n * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t n) noexcept { FreeLargeTable(memory, n * sizeof(T)); }

    template <typename U> bool operator==(const LargeTableAllocator<U>&) const noexcept { return true; }
};

/// A vector of table entries in large-table memory.
template <typename T> using LargeTable = std::vector<T, LargeTableAllocator<T>>;
