#include "transfer/expansion_decoder.h"

#include <random>
#include <string>

#include "gtest/gtest.h"
#include "transfer/expansion.h"
#include "transfer/packer.h"

namespace lexora::transfer {
namespace {

using testing::Pack;
using testing::PackHeader;
using testing::PackReference;

constexpr size_t kNoLimit = size_t{1} << 30;

std::string Expand(std::string_view packed,
                   ExpandResult expected_result = ExpandResult::kExpanded) {
  std::string out;
  EXPECT_EQ(ExpandPackedFile(packed, kNoLimit, &out), expected_result);
  return out;
}

std::string RandomBytes(size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

// Text of a few words in random order: repeats at every distance, so that
// references reach across the whole ring and past its wrap.
std::string RandomWords(size_t n, unsigned seed) {
  static const char* const kWords[] = {"index ", "record ", "field\r\n",
                                       "term ",  "the ",    "\xE9t\xE9 "};
  std::mt19937 random(seed);
  std::string text;
  while (text.size() < n) text += kWords[random() % 6];
  text.resize(n);
  return text;
}

TEST(ExpansionDecoderTest, ExpandsWhatThePackerMade) {
  struct Case {
    const char* name;
    std::string data;
  } cases[] = {
      {"empty", ""},
      {"one byte", "x"},
      {"short text", "one line\r\nanother line\r\n"},
      {"long run", std::string(100000, 'a')},
      {"runs of several bytes", std::string(3000, 'a') + std::string(17, 'b') +
                                    std::string(5000, '\0') + "end"},
      {"leading spaces from the first ring", std::string(40, ' ') + "text"},
      {"every byte value", RandomBytes(5000, 1)},
      {"text past the ring's wrap", RandomWords(20000, 2)},
  };
  for (const Case& c : cases) {
    std::string packed = Pack(c.data, true, 'x');
    std::string out;
    PackedHeader header;
    EXPECT_EQ(ExpandPackedFile(packed, kNoLimit, &out, &header),
              ExpandResult::kExpanded)
        << c.name;
    EXPECT_TRUE(out == c.data) << c.name;
    EXPECT_EQ(header.expanded_size, c.data.size()) << c.name;
    EXPECT_EQ(header.replaced_char, 'x') << c.name;
    // Literals only take another road through the decoder.
    EXPECT_TRUE(Expand(Pack(c.data, false)) == c.data) << c.name;
  }
  // The long runs went as references, not as literals.
  EXPECT_LT(Pack(std::string(100000, 'a')).size(), 100000u / 7);
}

TEST(ExpansionDecoderTest, ReferencesReadTheRingAsItStands) {
  const std::string flags_all_literal("\xFF", 1);
  struct Case {
    const char* name;
    std::string data;
    uint32_t size;
    std::string expected;
  } cases[] = {
      // Nothing written yet: the ring is spaces everywhere.
      {"before anything is written",
       std::string("\x00", 1) + PackReference(0, 5), 5, "     "},
      {"at the last ring position",
       std::string("\x00", 1) + PackReference(0xFFF, 18), 18,
       std::string(18, ' ')},
      // A run that overlaps what it writes repeats it.
      {"overlapping run",
       std::string("\x03", 1) + "ab" + PackReference(0xFF0, 6), 8, "abababab"},
      // Sixteen bytes fill the ring's end; the next two start it again.
      {"run across the wrap",
       flags_all_literal + "ABCDEFGH" + flags_all_literal + "IJKLMNOP" +
           std::string("\x03", 1) + "QR" + PackReference(0xFFE, 4),
       22, "ABCDEFGHIJKLMNOPQROPQR"},
      // The run is cut at the expanded length; what follows is ignored.
      {"run past the expanded length",
       std::string("\x01", 1) + "z" + PackReference(0xFF0, 18) + "junk", 4,
       "zzzz"},
      {"bytes after the expanded length", flags_all_literal + "abcdefgh", 3,
       "abc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Expand(PackHeader(c.size) + c.data), c.expected) << c.name;
  }
}

TEST(ExpansionDecoderTest, RefusesDamagedFiles) {
  std::string packed = Pack(RandomWords(700, 3));
  // Every cut loses at least one byte of the contents.
  for (size_t cut = 0; cut < packed.size(); ++cut) {
    std::string out = "left over";
    EXPECT_EQ(ExpandPackedFile(packed.substr(0, cut), kNoLimit, &out),
              ExpandResult::kDamaged)
        << "cut at " << cut;
    EXPECT_TRUE(out.empty()) << "cut at " << cut;
  }

  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"unknown mode", PackHeader(1, 't', 'B') + "\x01x"},
      {"reference cut after its first byte",
       PackHeader(5) + std::string("\x00\x10", 2)},
      {"flag byte without items", PackHeader(1) + "\x01"},
      // Far more than any data of that size can expand to.
      {"expanded length beyond the data", PackHeader(1u << 29) + "\x00"},
      {"no magic", "SZDE" + PackHeader(0).substr(4)},
  };
  for (const Case& c : cases) {
    Expand(c.file, ExpandResult::kDamaged);
  }
}

TEST(ExpansionDecoderTest, ALengthOverTheLimitIsTooBig) {
  std::string packed = Pack("twelve bytes");
  std::string out;
  EXPECT_EQ(ExpandPackedFile(packed, 12, &out), ExpandResult::kExpanded);
  EXPECT_EQ(ExpandPackedFile(packed, 11, &out), ExpandResult::kTooBig);
  EXPECT_EQ(ExpandPackedFile(PackHeader(0xFFFFFFFFu), kNoLimit, &out),
            ExpandResult::kTooBig);
}

TEST(ExpansionTest, ExpandsPackedFilesAndLeavesOthersAsTheyAre) {
  std::string bytes = Pack("contents");
  EXPECT_EQ(ExpandContents(&bytes, kNoLimit), Expansion::kExpanded);
  EXPECT_EQ(bytes, "contents");

  // Too short for the magic, or without it: not packed at all.
  for (std::string plain : {std::string("SZDD"), std::string("plain text"),
                            Pack("x").substr(0, 7), std::string()}) {
    std::string before = plain;
    EXPECT_EQ(ExpandContents(&plain, kNoLimit), Expansion::kAsStored);
    EXPECT_EQ(plain, before);
  }

  bytes = Pack("contents").substr(0, 16);
  EXPECT_EQ(ExpandContents(&bytes, kNoLimit), Expansion::kDamaged);
  bytes = Pack("contents").substr(0, 16);
  EXPECT_FALSE(ExpandFileContents(&bytes));
  bytes = Pack("contents");
  EXPECT_EQ(ExpandContents(&bytes, 4), Expansion::kTooBig);
  EXPECT_TRUE(ExpandFileContents(&bytes));
  EXPECT_EQ(bytes, "contents");
}

}  // namespace
}  // namespace lexora::transfer
