/*
 * Fills in a template from the current record and the substitution variables. ExpandTemplate walks
 * the text once, copying plain characters, decoding escapes and passing each brace part either to
 * AppendFieldText or to SubstituteVariable. Both are held to the room the caller gives, which
 * TemplateRoom estimates from the same template and record.
 */
#include "transfer/export_template.h"

#include <algorithm>

#include "commands/escapes.h"
#include "commands/substitute_variable.h"
#include "engine/database_state.h"
#include "records/field_reference.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::transfer {

namespace {

constexpr size_t kExtraRoom = 4096;

// A character counts as small when ToUpper changes it, so digits and punctuation do not: "{Name}"
// keeps the field's case, "{NAME}" gives capitals.
bool HasSmallLetters(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return shell::ToUpper(c) != c; });
}

// The search covers the current record alone, so a reference to kin is answered with false and
// goes on to the ordinary text lookup.
bool ShowsPicture(const engine::DatabaseState& db, std::string_view part,
                  char list_separator) {
  records::FieldReference reference;
  if (!records::ParseFieldReference(part, /*allow_kin=*/true, list_separator,
                                    &reference) ||
      reference.kin != records::Kin::kNone) {
    return false;
  }
  int index =
      records::FindField(db.current_record, reference.id, reference.occurrence);
  // The low byte of the type word holds the kind; the bits above it must not affect the
  // comparison.
  return index >= 0 && (db.current_record.fields[index].type() & 0xFF) ==
                           (records::kTypeGraphic & 0xFF);
}

void AppendFieldText(shell::AppState& app, engine::DatabaseState& db,
                     std::string_view part, size_t room, std::string* output) {
  if (ShowsPicture(db, part, app.country.list_separator())) return;
  std::string text;
  records::FieldReferenceText(app, db, part, /*allow_kin=*/true, &text);
  std::erase(text, '\x0E');
  if (!HasSmallLetters(part)) text = shell::ToUpper(text);
  // The test keeps the unsigned subtraction from wrapping round when the output is already full.
  size_t left = room > output->size() ? room - output->size() : 0;
  output->append(text, 0, std::min(left, text.size()));
}

}  // namespace

size_t TemplateRoom(const engine::DatabaseState& db, std::string_view text) {
  size_t room = text.size() + kExtraRoom;
  for (const records::FieldSlot& slot : db.current_record.fields) {
    room += slot.StoredText().size() + 8;
  }
  return room;
}

void ExpandTemplate(shell::AppState& app, engine::DatabaseState& db,
                    std::string_view text, long count, size_t room,
                    std::string* output) {
  output->clear();
  size_t pos = 0;
  while (pos < text.size() && output->size() < room) {
    char c = text[pos];
    if (c == '\\') {
      // A backslash at the very end of the template has nothing to escape and adds nothing.
      ++pos;
      if (pos < text.size())
        output->push_back(commands::ReadEscape(text, &pos));
      continue;
    }
    if (c != '{') {
      output->push_back(c);
      ++pos;
      continue;
    }
    size_t close = text.find('}', pos + 1);
    // Without a closing brace the part runs to the end of the template, and the loop ends after
    // it.
    size_t end = close == std::string_view::npos ? text.size() : close;
    std::string_view part = text.substr(pos + 1, end - pos - 1);
    // The cut shortens just the name that is looked up; pos still moves past the whole part, so
    // the excess is not copied as plain text.
    if (part.size() > kMaxBracePart) part = part.substr(0, kMaxBracePart);
    pos = close == std::string_view::npos ? text.size() : close + 1;
    if (!part.empty() && shell::IsNameChar(part.front())) {
      AppendFieldText(app, db, part, room, output);
    } else {
      commands::SubstituteVariable(app, part, output, room - output->size(),
                                   count, /*page=*/1);
    }
  }
}

}  // namespace lexora::transfer
