#include "common/paralleljobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

std::vector<bool> RunJobsSideBySide(std::size_t count, const std::function<bool(std::size_t)>& job,
                                    unsigned workers) {
    // std::vector<bool> packs its flags into shared words: each job's flag
    // is kept in a byte of its own and copied out at the end.
    std::vector<char> ran(count, 0);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        while (!failed.load()) {
            const std::size_t index = next.fetch_add(1);
            if (index >= count)
                return;
            ran[index] = 1;
            if (!job(index))
                failed.store(true);
        }
    };
    if (workers == 0)
        workers = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t helpers = std::min<std::size_t>(workers, count) - (count > 0 ? 1 : 0);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work(); // the caller's thread takes jobs too
    for (std::thread& thread : threads)
        thread.join();
    return {ran.begin(), ran.end()};
}
