#ifndef LEXORA_EDITOR_GLOSSARY_H_
#define LEXORA_EDITOR_GLOSSARY_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::editor {

// The longest name of a glossary entry.
inline constexpr size_t kMaxGlossaryName = 31;

// One entry of the glossary list: its name (letters, digits and
// underscores), one separating character, then its text.
struct GlossaryEntry {
  std::string name;
  std::string text;
};

// Whether `name` can name an entry: 1 to 31 letters, digits or
// underscores.
bool IsGlossaryName(std::string_view name);

// The entries of a word-list block in their order; a line that does not
// begin with a name is passed over.
std::vector<GlossaryEntry> GlossaryEntries(std::string_view block);

// The text of the entry named `name`, case ignored; none without one.
std::optional<std::string> GlossaryText(std::string_view block,
                                        std::string_view name);

// The block with entry `name` holding `text`: the entry with that name
// (case ignored) is replaced where it stands, else one is added at the
// end. The name must be a glossary name.
std::string DefineGlossaryEntry(std::string_view block, std::string_view name,
                                std::string_view text);

// The block without the entry named `name`.
std::string DeleteGlossaryEntry(std::string_view block, std::string_view name);

// `text` with each reference "%name%" to an entry replaced by the entry's
// text, itself expanded; references inside references are followed a few
// levels deep, so that entries that refer to each other end. A "%" that
// begins no reference to an entry stays as it is.
std::string ExpandGlossaryReferences(std::string_view block,
                                     std::string_view text);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_GLOSSARY_H_
