#ifndef LEXORA_RECORDS_FIELD_DEF_H_
#define LEXORA_RECORDS_FIELD_DEF_H_

#include <cstdint>
#include <string>
#include <vector>

#include "records/type_word.h"

namespace lexora::records {

// The attribute set of a field type.
inline constexpr uint16_t kAttrUnindexed = 0x0001;
inline constexpr uint16_t kAttrMandatory = 0x0002;
inline constexpr uint16_t kAttrSpellcheck = 0x0004;
inline constexpr uint16_t kAttrVocabulary = 0x0008;
inline constexpr uint16_t kAttrReadonly = 0x0010;
inline constexpr uint16_t kAttrHidden = 0x0020;
inline constexpr uint16_t kAttrUppercase = 0x0040;
inline constexpr uint16_t kAttrLowercase = 0x0080;
inline constexpr uint16_t kAttrInitialCaps = 0x0100;
inline constexpr uint16_t kAttrPickList = 0x0200;
inline constexpr uint16_t kAttrWorm = 0x0400;
inline constexpr uint16_t kAttrEncrypted = 0x0800;
inline constexpr uint16_t kAttrComment = 0x1000;

// The text colour a definition has unless it names another: the window text
// colour, black.
inline constexpr uint32_t kWindowTextColor = 0x000000;

// 0 and this both mean that a field's length is not limited.
inline constexpr uint16_t kNoCharLimit = 64000;

// A logical font as a definition describes it; the height is in points.
struct FontDesc {
  int16_t height = 10;
  int16_t width = 0;
  int16_t escapement = 0;
  int16_t orientation = 0;
  int16_t weight = 400;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strike_out = 0;
  uint8_t char_set = 0;
  uint8_t out_precision = 0;
  uint8_t clip_precision = 0;
  uint8_t quality = 0;
  uint8_t pitch_and_family = 0;
  std::string face_name = "Courier";

  bool operator==(const FontDesc&) const = default;
};

// A field type: its name and id, data type, font and editing rules. Each
// field slot holds its own copy.
struct FieldDef {
  std::string name = "Text";
  uint16_t id = 0;
  uint16_t type = kTypeText;
  uint16_t attributes = 0;
  FontDesc font;
  uint16_t tab_width = 8;
  uint32_t color = kWindowTextColor;
  // The font made for the table by PrepareTable; 0 for the system font.
  // Not saved.
  int font_handle = 0;
  uint16_t max_chars = 0;
  std::string format_template;
  // The vocabulary or pick list lines, loaded by PrepareTable; not saved.
  std::vector<std::string> word_list;
  std::string default_contents;
  // The comment text, loaded by PrepareTable; not saved.
  std::string comment_text;
};

// The definition of `Text` that a table lacking it receives.
FieldDef TextFieldDef();

// `Text`'s definition renamed, as new and imported field types begin.
FieldDef FieldDefLike(const FieldDef& model, std::string_view name);

// Whether two definitions hold the same saved properties; the loaded word
// files and the font handle do not count.
bool SameDefinition(const FieldDef& a, const FieldDef& b);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_FIELD_DEF_H_
