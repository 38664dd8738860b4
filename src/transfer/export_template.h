#ifndef LEXORA_TRANSFER_EXPORT_TEMPLATE_H_
#define LEXORA_TRANSFER_EXPORT_TEMPLATE_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::transfer {

// The longest text between a template's braces that is read.
inline constexpr size_t kMaxBracePart = 256;

// Expands a template for db's current record into *output, which it
// replaces, holding at most `room` bytes. Backslash escapes become their
// characters; "{name...}" (a name character first) is the text of a field
// reference, with kin allowed, any other "{...}" a substitution variable
// with `count` as its count and 1 as its page. A field reference written
// without small letters gives its text in capitals; a picture gives
// nothing, and byte 0x0E is never inserted.
void ExpandTemplate(shell::AppState& app, engine::DatabaseState& db,
                    std::string_view text, long count, size_t room,
                    std::string* output);

// The room that ExpandTemplate is given for `text` and db's current
// record: the template, the record's texts and 4096 bytes.
size_t TemplateRoom(const engine::DatabaseState& db, std::string_view text);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPORT_TEMPLATE_H_
