#ifndef LEXORA_ENGINE_RECORD_BUFFER_H_
#define LEXORA_ENGINE_RECORD_BUFFER_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// The one buffer through which every record block is read and written, shared
// by all databases (AppState holds it). It grows to the largest block read so
// far plus some room, so that a body can be built in place, and never
// shrinks. What it held survives growing.
class RecordBuffer {
 public:
  static constexpr size_t kInitialSize = 4096;
  // Room kept after a block, for building a slightly longer body in place.
  static constexpr size_t kRoom = 1024;
  // Sizes from here on are refused.
  static constexpr size_t kLimit = size_t{16} * 1024 * 1024;

  RecordBuffer() : bytes_(kInitialSize) {}
  RecordBuffer(const RecordBuffer&) = delete;
  RecordBuffer& operator=(const RecordBuffer&) = delete;

  // Makes the buffer at least `length` + 1024 bytes long before a block of
  // `length` bytes goes through it. A size of 16 MB or more is refused with
  // extended message 64; no memory shows message 304.
  bool ReserveForBlock(shell::AppState& app, size_t length);

  uint8_t* data() { return bytes_.data(); }
  const uint8_t* data() const { return bytes_.data(); }
  size_t size() const { return bytes_.size(); }
  std::span<uint8_t> bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_RECORD_BUFFER_H_
