#ifndef LEXORA_ENGINE_TERM_DIRECTORY_H_
#define LEXORA_ENGINE_TERM_DIRECTORY_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::engine {

inline constexpr int kMaxDirectoryDepth = 15;

// The directory of one index: 2^depth page numbers, entry b naming the first
// page of bucket b.
struct TermDirectory {
  int depth = 0;
  std::vector<uint16_t> pages;
};

// The .dir file's length for these depths.
uint64_t DirectoryFileBytes(const std::vector<int>& depths);
// Splits the .dir file's bytes into directories of the given depths; false
// when the length does not match them.
bool DecodeDirectories(std::string_view bytes, const std::vector<int>& depths,
                       std::vector<TermDirectory>* out);
std::string EncodeDirectories(const std::vector<TermDirectory>& directories);
// Every entry i becomes entries 2i and 2i + 1.
void DoubleDirectory(TermDirectory& directory);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_TERM_DIRECTORY_H_
