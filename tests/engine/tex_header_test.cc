/*
 * Checks the 64-byte header at the start of a database file: its version number, byte layout,
 * checksum, and the stopword block behind it. The version text decides how the rest is read, since
 * the block and the checksum exist only from certain versions on. Pure coding tests come first,
 * then tests that write a header to a file and read it back, often with bytes changed between. A
 * refused header is logged and leaves the caller's copy unchanged.
 */
#include "engine/tex_header.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "gtest/gtest.h"
#include "shell/checksum.h"

namespace lexora::engine {
namespace {

// The number is the year times 100 plus the month, with 100 added to years below 90. "Jly94" gives
// 94 * 100 + 7 = 9407, and "Jly9" gives 109 * 100 + 7 = 10907. Missing digits count as year 0,
// hence 10007 for "Jly".
TEST(VersionNumberTest, MonthAndYear) {
  struct Case {
    std::string text;
    int number;
  } cases[] = {
      {"Jly94", 9407},
      {"Nov94", 9411},
      {"Jan93", 9301},
      {"Dec89", 18912},  // a year below 90 is after 2000
      {"Jan00", 10001},
      {"Xyz94", 9400},  // unknown month adds nothing
      {"jly94", 9400},  // months compare with case
      {"JLY94", 9400},
      {"Jly9", 10907},
      {"Jly9x", 10907},
      {"Jly", 10007},
      {"Jl", 10000},
      {"", 10000},
      {std::string("Jly94\0"
                   "99",
                   8),
       9407},  // the text ends at its 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VersionNumber(c.text), c.number) << c.text;
  }
  // Absurd years neither overflow nor go negative.
  EXPECT_GT(VersionNumber("Jly99999999999999999999"), 0);
}

// The last number without a feature and the first with it, so a comparison that is off by one
// fails.
TEST(VersionNumberTest, Thresholds) {
  EXPECT_FALSE(HasStopwordBlock(9303));
  EXPECT_TRUE(HasStopwordBlock(9304));
  EXPECT_FALSE(HasCompressedOccurrences(9305));
  EXPECT_TRUE(HasCompressedOccurrences(9306));
  EXPECT_FALSE(HasEightDirectories(9307));
  EXPECT_TRUE(HasEightDirectories(9308));
  EXPECT_FALSE(HasHeaderChecksum(9405));
  EXPECT_TRUE(HasHeaderChecksum(9406));
}

TEST(TexHeaderCodingTest, FieldsAtTheirOffsetsLittleEndian) {
  TexHeader h = NewHeader();
  h.flags = 0x03;
  h.normal_close = 0xFFFF;
  std::memcpy(h.extra_chars.data(), "#$", 2);
  // Four different bytes, so that a swapped order shows: the lowest, 0x01, must come first at
  // offset 26.
  h.random = 0x04030201;
  h.recno_base = -2;
  h.stop_crc = 0x0A0B0C0D;
  h.child_x = -5;
  h.child_state = 0x0102;
  h.alt_stop_crc = 0x11223344;
  TexHeaderBytes b = EncodeTexHeader(h);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[0]), 5),
            std::string("qLex\0", 5));
  EXPECT_EQ(b[6], 0xE4);  // 1252
  EXPECT_EQ(b[7], 0x04);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[8]), 5), "Jly94");
  EXPECT_EQ(b[14], 85);
  EXPECT_EQ(b[15], 3);
  EXPECT_EQ(b[16], 0xFF);
  EXPECT_EQ(b[18], '#');
  EXPECT_EQ(b[26], 0x01);
  EXPECT_EQ(b[29], 0x04);
  // -2 is stored as 0xFFFFFFFE, low byte first, so 0xFE is at 30 and 0xFF at 33.
  EXPECT_EQ(b[30], 0xFE);
  EXPECT_EQ(b[33], 0xFF);
  EXPECT_EQ(b[46], 0x0D);
  EXPECT_EQ(b[49], 0x0A);
  EXPECT_EQ(b[50], 0xFB);
  EXPECT_EQ(b[51], 0xFF);
  EXPECT_EQ(b[52], 0x00);  // 0x8000
  EXPECT_EQ(b[53], 0x80);
  EXPECT_EQ(b[58], 0x02);
  EXPECT_EQ(b[59], 0x01);
  EXPECT_EQ(b[60], 0x44);
  EXPECT_EQ(b[63], 0x11);

  TexHeader back = DecodeTexHeader(b);
  EXPECT_EQ(EncodeTexHeader(back), b);
  EXPECT_EQ(back.recno_base, -2);
  EXPECT_EQ(back.child_y, kChildDefault);
}

