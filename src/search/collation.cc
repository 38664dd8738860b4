#include "search/collation.h"

#include <array>
#include <cstdint>

#include "shell/fold_table.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

struct Weights {
  // The letter a character belongs to, its digit, or the character itself
  // for everything else, in three bands that put the classes in order.
  std::array<uint16_t, 256> primary{};
  // The lower-case character, which tells é from e.
  std::array<uint8_t, 256> accent{};
  // 1 for a capital, so that a small letter comes first.
  std::array<uint8_t, 256> capital{};
};

Weights MakeWeights() {
  Weights w;
  // The built-in fold table, not the one in force: the order of a sort
  // must not change with a database's index characters.
  const std::array<uint8_t, 256> fold = shell::BuiltInFoldTable();
  for (int b = 0; b < 256; ++b) {
    char c = static_cast<char>(b);
    if (b >= '0' && b <= '9') {
      w.primary[b] = static_cast<uint16_t>(0x100 + b);
    } else if (shell::IsAlpha(c) &&
               shell::IsAlpha(static_cast<char>(fold[b]))) {
      w.primary[b] = static_cast<uint16_t>(0x200 + fold[b]);
    } else if (shell::IsAlpha(c)) {
      w.primary[b] = static_cast<uint16_t>(0x200 + 0x100 + b);
    } else {
      w.primary[b] = static_cast<uint16_t>(b);
    }
    w.accent[b] = static_cast<uint8_t>(shell::ToLower(c));
    w.capital[b] = shell::ToLower(c) != c ? 1 : 0;
  }
  return w;
}

const Weights& TheWeights() {
  static const Weights weights = MakeWeights();
  return weights;
}

template <typename Table>
int CompareBy(const Table& table, std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    auto x = table[static_cast<uint8_t>(a[i])];
    auto y = table[static_cast<uint8_t>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int CollateText(std::string_view a, std::string_view b, bool with_case) {
  const Weights& w = TheWeights();
  if (int order = CompareBy(w.primary, a, b)) return order;
  if (int order = CompareBy(w.accent, a, b)) return order;
  return with_case ? CompareBy(w.capital, a, b) : 0;
}

}  // namespace lexora::search
