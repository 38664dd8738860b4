/*
 * Turns definitions text into a `Definitions` value and back. On loading, each line goes to
 * `DefinitionsParser::AddLine`, which follows the section headers, keeps record lines as they are
 * and has field lines read by `ParseFieldLine`; `Finish` then fills in what the text lacked. On
 * saving, `DefinitionsText` builds the whole file, with one `FieldLineText` line for each field
 * type. Both directions work from the one keyword table, so a property needs its entry there to be
 * read or written. The checksum is renewed after a load or a successful save, and later changes
 * are measured against it.
 */
#include "records/definitions_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/files.h"
#include "records/field_id.h"
#include "records/names.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "shell/text_lines.h"
#include "shell/token.h"

namespace lexora::records {

namespace {

enum class Keyword {
  kBold,
  kColor,
  kComment,
  kDefault,
  kEncrypted,
  kFont,
  kFormat,
  kHidden,
  kInitialCaps,
  kItalic,
  kLowercase,
  kMandatory,
  kMaxChars,
  kPickList,
  kPoints,
  kReadonly,
  kSpellcheck,
  kStrikeout,
  kTabSize,
  kType,
  kUnderline,
  kUnindexed,
  kUppercase,
  kVocabulary,
  kWorm,
};

// A keyword with an attribute bit is handled by that bit alone in both directions. One with 0
// needs its own case in the switch of `ParseFieldLine` and in that of `FieldLineText`.
struct KeywordEntry {
  std::string_view name;
  Keyword keyword;
  uint16_t attribute;  // the attribute it stands for, or 0
};

// Sorted case-blind; the writer walks it in this order too.
constexpr std::array<KeywordEntry, 25> kKeywords = {{
    {"Bold", Keyword::kBold, 0},
    {"Color", Keyword::kColor, 0},
    {"Comment", Keyword::kComment, kAttrComment},
    {"Default", Keyword::kDefault, 0},
    {"Encrypted", Keyword::kEncrypted, kAttrEncrypted},
    {"Font", Keyword::kFont, 0},
    {"Format", Keyword::kFormat, 0},
    {"Hidden", Keyword::kHidden, kAttrHidden},
    {"InitialCaps", Keyword::kInitialCaps, kAttrInitialCaps},
    {"Italic", Keyword::kItalic, 0},
    {"Lowercase", Keyword::kLowercase, kAttrLowercase},
    {"Mandatory", Keyword::kMandatory, kAttrMandatory},
    {"MaxChars", Keyword::kMaxChars, 0},
    {"PickList", Keyword::kPickList, kAttrPickList},
    {"Points", Keyword::kPoints, 0},
    {"Readonly", Keyword::kReadonly, kAttrReadonly},
    {"Spellcheck", Keyword::kSpellcheck, kAttrSpellcheck},
    {"Strikeout", Keyword::kStrikeout, 0},
    {"TabSize", Keyword::kTabSize, 0},
    {"Type", Keyword::kType, 0},
    {"Underline", Keyword::kUnderline, 0},
    {"Unindexed", Keyword::kUnindexed, kAttrUnindexed},
    {"Uppercase", Keyword::kUppercase, kAttrUppercase},
    {"Vocabulary", Keyword::kVocabulary, kAttrVocabulary},
    {"WORM", Keyword::kWorm, kAttrWorm},
}};

// Number tokens are short; a longer one is cut, not read past its end.
constexpr size_t kMaxNumberToken = 64;

// Binary search, so it relies on the case-blind order of the table: an entry put in the wrong
// place may not be found. The search stops at the first entry not below the token, which need not
// match: "Fonts" stops at "Format", and the equality test turns that into null.
const KeywordEntry* FindKeyword(std::string_view token) {
  auto it =
      std::lower_bound(kKeywords.begin(), kKeywords.end(), token,
                       [](const KeywordEntry& entry, std::string_view key) {
                         return shell::CompareNoCase(entry.name, key) < 0;
                       });
  if (it != kKeywords.end() && shell::EqualsNoCase(it->name, token)) {
    return &*it;
  }
  return nullptr;
}

// A height in pixels in points: value * 10 / 13, rounded.
int16_t PixelsToPoints(int32_t pixels) {
  // Widened to 64 bits first, so that the lowest 32-bit value has a magnitude and the product
  // below cannot overflow.
  int64_t magnitude = std::llabs(static_cast<int64_t>(pixels));
  // Adding 6, half of 13, rounds to the nearest point: 22 pixels give 226 / 13 = 17, where plain
  // division would give 16.
  return static_cast<int16_t>(
      std::min<int64_t>((magnitude * 10 + 6) / 13, INT16_MAX));
}

// A negative number is a height in pixels and is converted, so -22 becomes 17; any other number is
// already in points and is only capped at 32767.
int16_t PointsValue(std::string_view token) {
  int32_t value = shell::ParseSigned(token);
  if (value < 0) return PixelsToPoints(value);
  return static_cast<int16_t>(std::min<int32_t>(value, INT16_MAX));
}

void AppendQuoted(std::string* out, std::string_view text) {
  // A value holding the double quote goes in another pair, so that it reads
  // back whole.
  static constexpr std::array<std::pair<char, char>, 4> kPairs = {{
      {'"', '"'},
      {'\'', '\''},
      {'\x93', '\x94'},
      {'\x91', '\x92'},
  }};
  std::pair<char, char> pair = kPairs[0];
  // Takes the first pair whose closing character is not in the text, so 5" disk is written in
  // single quotes. The opening character is not looked for.
  for (const auto& candidate : kPairs) {
    if (text.find(candidate.second) == std::string_view::npos) {
      pair = candidate;
      break;
    }
  }
  out->push_back(pair.first);
  out->append(text);
  out->push_back(pair.second);
}

}  // namespace

// Starts from the `Text` defaults and lets each keyword found change one property, so whatever the
// line leaves out keeps its default. With no legal name *def is untouched; with an id of 0 it has
// already been overwritten.
bool ParseFieldLine(std::string_view line, char list_separator, FieldDef* def) {
  size_t pos = 0;
  while (pos < line.size() && !shell::IsNameChar(line[pos])) ++pos;
  std::string_view whole_name = LeadingName(line.substr(pos));
  // The characters of an overlong name past the 31 kept are passed over
  // with it, so that none of them is taken for a keyword.
  std::string_view name = whole_name.substr(0, kMaxNameLength);
  pos += whole_name.size();
  if (!IsLegalName(name)) return false;
  *def = TextFieldDef();
  def->name = NormaliseName(name);
  // The id is worked out from the normalised name, so the name has to be set first.
  def->id = FieldId(def->name);
  if (def->id == 0) return false;

  std::string token;
  std::string value;
  // Reads on from the same `pos`, which uses the value up: the word in Default="Hidden" becomes
  // the default contents and is not looked up as a keyword.
  auto next_value = [&](size_t max_length) {
    return shell::ReadToken(line, &pos, list_separator, max_length, &value);
  };
  while (
      shell::ReadToken(line, &pos, list_separator, kMaxNumberToken, &token)) {
    const KeywordEntry* entry = FindKeyword(token);
    // Only the unknown word itself is passed over; the token after it is looked up as a keyword in
    // its turn.
    if (entry == nullptr) continue;
    // Adds nothing for keywords whose entry holds 0. Those that do stand for an attribute are
    // finished here and fall to the default case below.
    def->attributes |= entry->attribute;
    switch (entry->keyword) {
      case Keyword::kBold:
        def->font.weight = 700;
        break;
      case Keyword::kItalic:
        def->font.italic = 1;
        break;
      case Keyword::kUnderline:
        def->font.underline = 1;
        break;
      case Keyword::kStrikeout:
        def->font.strike_out = 1;
        break;
      case Keyword::kColor:
        // When the line ends before the value, the property keeps its default; the other keywords
        // with a value work the same way.
        if (next_value(kMaxNumberToken)) def->color = shell::ParseNumber(value);
        break;
      case Keyword::kDefault:
        if (next_value(kMaxNameLength)) def->default_contents = value;
        break;
      case Keyword::kFont:
        if (next_value(kMaxNameLength)) def->font.face_name = value;
        break;
      case Keyword::kFormat:
        if (next_value(kMaxNameLength)) def->format_template = value;
        break;
      case Keyword::kMaxChars:
        if (next_value(kMaxNumberToken)) {
          def->max_chars = static_cast<uint16_t>(shell::ParseNumber(value));
        }
        break;
      case Keyword::kTabSize:
        if (next_value(kMaxNumberToken)) {
          def->tab_width = static_cast<uint16_t>(shell::ParseNumber(value));
        }
        break;
      case Keyword::kPoints:
        if (next_value(kMaxNumberToken)) def->font.height = PointsValue(value);
        break;
      case Keyword::kType:
        if (next_value(kMaxNumberToken)) def->type = DataTypeByName(value);
        break;
      default:
        break;
    }
  }
  return true;
}

// A header counts only when "[" is the first character, and only the start of its name is
// compared, case-blind, so "[Fields]" and "[FIELDS" both open the fields section.
void DefinitionsParser::AddLine(std::string_view line) {
  if (!line.empty() && line[0] == '[') {
    std::string_view name = line.substr(1);
    auto starts_with = [name](std::string_view word) {
      return name.size() >= word.size() &&
             shell::EqualsNoCase(name.substr(0, word.size()), word);
    };
    if (starts_with("fields")) {
      section_ = Section::kFields;
      defs_.fields_found = true;
    } else if (starts_with("records")) {
      section_ = Section::kRecords;
      defs_.records_found = true;
    } else {
      // Lines under an unknown header are dropped until the next known one.
      section_ = Section::kOther;
    }
    return;
  }
  if (line.empty() || line[0] == '#' || line[0] == ';') return;
  if (section_ == Section::kRecords) {
    defs_.record_types.emplace_back(line);
  } else if (section_ == Section::kFields) {
    FieldDef def;
    if (!ParseFieldLine(line, list_separator_, &def)) return;
    // The first line for an id wins; a later one with the same id is dropped, so ids stay unique
    // in the table.
    if (FieldIndexById(defs_.fields, def.id) >= 0) return;
    defs_.fields.push_back(std::move(def));
  }
}

// Hands the tables over and leaves the parser empty, outside any section, ready for another text.
Definitions DefinitionsParser::Finish() {
  Definitions result = std::move(defs_);
  EnsureTextField(&result.fields);
  // Tests for the header, not for lines under it: a records section without lines leaves the list
  // empty instead of bringing in the built-in one.
  if (!result.records_found) {
    result.record_types = DefaultDefinitions().record_types;
  }
  defs_ = Definitions();
  section_ = Section::kNone;
  return result;
}

// Properties come out in table order, such as: Title Bold Font="Arial" Points=10 and then the
// type. Font, Points and Type are written every time, the others only when set or different from
// the value checked here.
std::string FieldLineText(const FieldDef& def) {
  std::string out = def.name;
  auto keyword = [&out](std::string_view word) {
    out.push_back(' ');
    out.append(word);
  };
  auto number = [&](std::string_view word, long value) {
    keyword(word);
    out.push_back('=');
    out += std::to_string(value);
  };
  auto quoted = [&](std::string_view word, std::string_view text) {
    keyword(word);
    out.push_back('=');
    AppendQuoted(&out, text);
  };
  for (const KeywordEntry& entry : kKeywords) {
    if (entry.attribute != 0) {
      if (def.attributes & entry.attribute) keyword(entry.name);
      continue;
    }
    switch (entry.keyword) {
      case Keyword::kBold:
        // The file knows only bold or not: a weight of 900 is written as Bold and reads back as
        // 700, and one of 600 leaves no keyword.
        if (def.font.weight >= 700) keyword(entry.name);
        break;
      case Keyword::kColor:
        if (def.color != kWindowTextColor) number(entry.name, def.color);
        break;
      case Keyword::kDefault:
        if (!def.default_contents.empty()) {
          quoted(entry.name, def.default_contents);
        }
        break;
      case Keyword::kFont:
        quoted(entry.name, def.font.face_name);
        break;
      case Keyword::kFormat:
        if (!def.format_template.empty()) {
          quoted(entry.name, def.format_template);
        }
        break;
      case Keyword::kItalic:
        if (def.font.italic) keyword(entry.name);
        break;
      case Keyword::kMaxChars:
        // Both 0 and `kNoCharLimit` stand for no limit, and neither is written.
        if (def.max_chars != 0 && def.max_chars != kNoCharLimit) {
          number(entry.name, def.max_chars);
        }
        break;
      case Keyword::kPoints:
        number(entry.name, def.font.height);
        break;
      case Keyword::kStrikeout:
        if (def.font.strike_out) keyword(entry.name);
        break;
      case Keyword::kTabSize:
        if (def.tab_width != 8) number(entry.name, def.tab_width);
        break;
      case Keyword::kType:
        quoted(entry.name, DataTypeName(def.type));
        break;
      case Keyword::kUnderline:
        if (def.font.underline) keyword(entry.name);
        break;
      default:
        break;
    }
  }
  return out;
}

std::string DefinitionsText(const Definitions& defs) {
  std::string text = "[records]\r\n";
  for (const std::string& line : defs.record_types) {
    text += line;
    text += "\r\n";
  }
  text += "\r\n[fields]\r\n";
  for (const FieldDef& def : defs.fields) {
    // Works on a copy so that attributes `PrepareTable` took away for a missing word file are
    // still written. Writing `def` itself would drop them from the file for good.
    FieldDef held = def;
    held.attributes = HeldAttributes(defs, def);
    text += FieldLineText(held);
    text += "\r\n";
  }
  return text;
}

bool LoadDefinitions(shell::AppState& app, const std::string& path,
                     Definitions* defs) {
  std::unique_ptr<shell::TextLines> source = shell::OpenTextLines(app, path);
  if (source == nullptr) return false;
  DefinitionsParser parser(app.country.list_separator());
  std::string line;
  while (source->ReadLine(&line)) parser.AddLine(line);
  *defs = parser.Finish();
  // Must follow the assignment from `Finish`, which replaces the whole structure, this flag
  // included.
  defs->read_only = app.platform.files->Stat(path).read_only;
  // Taken after `Finish` has made its additions, so a `Text` type or record list it supplied does
  // not by itself count as a change.
  defs->checksum = DefinitionsChecksum(*defs);
  return true;
}

bool SaveDefinitions(shell::AppState& app, const std::string& path,
                     Definitions* defs) {
  if (defs->read_only) return false;
  if (!platform::WriteWholeFile(*app.platform.files, path,
                                DefinitionsText(*defs))) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotCreate, {path});
    return false;
  }
  // Renewed only once the file is written, so after a failed save unsaved changes still show as
  // changes.
  defs->checksum = DefinitionsChecksum(*defs);
  return true;
}

}  // namespace lexora::records
