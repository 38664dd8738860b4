/*
 * Turns a field reference of a format into what is printed for the current record, either a
 * picture or a text. The reference loses its braces and is parsed; its value then comes from the
 * record's own slot or, for kin, from a separate text lookup. Both text paths meet at the end,
 * where the text is cleaned, put in capitals if the reference asks for it, and marked as wrapped
 * or not.
 */
#include "print/printed_field.h"

#include <algorithm>

#include "engine/database_state.h"
#include "records/current_record.h"
#include "records/definitions.h"
#include "records/field_reference.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::print {

namespace {

bool HasSmallLetters(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return shell::ToUpper(c) != c; });
}

bool IsWrapped(const records::FieldDef& def) {
  return records::TypeCharacter(def.type) == 'W';
}

}  // namespace

bool ExcludedFromOutput(const records::FieldDef& def) {
  return (def.attributes & records::kAttrHidden) != 0;
}

std::optional<PrintedField> ResolvePrintedField(shell::AppState& app,
                                                engine::DatabaseState& db,
                                                std::string_view reference) {
  std::string_view inside = reference;
  if (!inside.empty() && inside.front() == '{') inside.remove_prefix(1);
  // Without a closing brace, find gives npos and the whole rest is kept. "{Author[2]}" becomes
  // "Author[2]".
  inside = inside.substr(0, inside.find('}'));
  records::FieldReference parsed;
  if (!records::ParseFieldReference(inside, /*allow_kin=*/true,
                                    app.country.list_separator(), &parsed)) {
    return std::nullopt;
  }
  PrintedField printed;
  if (parsed.kin == records::Kin::kNone) {
    int index =
        records::FindField(db.current_record, parsed.id, parsed.occurrence);
    if (index < 0) return std::nullopt;
    const records::FieldSlot& slot = db.current_record.fields[index];
    if (ExcludedFromOutput(slot.def)) return std::nullopt;
    printed.def = slot.def;
    if (slot.picture) {
      // A picture field whose pixels are absent prints nothing; it does not fall back to its text.
      if (slot.picture_pixels == nullptr) return std::nullopt;
      printed.picture_width = slot.picture->width;
      printed.picture_height = slot.picture->height;
      printed.picture = slot.picture_pixels;
      return printed;
    }
    records::ShownFieldText(db.current_record, parsed, &printed.text);
  } else {
    records::FieldReferenceText(app, db, inside, /*allow_kin=*/true,
                                &printed.text);
    if (printed.text.empty()) return std::nullopt;
    // Kin have no slot here to copy a definition from, so it is looked up by the field's id.
    printed.def =
        records::FindFieldDef(records::ActiveDefinitions(app, &db), parsed.id);
  }
  std::erase(printed.text, '\x0E');
  // The reference decides, not the text: "{AUTHOR}" prints capitals, while "{Author}" leaves the
  // case alone.
  if (!HasSmallLetters(inside)) printed.text = shell::ToUpper(printed.text);
  printed.wrapped = IsWrapped(printed.def);
  return printed;
}

}  // namespace lexora::print
