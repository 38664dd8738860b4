/*
 * Turns stopword list text into key-set entries and looks words up among them. An entry is the
 * word's bytes followed by a three-byte tail, and a lookup builds its entry with the same
 * KeySetEntry call as the parser, so the two match byte for byte. Text and lookups must therefore
 * be folded alike.
 */
#include "engine/stopwords.h"

#include "engine/database_state.h"
#include "engine/word_chars.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::engine {

std::string KeySetEntry(const TermKey& key, int kind) {
  std::string entry(key.value.size() + kKeySetEntryTail, '\0');
  key.value.copy(entry.data(), key.value.size());
  PutKeySetEntryTail(key.field_id, kind, entry.data() + key.value.size());
  return entry;
}

// Writes exactly kKeySetEntryTail bytes, which the caller must have room for: field id 0x0102
// gives 02, 01, then the kind.
void PutKeySetEntryTail(uint16_t field_id, int kind, char* tail) {
  tail[0] = static_cast<char>(field_id & 0xFF);
  tail[1] = static_cast<char>(field_id >> 8);
  tail[2] = static_cast<char>(kind);
}

// Copies the value out of the view, so the key stays valid after the entry's storage is gone.
bool SplitKeySetEntry(std::string_view entry, TermKey* key, int* kind) {
  KeyView view;
  if (!SplitKeySetEntry(entry, &view, kind)) return false;
  key->value.assign(view.value);
  key->field_id = view.field_id;
  return true;
}

bool SplitKeySetEntry(std::string_view entry, KeyView* key, int* kind) {
  // Exactly three bytes is accepted and gives an empty value.
  if (entry.size() < 3) return false;
  size_t n = entry.size() - 3;
  key->value = entry.substr(0, n);
  key->field_id = static_cast<uint16_t>(
      static_cast<uint8_t>(entry[n]) | static_cast<uint8_t>(entry[n + 1]) << 8);
  *kind = static_cast<uint8_t>(entry[n + 2]);
  return true;
}

void ParseStopwords(shell::AppState& app, std::string_view text, KeySet& set) {
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && !IsWordChar(app, static_cast<uint8_t>(text[i]))) {
      ++i;
    }
    TermKey key;
    // Stopping at the limit leaves i inside the run, so the next pass skips nothing and carries on
    // there: 70 word characters give words of 66 and 4.
    while (i < text.size() && key.value.size() < kMaxWordLength &&
           IsWordChar(app, static_cast<uint8_t>(text[i]))) {
      key.value.push_back(
          static_cast<char>(FoldChar(app, static_cast<uint8_t>(text[i]))));
      ++i;
    }
    // The key is empty when the text ends in characters that belong to no word.
    if (!key.value.empty()) set.Add(app, KeySetEntry(key, kKindWord));
  }
}

KeySet LoadStopwordList(shell::AppState& app, const std::string& path,
                        uint16_t buckets, bool report_missing, bool* too_big) {
  KeySet set(buckets);
  if (too_big != nullptr) *too_big = false;
  platform::FileInfo info = app.platform.files->Stat(path);
  // Checked from the file's size, before anything is read into memory.
  if (info.exists && !info.is_directory && info.size > kMaxStopwordListBytes) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgTooBig, {path});
    if (too_big != nullptr) *too_big = true;
    return set;
  }
  std::string text;
  if (!info.exists || info.is_directory ||
      !platform::ReadWholeFile(*app.platform.files, path, &text)) {
    if (report_missing) {
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgCannotOpen, {path});
    }
    return set;
  }
  ParseStopwords(app, text, set);
  return set;
}

bool IsStopword(const DatabaseState& db, const TermKey& key) {
  return IsStopword(db, std::string_view(key.value));
}

bool IsStopword(const DatabaseState& db, std::string_view word) {
  // Most databases built for searching every word have none.
  if (db.stopwords.key_count() == 0) return false;
  // Field id 0 matches what ParseStopwords stores, so a word is found whatever field it came from.
  return db.stopwords.Contains(
      KeySetEntry(TermKey{std::string(word), 0}, kKindWord));
}

}  // namespace lexora::engine
