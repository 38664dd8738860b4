/*
 * Converts the fixed 64-byte header between its stored bytes and TexHeader, and reads or writes it
 * together with the stopword block behind it. The version text decides how the rest is understood:
 * VersionNumber turns it into a comparable number, which tells whether stop_crc is a block length
 * and whether alt_stop_crc is a header checksum. Reading decodes, checks the magic and then any
 * checksum before handing the header out; writing refreshes the checksum before encoding.
 */
#include "engine/tex_header.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/byte_order.h"
#include "shell/app_state.h"
#include "shell/checksum.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {
namespace {

// A year this large is garbage already; stopping here keeps the sum in range.
constexpr int kYearCap = 100000;

// July is spelled "Jly"; a text such as "Jul94" matches no month and yields 9400.
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jly", "Aug", "Sep", "Oct", "Nov", "Dec"};

// N comes from the field's array type, so changing an array's size in TexHeader also changes how
// many bytes are copied here and in PutBytes.
template <size_t N>
void CopyBytes(const uint8_t* from, std::array<uint8_t, N>* to) {
  std::memcpy(to->data(), from, N);
}

template <size_t N>
void PutBytes(const std::array<uint8_t, N>& from, uint8_t* to) {
  std::memcpy(to, from.data(), N);
}

// Brings back negative window fields: stored 0x8000 becomes -32768, which is kChildDefault.
int16_t Signed16(uint16_t v) { return static_cast<int16_t>(v); }

char Upper(uint8_t c) {
  return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

}  // namespace

// Each field goes to an explicit offset, so struct padding and the machine's byte order don't
// affect the file. The offsets must stay the same as those in DecodeTexHeader.
TexHeaderBytes EncodeTexHeader(const TexHeader& h) {
  TexHeaderBytes b{};
  PutBytes(h.app_name, &b[0]);
  platform::Put16Le(&b[6], h.code_page);
  PutBytes(h.tex_version, &b[8]);
  b[14] = h.field_bar_width;
  b[15] = h.flags;
  platform::Put16Le(&b[16], h.normal_close);
  PutBytes(h.extra_chars, &b[18]);
  platform::Put32Le(&b[26], h.random);
  platform::Put32Le(&b[30], static_cast<uint32_t>(h.recno_base));
  PutBytes(h.password, &b[34]);
  platform::Put32Le(&b[46], h.stop_crc);
  platform::Put16Le(&b[50], static_cast<uint16_t>(h.child_x));
  platform::Put16Le(&b[52], static_cast<uint16_t>(h.child_y));
  platform::Put16Le(&b[54], static_cast<uint16_t>(h.child_width));
  platform::Put16Le(&b[56], static_cast<uint16_t>(h.child_height));
  platform::Put16Le(&b[58], static_cast<uint16_t>(h.child_state));
  platform::Put32Le(&b[60], h.alt_stop_crc);
  return b;
}

TexHeader DecodeTexHeader(const TexHeaderBytes& b) {
  TexHeader h;
  CopyBytes(&b[0], &h.app_name);
  h.code_page = platform::Get16Le(&b[6]);
  CopyBytes(&b[8], &h.tex_version);
  h.field_bar_width = b[14];
  h.flags = b[15];
  h.normal_close = platform::Get16Le(&b[16]);
  CopyBytes(&b[18], &h.extra_chars);
  h.random = platform::Get32Le(&b[26]);
  h.recno_base = static_cast<int32_t>(platform::Get32Le(&b[30]));
  CopyBytes(&b[34], &h.password);
  h.stop_crc = platform::Get32Le(&b[46]);
  h.child_x = Signed16(platform::Get16Le(&b[50]));
  h.child_y = Signed16(platform::Get16Le(&b[52]));
  h.child_width = Signed16(platform::Get16Le(&b[54]));
  h.child_height = Signed16(platform::Get16Le(&b[56]));
  h.child_state = Signed16(platform::Get16Le(&b[58]));
  h.alt_stop_crc = platform::Get32Le(&b[60]);
  return h;
}

int VersionNumber(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  int year = 0;
  // The digits start after the three month letters and end at the first other character. The cap
  // is tested before each digit, so year stays below 1000000 and year * 100 fits an int.
  for (size_t i = 3; i < text.size() && year < kYearCap; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') break;
    year = year * 10 + (c - '0');
  }
  int number = year * 100;
  // Two-digit years below 90 belong to the 2000s and must sort after the 1990s: "Jan05" gives 500
  // + 10000 + 1 = 10501, above 9912 for "Dec99".
  if (year < 90) number += 10000;
  if (text.size() >= 3) {
    for (int month = 0; month < 12; ++month) {
      if (text.compare(0, 3, kMonths[month]) == 0) {
        number += month + 1;
        break;
      }
    }
  }
  return number;
}

// The view covers all six bytes, so a field without a 0 byte is still read within its bounds.
int HeaderVersion(const TexHeader& header) {
  return VersionNumber(
      std::string_view(reinterpret_cast<const char*>(header.tex_version.data()),
                       header.tex_version.size()));
}

bool HasNativeMagic(const TexHeader& header) {
  static constexpr char kMagic[] = "QLEX";
  for (int i = 0; i < 4; ++i) {
    if (Upper(header.app_name[i]) != kMagic[i]) return false;
  }
  // The 0 after the four letters is required, so a longer name starting with them is refused; the
  // spare sixth byte is not looked at.
  return header.app_name[4] == 0;
}

bool HasForeignMagic(const TexHeader& header) {
  return std::memcmp(header.app_name.data(), "QLXD", 4) == 0;
}

// The 58 bytes end before child_state and alt_stop_crc, so storing the result in the header
// doesn't change the checksum, and neither does a new window state.
uint32_t TexHeaderChecksum(const TexHeader& header) {
  TexHeaderBytes bytes = EncodeTexHeader(header);
  return shell::Checksum32(
      std::span<const uint8_t>(bytes.data(), kTexHeaderChecksummed));
}

bool ReadTexHeader(shell::AppState& app, platform::File& file,
                   TexHeader* header) {
  TexHeaderBytes bytes{};
  if (file.ReadAt(0, bytes) != static_cast<int64_t>(bytes.size())) {
    shell::LogExtended(app, shell::kExtTexHeaderRejected);
    return false;
  }
  TexHeader read = DecodeTexHeader(bytes);
  bool accepted = HasNativeMagic(read) || HasForeignMagic(read);
  // Older versions use alt_stop_crc for something else, so it is compared only above 9405: "Jun94"
  // (9406) is checked, "May94" (9405) is not.
  if (accepted && HasHeaderChecksum(HeaderVersion(read))) {
    accepted = read.alt_stop_crc == TexHeaderChecksum(read);
  }
  if (!accepted) {
    shell::LogExtended(app, shell::kExtTexHeaderRejected);
    return false;
  }
  *header = read;
  return true;
}

// The caller's header receives the new checksum even if the write then fails; for versions without
// one, alt_stop_crc is written as it stands.
bool WriteTexHeader(shell::AppState& app, platform::File& file,
                    TexHeader* header) {
  if (HasHeaderChecksum(HeaderVersion(*header))) {
    header->alt_stop_crc = TexHeaderChecksum(*header);
  }
  TexHeaderBytes bytes = EncodeTexHeader(*header);
  if (!file.WriteAt(0, bytes)) {
    shell::LogExtended(app, shell::kExtShortTexHeaderWrite);
    return false;
  }
  return true;
}

// With version 9407 and a stop_crc of 120 the records begin at 64 + 120 = 184. Up to 9303 stop_crc
// is not a length, so they begin at 64.
int64_t DataStart(const TexHeader& header) {
  if (!HasNativeMagic(header)) return -1;
  int64_t start = static_cast<int64_t>(kTexHeaderSize);
  if (HasStopwordBlock(HeaderVersion(header))) start += header.stop_crc;
  return start;
}

// A "QLXD" file also gives -1: ReadTexHeader accepts its header, but DataStart does not.
int64_t FileDataStart(shell::AppState& app, platform::File& file) {
  TexHeader header;
  if (!ReadTexHeader(app, file, &header)) return -1;
  return DataStart(header);
}

bool ReadStopwordBlock(shell::AppState& app, platform::File& file,
                       const TexHeader& header, std::string* text) {
  text->clear();
  if (!HasStopwordBlock(HeaderVersion(header)) || header.stop_crc == 0) {
    return true;
  }
  int64_t size = file.Size();
  // The length is checked against the file size before the buffer is allocated, so a damaged
  // header can't ask for up to 4 GiB. The sum is 64-bit and can't wrap, and a negative size is
  // caught before the cast.
  if (size < 0 || static_cast<uint64_t>(size) <
                      kTexHeaderSize + uint64_t{header.stop_crc}) {
    shell::LogExtended(app, shell::kExtTexHeaderRejected);
    return false;
  }
  // Reading into a local string leaves *text empty on failure, as it was cleared at the start.
  std::string block(header.stop_crc, '\0');
  std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(block.data()),
                           block.size());
  if (file.ReadAt(kTexHeaderSize, bytes) !=
      static_cast<int64_t>(block.size())) {
    shell::LogExtended(app, shell::kExtTexHeaderRejected);
    return false;
  }
  *text = std::move(block);
  return true;
}

// This overwrites what follows the header and moves nothing, so a text longer than the stored
// length would run into the first record block.
bool WriteStopwordBlock(platform::File& file, std::string_view text) {
  return file.WriteAt(
      kTexHeaderSize,
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()),
                               text.size()));
}

}  // namespace lexora::engine
