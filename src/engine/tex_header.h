#ifndef LEXORA_ENGINE_TEX_HEADER_H_
#define LEXORA_ENGINE_TEX_HEADER_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

inline constexpr size_t kTexHeaderSize = 64;
// The checksum covers the header up to, not including, Child State.
inline constexpr size_t kTexHeaderChecksummed = 58;
// A Child window field with this value lets the window manager choose.
inline constexpr int16_t kChildDefault = static_cast<int16_t>(0x8000);
inline constexpr uint16_t kNormalCloseDone = 0xFFFF;

// Bits of TexHeader::flags.
inline constexpr uint8_t kHeaderAskPassword = 0x01;
inline constexpr uint8_t kHeaderChangesAllowed = 0x02;

// The 64-byte header at the start of a record file (and of a template). The
// byte arrays hold 0-terminated texts as stored.
struct TexHeader {
  std::array<uint8_t, 6> app_name{};  // "qLex", 0, spare; or "QLXD"
  uint16_t code_page = 0;
  std::array<uint8_t, 6> tex_version{};  // e.g. "Jly94", 0
  uint8_t field_bar_width = 0;
  uint8_t flags = 0;
  uint16_t normal_close = 0;
  std::array<uint8_t, 8> extra_chars{};
  uint32_t random = 0;
  int32_t recno_base = 0;
  std::array<uint8_t, 12> password{};  // scrambled
  // Above version 9303: the length of the stopword block after the header.
  uint32_t stop_crc = 0;
  int16_t child_x = 0;
  int16_t child_y = 0;
  int16_t child_width = 0;
  int16_t child_height = 0;
  int16_t child_state = 0;
  // Above version 9405: the header checksum; up to 9303: the checksum of
  // the stopword list the database was indexed with.
  uint32_t alt_stop_crc = 0;
};

using TexHeaderBytes = std::array<uint8_t, kTexHeaderSize>;

TexHeaderBytes EncodeTexHeader(const TexHeader& header);
TexHeader DecodeTexHeader(const TexHeaderBytes& bytes);

// The version text turned into a number: year × 100 (+10000 below 90) plus
// the month 1 to 12 ("Jly94" is 9407); the text ends at its first 0 byte.
int VersionNumber(std::string_view text);
// The version number of a header's TEX Version field.
int HeaderVersion(const TexHeader& header);

// What a version number says about the files of a database.
inline bool HasStopwordBlock(int version) { return version > 9303; }
inline bool HasCompressedOccurrences(int version) { return version > 9305; }
inline bool HasEightDirectories(int version) { return version > 9307; }
inline bool HasHeaderChecksum(int version) { return version > 9405; }

// "qLex" without regard to case, or the Macintosh edition's "QLXD".
bool HasNativeMagic(const TexHeader& header);
bool HasForeignMagic(const TexHeader& header);

// Checksum32 of the header's first 58 bytes as they are stored.
uint32_t TexHeaderChecksum(const TexHeader& header);

// Reads the header at offset 0. Fails, logging extended message 83, unless
// 64 bytes were read, the magic is one of the two and, above version 9405,
// the stored checksum is right. *header is changed only on success.
bool ReadTexHeader(shell::AppState& app, platform::File& file,
                   TexHeader* header);
// Writes the header at offset 0, storing the checksum in it first when its
// version carries one. A short write logs extended message 62.
bool WriteTexHeader(shell::AppState& app, platform::File& file,
                    TexHeader* header);

// Where the first record block begins, or -1 without the "qLex" magic.
int64_t DataStart(const TexHeader& header);
// The same read from a file's header; -1 when it cannot be read.
int64_t FileDataStart(shell::AppState& app, platform::File& file);

// The stopword block after the header: the stopword list as text, exactly
// as the database was created with. Empty for versions without one. Fails
// (extended message 83) when the header's length runs past the end of the
// file or the block cannot be read.
bool ReadStopwordBlock(shell::AppState& app, platform::File& file,
                       const TexHeader& header, std::string* text);
// Writes `text` after the header; the caller has stored its length in the
// header and reports a failure itself.
bool WriteStopwordBlock(platform::File& file, std::string_view text);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_TEX_HEADER_H_
