#pragma once

#include <cstddef>
#include <functional>
#include <vector>

/// Runs `job(0)` to `job(count - 1)`, several at once on the machine's cores
/// (at most `workers` at a time; 0 means one per core). A job that returns
/// false stops the run: the jobs already under way finish, no other starts.
/// Returns, for each job, whether it ran; jobs start in their order, so the
/// ones that did not run come after the first that failed.
///
/// The jobs run on other threads than the caller's: each must touch only what
/// is its own or what is safe to share (the program's files through the one
/// writer, Qt's painting on a PDF writer of its own).
std::vector<bool> RunJobsSideBySide(std::size_t count, const std::function<bool(std::size_t)>& job,
                                    unsigned workers = 0);
