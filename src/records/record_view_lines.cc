/*
 * Chooses the font for a field's editor and the measures that go with it, so that layout, wrapping
 * and caret placement work from the same numbers.
 */
#include "records/record_view_lines.h"

#include "platform/headless/fixed_font_metrics.h"
#include "records/field_def.h"
#include "shell/app_state.h"

namespace lexora::records {

namespace {

constexpr uint32_t kViewDraft = 0x0004;
constexpr int kBoldWeight = 700;

}  // namespace

platform::FontMetrics& Metrics(shell::AppState& app) {
  // Static, so the returned reference stays valid after the call; callers without platform
  // measures share this one object.
  static platform::FixedFontMetrics fixed;
  return app.platform.font_metrics != nullptr ? *app.platform.font_metrics
                                              : fixed;
}

platform::FontSpec EditorFont(const shell::AppState& app,
                              const FieldSlot& slot) {
  if (app.settings.view_flags & kViewDraft) return platform::FontSpec{};
  // A weight of 700 or more counts as bold, and a nonzero italic value as italic.
  return platform::FontSpec{
      .face_name = slot.editor->font_name(),
      .points = slot.editor->font_points(),
      .bold = slot.def.font.weight >= kBoldWeight,
      .italic = slot.def.font.italic != 0,
  };
}

void MeasureEditor(shell::AppState& app, FieldSlot& slot) {
  slot.editor->SetMeasure(&Metrics(app), EditorFont(app, slot));
}

}  // namespace lexora::records
