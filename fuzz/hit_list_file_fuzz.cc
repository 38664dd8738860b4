// Loads a hostile hit list file into a database's hit list. What it leaves
// must be a list the system could have written: saving it and loading that
// again gives the same list, marks and hit terms. (The bytes may differ: the
// terms' entries are laid out again in the order they are read.)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/offset_table.h"
#include "fuzz_app.h"
#include "platform/files.h"
#include "search/hit_list_file.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  abort();
}

std::string Saved(lexora::fuzz::FuzzApp& fuzz, const std::string& name) {
  std::string path = lexora::fuzz::ScratchPath(name);
  std::string bytes;
  if (!lexora::search::SaveHitListFile(fuzz.app, fuzz.db, path) ||
      !lexora::platform::ReadWholeFile(fuzz.platform.files, path, &bytes)) {
    Fail("cannot save the hit list");
  }
  return bytes;
}

// Everything a loaded list holds, in one comparable text.
std::string Contents(lexora::engine::HitListState& hits) {
  std::string text = std::to_string(hits.position) + " " +
                     std::to_string(hits.flags) + " list";
  for (uint32_t record : hits.list) text += " " + std::to_string(record);
  text += " marked";
  for (uint32_t record : hits.marked) text += " " + std::to_string(record);
  std::vector<std::string> terms;
  std::string_view key;
  bool marked = false;
  hits.hit_terms.StartIteration();
  while (hits.hit_terms.Next(&key, &marked)) terms.emplace_back(key);
  std::sort(terms.begin(), terms.end());
  text += " terms";
  for (const std::string& term : terms)
    text += " " + std::to_string(term.size()) + ":" + term;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  // Asked whether to load a list another database wrote, the answer is yes.
  lexora::fuzz::FuzzApp fuzz(lexora::shell::kBtnYes);
  std::string path = lexora::fuzz::WriteScratchFile("source.hit", input);
  if (!lexora::search::LoadHitListFile(fuzz.app, fuzz.db, path)) return 0;
  const lexora::engine::HitListState& hits = fuzz.db.hit_list;
  if (!hits.list.empty() && hits.position >= hits.list.size()) {
    Fail("the position is outside the list");
  }
  for (uint32_t record : hits.list) {
    if (record >= lexora::engine::kMaxTableEntries) {
      Fail("a record number no database has");
    }
  }
  std::string loaded = Contents(fuzz.db.hit_list);
  Saved(fuzz, "first.hit");
  if (!lexora::search::LoadHitListFile(
          fuzz.app, fuzz.db, lexora::fuzz::ScratchPath("first.hit"))) {
    Fail("the saved list does not load");
  }
  if (Contents(fuzz.db.hit_list) != loaded) {
    Fail("the list saved and loaded again differs");
  }
  return 0;
}
