// Writes the starting corpus of every fuzz target: a few small inputs of
// each kind, made by this system's own code (databases, packed files, hit
// lists, the tests' metafile writer) or written out here, each in the framing
// its target splits.
//
//   lexora_fuzz_seeds DIRECTORY   makes DIRECTORY/<target>/seed_N

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "fuzz_app.h"
#include "packer.h"  // the tests' packer, written from the format alone
#include "platform/byte_order.h"
#include "platform/files.h"
#include "records/field_id.h"
#include "records/record_body.h"
#include "search/hit_list_file.h"
#include "search/hit_list_marks.h"
#include "transfer/natural_scramble.h"
#include "wmf_writer.h"  // the tests' metafile writer

namespace lexora::fuzz {
namespace {

using Seeds = std::vector<std::string>;

std::string Byte(unsigned value) {
  return std::string(1, static_cast<char>(value));
}

// The framing of TakePart.
std::string Part(const std::string& bytes) {
  // The size goes low byte first into two bytes, so a part holds at most 65535 bytes; one of 65536
  // would be framed as empty. A part of 300 bytes begins 2C 01.
  return Byte(bytes.size() & 0xFF) + Byte((bytes.size() >> 8) & 0xFF) + bytes;
}

// This helper and the three after it overwrite bytes in place and do not lengthen the string, so
// the caller must size it to hold the whole field first.
void Put16(std::string* s, size_t at, uint16_t v) {
  platform::Put16Le(reinterpret_cast<uint8_t*>(s->data() + at), v);
}
void Put32(std::string* s, size_t at, uint32_t v) {
  platform::Put32Le(reinterpret_cast<uint8_t*>(s->data() + at), v);
}
void Put16Be(std::string* s, size_t at, uint16_t v) {
  (*s)[at] = static_cast<char>(v >> 8);
  (*s)[at + 1] = static_cast<char>(v);
}
void Put32Be(std::string* s, size_t at, uint32_t v) {
  Put16Be(s, at, static_cast<uint16_t>(v >> 16));
  Put16Be(s, at + 2, static_cast<uint16_t>(v));
}

// Has both kinds of line ending, an empty line and a last line with no ending. Its 42 characters
// and the closing zero make sizeof 43, hence the "sizeof kText - 1" where it is copied.
const char kText[] = "The first line\r\nthe second one\n\nand a last";

Seeds TextSourceSeeds() {
  std::string write(512, '\0');
  write.replace(0, 8, std::string("\x31\xBE\x00\x00\x00\xAB\x00\x00", 8));
  write.replace(128, sizeof kText - 1, kText);
  // The text starts at 128 and this value tells where it ends: 128 + 42 = 170. The zeros from
  // there to 512 lie outside it.
  Put32(&write, 14, 128 + sizeof kText - 1);
  std::string write2 = write;
  write2[0] = '\x32';
  std::string word(400, '\0');
  Put16(&word, 0, 0xA5DB);
  word.replace(330, 20, "Word text\r\nline two");
  // These two values bound the text within the file, from byte 330 up to byte 350.
  Put32(&word, 24, 330);
  Put32(&word, 28, 350);
  // The first byte is the choice text_source_fuzz.cc takes: bit 0 keeps characters as stored, and
  // the bits above it give a line limit, 0 leaving the reader's own. So 0x10 sets a limit of 8,
  // less than the 14 characters of the first line, and cuts it. The UTF-8 mark is a separate
  // literal because \xBF followed by "caf" would be read as one longer hex escape.
  return {Byte(0) + kText,
          Byte(0x10) + kText,
          Byte(0) + "\xEF\xBB\xBF" + "caf\xC3\xA9 au lait\r\n\xE2\x82\xAC 5\n",
          Byte(1) + "caf\xC3\xA9\n",
          Byte(0) + write,
          Byte(0) + write2,
          Byte(0) + word,
          Byte(0) + testing::Pack(std::string(kText) + kText),
          Byte(0) + testing::Pack(kText, /*references=*/false)};
}

Seeds ExpansionSeeds() {
  // The seeds of choice 0 are packed from text that repeats and from one long run; those of 1 and
  // 3 are plain bytes that did not come from the packer.
  return {Byte(0) + testing::Pack(std::string(kText) + " " + kText),
          Byte(0) + testing::Pack(std::string(300, 'a')), Byte(1) + kText,
          Byte(3) + "abcabcabcabcabc"};
}

Seeds NaturalSeeds() {
  // Here a line names the field before its values, and two lines under Author give it two values.
  // The other form, in "order", gives no field names and parts the values with a lone dash.
  std::string named =
      ":Book first_book Parent (Second)\r\n"
      "-Author\r\nSmith\r\nJones\r\n"
      "-Title\r\nThe Valley\r\n"
      "-Shelf Line\r\nB12\r\n"
      ":Note\r\n-Body\r\nsome text\r\n";
  std::string order =
      ":Book=first\r\nSmith\r\n-\r\nThe Valley\r\n:Note\r\nx\r\n";
  std::string scrambled;
  size_t start = 0;
  // Scrambles line by line and leaves the line ends clear. Every line of "named" must end in \r\n:
  // without one, find gives npos, end + 2 wraps round to 1, and the loop would not finish.
  while (start < named.size()) {
    size_t end = named.find("\r\n", start);
    std::string line = named.substr(start, end - start);
    transfer::ScrambleNaturalText(&line);
    scrambled += line + "\r\n";
    start = end + 2;
  }
  // In natural_reader_fuzz.cc the top bit of the choice stands for scrambled and the low seven are
  // passed on as import flags, so 0x80 has to go with the scrambled text; 0x11 sets flag bits 0
  // and 4.
  return {Byte(0) + named, Byte(0) + order, Byte(0x80) + scrambled,
          Byte(0x11) + named};
}

Seeds BibtexSeeds() {
  // The first seed mixes a string macro joined with #, nested braces, TeX accents and an entry in
  // parentheses. The second leaves a brace open, so the next entry's start falls inside the title.
  // The third has a UTF-8 mark and letters beyond ASCII.
  return {
      Byte(0) +
          "@string{acm = \"ACM\"}\n@preamble{\"x\"}\n"
          "@Article{knuth:84,\n  author = {Knuth, D. E. and {A and B}},\n"
          "  title = \"The {\\TeX}book \\'e {\\ss}\",\n"
          "  journal = acm # { Press},\n  year = 1984, month = jun,\n}\n"
          "@comment{skipped}\n@misc(k2, note = {M{\\\"u}ller~\\&})\n",
      Byte(0x08) + "@book{b, title = {unclosed\n@misc{c}\n",
      Byte(0) + "\xEF\xBB\xBF@book{u, author = {Erd\xC5\x91s, P\xC3\xA1l}}\n"};
}

Seeds RisSeeds() {
  // The first seed has a title that runs on to an untagged line, and two records whose ER lines
  // differ in the blank after the dash. The second stops without an ER line.
  return {Byte(0) +
              "TY  - JOUR\r\nID  - a:1\r\nAU  - Smith, J.\r\nAU  - Jones, K."
              "\r\nTI  - A title\r\ngoing on\r\nSP  - 1\r\nEP  - 9\r\n"
              "M3  - own\r\nER  - \r\n\r\nTY  - ELEC\r\nUR  - x\r\nER  -\r\n",
          Byte(0x08) + "TY  - GEN\nTI  - no end\n"};
}

// A dBASE table of version `mark` with columns C, D, N and M, two rows.
std::string DbaseTable(uint8_t mark) {
  struct Column {
    const char* name;
    char type;
    uint8_t length;
  };
  // The widths must agree with the rows below: one byte for the deletion mark, then 8 + 8 + 4 +
  // 10, which makes the record length of 31. A changed column means changing all three rows and
  // that length.
  constexpr Column kColumns[] = {{"AUTHOR", 'C', 8},
                                 {"BORN", 'D', 8},
                                 {"PAGES", 'N', 4},
                                 {"TITLE", 'M', 10}};
  // The second row carries the deletion mark * and a blank memo number. The other two point at
  // memos 1 and 2, which the memo files in DbaseSeeds are laid out to answer.
  const char* rows[] = {" Smith   19940102 120         1",
                        "*Gone    19950101   1          ",
                        " Jones   19961231  12         2"};
  size_t record_length = 31;
  std::string out(32, '\0');
  out[0] = static_cast<char>(mark);
  Put32(&out, 4, 3);
  // The header's own length, which is where the rows start: 32 + 32 * 4 + 1 = 161, the last byte
  // being the 0x0D that closes the column list.
  Put16(&out, 8, static_cast<uint16_t>(32 + 32 * std::size(kColumns) + 1));
  Put16(&out, 10, static_cast<uint16_t>(record_length));
  for (const Column& c : kColumns) {
    std::string d(32, '\0');
    d.replace(0, std::char_traits<char>::length(c.name), c.name);
    d[11] = c.type;
    d[16] = static_cast<char>(c.length);
    out += d;
  }
  out += '\x0D';
  for (const char* row : rows) out += row;
  out += '\x1A';
  return out;
}

Seeds DbaseSeeds() {
  // Memo blocks are 512 bytes here and block 0 is the header, so memo 1 starts at 512. Padding to
  // 1024 puts the second text at block 2, and 0x1A ends each.
  std::string memo3(512, '\0');
  memo3 += std::string("Memo \x8Dtext\x1A", 11);
  memo3.resize(1024, '\0');
  memo3 += "Second memo\x1A";
  std::string memo4(512, '\0');
  memo4 += std::string("\xFF\xFF\x08\x00\x14\x00\x00\x00Memo four\x1A", 18);
  std::string fox(64, '\0');
  // The block size, of which this is the low byte. With blocks of 64, memo 1 starts at byte 64
  // with a kind and a length of 8, both most significant byte first, before the 8 characters of
  // text. Padding to 192 leaves memo 2, at 128, all zeros.
  fox[7] = 64;
  fox += std::string(8, '\0');
  Put32Be(&fox, 64, 1);
  Put32Be(&fox, 68, 8);
  fox += "Fox memo";
  fox.resize(192, '\0');
  // The older version has a fixed header: 8 bytes, room for 32 columns of 16 bytes and a closing
  // byte, 521 in all. One column is filled in, and the 0x0D where the second would start ends the
  // list. The record length of 9 is the deletion mark plus the column's 8.
  std::string version2(521, '\0');
  version2[0] = 2;
  Put16(&version2, 1, 1);
  Put16(&version2, 6, 9);
  version2.replace(8, 4, "NAME");
  version2[8 + 11] = 'C';
  version2[8 + 12] = 8;
  version2[8 + 16] = '\x0D';
  version2 += " Smith   ";
  // Choice 1 goes with the seeds that have a memo file after the table, choice 0 with those that
  // have none. The table is framed as a part so that the target can tell where the memo file
  // begins.
  return {Byte(1) + Part(DbaseTable(0x83)) + memo3,
          Byte(1) + Part(DbaseTable(0x8B)) + memo4,
          Byte(1) + Part(DbaseTable(0xF5)) + fox,
          Byte(0) + Part(DbaseTable(0x03)), Byte(0) + Part(version2)};
}

// Stores a Note and a Book record in `fuzz`'s database.
void StoreRecords(FuzzApp& fuzz, bool store) {
  struct Record {
    const char* type;
    const char* name;
    const char* field;
    const char* text;
  };
  constexpr Record kRecords[] = {{"Note", "first_note", "Body", "body text"},
                                 {"Book", "", "Author", "caf\x8E Writer"},
                                 {"Note", "third", "Body", "more text"}};
  for (const Record& r : kRecords) {
    // A reference to the database's own current record, which the calls below work on. It is
    // emptied each time round so that no field of the record before is carried into the next.
    records::CurrentRecord& record = fuzz.db.current_record;
    record = records::CurrentRecord{};
    record.record_type = r.type;
    record.record_name = r.name;
    if (!records::CreateFieldSlot(fuzz.app, fuzz.db, 0,
                                  records::FieldId(r.field))) {
      abort();
    }
    record.fields.back().SetStoredText(r.text);
    // With store false the first record, the Note, is left as the current one, neither built nor
    // stored; MacBlock then builds it itself.
    if (!store) return;
    // The body has to be built before the record is stored, and a size of 0 means it failed. The
    // offset that storing returns is then entered in the offset table, where DatabaseSeeds looks
    // it up by number.
    if (records::BuildRecordBody(fuzz.app, fuzz.db) == 0) abort();
    int64_t offset = engine::StoreNewRecord(fuzz.app, fuzz.db);
    if (offset < 0) abort();
    engine::AssignRecordNumber(fuzz.db.offsets, static_cast<uint32_t>(offset));
  }
}

// A block of the Macintosh edition: built as this system builds one, with
// every header word turned most significant byte first.
std::string MacBlock(FuzzApp& fuzz, uint64_t offset) {
  uint32_t size = records::BuildRecordBody(fuzz.app, fuzz.db);
  std::string block(
      reinterpret_cast<const char*>(fuzz.app.record_buffer.data()), size);
  // Points into the block itself, so the loop below reads and turns the same bytes. This holds
  // because the Put helpers do not resize the string.
  const auto* p = reinterpret_cast<const uint8_t*>(block.data());
  uint16_t entries = platform::Get16Le(p + 6);
  Put16Be(&block, 0, static_cast<uint16_t>(offset & 0xFFFF));
  Put32Be(&block, 2, size);
  Put16Be(&block, 6, entries);
  size_t at = 8;
  // An entry is three header words, the third its text length, followed by the text, which is left
  // as it is. The bound stops the walk where a whole header no longer fits.
  for (uint16_t i = 0; i < entries && at + 6 <= block.size(); ++i) {
    // Must be read before the words are turned: a length of 9 would afterwards read as 2304 and
    // throw the walk off.
    uint16_t n = platform::Get16Le(p + at + 4);
    for (size_t w = 0; w < 6; w += 2) {
      Put16Be(&block, at + w, platform::Get16Le(p + at + w));
    }
    at += 6 + n;
  }
  return block;
}

// A record of the DOS edition: a header of 70 bytes (its offset with the
// deletion bits, its length less 4, type and name), then its body of fields,
// each a kind byte and its text up to a zero byte, or a typed value.
std::string DosRecord(uint32_t offset, const std::string& type,
                      const std::string& body) {
  std::string record(70, '\0');
  // Rounds the record up to a multiple of 4. The Book's body is 6 + 8 + 9 = 23 bytes, so 93
  // becomes 96 and the stored length is 92, while the word at 68 keeps the unrounded 23. The name
  // is left as zeros.
  size_t size = (70 + body.size() + 3) / 4 * 4;
  Put16(&record, 0, static_cast<uint16_t>(offset & 0xFFFF));
  Put16(&record, 2, static_cast<uint16_t>(size - 4));
  record.replace(4, type.size(), type);
  Put16(&record, 68, static_cast<uint16_t>(body.size()));
  record += body;
  record.resize(size, '\0');
  return record;
}

// A field of a DOS body: its kind byte and text, ended by a zero byte
// unless the kind is one of the typed ones, 3 to 6.
std::string DosField(char kind, const std::string& text) {
  std::string field = std::string(1, kind) + text;
  if (kind < 3 || kind > 6) field += '\0';
  return field;
}

// A database of the DOS edition with a Book and a Note, and in *table its
// offset file: each entry a record's offset plus 4.
std::string DosDatabase(std::string* table = nullptr) {
  const std::string bodies[][2] = {
      {"Book",
       DosField(1, "Emma") + DosField(1, "Austen") + DosField(3, "18151223")},
      {"Note", DosField(1, "a note") + DosField(5, "1405")},
  };
  std::string file(140, '\0');
  file[0] = 'q';
  file[12] = '\x66';
  file[13] = '\x10';
  std::string entries;
  for (const auto& [type, body] : bodies) {
    std::string entry(4, '\0');
    // Taken before the record is appended, so file.size() is the record's own offset. The Book
    // lies at 140 and its entry is 144; its 96 bytes put the Note at 236, with the entry 240.
    Put32(&entry, 0, static_cast<uint32_t>(file.size() + 4));
    entries += entry;
    file += DosRecord(static_cast<uint32_t>(file.size()), type, body);
  }
  if (table != nullptr) *table = entries;
  return file;
}

Seeds DatabaseSeeds() {
  std::string tex;
  std::string rot;
  {
    // The block closes this instance before the next one is made, so the file has to be read into
    // "tex" inside it.
    FuzzApp fuzz;
    fuzz.CreateDatabase();
    StoreRecords(fuzz, /*store=*/true);
    // The bound is the number of records StoreRecords writes and has to change with it. The
    // offsets are collected as four-byte values, low byte first, to serve as the offset file.
    for (int64_t i = 0; i < 3; ++i) {
      std::string entry(4, '\0');
      Put32(&entry, 0,
            static_cast<uint32_t>(engine::RecordOffset(fuzz.db.offsets, i)));
      rot += entry;
    }
    platform::ReadWholeFile(fuzz.platform.files, fuzz.db.path, &tex);
  }
  std::string mac = "QLXD";
  mac.resize(64, '\0');
  {
    FuzzApp fuzz;
    fuzz.CreateDatabase();
    StoreRecords(fuzz, /*store=*/false);
    // The argument is worked out before anything is appended, so the block is given its real place
    // in the file, 64.
    mac += MacBlock(fuzz, mac.size());
  }
  std::string dos_table;
  std::string dos = DosDatabase(&dos_table);
  // After the choice comes the offset file as a part, empty for choices 0 and 2, and then the
  // database. Choice 2 has one more part between them, text that names the fields of each type for
  // the DOS file.
  return {Byte(1) + Part(rot) + tex, Byte(0) + Part("") + tex,
          Byte(0) + Part("") + mac, Byte(1) + Part(dos_table) + dos,
          Byte(2) + Part("") +
              Part(":Book\r\nTitle\r\n:Note\r\nBody\r\nAt time\r\n") + dos};
}

Seeds RegexSeeds() {
  // The choice, the pattern, a zero byte, then the text to search. The zero is added with Byte(0)
  // because a zero inside a literal would end it there. The last seed has many starred terms and
  // no b in its 200 letters, so a matcher that backtracks has very many splits to try.
  return {Byte(0) + "a*b" + Byte(0) + "xxaaab",
          Byte(0x80) + "^[A-Z]+: *" + Byte(0) + "Title: hello",
          Byte(0) + ".*x$" + Byte(0) + "aaaax",
          Byte(2) + "a+b*c" + Byte(0) + "zzaabbc",
          Byte(0) + "\\t[^,]*" + Byte(0) + "\tfoo,bar",
          Byte(0) + "a*a*a*a*a*a*a*a*b" + Byte(0) + std::string(200, 'a')};
}

Seeds ImportFormatSeeds() {
  // The format is framed as a part and the rest is the source it describes. In the first two, the
  // source carries marks that the format names, such as %T for Title; in the third, semicolons and
  // line ends part the values.
  return {Byte(1) + Part(":Book=^%0\nTitle=^%T \nAuthor=%A \nAuthor[2]=%B \n") +
              "%0\n%T The Lost Valley\nand more\n%A Smith %B Jones\n%0\n%T x\n",
          Byte(1) + Part(":Book=^==\n@Type=^T:\n!=^N:\nBody=^B:\n") +
              "==\nT: Note\nN: first_one\nB: text\n==\n",
          Byte(0) + Part(":Book\nAuthor=;\nTitle=$\n") +
              "Smith;The Valley\nJones;Hills\n"};
}

Seeds ImportTextSeeds() {
  // Two choice bytes come before the text. The seeds vary what parts the values: commas with
  // quoted and escaped quotes, tabs with empty values between them, and blocks set apart by blank
  // lines.
  return {Byte(0) + Byte(0) + "Smith,\"A \\\"title\\\"\",1/2/94\nJones,B,\n",
          Byte(4) + Byte(0x18) + "Smith\tThe Valley\t1/2/94\n\tx\t\n",
          Byte(2) + Byte(0x21) + "block one\nline two\n\n\nblock two\n",
          Byte(0x83) + Byte(0) + "\"quoted\",#x\n"};
}

Seeds ExportFormatSeeds() {
  // The first seed has settings lines, a section for each of two types, a numbered value, and
  // backslash escapes; the second repeats one field three times on a line.
  return {
      Byte(0) +
          "LeftMargin=4\r\nTextWidth=60\r\n:Book\r\n{Author} wrote "
          "{Title}\r\n{AUTHOR[2]} {Picture}\r\n{@Date} {#}\\t\\n\r\n:Note\r\n"
          "\\:{Body}{Parent Author}\r\n",
      Byte(3) + "#Book\n{Title}{Title}{Title}\n"};
}

Seeds HitListSeeds() {
  FuzzApp fuzz;
  // A reference into the database, so the changes below are what SaveHitListFile is given. The
  // list is deliberately out of numerical order, with its position away from the start.
  engine::HitListState& hits = fuzz.db.hit_list;
  hits.list = {3, 1, 2, 7};
  hits.position = 1;
  search::MarkRecord(hits, 2);
  std::string path = ScratchPath("seed.hit");
  std::string plain;
  if (!search::SaveHitListFile(fuzz.app, fuzz.db, path) ||
      !platform::ReadWholeFile(fuzz.platform.files, path, &plain)) {
    abort();
  }
  std::string empty;
  // Both lists are saved under the same path, so the first file must have been read into "plain"
  // before this point. These seeds have no choice byte: the whole input is the file.
  hits = engine::HitListState{};
  search::SaveHitListFile(fuzz.app, fuzz.db, path);
  platform::ReadWholeFile(fuzz.platform.files, path, &empty);
  return {plain, empty};
}

// Small pictures of each format, written out here byte by byte.
Seeds BmpSeeds() {
  // Four by three, 24 bits a pixel.
  std::string rgb(54 + 12 * 3, '\0');
  rgb[0] = 'B';
  rgb[1] = 'M';
  // The pixels start after the file header of 14 bytes and the info header of 40. Four pixels of 3
  // bytes make rows of 12, already a multiple of 4, so they need no padding.
  Put32(&rgb, 10, 54);
  Put32(&rgb, 14, 40);
  Put32(&rgb, 18, 4);
  Put32(&rgb, 22, 3);
  Put16(&rgb, 26, 1);
  Put16(&rgb, 28, 24);
  for (size_t i = 54; i < rgb.size(); ++i) rgb[i] = static_cast<char>(i * 37);
  // Four by two in 8-bit runs over a palette of two: a run, a literal run,
  // a move, the ends of line and bitmap.
  std::string rle(54 + 8, '\0');
  // Keeps the first picture's headers, with the width of 4, and changes what differs. The
  // palette's two colours of 4 bytes move the pixels to 62.
  rle.replace(0, 54, rgb.substr(0, 54));
  Put32(&rle, 10, 62);
  Put32(&rle, 22, 2);
  Put16(&rle, 28, 8);
  Put32(&rle, 30, 1);
  Put32(&rle, 46, 2);
  Put32(&rle, 54, 0x00FF0000);
  // The 16 bytes read: four pixels of colour 1; end of line; three literal pixels and a byte of
  // padding; a move by one column and no rows; end of bitmap.
  rle += std::string(
      "\x04\x01\x00\x00\x00\x03\x01\x00\x01\x00\x00\x02\x01\x00\x00\x01", 16);
  // A core header, 1 bit a pixel.
  std::string core = "BM" + std::string(24, '\0') + std::string(6, '\xFF') +
                     std::string(8, '\x55');
  // The pixels start at 14 + 12 + 6 = 32, since this header is 12 bytes and its palette has 3
  // bytes a colour. A row of 8 pixels needs one byte but is padded to 4, so two rows take 8.
  Put32(&core, 10, 32);
  Put32(&core, 14, 12);
  Put16(&core, 18, 8);
  Put16(&core, 20, 2);
  Put16(&core, 22, 1);
  Put16(&core, 24, 1);
  return {rgb, rle, core};
}

Seeds IcoSeeds() {
  // Four by four, 4 bits a pixel over 16 colours, with its mask.
  std::string dib(40 + 64 + 16 + 16, '\0');
  Put32(&dib, 0, 40);
  Put32(&dib, 4, 4);
  // An icon's bitmap gives twice the real height, as the four rows of colour are followed by four
  // rows of mask.
  Put32(&dib, 8, 8);
  Put16(&dib, 12, 1);
  Put16(&dib, 14, 4);
  for (size_t i = 40; i < 104; ++i) dib[i] = static_cast<char>(i * 11);
  for (size_t i = 104; i < 120; ++i) dib[i] = static_cast<char>(0x12 * (i & 7));
  // The first mask row is the bottom one. 0x90 is 1001 in binary, so its first and last pixels are
  // masked out.
  dib[120] = '\x90';
  std::string icon(22, '\0');
  Put16(&icon, 2, 1);
  Put16(&icon, 4, 1);
  icon[6] = 4;
  icon[7] = 4;
  Put16(&icon, 12, 4);
  Put32(&icon, 14, static_cast<uint32_t>(dib.size()));
  // The bitmap follows the 6 bytes of directory header and one entry of 16, so it starts at 22.
  Put32(&icon, 18, 22);
  return {icon + dib};
}

std::string PcxHeader(int width, int height, int bits, int planes,
                      int line_bytes) {
  std::string h(128, '\0');
  h[0] = 0x0A;
  h[1] = 5;
  h[2] = 1;
  h[3] = static_cast<char>(bits);
  // The header stores the last column and row, counted from 0, not the size: a width of 4 is
  // written as 3.
  Put16(&h, 8, static_cast<uint16_t>(width - 1));
  Put16(&h, 10, static_cast<uint16_t>(height - 1));
  h[16 + 3] = '\xFF';  // the second colour white
  h[16 + 4] = '\xFF';
  h[16 + 5] = '\xFF';
  h[65] = static_cast<char>(planes);
  Put16(&h, 66, static_cast<uint16_t>(line_bytes));
  return h;
}

Seeds PcxSeeds() {
  // A byte from 0xC0 up is a run whose low six bits are the count, and lower ones stand for
  // themselves. C8 80 gives eight bytes, the third plane of the first row and the first plane of
  // the second, so a run crosses the end of a row.
  std::string rgb = PcxHeader(4, 2, 8, 3, 4) +
                    "\xC4\x10\x01\x02\x03\x04\xC8\x80\xC4\x20\xC8\x7F\xC4\x30";
  std::string mono = PcxHeader(16, 2, 1, 1, 2) + "\xC2\xF0\x0F\x55";
  return {rgb, mono};
}

Seeds MacPaintSeeds() {
  std::string file(512, '\0');
  file[3] = 2;
  // 720 rows of 72 bytes: white rows and rows of a copied pattern.
  for (int y = 0; y < 720; ++y) {
    // Both forms unpack to exactly 72 bytes. 0xB9 is -71 as a signed byte and repeats the next
    // byte 72 times; 0x01 copies two bytes and 0xBB, which is -69, repeats 0xFF 70 times.
    file += y % 3 == 0 ? std::string("\xB9\x00", 2)
                       : std::string("\x01\xAA\x55\xBB\xFF", 5);
  }
  return {file};
}

// A little-endian TIFF of one directory of long tags at offset 8, then the
// strip.
std::string TiffFile(std::vector<std::pair<uint16_t, uint32_t>> tags,
                     const std::string& strip) {
  std::string file = "II*" + std::string(5, '\0');
  Put32(&file, 4, 8);
  // A count, 12 bytes a tag and 4 for the next directory's offset, left zero as there is none. The
  // 1 added is for tag 273, the strip's offset, not yet in the list: five tags passed in give 2 +
  // 72 + 4 = 78 and a strip at 86.
  size_t directory = 2 + 12 * (tags.size() + 1) + 4;
  uint32_t strip_at = static_cast<uint32_t>(8 + directory);
  tags.push_back({273, strip_at});
  // TIFF wants the tags in ascending order, and 273 has just been put at the end.
  std::sort(tags.begin(), tags.end());
  file.resize(8 + directory, '\0');
  Put16(&file, 8, static_cast<uint16_t>(tags.size()));
  size_t at = 10;
  for (auto [tag, value] : tags) {
    Put16(&file, at, tag);
    Put16(&file, at + 2, 4);
    Put32(&file, at + 4, 1);
    Put32(&file, at + 8, value);
    at += 12;
  }
  return file + strip;
}

Seeds TiffSeeds() {
  std::string grey = TiffFile(
      {{256, 2}, {257, 2}, {258, 8}, {262, 1}, {279, 4}}, "\x00\x40\x80\xFF");
  // Fax rows of eight white pixels: the white run code of 8 is 10011.
  std::string huffman =
      TiffFile({{256, 8}, {257, 2}, {259, 2}, {279, 2}}, "\x98\x98");
  // Group 4: each white row under a white row is one vertical code, 1.
  std::string group4 =
      TiffFile({{256, 8}, {257, 2}, {259, 4}, {279, 1}}, "\xC0");
  std::string lzw =
      TiffFile({{256, 2}, {257, 1}, {258, 8}, {259, 5}, {262, 1}, {279, 4}},
               std::string("\x80\x00\x10\x08\x08\x00", 6));
  return {grey, huffman, group4, lzw};
}

Seeds GifSeeds() {
  // Two by two over four colours: the codes clear, 0, 1, clear, 2, 3, end,
  // three bits each, low bit first.
  std::string gif =
      "GIF89a" + std::string("\x02\x00\x02\x00\x81\x00\x00", 7) +
      std::string("\x00\x00\x00\xFF\x00\x00\x00\xFF\x00\xFF\xFF\xFF", 12) +
      std::string("\x21\xF9\x04\x01\x00\x00\x03\x00", 8) +
      std::string("\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00", 10);
  uint32_t bits = 0;
  int count = 0;
  std::string codes;
  // The second clear keeps the codes at three bits; without it the decoder's table would grow to
  // need four. The seven codes take 21 bits and come out as the bytes 44 A8 15.
  for (uint32_t code : {4u, 0u, 1u, 4u, 2u, 3u, 5u}) {
    bits |= code << count;
    count += 3;
    while (count >= 8) {
      codes += static_cast<char>(bits & 0xFF);
      bits >>= 8;
      count -= 8;
    }
  }
  // The last code leaves five bits over, which go out as a byte of their own.
  if (count > 0) codes += static_cast<char>(bits);
  gif += Byte(2) + Byte(static_cast<unsigned>(codes.size())) + codes + Byte(0) +
         ";";
  return {gif};
}

Seeds WmfSeeds() {
  layout::WmfWriter w(0, 0, 0, 4);
  w.Record(0x020B, {0, 0}).Record(0x020C, {50, 60});
  w.Record(0x02FA, {0, 2, 0, 0x00FF, 0});
  w.Record(0x02FC, {2, 0xFF00, 0, 3});
  // Objects are selected by number in the order they were created, the pen 0 and the brush 1, so
  // the two records above must stay in this order.
  w.Record(0x012D, {0}).Record(0x012D, {1});
  // Metafile parameters are stored last first, so a box reads bottom, right, top, left.
  w.Record(0x041B, {40, 50, 5, 5}).Record(0x0418, {45, 55, 10, 20});
  w.Record(0x0325, {3, 1, 1, 30, 40, 59, 2});
  w.Record(0x081A, {0, 60, 25, 0, 50, 60, 0, 0});
  std::vector<uint8_t> bytes = w.End();
  layout::WmfWriter placeable(1440, 720, 1440);
  std::vector<uint8_t> empty = placeable.End();
  return {std::string(bytes.begin(), bytes.end()),
          std::string(empty.begin(), empty.end())};
}

Seeds FaxSeeds() {
  // The choice byte, the width (8), the rows less one (1), the rows.
  return {std::string("\x00\x08\x00\x01\x98\x98", 6),
          std::string("\x02\x08\x00\x01\xC0", 5),
          std::string("\x05\x08\x00\x00\x00\x13\x00\x13", 8)};
}

Seeds EvaluatorSeeds() {
  // A choice byte, then the formula. The fourth parts its arguments with semicolons and writes 1,5
  // with a decimal comma, unlike the ones before it.
  return {Byte(0) + "=2+3*4",
          Byte(0) + "If(Pages > 600, Ucase(Title), Left$(Author[2], 4))",
          Byte(0) + "AddDays(Born, 365) + \" \" + DayName({@Date})",
          Byte(1) + "Mid(\"abc\"; 2; 1) + ToCurrency(1,5 ^ 3 MOD 2)",
          Byte(2) + "NOT -Instr(Concat(!, :), Xtrim(@, \"/\")) OR #",
          Byte(4) + "ToTime(Julian(\"12/12/1994\")) < Time()"};
}

void WriteSeeds(const std::filesystem::path& root, const std::string& target,
                const Seeds& seeds) {
  std::filesystem::path dir = root / target;
  // A directory that is already there is accepted. Seeds of the same number are overwritten, but
  // higher-numbered ones from an earlier run stay.
  std::filesystem::create_directories(dir);
  for (size_t i = 0; i < seeds.size(); ++i) {
    // Binary mode keeps the bytes as they were made; in text mode some platforms would change the
    // line ends.
    std::ofstream out(dir / ("seed_" + std::to_string(i)), std::ios::binary);
    out.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
    if (!out) {
      std::fprintf(stderr, "cannot write the seeds of %s\n", target.c_str());
      exit(1);
    }
  }
}

}  // namespace
}  // namespace lexora::fuzz