TEST(TexHeaderCodingTest, ChecksumIgnoresBitSevenOfEveryByte) {
  TexHeader h = NewHeader();
  const uint32_t sum = TexHeaderChecksum(h);
  // The encoded array is a temporary that lives until the end of this full expression, long enough
  // for the checksum to read it through the span.
  EXPECT_EQ(sum, shell::Checksum32(std::span<const uint8_t>(
                     EncodeTexHeader(h).data(), kTexHeaderChecksummed)));
  for (size_t i = 0; i < kTexHeaderChecksummed; ++i) {
    TexHeaderBytes b = EncodeTexHeader(h);
    b[i] ^= 0x80;
    // The changed byte goes through decoding and encoding again, so this also needs every field to
    // keep bit 7.
    EXPECT_EQ(TexHeaderChecksum(DecodeTexHeader(b)), sum) << "byte " << i;
  }
}

class TexHeaderFileTest : public EngineTest {
 protected:
  // Writes raw header bytes as the whole of db.tex and reads them back.
  bool ReadBack(const TexHeaderBytes& bytes, TexHeader* out) {
    EXPECT_TRUE(platform::WriteWholeFile(
        files(), db_.path,
        std::string(reinterpret_cast<const char*>(bytes.data()),
                    bytes.size())));
    auto file = files().Open(db_.path, platform::OpenMode::kRead);
    EXPECT_NE(file, nullptr);
    return file != nullptr && ReadTexHeader(app_, *file, out);
  }
  // Returns the bytes found on disk, while db_.header keeps the header as written, checksum
  // included. The database must be created first, since it supplies the open file. Bytes missing
  // from a short file stay 0.
  TexHeaderBytes Written(TexHeader header) {
    CreateDatabase();
    db_.header = header;
    EXPECT_TRUE(WriteTexHeader(app_, *db_.tex_file, &db_.header));
    std::string bytes = FileBytes();
    TexHeaderBytes b{};
    std::memcpy(b.data(), bytes.data(), std::min(bytes.size(), b.size()));
    return b;
  }
};

TEST_F(TexHeaderFileTest, WrittenHeaderReadsBackWithItsChecksum) {
  TexHeaderBytes b = Written(NewHeader());
  EXPECT_EQ(db_.header.alt_stop_crc, TexHeaderChecksum(db_.header));
  EXPECT_NE(db_.header.alt_stop_crc, 0u);
  TexHeader read;
  ASSERT_TRUE(ReadBack(b, &read));
  EXPECT_EQ(EncodeTexHeader(read), b);
}

TEST_F(TexHeaderFileTest, ChildStateIsOutsideTheChecksum) {
  TexHeaderBytes b = Written(NewHeader());
  // Bytes 58 and 59 hold child_state, just behind the 58 bytes that are summed.
  b[58] ^= 0x7F;
  b[59] ^= 0x01;
  TexHeader read;
  EXPECT_TRUE(ReadBack(b, &read));
  EXPECT_FALSE(Logged(83));
}

TEST_F(TexHeaderFileTest, AnyLowBitChangeInTheFirst58BytesIsRejected) {
  const TexHeaderBytes good = Written(NewHeader());
  int old_versions = 0;
  for (size_t i = 0; i < kTexHeaderChecksummed; ++i) {
    // Bit 7 is left out because the checksum ignores it. The other seven bits of 58 bytes give 406
    // damaged headers.
    for (int bit = 0; bit < 7; ++bit) {
      TexHeaderBytes b = good;
      b[i] ^= static_cast<uint8_t>(1 << bit);
      // A damaged version text may name a version from before header
      // checksums ("Kly94" is 9400), which is then read without one.
      const bool summed = HasHeaderChecksum(HeaderVersion(DecodeTexHeader(b)));
      old_versions += !summed;
      TexHeader read = NewHeader();
      // A mark that NewHeader would not be relied on to hold, to show that a refused read writes
      // nothing to its output.
      read.random = 7;
      ForgetLog();
      EXPECT_EQ(ReadBack(b, &read), !summed) << "byte " << i << " bit " << bit;
      EXPECT_EQ(Logged(83), summed);
      if (summed) {
        EXPECT_EQ(read.random, 7u);  // left as it was
      }
    }
  }
  // Keeps the exception small: if many damaged headers passed as old versions, the loop would
  // prove little about the checksum.
  EXPECT_LT(old_versions, 30);
}

