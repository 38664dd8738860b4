#ifndef LEXORA_ENGINE_TERM_WALK_H_
#define LEXORA_ENGINE_TERM_WALK_H_

// The steps that finds, walks and updates of the term index share.

#include <cstdint>

#include "engine/term_index.h"

namespace lexora::engine {

// False for an index the database does not have or a closed index.
bool ValidKind(const TermIndex& index, int kind);

uint16_t CodeOfKey(const TermIndex& index, int kind, KeyView key);

// The page of `key`'s bucket where the key is or would go: along the
// overflow chain, the first page whose last value is not below the key's
// (all entries of one value lie in one page), else the chain's last page.
// Leaves the cursor at the first entry not below the key under `compare`
// (possibly past the page's end) and *found whether it equals the key.
// The page's slot, or -1.
int LocatePage(shell::AppState& app, TermIndex& index, int kind, KeyView key,
               TermCompare compare, TermCursor* cursor, bool* found);

// From `cursor`, whose entry may lie past its page's end, on to the first
// existing entry along overflow and next-bucket links; kTermEnd when there
// is none. A link that would break the walk's order is damage (41). The
// slot, or a negative result.
int SettleForward(shell::AppState& app, TermIndex& index, int kind,
                  TermCursor* cursor);

// LookupTerm as the pages stand, the held datums not settled: for the
// updates, which hold them.
int LookupStoredTerm(shell::AppState& app, TermIndex& index, int kind,
                     KeyView key, uint32_t* datum);

// Holds the term with the datum its page has (TermIndex::pending), first
// settling and letting every term go when the holder is full.
void HoldTermDatum(shell::AppState& app, TermIndex& index, int kind,
                   KeyView key, uint32_t datum);

void ReadEntry(TermIndex& index, int slot, uint16_t entry, TermKey* key,
               uint32_t* datum);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_TERM_WALK_H_
