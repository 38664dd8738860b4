/*
 * Sorts a hit list by keys that a callback supplies for record numbers. SortHitList sets up the
 * key cache, the progress display and the sortable value form, then lets a Sorter reorder the list
 * in place. Both sorting methods compare through Greater, which also counts comparisons, reports
 * progress and notices a stop. A stop is remembered in the Sorter, and SortHitList answers it by
 * restoring record-number order.
 */
#include "search/hit_list_sort.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/hit_list_state.h"
#include "records/value_settings.h"
#include "search/collation.h"
#include "search/hit_list_ops.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/progress.h"

namespace lexora::search {
namespace {

// Progress is reported, and a stop noticed, only at every hundredth comparison.
constexpr uint64_t kComparisonsPerStep = 100;

class Sorter {
 public:
  Sorter(shell::AppState& app, SortKeyCache& cache, uint32_t flags,
         const SortKeyCache::KeyOf& key_of, double expected)
      : app_(app),
        cache_(cache),
        flags_(flags),
        key_of_(key_of),
        expected_(std::max(expected, 1.0)) {}

  // Stable: an element moves left only past elements greater than it. The
  // place is found by halves in the part already in order, which is where
  // stepping left would stop, at a fraction of the comparisons.
  void InsertionSort(std::vector<uint32_t>& list) {
    // Elements before i are already in order. The halving looks for the first one greater than
    // value: with keys a, c, c, d in front, another c ends at low = 3, behind its equals.
    for (size_t i = 1; i < list.size() && !stopped_; ++i) {
      uint32_t value = list[i];
      size_t low = 0;
      size_t high = i;
      while (low < high) {
        size_t middle = low + (high - low) / 2;
        if (Greater(list[middle], value)) {
          high = middle;
        } else {
          low = middle + 1;
        }
      }
      // Moves value to low and shifts the elements from low to i - 1 one place right.
      std::rotate(list.begin() + static_cast<long>(low),
                  list.begin() + static_cast<long>(i),
                  list.begin() + static_cast<long>(i) + 1);
    }
  }

  void ShellSort(std::vector<uint32_t>& list) {
    for (size_t gap = list.size() / 2; gap > 0 && !stopped_; gap /= 2) {
      for (size_t i = gap; i < list.size() && !stopped_; ++i) {
        // Elements are only swapped, so a stop in mid-pass still leaves each record in the list
        // exactly once.
        for (size_t j = i; j >= gap && Greater(list[j - gap], list[j]);
             j -= gap) {
          std::swap(list[j - gap], list[j]);
        }
      }
    }
  }

  bool stopped() const { return stopped_; }
  uint64_t comparisons() const { return comparisons_; }

 private:
  // False once stopped, which ends every loop without breaking the list.
  bool Greater(uint32_t a, uint32_t b) {
    if (stopped_) return false;
    if (++comparisons_ % kComparisonsPerStep == 0) {
      // The expected count is an estimate that may be exceeded, hence the cap at 100. For 100
      // unsorted records it is about 457, so 200 comparisons show as 43 percent.
      auto percent = static_cast<unsigned long>(
          std::min(100.0, static_cast<double>(comparisons_) * 100 / expected_));
      if (!shell::StepProgress(app_, shell::kTextSorting, {percent})) {
        stopped_ = true;
        return false;
      }
    }
    std::array<std::string_view, 2> keys = cache_.Keys(a, b, key_of_);
    int order = CollateText(keys[0], keys[1], (flags_ & kSortWithCase) != 0);
    // Negating leaves 0 as 0, so equal keys keep their order in a descending insertion sort too.
    if (flags_ & kSortDescending) order = -order;
    return order > 0;
  }

  shell::AppState& app_;
  SortKeyCache& cache_;
  uint32_t flags_;
  const SortKeyCache::KeyOf& key_of_;
  double expected_;
  uint64_t comparisons_ = 0;
  bool stopped_ = false;
};

}  // namespace

SortOutcome SortHitList(shell::AppState& app, engine::HitListState& hits,
                        shell::WindowId window, uint32_t sort_flags,
                        const SortKeyCache::KeyOf& key_of) {
  SortOutcome outcome;
  SortKeyCache cache;
  // Done before anything is changed, so a failure leaves list, flags and progress display alone.
  if (!cache.Allocate(app, hits.count())) {
    outcome.end = SortEnd::kNoMemory;
    return outcome;
  }
  const uint32_t start =
      app.platform.clock != nullptr ? app.platform.clock->TickCount() : 0;
  const bool resort = hits.sorted();
  const auto count = static_cast<double>(hits.count());
  // The floor of 2 keeps the logarithm of an empty list's count finite.
  Sorter sorter(app, cache, sort_flags, key_of,
                resort ? count * std::log2(std::max(count, 2.0))
                       : std::pow(count, 1.33));

  const uint32_t view_flags = app.settings.view_flags;
  // Must be on before the first key is built. The saved value is put back afterwards, so a bit
  // that was already set stays set.
  app.settings.view_flags |= records::kSortable;
  shell::BeginProgress(app, window);
  shell::StepProgress(app, shell::kTextSorting, {0ul});
  if (resort) {
    sorter.InsertionSort(hits.list);
  } else {
    sorter.ShellSort(hits.list);
  }
  // Set even after a stop, because SortByRecordNumber works on a list marked sorted and clears the
  // mark itself.
  hits.flags |= engine::kHitListSorted;
  if (sorter.stopped()) {
    // Half sorted is no order at all: the list goes back to the order
    // every search leaves.
    SortByRecordNumber(hits);
    outcome.end = SortEnd::kStopped;
  }
  app.settings.view_flags = view_flags;
  shell::EndProgress(app);
  const uint32_t end =
      app.platform.clock != nullptr ? app.platform.clock->TickCount() : start;
  // Unsigned subtraction keeps the difference right when the 32-bit tick count wraps once during
  // the sort.
  shell::LogEvent(app, shell::kLogMetrics, shell::kLineSeconds,
                  {static_cast<unsigned long>((end - start) / 1000)});
  outcome.comparisons = sorter.comparisons();
  outcome.key_builds = cache.builds();
  return outcome;
}

}  // namespace lexora::search
