// A field editor re-breaks a wrapped field's lines after every keystroke:
// the time of one keystroke while a field fills up to its 64,000
// characters, typed at its end and typed at its start.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/field_editor.h"
#include "platform/headless/fixed_font_metrics.h"

namespace lexora::editor {
namespace {

constexpr size_t kKeystrokes = 64000;

// Words of two to eleven letters with a space or a hyphen after each, as
// running text has them.
std::string RunningText() {
  std::string text;
  unsigned seed = 12345;
  while (text.size() < kKeystrokes) {
    seed = seed * 1103515245 + 12345;
    size_t letters = 2 + (seed >> 16) % 10;
    for (size_t i = 0; i < letters; ++i) {
      text += static_cast<char>('a' + (seed >> (i % 16)) % 26);
    }
    text += (seed >> 8) % 17 == 0 ? '-' : ' ';
  }
  text.resize(kKeystrokes);
  return text;
}

void BM_TypeIntoWrappedField(benchmark::State& state) {
  const bool at_start = state.range(0) != 0;
  const std::string text = RunningText();
  platform::FixedFontMetrics metrics;
  metrics.SetCharWidth('m', 12);
  metrics.SetCharWidth('i', 4);
  EditorHost host;
  for (auto _ : state) {
    FieldEditor editor(kStyleWordWrap);
    editor.SetMeasure(&metrics, platform::FontSpec{});
    editor.SetWrapWidth(480);
    for (char c : text) {
      if (at_start) editor.SetSelection(0, 0);
      editor.Type(c, false, host);
    }
    benchmark::DoNotOptimize(editor.buffer().data());
    if (editor.Text().size() != kKeystrokes) state.SkipWithError("dropped");
  }
  state.counters["per_keystroke"] =
      benchmark::Counter(static_cast<double>(kKeystrokes),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeIntoWrappedField)
    ->ArgName("at_start")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexora::editor
