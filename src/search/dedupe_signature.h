#ifndef LEXORA_SEARCH_DEDUPE_SIGNATURE_H_
#define LEXORA_SEARCH_DEDUPE_SIGNATURE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::records {
struct CurrentRecord;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// What Dedupe compares: every field, or the fields named, among them
// "(First)", "(Name)" and "(Type)"; and all their characters or only the
// words the index holds of them.
struct DedupeChoice {
  std::vector<std::string> names;  // empty: every field
  bool indexed_words = false;

  bool all() const { return names.empty(); }
};

// The names of `text`, separated by white space.
std::vector<std::string> SplitFieldNames(std::string_view text);

// One record's signature. The 32-bit checksum is the documented one; the
// digest goes over the same pieces with their lengths and field ids, and
// without the checksum's blindness to the eighth bit, so that records are
// taken as duplicates only when what was compared of them is the same:
// deleting duplicates must not delete a record that merely shares a
// checksum.
struct RecordSignature {
  uint32_t checksum = 0;
  uint64_t digest = 0;
  bool readable = false;  // an unreadable record duplicates nothing

  bool Same(const RecordSignature& other) const {
    return readable && other.readable && checksum == other.checksum &&
           digest == other.digest;
  }
};

// The signature of `record`, db's current record as loaded in source view.
// By characters: a seed of the field ids of the record type's and the
// record's names (each when all fields or "(Type)", "(Name)" are chosen),
// then the text of each chosen field in order, an empty one counting as
// absent. By indexed words: the record's index terms that belong to the
// chosen fields, the type and the name, in the order of their bytes so
// that the same words make the same signature.
RecordSignature SignRecord(shell::AppState& app,
                           const engine::DatabaseState& db,
                           const records::CurrentRecord& record,
                           const DedupeChoice& choice);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_DEDUPE_SIGNATURE_H_
