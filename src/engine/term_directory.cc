/*
 * Turns directories into the bytes of the .dir file and back, and doubles a directory in memory.
 * The file holds only page numbers, one index after another, so the depths must come from
 * elsewhere to split it.
 */
#include "engine/term_directory.h"

namespace lexora::engine {

uint64_t DirectoryFileBytes(const std::vector<int>& depths) {
  uint64_t total = 0;
  // Two bytes per entry: depth 3 gives 16 bytes.
  for (int depth : depths) total += uint64_t{2} << depth;
  return total;
}

bool DecodeDirectories(std::string_view bytes, const std::vector<int>& depths,
                       std::vector<TermDirectory>* out) {
  // The exact length keeps every read below within bytes.
  if (bytes.size() != DirectoryFileBytes(depths)) return false;
  out->clear();
  size_t at = 0;
  for (int depth : depths) {
    TermDirectory directory;
    directory.depth = depth;
    directory.pages.resize(size_t{1} << depth);
    for (uint16_t& page : directory.pages) {
      page = static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                   (static_cast<uint8_t>(bytes[at + 1]) << 8));
      at += 2;
    }
    out->push_back(std::move(directory));
  }
  return true;
}

std::string EncodeDirectories(const std::vector<TermDirectory>& directories) {
  std::string bytes;
  for (const TermDirectory& directory : directories) {
    for (uint16_t page : directory.pages) {
      // Low byte first, as DecodeDirectories reads it.
      bytes.push_back(static_cast<char>(page & 0xFF));
      bytes.push_back(static_cast<char>(page >> 8));
    }
  }
  return bytes;
}

// Buckets are leading code bits, so one more bit turns {5, 7} into {5, 5, 7, 7}.
void DoubleDirectory(TermDirectory& directory) {
  std::vector<uint16_t> doubled(directory.pages.size() * 2);
  for (size_t i = 0; i < directory.pages.size(); ++i) {
    doubled[2 * i] = directory.pages[i];
    doubled[2 * i + 1] = directory.pages[i];
  }
  directory.pages = std::move(doubled);
  ++directory.depth;
}

}  // namespace lexora::engine
