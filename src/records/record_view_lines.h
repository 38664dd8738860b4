#ifndef LEXORA_RECORDS_RECORD_VIEW_LINES_H_
#define LEXORA_RECORDS_RECORD_VIEW_LINES_H_

#include <cstddef>
#include <vector>

#include "editor/field_editor.h"
#include "platform/font_metrics.h"
#include "records/current_record.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// Pixels between an editor's edge and its text, on either side.
inline constexpr int kEditorInset = 3;

// The platform's font measures; fixed ones when a run has none.
platform::FontMetrics& Metrics(shell::AppState& app);

// The font a field's editor draws in: the system font in draft display.
platform::FontSpec EditorFont(const shell::AppState& app,
                              const FieldSlot& slot);

// Where each display line of the editor's text begins, as byte offsets
// into its buffer: after a CR (with its LF) or a soft line end, and, in a
// wrapping editor given a width, after the last break character that
// still fits, or inside a word too long for the line. Never empty.
std::vector<size_t> DisplayLineStarts(platform::FontMetrics& metrics,
                                      const platform::FontSpec& font,
                                      const editor::FieldEditor& editor);

// The pixel width of the buffer's bytes from `start` to `end` on one line,
// tabs taken to the editor's stops.
int LineTextWidth(platform::FontMetrics& metrics,
                  const platform::FontSpec& font,
                  const editor::FieldEditor& editor, size_t start, size_t end);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_VIEW_LINES_H_
