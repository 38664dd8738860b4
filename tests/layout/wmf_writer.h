#ifndef LEXORA_TESTS_LAYOUT_WMF_WRITER_H_
#define LEXORA_TESTS_LAYOUT_WMF_WRITER_H_

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace lexora::layout {

// Builds a metafile record by record, for tests.
class WmfWriter {
 public:
  // With `inch`, a placeable header framing (0, 0) to (width, height).
  WmfWriter(int width, int height, int inch, int objects = 8) {
    if (inch > 0) {
      Put32(0x9AC6CDD7u);
      Put16(0);
      for (int v : {0, 0, width, height}) Put16(static_cast<uint16_t>(v));
      Put16(static_cast<uint16_t>(inch));
      Put32(0);
      Put16(0);  // checksum: nothing reads it
    }
    header_ = bytes_.size();
    for (int v : {1, 9, 0x0300}) Put16(static_cast<uint16_t>(v));
    Put32(0);  // the size in words, set at the end
    Put16(static_cast<uint16_t>(objects));
    Put32(0);  // the longest record, set at the end
    Put16(0);
  }

  // One record: its function and parameter words, in stored order.
  WmfWriter& Record(uint16_t function, std::initializer_list<int> params) {
    Longest(3 + params.size());
    Put32(static_cast<uint32_t>(3 + params.size()));
    Put16(function);
    for (int p : params) Put16(static_cast<uint16_t>(p));
    return *this;
  }
  // A record with raw bytes after its words (a bitmap).
  WmfWriter& Record(uint16_t function, std::initializer_list<int> params,
                    const std::vector<uint8_t>& tail) {
    Longest(3 + params.size() + (tail.size() + 1) / 2);
    Put32(static_cast<uint32_t>(3 + params.size() + (tail.size() + 1) / 2));
    Put16(function);
    for (int p : params) Put16(static_cast<uint16_t>(p));
    bytes_.insert(bytes_.end(), tail.begin(), tail.end());
    if (tail.size() % 2) bytes_.push_back(0);
    return *this;
  }
  // Appends a record to a metafile already ended, for a record of more
  // words than a list in braces holds comfortably.
  static void AppendRecord(std::vector<uint8_t>* bytes, uint16_t function,
                           const std::vector<int>& params) {
    auto put16 = [bytes](uint32_t v) {
      bytes->push_back(static_cast<uint8_t>(v));
      bytes->push_back(static_cast<uint8_t>(v >> 8));
    };
    uint32_t words = static_cast<uint32_t>(3 + params.size());
    put16(words & 0xFFFF);
    put16(words >> 16);
    put16(function);
    for (int p : params) put16(static_cast<uint16_t>(p));
  }
  std::vector<uint8_t> End() {
    Record(0, {});
    Set32(header_ + 6, static_cast<uint32_t>((bytes_.size() - header_) / 2));
    Set32(header_ + 12, static_cast<uint32_t>(longest_));
    return bytes_;
  }

  void Put16(uint16_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
  }
  void Put32(uint32_t v) {
    Put16(static_cast<uint16_t>(v));
    Put16(static_cast<uint16_t>(v >> 16));
  }

 private:
  void Longest(size_t words) { longest_ = std::max(longest_, words); }
  void Set32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes_[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }

  std::vector<uint8_t> bytes_;
  size_t header_ = 0;
  size_t longest_ = 0;
};

}  // namespace lexora::layout

#endif  // LEXORA_TESTS_LAYOUT_WMF_WRITER_H_
