/*
 * Finds record layouts by type name, sorts item kind numbers, and turns a button's caption and
 * command into one marked string and back. JoinButton leaves the three marker bytes out of both
 * parts, so SplitButton finds one separator in what it wrote. No state is kept; a pointer from
 * FindRecordLayout points into the layout's vector and is invalid once that vector reallocates.
 */
#include "layout/screen_layout.h"

#include "editor/field_editor.h"
#include "shell/text.h"

namespace lexora::layout {

namespace {

// One template serves the const and the non-const FindRecordLayout, with R carrying the constness
// of L. If a type is listed twice, the first record wins.
template <typename L, typename R>
R* Find(L& layout, std::string_view record_type) {
  for (auto& record : layout.records) {
    if (shell::EqualsNoCase(record.record_type, record_type)) return &record;
  }
  return nullptr;
}

}  // namespace

bool IsItemKind(int number) {
  switch (number) {
    case static_cast<int>(ItemKind::kField):
    case static_cast<int>(ItemKind::kText):
    case static_cast<int>(ItemKind::kBitmap):
    case static_cast<int>(ItemKind::kMetafile):
    case static_cast<int>(ItemKind::kImaging):
    case static_cast<int>(ItemKind::kButton):
    case static_cast<int>(ItemKind::kFrame):
    case static_cast<int>(ItemKind::kRectangle):
      return true;
    default:
      return false;
  }
}

bool IsPictureKind(ItemKind kind) {
  return kind == ItemKind::kBitmap || kind == ItemKind::kMetafile ||
         kind == ItemKind::kImaging;
}

RecordLayout* FindRecordLayout(Layout& layout, std::string_view record_type) {
  return Find<Layout, RecordLayout>(layout, record_type);
}

const RecordLayout* FindRecordLayout(const Layout& layout,
                                     std::string_view record_type) {
  return Find<const Layout, const RecordLayout>(layout, record_type);
}

ButtonParts SplitButton(std::string_view definition) {
  // The size test must come first: front() and back() of an empty view are undefined.
  if (definition.size() < 2 || definition.front() != editor::kButtonStart ||
      definition.back() != editor::kButtonEnd) {
    return {};
  }
  definition = definition.substr(1, definition.size() - 2);
  // The cut is at the first separator, so a later one would stay in the command.
  size_t separator = definition.find(editor::kButtonSeparator);
  if (separator == std::string_view::npos) {
    return {std::string(definition), std::string()};
  }
  return {std::string(definition.substr(0, separator)),
          std::string(definition.substr(separator + 1))};
}

std::string JoinButton(std::string_view caption, std::string_view command) {
  // The definition ends at its first end byte, and a line end would end
  // the file's line: neither may be inside it.
  auto append = [](std::string_view part, std::string* out) {
    for (char c : part) {
      if (c == editor::kButtonEnd || c == editor::kButtonStart ||
          c == editor::kButtonSeparator) {
        continue;
      }
      *out += (c == '\r' || c == '\n') ? ' ' : c;
    }
  };
  std::string out(1, editor::kButtonStart);
  append(caption, &out);
  out += editor::kButtonSeparator;
  append(command, &out);
  out += editor::kButtonEnd;
  return out;
}

}  // namespace lexora::layout
