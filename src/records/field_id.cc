/*
 * Folds a field type name into a 16-bit id, ignoring case.
 */
#include "records/field_id.h"

#include "shell/text.h"

namespace lexora::records {

namespace {
uint16_t UpperCode(char c) {
  return static_cast<unsigned char>(shell::ToUpper(c));
}
}  // namespace

uint16_t FieldId(std::string_view name) {
  if (name.size() < 3) {
    if (name.empty()) return 0;
    uint16_t second = name.size() == 2 ? UpperCode(name[1]) : 0;
    // "AB" gives 66 * 256 + 65 = 16961.
    return static_cast<uint16_t>(second * 256 + UpperCode(name[0]));
  }
  uint16_t id = 0;
  for (char c : name) {
    // The cast drops bits shifted past the sixteenth; "ABC" runs through 65, 192 and 451.
    id = static_cast<uint16_t>((id << 1) ^ UpperCode(c));
  }
  return id;
}

}  // namespace lexora::records
