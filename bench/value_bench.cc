// Values are parsed for every typed field a record indexes and formatted for
// every comparison of a sort: the costs of both, and of classifying a word.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "records/classify_term.h"
#include "records/value_format.h"
#include "records/value_parse.h"
#include "shell/country.h"
#include "shell/fold_table.h"
#include "shell/text.h"

namespace lexora::records {
namespace {

struct Settings {
  shell::CountrySettings country;
  std::array<bool, 256> word_chars{};
  std::array<uint8_t, 256> fold_table = shell::BuiltInFoldTable();

  Settings() {
    // An int counter can pass 255 and end the loop, which a uint8_t counter never could. The cast
    // hands IsNameChar the character with the same bits, so bytes 128 to 255 are classified too.
    for (int b = 0; b < 256; ++b)
      word_chars[b] = shell::IsNameChar(static_cast<char>(b));
  }
  ValueSettings values(uint32_t flags) const {
    return ValueSettings{country, word_chars, fold_table, flags, ':', 1994};
  }
};

// Goes in step with kKinds: one index picks both, so 4 pairs "($12.50)" with kKindCurrency. Adding
// a text means adding its kind, widening both DenseRange bounds and raising the modulus in
// BM_ClassifyTerm.
const char* const kTexts[] = {"lexicography", "12/31/94", "3:15 PM",
                              "1,234.56",     "($12.50)", "8388607"};
const int kKinds[] = {kKindText,   kKindDate,     kKindTime,
                      kKindNumber, kKindCurrency, kKindInteger};

void BM_ParseValue(benchmark::State& state) {
  Settings s;
  ValueSettings settings = s.values(0);
  // Built before the loop, so that the copy into a string is not timed.
  std::string text = kTexts[state.range(0)];
  int kind = kKinds[state.range(0)];
  ValueKey key;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseValue(settings, text, kind, 17, &key));
  }
}
BENCHMARK(BM_ParseValue)->DenseRange(0, 5);

void BM_FormatSortable(benchmark::State& state) {
  Settings s;
  ValueSettings settings = s.values(kSortable);
  int kind = kKinds[state.range(0)];
  ValueKey key;
  // Parsed once outside the loop, with the same sortable settings, so that only FormatValue is
  // timed.
  ParseValue(settings, kTexts[state.range(0)], kind, 0, &key);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatValue(settings, key, kind));
  }
}
BENCHMARK(BM_FormatSortable)->DenseRange(0, 5);

void BM_ClassifyTerm(benchmark::State& state) {
  Settings s;
  ValueSettings settings = s.values(0);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ClassifyTerm(settings, kTexts[i]));
    // Takes the six texts in turn, 5 wrapping to 0, so the reported time is a mean over the mix.
    i = (i + 1) % 6;
  }
}
BENCHMARK(BM_ClassifyTerm);

}  // namespace
}  // namespace lexora::records