// "qLex" is accepted in any mix of case shown here but needs a 0 as its fifth byte, so "qLexX"
// fails. "QLXD" is accepted in capitals only.
TEST_F(TexHeaderFileTest, MagicAndLength) {
  TexHeaderBytes good = Written(NewHeader());
  struct Case {
    const char* magic;
    size_t size;
    bool accepted;
  } cases[] = {
      {"qLex", 5, true}, {"QLEX", 5, true},  {"qlEX", 5, true},
      {"QLXD", 4, true}, {"qlxd", 4, false}, {"qLexX", 5, false},
      {"qLe", 4, false}, {"TEXT", 4, false},
  };
  for (const Case& c : cases) {
    TexHeader h = NewHeader();
    h.app_name = {};
    std::memcpy(h.app_name.data(), c.magic, c.size);
    // A fitting checksum for each magic, so that only the magic can cause the refusal.
    h.alt_stop_crc = TexHeaderChecksum(h);
    TexHeader read;
    ForgetLog();
    EXPECT_EQ(ReadBack(EncodeTexHeader(h), &read), c.accepted) << c.magic;
    EXPECT_EQ(Logged(83), !c.accepted);
  }
  TexHeader read;

  // Shorter than 64 bytes.
  for (size_t size : {0, 1, 63}) {
    ASSERT_TRUE(platform::WriteWholeFile(
        files(), db_.path,
        std::string(reinterpret_cast<const char*>(good.data()), size)));
    auto file = files().Open(db_.path, platform::OpenMode::kRead);
    ForgetLog();
    EXPECT_FALSE(ReadTexHeader(app_, *file, &read)) << size;
    EXPECT_TRUE(Logged(83));
  }
}

// 9311 is below 9406, so writing leaves alt_stop_crc as it is and reading accepts the changed byte
// 20.
TEST_F(TexHeaderFileTest, OldVersionsCarryNoChecksum) {
  TexHeader h = NewHeader();
  std::memcpy(h.tex_version.data(), "Nov93", 5);  // 9311
  h.alt_stop_crc = 0xCAFEF00D;  // the stopword list's checksum
  TexHeaderBytes b = Written(h);
  EXPECT_EQ(db_.header.alt_stop_crc, 0xCAFEF00D);
  b[20] ^= 0x01;
  TexHeader read;
  EXPECT_TRUE(ReadBack(b, &read));
  EXPECT_EQ(read.alt_stop_crc, 0xCAFEF00D);
}

TEST_F(TexHeaderFileTest, ShortWriteIsLogged) {
  CreateDatabase();
  // The file is emptied first so that the 64 header bytes need new space, of which only 10 bytes
  // are free.
  db_.tex_file->Truncate(0);
  platform_.files.set_free_space(10);
  EXPECT_FALSE(WriteTexHeader(app_, *db_.tex_file, &db_.header));
  EXPECT_TRUE(Logged(62));
}

// Data start after the 64 header bytes and the stopword block, whose length is in stop_crc: 64 +
// 100 = 164. Before 9304 there is no block and the length is ignored. A "QLXD" header gives -1.
TEST_F(TexHeaderFileTest, DataStart) {
  TexHeader h = NewHeader();
  h.stop_crc = 100;
  EXPECT_EQ(DataStart(h), 164);
  std::memcpy(h.tex_version.data(), "Mar93", 5);  // 9303: no stopword block
  EXPECT_EQ(DataStart(h), 64);
  std::memcpy(h.tex_version.data(), "Apr93", 5);
  EXPECT_EQ(DataStart(h), 164);
  std::memcpy(h.app_name.data(), "QLXD", 4);
  EXPECT_EQ(DataStart(h), -1);

  h = NewHeader();
  h.stop_crc = 12;
  TexHeaderBytes b = Written(h);
  EXPECT_EQ(FileDataStart(app_, *db_.tex_file), 76);
  b[0] = 'x';
  TexHeader read;
  // Called only to put the damaged bytes on disk. Its result does not matter here.
  ReadBack(b, &read);
  auto file = files().Open(db_.path, platform::OpenMode::kRead);
  EXPECT_EQ(FileDataStart(app_, *file), -1);
}

TEST_F(TexHeaderFileTest, StopwordBlock) {
  const std::string words = "a\r\nan\r\nthe\r\n";
  TexHeader h = NewHeader();
  // The reader takes the block's length from the header, so it has to equal the text's: 3 + 4 + 5
  // = 12 bytes.
  h.stop_crc = static_cast<uint32_t>(words.size());
  Written(h);
  ASSERT_TRUE(WriteStopwordBlock(*db_.tex_file, words));
  std::string read;
  ASSERT_TRUE(ReadStopwordBlock(app_, *db_.tex_file, db_.header, &read));
  EXPECT_EQ(read, words);

  // A length beyond the end of the file.
  db_.header.stop_crc = 0xFFFFFFF0;
  ForgetLog();
  EXPECT_FALSE(ReadStopwordBlock(app_, *db_.tex_file, db_.header, &read));
  EXPECT_TRUE(Logged(83));
  // The words from the read before must be gone, so a caller cannot take them for this block.
  EXPECT_TRUE(read.empty());

  // Versions without a block have none, whatever offset 46 says.
  std::memcpy(db_.header.tex_version.data(), "Jan93", 5);
  // The huge length is still in the header. Version 9301 makes the call succeed with an empty list
  // instead of using it.
  EXPECT_TRUE(ReadStopwordBlock(app_, *db_.tex_file, db_.header, &read));
  EXPECT_TRUE(read.empty());
}

}  // namespace
}  // namespace lexora::engine
