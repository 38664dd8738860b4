#include "search/field_choices.h"

#include <algorithm>

#include "shell/text.h"

namespace lexora::search {

std::vector<std::string> FieldChoices(const records::Definitions& defs) {
  std::vector<std::string> choices = {std::string(kFirstFieldName),
                                      std::string(kRecordNameName),
                                      std::string(kRecordTypeName)};
  for (const records::FieldDef& def : defs.fields) choices.push_back(def.name);
  std::stable_sort(choices.begin(), choices.end(),
                   [](const std::string& a, const std::string& b) {
                     return shell::CompareNoCase(a, b) < 0;
                   });
  return choices;
}

}  // namespace lexora::search
