/*
 * Defines key order in three steps, each function refining the one before, so that entries of one
 * value lie together whatever their field: "ab" in field 3, "ab" in field 7, then "abc" in field
 * 1.
 */
#include "engine/term_key.h"

#include <algorithm>
#include <cstring>

namespace lexora::engine {

int ComparePrefix(KeyView a, KeyView b) {
  size_t n = std::min(a.value.size(), b.value.size());
  // An empty view may hold a null pointer, which memcmp must not be given.
  if (n == 0) return 0;
  // memcmp compares as unsigned char, as key order requires.
  int c = std::memcmp(a.value.data(), b.value.data(), n);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareValues(KeyView a, KeyView b) {
  int c = ComparePrefix(a, b);
  if (c != 0) return c;
  if (a.value.size() != b.value.size()) {
    return a.value.size() < b.value.size() ? -1 : 1;
  }
  return 0;
}

int CompareKeys(KeyView a, KeyView b) {
  int c = CompareValues(a, b);
  if (c != 0) return c;
  if (a.field_id != b.field_id) return a.field_id < b.field_id ? -1 : 1;
  return 0;
}

}  // namespace lexora::engine
