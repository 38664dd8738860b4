/*
 * Looks up terms in two ways: FindTerm falls forward to the next greater entry, while the two
 * lookups accept only an exact whole key. Each search works on a local cursor that reaches
 * index.cursors only once there is an entry to read, so a search that yields none keeps the old
 * position.
 */
#include "engine/term_index.h"
#include "engine/term_walk.h"

namespace lexora::engine {

int FindTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
             uint32_t* datum, TermCompare compare) {
  if (!ValidKind(index, kind) || key == nullptr) return kTermError;
  SettleDatums(app, index);
  TermCursor cursor;
  bool found = false;
  int slot = LocatePage(app, index, kind, *key, compare, &cursor, &found);
  if (slot < 0) return slot;
  if (!found) {
    slot = SettleForward(app, index, kind, &cursor);
    if (slot < 0) return slot;
  }
  index.cursors[kind] = cursor;
  ReadEntry(index, slot, cursor.entry, key, datum);
  return found ? kTermOk : kTermNotFound;
}

int LookupTerm(shell::AppState& app, TermIndex& index, int kind,
               const TermKey& key, uint32_t* datum) {
  if (!ValidKind(index, kind)) return kTermError;
  SettleDatums(app, index);
  return LookupStoredTerm(app, index, kind, key, datum);
}

// Unlike LookupTerm it does not settle held datums, so the datum read from the page can be older
// than one still in index.pending.
int LookupStoredTerm(shell::AppState& app, TermIndex& index, int kind,
                     KeyView key, uint32_t* datum) {
  if (!ValidKind(index, kind)) return kTermError;
  TermCursor cursor;
  bool found = false;
  int slot = LocatePage(app, index, kind, key, TermCompare::kWholeKey, &cursor,
                        &found);
  if (slot < 0) return slot;
  if (!found) return kTermNotFound;
  index.cursors[kind] = cursor;
  ReadEntry(index, slot, cursor.entry, nullptr, datum);
  return kTermOk;
}

}  // namespace lexora::engine
