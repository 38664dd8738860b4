#ifndef LEXORA_RECORDS_RECORD_TERMS_H_
#define LEXORA_RECORDS_RECORD_TERMS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/key_set.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Record types and record names contribute at most this many characters.
inline constexpr size_t kMaxNameTermLength = 31;

// Adds the term keys of db's current record to `set`, each as its key-set
// entry (engine::KeySetEntry): the fields in stored order, then the record
// type (kind 5), then the record name (kind 6), each with field id 0.
//
// A text field gives one key per word (see AddTextWords). A date, time,
// number, currency or integer field gives the three-byte value key of its
// stored text after leading white space, when that is a value. Nothing
// comes from a field whose type has the Unindexed attribute, whose type
// word carries the not-indexed flag (calculated fields do), or whose stored
// text begins with "=".
void BuildRecordTerms(shell::AppState& app, const engine::DatabaseState& db,
                      engine::KeySet& set);

// Cuts `text` into words and adds each, kind 0 with `field_id`, unless it is
// one of db's stopwords. A word is a run of word characters, folded and cut
// to its first 66; a button (0x11, its definition, 0x10) is passed over
// whole. False when the set was full, which ends the cutting.
bool AddTextWords(shell::AppState& app, const engine::DatabaseState& db,
                  std::string_view text, uint16_t field_id,
                  engine::KeySet& set);

// The value of the term of a record type or record name: the folded
// characters of its leading run of letters, digits and underscores, at
// most 31. Empty when the text does not begin with one.
std::string NameTermValue(const shell::AppState& app, std::string_view text);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_TERMS_H_
