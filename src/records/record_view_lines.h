#ifndef LEXORA_RECORDS_RECORD_VIEW_LINES_H_
#define LEXORA_RECORDS_RECORD_VIEW_LINES_H_

#include "editor/field_editor.h"
#include "platform/font_metrics.h"
#include "records/current_record.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// Pixels between an editor's edge and its text: the text's left margin and
// its right margin together make 2 × kEditorInset.
inline constexpr int kEditorInset = 3;

// The platform's font measures; fixed ones when a run has none.
platform::FontMetrics& Metrics(shell::AppState& app);

// The font a field's editor draws in: the system font in draft display.
platform::FontSpec EditorFont(const shell::AppState& app,
                              const FieldSlot& slot);

// Gives the field's editor the measures of the font it draws in, which its
// wrapping, its caret and the mouse go by.
void MeasureEditor(shell::AppState& app, FieldSlot& slot);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_VIEW_LINES_H_
