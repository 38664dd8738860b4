/*
 * Prepares a search value for lookup in the index. ExpandSearchKeyword replaces a date keyword by
 * plain text, and ValueToKey parses text as a given kind and cuts it to the length the index
 * holds. Neither calls the other.
 */
#include "search/query_key.h"

#include "records/date_keywords.h"
#include "records/names.h"
#include "records/value_key.h"
#include "records/value_parse.h"
#include "records/value_settings.h"
#include "search/clause.h"
#include "shell/app_state.h"

namespace lexora::search {

std::string ExpandSearchKeyword(shell::AppState& app, std::string_view value) {
  std::string text(value);
  // Without a clock a keyword stays as it was typed.
  if (records::FindDateKeyword(text) == records::DateKeyword::kNone ||
      app.platform.clock == nullptr) {
    return text;
  }
  records::ExpandDateKeyword(records::ValueSettingsOf(app),
                             app.platform.clock->Now(), &text);
  return text;
}

bool ValueToKey(shell::AppState& app, std::string_view value, int kind,
                uint16_t field_id, engine::TermKey* key) {
  *key = engine::TermKey();
  // Also stops the -1 that DetectValueKind gives for a value of no known kind.
  if (kind < 0 || kind >= engine::kMaxIndexes) return false;
  records::ValueKey parsed;
  // ParseValue returns the kind it settled on, and anything but the requested one means no key.
  if (records::ParseValue(records::ValueSettingsOf(app), value, kind, field_id,
                          &parsed) != kind) {
    return false;
  }
  key->value.assign(parsed.proper());
  // The index keeps no longer words and names than these.
  if (kind == records::kKindText && key->value.size() > kMaxSearchWord) {
    // Without the same cut, a longer word could not equal its shortened index entry.
    key->value.resize(kMaxSearchWord);
  }
  if ((kind == records::kKindRecordType || kind == records::kKindRecordName) &&
      key->value.size() > records::kMaxNameLength) {
    key->value.resize(records::kMaxNameLength);
  }
  key->field_id = field_id;
  return true;
}

}  // namespace lexora::search