int main(int argc, char** argv) {
  using namespace lexora::fuzz;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  std::filesystem::path root(argv[1]);
  // The seeds are made before WriteSeeds creates the directory, so a maker that aborts leaves no
  // directory for its target in a fresh root.
  WriteSeeds(root, "text_source", TextSourceSeeds());
  WriteSeeds(root, "expansion_decoder", ExpansionSeeds());
  WriteSeeds(root, "natural_reader", NaturalSeeds());
  WriteSeeds(root, "import_dbase", DbaseSeeds());
  WriteSeeds(root, "import_database", DatabaseSeeds());
  WriteSeeds(root, "import_regex", RegexSeeds());
  WriteSeeds(root, "import_format", ImportFormatSeeds());
  WriteSeeds(root, "import_text", ImportTextSeeds());
  WriteSeeds(root, "export_format", ExportFormatSeeds());
  WriteSeeds(root, "hit_list_file", HitListSeeds());
  WriteSeeds(root, "import_bibtex", BibtexSeeds());
  WriteSeeds(root, "import_ris", RisSeeds());
  WriteSeeds(root, "picture_bmp", BmpSeeds());
  WriteSeeds(root, "picture_ico", IcoSeeds());
  WriteSeeds(root, "picture_pcx", PcxSeeds());
  WriteSeeds(root, "picture_mac_paint", MacPaintSeeds());
  WriteSeeds(root, "picture_tiff", TiffSeeds());
  WriteSeeds(root, "picture_gif", GifSeeds());
  WriteSeeds(root, "picture_wmf", WmfSeeds());
  WriteSeeds(root, "picture_fax", FaxSeeds());
  WriteSeeds(root, "evaluator", EvaluatorSeeds());
  return 0;
}
