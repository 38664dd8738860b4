/*
 * Saves hit lists as byte blocks in a fixed array of slots and brings them back. A push encodes
 * list, position, flags and marks and copies the hit terms; a pop decodes them into the same
 * HitListState. In either mode stack_top is the slot the next push fills. Manual mode counts its
 * entries from slot 0, while automatic mode uses the slots as a ring starting at stack_bottom, so
 * the stack has to be cleared when the mode changes.
 */
#include "search/hit_list_stack.h"

#include <algorithm>
#include <new>
#include <optional>

#include "engine/packed_records.h"
#include "platform/byte_order.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_options.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

// Four bytes for the length of the body, four for the position and two for the flags.
constexpr size_t kListBlockHeader = 10;
constexpr int kSlots = engine::kHitListStackSlots;

bool Automatic(const shell::AppState& app) {
  return StackAutomatically(app.settings.view_flags);
}

// Strictly ascending and small enough for the packed form.
bool Packable(std::span<const uint32_t> records) {
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i] > engine::kMaxPackedRecord) return false;
    // Equal neighbours fail as well, so a list with duplicates is stored unpacked.
    if (i > 0 && records[i] <= records[i - 1]) return false;
  }
  return true;
}

void AppendLength(std::vector<uint8_t>* out, size_t length) {
  size_t at = out->size();
  out->resize(at + 4);
  platform::Put32Le(out->data() + at, static_cast<uint32_t>(length));
}

std::vector<uint8_t> EncodeMarks(const std::vector<uint32_t>& marked) {
  std::vector<uint8_t> block;
  // Marks that cannot be packed give the same empty block as no marks at all, and DecodeMarks
  // reads it as none.
  if (marked.empty() || !Packable(marked)) return block;
  AppendLength(&block, engine::PackedLength(marked));
  engine::PackRecords(marked, &block);
  return block;
}

void DecodeMarks(std::span<const uint8_t> block,
                 std::vector<uint32_t>* marked) {
  marked->clear();
  if (block.size() < 4) return;
  uint32_t length = platform::Get32Le(block.data());
  // The subtraction cannot wrap, as blocks under four bytes have already returned.
  if (length > block.size() - 4 ||
      !engine::UnpackRecords(block.subspan(4, length), kMaxHitListRecords,
                             marked)) {
    marked->clear();
  }
}

void Restore(engine::HitListState& hits, engine::HitListStackEntry& entry) {
  // A block that cannot be read gives a new list. Terms and marks are set after it, so they
  // replace whatever NewHitList leaves there.
  if (!DecodeListBlock(entry.list_block, hits)) NewHitList(hits);
  hits.hit_terms = std::move(entry.hit_terms);
  DecodeMarks(entry.marks, &hits.marked);
}

}  // namespace

int StackedCount(const engine::HitListState& hits, bool automatic) {
  if (!automatic) return hits.stack_top;
  // Top 3 and bottom 98 give (3 - 98 + 100) % 100 = 5 entries, in slots 98, 99, 0, 1 and 2. Equal
  // indexes mean an empty ring.
  return (hits.stack_top - hits.stack_bottom + kSlots) % kSlots;
}

int StackedCount(const shell::AppState& app, const engine::HitListState& hits) {
  return StackedCount(hits, Automatic(app));
}

std::vector<uint8_t> EncodeListBlock(const engine::HitListState& hits) {
  std::vector<uint8_t> block(kListBlockHeader);
  uint16_t flags = hits.flags & ~engine::kHitListPacked;
  // An unpacked list takes four bytes a record: two records make a length of 8 and a block of 18
  // bytes.
  bool packed = !hits.sorted() && Packable(hits.list);
  if (packed) {
    flags |= engine::kHitListPacked;
    platform::Put32Le(block.data(),
                      static_cast<uint32_t>(engine::PackedLength(hits.list)));
    engine::PackRecords(hits.list, &block);
  } else {
    platform::Put32Le(block.data(),
                      static_cast<uint32_t>(4 * hits.list.size()));
    block.resize(kListBlockHeader + 4 * hits.list.size());
    for (size_t i = 0; i < hits.list.size(); ++i) {
      platform::Put32Le(block.data() + kListBlockHeader + 4 * i, hits.list[i]);
    }
  }
  platform::Put32Le(block.data() + 4, hits.position);
  platform::Put16Le(block.data() + 8, flags);
  return block;
}

