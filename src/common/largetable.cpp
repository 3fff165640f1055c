#include "largetable.h"

#include <QtGlobal>

#include <cstdlib>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace {

#if defined(Q_OS_LINUX)
// Linux's transparent huge pages: 2 MiB, given to a region marked for them.
constexpr std::size_t HugePage = std::size_t{2} << 20;

bool UsesHugePages(std::size_t bytes) {
    return bytes >= HugePage;
}

std::size_t RoundedToHugePages(std::size_t bytes) {
    return (bytes + HugePage - 1) / HugePage * HugePage;
}
#endif

} // namespace

void* AllocateLargeTable(std::size_t bytes) {
#if defined(Q_OS_LINUX)
    if (UsesHugePages(bytes)) {
        const std::size_t size = RoundedToHugePages(bytes);
        void* memory = std::aligned_alloc(HugePage, size);
        if (!memory)
            throw std::bad_alloc();
        // Only advice: where the system has no huge pages to give, the region
        // is served page by page as before.
        madvise(memory, size, MADV_HUGEPAGE);
        return memory;
    }
#endif
    return ::operator new(bytes);
}

void FreeLargeTable(void* memory, std::size_t bytes) noexcept {
#if defined(Q_OS_LINUX)
    if (UsesHugePages(bytes)) {
        std::free(memory);
        return;
    }
#endif
    ::operator delete(memory, bytes);
}
