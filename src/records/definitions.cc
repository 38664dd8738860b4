/*
 * Answers lookups in a set of definitions and computes the checksum that shows whether the set has
 * changed. Callers pick the set in force with ActiveDefinitions, then search it by field id, field
 * name or record type. The checksum is taken over a fixed byte form of each field type and the raw
 * record type lines, so a change to that form makes every stored checksum differ from the computed
 * one.
 */
#include "records/definitions.h"

#include "engine/database_state.h"
#include "records/field_id.h"
#include "records/names.h"
#include "shell/app_state.h"
#include "shell/checksum.h"
#include "shell/text.h"

namespace lexora::records {

namespace {

void Put16(std::string* out, uint16_t v) {
  // Low byte first whatever the machine's own order, so 0x1234 gives 34 12 and the checksum is the
  // same everywhere.
  out->push_back(static_cast<char>(v & 0xFF));
  out->push_back(static_cast<char>(v >> 8));
}

void Put32(std::string* out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// A text in a fixed field of 32 bytes, as the definition record holds it.
void PutName(std::string* out, std::string_view text) {
  // Cutting one short of the field leaves room for a closing zero, and the padding gives every
  // name the same width: "Text" is four letters and 28 zeros.
  std::string field(text.substr(0, kMaxNameLength));
  field.resize(kMaxNameLength + 1, '\0');
  *out += field;
}

// The byte form of a definition's saved properties, in member order.
std::string DefinitionBytes(const FieldDef& def, uint16_t attributes) {
  // Members are written one by one because the raw structure could contain padding bytes of no
  // fixed value. Order and widths must stay as they are, or stored checksums no longer match.
  std::string out;
  PutName(&out, def.name);
  Put16(&out, def.id);
  Put16(&out, def.type);
  Put16(&out, attributes);
  const FontDesc& f = def.font;
  for (int16_t v : {f.height, f.width, f.escapement, f.orientation, f.weight}) {
    Put16(&out, static_cast<uint16_t>(v));
  }
  for (uint8_t v :
       {f.italic, f.underline, f.strike_out, f.char_set, f.out_precision,
        f.clip_precision, f.quality, f.pitch_and_family}) {
    out.push_back(static_cast<char>(v));
  }
  PutName(&out, f.face_name);
  Put16(&out, def.tab_width);
  Put32(&out, def.color);
  Put16(&out, def.max_chars);
  PutName(&out, def.format_template);
  PutName(&out, def.default_contents);
  return out;
}

}  // namespace

Definitions DefaultDefinitions() {
  Definitions defs;
  defs.fields.push_back(TextFieldDef());
  defs.record_types.push_back("Default=Text");
  // Taken last, over the finished tables, so a fresh set counts as unchanged.
  defs.checksum = DefinitionsChecksum(defs);
  return defs;
}

void EnsureTextField(std::vector<FieldDef>* fields) {
  const uint16_t text_id = FieldId("Text");
  if (FieldIndexById(*fields, text_id) < 0) fields->push_back(TextFieldDef());
}

uint16_t HeldAttributes(const Definitions& defs, const FieldDef& def) {
  uint16_t attributes = def.attributes;
  for (const auto& [id, cleared] : defs.cleared_attributes) {
    // Entries are merged bit by bit, so several for one id add up: 0x01 held and 0x04 cleared give
    // 0x05.
    if (id == def.id) attributes |= cleared;
  }
  return attributes;
}

uint32_t DefinitionsChecksum(const Definitions& defs) {
  uint32_t sum = 0;
  for (const FieldDef& def : defs.fields) {
    // Each call continues from the sum so far, chaining the types in table order. Using the held
    // attributes keeps a missing word file from looking like an edit.
    sum =
        shell::Checksum32(DefinitionBytes(def, HeldAttributes(defs, def)), sum);
  }
  for (const std::string& line : defs.record_types) {
    sum = shell::Checksum32(line, sum);
    // The length must be given: a view made from "\0" alone would be empty. The zero marks where a
    // line ends, so "ab", "c" and "a", "bc" are fed in as different bytes.
    sum = shell::Checksum32(std::string_view("\0", 1), sum);
  }
  return shell::Checksum32(std::string_view("\0", 1), sum);
}

const Definitions& ActiveDefinitions(const shell::AppState& app,
                                     const Definitions* local) {
  // A set with only one of its two sections is passed over entirely; the two sources are never
  // mixed.
  if (local != nullptr && local->fields_found && local->records_found) {
    return *local;
  }
  return app.global_definitions;
}

const Definitions& ActiveDefinitions(const shell::AppState& app,
                                     const engine::DatabaseState* db) {
  // Turning the optional into a pointer selects the overload for Definitions, which still checks
  // that the set is complete. The reference may lead into `db` and lasts no longer than its local
  // definitions.
  return ActiveDefinitions(app, db != nullptr && db->local_definitions
                                    ? &*db->local_definitions
                                    : nullptr);
}

Definitions& ActiveDefinitions(shell::AppState& app,
                               engine::DatabaseState* db) {
  return ActiveDefinitions(app, db != nullptr && db->local_definitions
                                    ? &*db->local_definitions
                                    : nullptr);
}

// A literal nullptr would fit both pointer overloads equally well and not compile; this exact
// match settles the call.
const Definitions& ActiveDefinitions(const shell::AppState& app,
                                     std::nullptr_t) {
  return app.global_definitions;
}

Definitions& ActiveDefinitions(shell::AppState& app, std::nullptr_t) {
  return app.global_definitions;
}

Definitions& ActiveDefinitions(shell::AppState& app, Definitions* local) {
  if (local != nullptr && local->fields_found && local->records_found) {
    return *local;
  }
  return app.global_definitions;
}

int FieldIndexById(const std::vector<FieldDef>& fields, uint16_t id) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

FieldDef FindFieldDef(const Definitions& defs, uint16_t id) {
  int i = FieldIndexById(defs.fields, id);
  if (i >= 0) return defs.fields[i];
  // The fallback has two steps: the set's own Text entry, then the built-in one if the table lacks
  // it. The result is a copy, so changing it does not alter the table.
  i = FieldIndexById(defs.fields, FieldId("Text"));
  return i >= 0 ? defs.fields[i] : TextFieldDef();
}

std::optional<FieldDef> FindFieldDefByName(const Definitions& defs,
                                           std::string_view name) {
  for (const FieldDef& def : defs.fields) {
    if (shell::EqualsNoCase(def.name, name)) return def;
  }
  return std::nullopt;
}

std::optional<std::string> RecordTypeFields(const Definitions& defs,
                                            std::string_view record_type) {
  if (LeadingName(record_type).empty()) return std::nullopt;
  for (const std::string& line : defs.record_types) {
    if (SameName(line, record_type)) return line;
  }
  return std::nullopt;
}

std::vector<std::string> RecordLineFields(std::string_view line) {
  std::vector<std::string> names;
  // Starts behind the type name, then skips separators and takes names in turn. In "Default=Text"
  // it starts at 7, skips the equals sign, takes "Text" and stops at 12.
  size_t i = LeadingName(line).size();
  while (i < line.size()) {
    while (i < line.size() && !shell::IsNameChar(line[i])) ++i;
    std::string_view name = LeadingName(line.substr(i));
    // Trailing separators end here. Without the break an empty name would leave `i` where it is,
    // and the loop could run forever.
    if (name.empty()) break;
    names.emplace_back(name);
    i += name.size();
  }
  return names;
}

}  // namespace lexora::records
