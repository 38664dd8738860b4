/*
 * Builds field definitions from the defaults or a model and compares them by their saved
 * properties.
 */
#include "records/field_def.h"

#include "records/field_id.h"

namespace lexora::records {

FieldDef TextFieldDef() {
  FieldDef def;
  def.id = FieldId(def.name);
  return def;
}

FieldDef FieldDefLike(const FieldDef& model, std::string_view name) {
  FieldDef def = model;
  def.name = std::string(name);
  def.id = FieldId(name);
  // The font handle, word list and comment text were loaded for the model, so the copy starts
  // without them.
  def.font_handle = 0;
  def.word_list.clear();
  def.comment_text.clear();
  return def;
}

bool SameDefinition(const FieldDef& a, const FieldDef& b) {
  return a.name == b.name && a.id == b.id && a.type == b.type &&
         a.attributes == b.attributes && a.font == b.font &&
         a.tab_width == b.tab_width && a.color == b.color &&
         a.max_chars == b.max_chars && a.format_template == b.format_template &&
         a.default_contents == b.default_contents;
}

}  // namespace lexora::records
