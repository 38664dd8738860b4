#include "records/record_body.h"

#include <algorithm>
#include <cstring>

#include "editor/field_editor.h"
#include "engine/database_state.h"
#include "engine/mac_charset.h"
#include "platform/byte_order.h"
#include "records/clear_record.h"
#include "records/name_format.h"
#include "records/record_body_layout.h"
#include "records/record_index.h"
#include "records/stored_field.h"
#include "records/type_word.h"
#include "records/value_format.h"
#include "records/value_key.h"
#include "records/value_parse.h"
#include "records/value_settings.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"

namespace lexora::records {

namespace {

constexpr size_t kHeaderSize = kBodyHeaderSize;
constexpr size_t kMaxEntries = kMaxBodyEntries;
// Record type and record name hold at most this many characters.
constexpr size_t kMaxNameLength = 31;
// Databases before this version know no integer fields.
constexpr int kFirstIntegerVersion = 9308;
// Up to this version a hyphen always allows a line break.
constexpr int kLastHyphenBreakVersion = 9406;
// The view option for drawing fields in the system font.
constexpr uint32_t kViewDraft = 0x0004;
constexpr uint16_t kMaxDataLength = kMaxStoredText;
// The slots a record's field list first has room for.
constexpr size_t kFirstFieldRoom = 8;

bool IsBlank(char c) {
  switch (static_cast<uint8_t>(c)) {
    case ' ':
    case '\t':
    case 0xA0:
    case '\r':
    case '\n':
    case 0x0E:
      return true;
    default:
      return false;
  }
}

// The data a field stores: its text, or its value key, or nothing when a
// typed text is not a value.
std::string FieldData(const ValueSettings& settings, const FieldSlot& slot) {
  if (IsTypedKind(slot.type())) return StoredValueKey(settings, slot).bytes;
  std::string text = slot.StoredText();
  if (text.size() > kMaxDataLength) text.resize(kMaxDataLength);
  return text;
}

size_t TrailerSize(const CurrentRecord& record) {
  size_t size = 0;
  for (const std::string* s : {&record.record_type, &record.record_name,
                               &record.parents, &record.children}) {
    if (!s->empty()) size += s->size() + 1;
  }
  if (record.parents.empty() && !record.children.empty()) ++size;
  return size;
}

// Writes the trailer strings at `out`; returns the counted length.
size_t WriteTrailer(const CurrentRecord& record, uint8_t* out) {
  size_t counted = 0;
  uint8_t* p = out;
  auto put = [&](const std::string& s) {
    std::memcpy(p, s.data(), s.size());
    p[s.size()] = 0;
    p += s.size() + 1;
    counted += s.size() + 1;
  };
  if (!record.record_type.empty()) put(record.record_type);
  if (!record.record_name.empty()) put(record.record_name);
  if (!record.parents.empty()) {
    put(record.parents);
  } else if (!record.children.empty()) {
    *p++ = 0;  // keeps the children in fourth place; not counted
  }
  if (!record.children.empty()) put(record.children);
  return counted;
}

// Reads the trailer strings from [begin, counted_end), each string looked
// for no further than `limit`. An unterminated string ends the reading, and
// so does an empty type or name: they are written only when not empty, so
// the strings after one are damage, and a record keeping them would be
// written back with its kin in the place of its type and name.
void ReadTrailer(const uint8_t* begin, const uint8_t* counted_end,
                 const uint8_t* limit, bool foreign, CurrentRecord* record) {
  std::string* targets[] = {&record->record_type, &record->record_name,
                            &record->parents, &record->children};
  const uint8_t* p = begin;
  for (std::string* target : targets) {
    if (p >= counted_end) break;
    const uint8_t* end =
        static_cast<const uint8_t*>(std::memchr(p, 0, limit - p));
    if (end == nullptr) break;
    target->assign(reinterpret_cast<const char*>(p), end - p);
    if (foreign) engine::MacToWindowsString(target);
    p = end + 1;
    if (target->empty() && target != &record->parents) break;
  }
  if (record->record_type.size() > kMaxNameLength) {
    record->record_type.resize(kMaxNameLength);
  }
  if (record->record_name.size() > kMaxNameLength) {
    record->record_name.resize(kMaxNameLength);
  }
}

// The text with each button's definition dropped, its markers kept.
std::string WithoutButtonDefinitions(std::string_view text) {
  std::string out;
  bool inside = false;
  for (char c : text) {
    if (inside) {
      if (c != kButtonEnd) continue;
      inside = false;
    } else if (c == kButtonStart) {
      inside = true;
    }
    out += c;
  }
  return out;
}

// Outside source view some fields show a text derived from the stored one,
// which the slot then keeps as its detached text.
void ShowDerivedText(shell::AppState& app, FieldSlot* slot, std::string text) {
  uint8_t type_char = TypeCharacter(slot->type());
  editor::FieldEditor& editor = *slot->editor;
  if (!ShowsDerivedText(slot->type(), text)) {
    editor.LoadText(text);
  } else if (type_char == '=') {
    // The value is computed once the whole record is loaded.
    editor.LoadText("");
    slot->detached = std::move(text);
  } else if (type_char == 'N') {
    editor.LoadText(FormatNames(app, text));
    editor.SetReadOnly(true);
    slot->detached = std::move(text);
  } else {
    editor.LoadText(WithoutButtonDefinitions(text));
    editor.SetButtons(text);
    editor.SetReadOnly(true);
    slot->detached = std::move(text);
  }
}

}  // namespace

uint16_t EditorStyle(const FieldDef& def, bool read_only_database) {
  uint16_t style = 0;
  bool has_template = !def.format_template.empty();
  if (TypeCharacter(def.type) == 'W' && !has_template) {
    style |= editor::kStyleWordWrap;
  }
  if ((def.type & kTypeMultiLine) == 0 || has_template) {
    style |= editor::kStyleSingleLine;
  }
  if ((def.attributes & kAttrReadonly) != 0 || read_only_database) {
    style |= editor::kStyleReadOnly;
  }
  if (def.attributes & kAttrVocabulary) {
    style |= editor::kStyleVocabulary;
  } else if (def.attributes & kAttrPickList) {
    style |= editor::kStylePickList;
  }
  if (def.attributes & kAttrUppercase) {
    style |= editor::kStyleUpperCase;
  } else if (def.attributes & kAttrLowercase) {
    style |= editor::kStyleLowerCase;
  } else if (def.attributes & kAttrInitialCaps) {
    style |= editor::kStyleInitialCaps;
  }
  return style;
}

namespace {

// Wrapping breaks after a space and a hyphen, unless the database indexes
// the hyphen as part of words.
std::string_view WordBreaks(const engine::DatabaseState& db) {
  const auto& extra = db.header.extra_chars;
  if (db.version > kLastHyphenBreakVersion &&
      std::find(extra.begin(), extra.end(), '-') != extra.end()) {
    return " ";
  }
  return " -";
}

}  // namespace

ValueKey StoredValueKey(const ValueSettings& settings, const FieldSlot& slot) {
  std::string text = slot.StoredText();
  // Before the empty text: a value can show as nothing (a number 0 does),
  // and it is still the value it was loaded with.
  if (slot.loaded_value && slot.loaded_value->text == text) {
    return ValueKey{slot.loaded_value->key};
  }
  // A text beginning with "=" keeps the field out of the index, so it
  // stores no value either: read back, the field would be indexed by it.
  if (text.empty() || text.front() == '=') return {};
  std::string_view rest = text;
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  ValueKey key;
  if (ParseValue(settings, rest, KindOf(slot.type()), 0, &key) < 0 ||
      key.bytes.size() != kTypedDataSize) {
    return {};
  }
  return key;
}

bool LosesTextWhenStored(const ValueSettings& settings, const FieldSlot& slot) {
  return IsTypedKind(slot.type()) &&
         !shell::TrimWhiteSpace(slot.StoredText()).empty() &&
         StoredValueKey(settings, slot).bytes.empty();
}

void ScrambleFieldData(std::string* data) {
  // Any constants serve, so long as readers and writers share them.
  constexpr uint32_t kMultiplier = 1103515245;
  constexpr uint32_t kIncrement = 12345;
  constexpr uint32_t kModulusMask = 0x7FFFFFFF;
  constexpr uint32_t kOffset = 0x5A;
  uint32_t state = static_cast<uint32_t>(data->size());
  size_t remaining = data->size();
  for (char& c : *data) {
    state = (state * kMultiplier + kIncrement) & kModulusMask;
    uint8_t key = static_cast<uint8_t>((state >> 8) ^ (remaining + kOffset));
    c = static_cast<char>(static_cast<uint8_t>(c) ^ key);
    --remaining;
  }
}

uint32_t RecordBodySizeBound(shell::AppState&,
                             const engine::DatabaseState& db) {
  const CurrentRecord& record = db.current_record;
  size_t bound = kHeaderSize;
  for (const FieldSlot& slot : record.fields) {
    bound += kEntryHeaderSize;
    const size_t size = slot.StoredSize();
    if (!IsTypedKind(slot.type())) {
      bound += std::min<size_t>(size, kMaxDataLength);
    } else if (size != 0 ||
               (slot.loaded_value && slot.loaded_value->text.empty())) {
      // A loaded value that shows as nothing is still stored.
      bound += kTypedDataSize;
    }
  }
  bound += kEntryHeaderSize + TrailerSize(record);
  return static_cast<uint32_t>(bound);
}

uint32_t BuildRecordBody(shell::AppState& app,
                         const engine::DatabaseState& db) {
  const CurrentRecord& record = db.current_record;
  uint32_t bound = RecordBodySizeBound(app, db);
  if (!app.record_buffer.ReserveForBlock(app, bound)) return 0;
  ValueSettings settings = ValueSettingsOf(app);
  uint8_t* out = app.record_buffer.data();
  platform::Put16Le(out, 0);
  platform::Put32Le(out + 2, bound);
  platform::Put16Le(out + 6, static_cast<uint16_t>(record.fields.size() + 1));
  uint8_t* p = out + kHeaderSize;
  for (const FieldSlot& slot : record.fields) {
    std::string data = FieldData(settings, slot);
    uint16_t type = slot.type();
    if ((slot.def.attributes & kAttrEncrypted) != 0) {
      type |= kEncryptedBit;
      ScrambleFieldData(&data);
    }
    platform::Put16Le(p, slot.id());
    platform::Put16Le(p + 2, type);
    platform::Put16Le(p + 4, static_cast<uint16_t>(data.size()));
    std::memcpy(p + kEntryHeaderSize, data.data(), data.size());
    p += kEntryHeaderSize + data.size();
  }
  platform::Put16Le(p, 0);
  platform::Put16Le(p + 2, 0);
  size_t counted = WriteTrailer(record, p + kEntryHeaderSize);
  platform::Put16Le(p + 4, static_cast<uint16_t>(counted));
  return bound;
}

bool CreateFieldSlot(shell::AppState& app, engine::DatabaseState& db,
                     const Definitions& defs, size_t index, uint16_t id) {
  if (index >= kMaxFields) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgTooManyFields);
    return false;
  }
  FieldSlot slot(TakeFieldEditor(db.current_record));
  slot.def = FindFieldDef(defs, id);
  if (db.version < kFirstIntegerVersion && KindOf(slot.def.type) == 7) {
    slot.def.type = kTypeLineOfText;
  }
  if ((slot.def.attributes & kAttrUnindexed) != 0) {
    slot.def.type |= kTypeUnindexed;
  }
  const FieldDef& def = slot.def;
  editor::FieldEditor& editor = *slot.editor;
  editor.set_style(EditorStyle(def, db.read_only()));
  editor.set_tab_width(def.tab_width);
  if ((app.settings.view_flags & kViewDraft) == 0) {
    editor.SetFont(def.font.face_name, def.font.height);
  }
  if ((app.settings.view_flags & kSortable) == 0) {
    editor.SetLengthLimit(def.max_chars);
  }
  editor.SetFormatTemplate(def.format_template);
  editor.SetWordBreakCharacters(WordBreaks(db));
  std::vector<FieldSlot>& fields = db.current_record.fields;
  // A record is made a field at a time: room for a few at once saves moving
  // every slot as the first ones arrive.
  if (fields.capacity() == 0) fields.reserve(kFirstFieldRoom);
  fields.insert(fields.begin() + std::min(index, fields.size()),
                std::move(slot));
  return true;
}

