/*
 * Finds a format's section by record type and tells the kinds of element text apart by their first
 * two characters.
 */
#include "print/print_format.h"

#include "shell/text.h"

namespace lexora::print {

const RecordSection* PrintFormat::Find(std::string_view record_type) const {
  for (const RecordSection& section : sections) {
    if (shell::EqualsNoCase(section.record_type, record_type)) return &section;
  }
  return nullptr;
}

ElementKind KindOfElement(std::string_view text) {
  // A lone "{" has no second character to judge by, so it counts as fixed text.
  if (text.size() < 2 || text.front() != '{') return ElementKind::kFixedText;
  return shell::IsNameChar(text[1]) ? ElementKind::kFieldReference
                                    : ElementKind::kSpecialValue;
}

}  // namespace lexora::print
