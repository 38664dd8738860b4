/*
 * Measures editor text: which font it uses, where its display lines begin and how wide a piece of
 * a line is. Line breaking and width both add up bytes through Advance, so a caret position
 * computed from them agrees with the breaks, provided the same metrics and font are passed to
 * both.
 */
#include "records/record_view_lines.h"

#include <algorithm>

#include "platform/headless/fixed_font_metrics.h"
#include "records/field_def.h"
#include "shell/app_state.h"

namespace lexora::records {

namespace {

constexpr uint32_t kViewDraft = 0x0004;
constexpr int kBoldWeight = 700;

// The x after byte `c` drawn at `x`.
int Advance(platform::FontMetrics& metrics, const platform::FontSpec& font,
            const editor::FieldEditor& editor, int x, char c) {
  if (c == '\t') {
    // The next stop lies strictly to the right: tab width 8 and average width 5 set stops 40
    // apart, so x 80 and x 85 both go to 120. The minimum of 1 prevents a division by zero.
    int stop = std::max(1, editor.tab_width() * metrics.AverageCharWidth(font));
    return (x / stop + 1) * stop;
  }
  if (c == '\n') return x;
  return x + metrics.CharWidth(font, static_cast<uint8_t>(c));
}

}  // namespace

platform::FontMetrics& Metrics(shell::AppState& app) {
  static platform::FixedFontMetrics fixed;
  return app.platform.font_metrics != nullptr ? *app.platform.font_metrics
                                              : fixed;
}

platform::FontSpec EditorFont(const shell::AppState& app,
                              const FieldSlot& slot) {
  if (app.settings.view_flags & kViewDraft) return platform::FontSpec{};
  return platform::FontSpec{
      .face_name = slot.editor->font_name(),
      .points = slot.editor->font_points(),
      .bold = slot.def.font.weight >= kBoldWeight,
      .italic = slot.def.font.italic != 0,
  };
}

std::vector<size_t> DisplayLineStarts(platform::FontMetrics& metrics,
                                      const platform::FontSpec& font,
                                      const editor::FieldEditor& editor) {
  std::vector<size_t> starts = {0};
  if (editor.single_line()) return starts;
  const std::string& text = editor.buffer();
  const bool wrap = editor.word_wrap() && editor.wrap_width() > 0;
  const int room = editor.wrap_width() - 2 * kEditorInset;
  const std::string& breaks = editor.word_break_characters();
  size_t line_start = 0;
  size_t after_break = 0;  // 0: no break character on this line yet
  int x = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == editor::kSoftLineEnd) {
      // A CR and its LF end one line together: ab, CR, LF, cd gives starts 0 and 4. A CR as the
      // last byte adds an empty last line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      line_start = i + 1;
      starts.push_back(line_start);
      after_break = 0;
      x = 0;
      continue;
    }
    int next = Advance(metrics, font, editor, x, c);
    // A space may hang past the edge: the line breaks after it.
    if (wrap && next > room && i > line_start && c != ' ') {
      // With bytes 5 wide, room 30 and a space as break character, "abc defgh" overflows at f,
      // byte 6, and the new line starts at d, byte 4. Without a break it would start at f.
      line_start = after_break > line_start ? after_break : i;
      starts.push_back(line_start);
      after_break = 0;
      x = 0;
      // The moved bytes are measured afresh, since a tab's width depends on its x.
      for (size_t j = line_start; j < i; ++j) {
        x = Advance(metrics, font, editor, x, text[j]);
      }
      next = Advance(metrics, font, editor, x, c);
    }
    x = next;
    if (breaks.find(c) != std::string::npos) after_break = i + 1;
  }
  return starts;
}

int LineTextWidth(platform::FontMetrics& metrics,
                  const platform::FontSpec& font,
                  const editor::FieldEditor& editor, size_t start, size_t end) {
  const std::string& text = editor.buffer();
  end = std::min(end, text.size());
  // Tabs are measured from this 0, so start should be the beginning of a display line.
  int x = 0;
  for (size_t i = start; i < end; ++i) {
    x = Advance(metrics, font, editor, x, text[i]);
  }
  return x;
}

}  // namespace lexora::records