bool LoadRecordBody(shell::AppState& app, engine::DatabaseState& db,
                    const Definitions& defs, bool foreign) {
  ClearRecord(db);
  CurrentRecord& record = db.current_record;
  const uint8_t* body = app.record_buffer.data();
  size_t length = std::min<size_t>(platform::Get32Le(body + 2) & 0x7FFFFFFF,
                                   app.record_buffer.size());
  if (length < kHeaderSize) {
    shell::LogExtended(app, shell::kExtBodyDataTooLong);
    return false;
  }
  const uint8_t* end = body + length;
  size_t entries = std::min<size_t>(platform::Get16Le(body + 6), kMaxEntries);
  ValueSettings settings = ValueSettingsOf(app);
  const uint8_t* p = body + kHeaderSize;
  bool trailer_read = false;
  for (size_t i = 0; i < entries && !trailer_read; ++i) {
    if (end - p < static_cast<ptrdiff_t>(kEntryHeaderSize)) break;
    uint16_t id = BodyWord(p, foreign);
    uint16_t type = BodyWord(p + 2, foreign);
    uint16_t n = BodyWord(p + 4, foreign);
    const uint8_t* data = p + kEntryHeaderSize;
    if (end - data < n) {
      shell::LogExtended(app, shell::kExtBodyDataTooLong);
      return false;
    }
    p = data + n;
    if (id == 0) {
      ReadTrailer(data, data + n, end, foreign, &record);
      trailer_read = true;
      break;
    }
    std::string text(reinterpret_cast<const char*>(data), n);
    if ((type & kEncryptedBit) != 0) {
      type &= ~kEncryptedBit;
      ScrambleFieldData(&text);
    }
    // Pictures of the other edition cannot be shown here.
    if (foreign && TypeCharacter(type) == 'G') continue;
    // A slot that cannot be made has shown its message; the rest of the
    // record stays unloaded.
    if (!CreateFieldSlot(app, db, defs, record.fields.size(), id)) break;
    FieldSlot& slot = record.fields.back();
    slot.def.id = id;
    slot.def.type = type;
    if (n == 0) continue;
    if ((slot.def.attributes & kAttrWorm) != 0) slot.editor->SetReadOnly(true);
    if (IsTypedKind(type)) {
      std::string shown = FormatValue(settings, ValueKey{text}, KindOf(type));
      slot.editor->LoadText(shown);
      if (text.size() == kTypedDataSize) {
        slot.loaded_value = FieldSlot::LoadedValue{text, std::move(shown)};
      }
      continue;
    }
    if (foreign) engine::MacToWindowsString(&text);
    if ((db.state_flags & engine::kStateSourceView) != 0) {
      slot.editor->LoadText(text);
    } else {
      ShowDerivedText(app, &slot, std::move(text));
    }
  }
  if (!trailer_read && record.fields.empty()) {
    shell::LogExtended(app, shell::kExtBodyDataTooLong);
    return false;
  }
  if (app.compute_calculated_fields != nullptr) {
    app.compute_calculated_fields(app, db);
  }
  if (app.load_field_pictures != nullptr &&
      (db.state_flags & engine::kStateSourceView) == 0) {
    app.load_field_pictures(app, db);
  }
  return true;
}

bool CreateFieldSlot(shell::AppState& app, engine::DatabaseState& db,
                     size_t index, uint16_t id) {
  return CreateFieldSlot(app, db, ActiveDefinitions(app, &db), index, id);
}

bool LoadRecordBody(shell::AppState& app, engine::DatabaseState& db,
                    bool foreign) {
  return LoadRecordBody(app, db, ActiveDefinitions(app, &db), foreign);
}

bool DecodeStoredRecord(shell::AppState& app, engine::DatabaseState& db) {
  return LoadRecordBody(app, db, db.foreign());
}

void InstallRecordDecoder(shell::AppState& app) {
  app.decode_record = &DecodeStoredRecord;
  app.encode_record = &BuildRecordBody;
  app.index_record = &IndexRecord;
  app.read_stored_field_at = &ReadStoredFieldAt;
}

}  // namespace lexora::records