bool DecodeListBlock(std::span<const uint8_t> block,
                     engine::HitListState& hits) {
  hits.list.clear();
  if (block.size() < kListBlockHeader) return false;
  uint32_t length = platform::Get32Le(block.data());
  uint32_t position = platform::Get32Le(block.data() + 4);
  uint16_t flags = platform::Get16Le(block.data() + 8);
  std::span<const uint8_t> body = block.subspan(kListBlockHeader);
  if (length > body.size()) return false;
  body = body.first(length);
  if (flags & engine::kHitListPacked) {
    if (!engine::UnpackRecords(body, kMaxHitListRecords, &hits.list)) {
      hits.list.clear();
      return false;
    }
  } else {
    // Checked before the resize, so a bad length cannot ask for more than kMaxHitListRecords.
    if (length % 4 != 0 || length / 4 > kMaxHitListRecords) return false;
    hits.list.resize(length / 4);
    for (size_t i = 0; i < hits.list.size(); ++i) {
      hits.list[i] = platform::Get32Le(body.data() + 4 * i);
    }
  }
  // Position and flags are set only on success; after a failure they are as they were, though the
  // list is empty.
  hits.position = position;
  hits.flags = flags & ~engine::kHitListPacked;
  return true;
}

bool StackFull(const shell::AppState& app, const engine::HitListState& hits) {
  return !Automatic(app) && hits.stack_top >= kSlots;
}

bool PushHitList(shell::AppState& app, engine::HitListState& hits) {
  if (hits.empty()) return false;
  if (StackFull(app, hits)) return false;
  bool automatic = Automatic(app);
  try {
    // The entry is built in full before it takes its slot, so running out of memory leaves
    // stack_top and the count unchanged.
    engine::HitListStackEntry entry;
    entry.list_block = EncodeListBlock(hits);
    entry.hit_terms = hits.hit_terms;
    entry.marks = EncodeMarks(hits.marked);
    hits.stack[hits.stack_top].emplace(std::move(entry));
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!automatic) {
    ++hits.stack_top;
    return true;
  }
  hits.stack_top = (hits.stack_top + 1) % kSlots;
  // Top equal to bottom would read as empty, so the oldest entry goes. With bottom 0 and top 99 a
  // push fills slot 99, top wraps to 0, slot 0 is freed and bottom becomes 1, which leaves 99
  // entries.
  if (hits.stack_top == hits.stack_bottom) {
    hits.stack[hits.stack_bottom].reset();
    hits.stack_bottom = (hits.stack_bottom + 1) % kSlots;
  }
  return true;
}

bool PopHitList(shell::AppState& app, engine::HitListState& hits) {
  if (StackedCount(app, hits) == 0) return false;
  int top = Automatic(app) ? (hits.stack_top + kSlots - 1) % kSlots
                           : hits.stack_top - 1;
  hits.stack_top = top;
  std::optional<engine::HitListStackEntry> entry = std::move(hits.stack[top]);
  // An optional that was moved from still holds a value, so the slot has to be freed explicitly.
  hits.stack[top].reset();
  if (!entry) {
    NewHitList(hits);
    hits.marked.clear();
    return true;
  }
  Restore(hits, *entry);
  return true;
}

bool PopOldestHitList(shell::AppState& app, engine::HitListState& hits) {
  if (Automatic(app) || hits.stack_top == 0) return false;
  // The entries above slot 0 are freed first; with the top at 1 the ordinary pop then restores the
  // bottom one.
  for (int slot = 1; slot < hits.stack_top; ++slot) hits.stack[slot].reset();
  hits.stack_top = 1;
  return PopHitList(app, hits);
}

void DiscardTopEntry(shell::AppState& app, engine::HitListState& hits) {
  if (StackedCount(app, hits) == 0) return;
  int top = Automatic(app) ? (hits.stack_top + kSlots - 1) % kSlots
                           : hits.stack_top - 1;
  hits.stack[top].reset();
  hits.stack_top = top;
}

void ClearHitListStack(engine::HitListState& hits) {
  for (auto& slot : hits.stack) slot.reset();
  hits.stack_top = 0;
  hits.stack_bottom = 0;
}

}  // namespace lexora::search
