#ifndef LEXORA_EDITOR_FORMAT_TEMPLATE_H_
#define LEXORA_EDITOR_FORMAT_TEMPLATE_H_

#include <optional>
#include <string>
#include <string_view>

namespace lexora::editor {

// What typing `c` at offset `at` of a field with `format_template` puts
// there: the template's fixed characters up to the next place that takes
// a typed one, then `c` as that place takes it ("!" makes it upper case).
// None when the place refuses `c` or the template has ended there.
std::optional<std::string> ApplyTemplate(std::string_view format_template,
                                         size_t at, char c);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_FORMAT_TEMPLATE_H_
