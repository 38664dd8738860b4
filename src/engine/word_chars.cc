/*
 * Maintains the tables that decide which bytes form words. Installing or removing extra characters
 * rebuilds term_codes first and word_chars after it, because the second is computed from the first
 * through fold_table.
 */
#include "engine/word_chars.h"

#include "engine/term_code.h"
#include "shell/text.h"

namespace lexora::engine {

void RecomputeWordChars(shell::AppState& app) {
  for (int c = 0; c < 256; ++c) {
    app.word_chars[c] = app.term_codes[app.fold_table[c]] != kNotWordChar;
  }
}

std::string FoldedExtraChars(const shell::AppState& app,
                             std::string_view extra_chars) {
  std::string folded;
  for (char c : extra_chars) {
    // Where char is signed, bytes from 128 up would be negative, fail the test against 32 and
    // index the table wrongly.
    uint8_t b = static_cast<uint8_t>(c);
    if (b == 0) break;
    if (b <= 32) continue;
    folded.push_back(static_cast<char>(app.fold_table[b]));
    // Only kept characters count towards the limit, so skipped ones leave room for those after
    // them.
    if (folded.size() == kMaxExtraChars) break;
  }
  return folded;
}

void InstallExtraChars(shell::AppState& app, std::string_view extra_chars) {
  app.term_codes = BuildCodeTable(FoldedExtraChars(app, extra_chars));
  RecomputeWordChars(app);
}

void RemoveExtraChars(shell::AppState& app) {
  app.term_codes = BuildCodeTable();
  RecomputeWordChars(app);
}

std::string StorableExtraChars(std::string_view setting) {
  std::string kept;
  for (char c : setting) {
    if (c == 0) break;
    if (shell::IsNameChar(c)) continue;
    kept.push_back(c);
    if (kept.size() == kMaxExtraChars) break;
  }
  return kept;
}

}  // namespace lexora::engine
