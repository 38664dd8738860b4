// Writes the starting corpus of every fuzz target: a few small inputs of
// each kind, made by this system's own code (databases, packed files, hit
// lists) or written out here, each in the framing its target splits.
//
//   lexora_fuzz_seeds DIRECTORY   makes DIRECTORY/<target>/seed_N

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

namespace lexora::fuzz {
namespace {

using Seeds = std::vector<std::string>;

std::string Byte(unsigned value) {
  return std::string(1, static_cast<char>(value));
}

// The framing of TakePart.
std::string Part(const std::string& bytes) {
  return Byte(bytes.size() & 0xFF) + Byte((bytes.size() >> 8) & 0xFF) + bytes;
}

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

const char kText[] = "The first line\r\nthe second one\n\nand a last";

Seeds TextSourceSeeds() {
  std::string write(512, '\0');
  write.replace(0, 8, std::string("\x31\xBE\x00\x00\x00\xAB\x00\x00", 8));
  write.replace(128, sizeof kText - 1, kText);
  Put32(&write, 14, 128 + sizeof kText - 1);
  std::string write2 = write;
  write2[0] = '\x32';
  std::string word(400, '\0');
  Put16(&word, 0, 0xA5DB);
  word.replace(330, 20, "Word text\r\nline two");
  Put32(&word, 24, 330);
  Put32(&word, 28, 350);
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
  return {Byte(0) + testing::Pack(std::string(kText) + " " + kText),
          Byte(0) + testing::Pack(std::string(300, 'a')), Byte(1) + kText,
          Byte(3) + "abcabcabcabcabc"};
}

Seeds NaturalSeeds() {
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
  while (start < named.size()) {
    size_t end = named.find("\r\n", start);
    std::string line = named.substr(start, end - start);
    transfer::ScrambleNaturalText(&line);
    scrambled += line + "\r\n";
    start = end + 2;
  }
  return {Byte(0) + named, Byte(0) + order, Byte(0x80) + scrambled,
          Byte(0x11) + named};
}

Seeds BibtexSeeds() {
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
  constexpr Column kColumns[] = {{"AUTHOR", 'C', 8},
                                 {"BORN", 'D', 8},
                                 {"PAGES", 'N', 4},
                                 {"TITLE", 'M', 10}};
  const char* rows[] = {" Smith   19940102 120         1",
                        "*Gone    19950101   1          ",
                        " Jones   19961231  12         2"};
  size_t record_length = 31;
  std::string out(32, '\0');
  out[0] = static_cast<char>(mark);
  Put32(&out, 4, 3);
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
  std::string memo3(512, '\0');
  memo3 += std::string("Memo \x8Dtext\x1A", 11);
  memo3.resize(1024, '\0');
  memo3 += "Second memo\x1A";
  std::string memo4(512, '\0');
  memo4 += std::string("\xFF\xFF\x08\x00\x14\x00\x00\x00Memo four\x1A", 18);
  std::string fox(64, '\0');
  fox[7] = 64;
  fox += std::string(8, '\0');
  Put32Be(&fox, 64, 1);
  Put32Be(&fox, 68, 8);
  fox += "Fox memo";
  fox.resize(192, '\0');
  std::string version2(521, '\0');
  version2[0] = 2;
  Put16(&version2, 1, 1);
  Put16(&version2, 6, 9);
  version2.replace(8, 4, "NAME");
  version2[8 + 11] = 'C';
  version2[8 + 12] = 8;
  version2[8 + 16] = '\x0D';
  version2 += " Smith   ";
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
    records::CurrentRecord& record = fuzz.db.current_record;
    record = records::CurrentRecord{};
    record.record_type = r.type;
    record.record_name = r.name;
    if (!records::CreateFieldSlot(fuzz.app, fuzz.db, 0,
                                  records::FieldId(r.field))) {
      abort();
    }
    record.fields.back().SetStoredText(r.text);
    if (!store) return;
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
  const auto* p = reinterpret_cast<const uint8_t*>(block.data());
  uint16_t entries = platform::Get16Le(p + 6);
  Put16Be(&block, 0, static_cast<uint16_t>(offset & 0xFFFF));
  Put32Be(&block, 2, size);
  Put16Be(&block, 6, entries);
  size_t at = 8;
  for (uint16_t i = 0; i < entries && at + 6 <= block.size(); ++i) {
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
    FuzzApp fuzz;
    fuzz.CreateDatabase();
    StoreRecords(fuzz, /*store=*/true);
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
    mac += MacBlock(fuzz, mac.size());
  }
  std::string dos_table;
  std::string dos = DosDatabase(&dos_table);
  return {Byte(1) + Part(rot) + tex, Byte(0) + Part("") + tex,
          Byte(0) + Part("") + mac, Byte(1) + Part(dos_table) + dos,
          Byte(2) + Part("") +
              Part(":Book\r\nTitle\r\n:Note\r\nBody\r\nAt time\r\n") + dos};
}

Seeds RegexSeeds() {
  return {Byte(0) + "a*b" + Byte(0) + "xxaaab",
          Byte(0x80) + "^[A-Z]+: *" + Byte(0) + "Title: hello",
          Byte(0) + ".*x$" + Byte(0) + "aaaax",
          Byte(2) + "a+b*c" + Byte(0) + "zzaabbc",
          Byte(0) + "\\t[^,]*" + Byte(0) + "\tfoo,bar",
          Byte(0) + "a*a*a*a*a*a*a*a*b" + Byte(0) + std::string(200, 'a')};
}

Seeds ImportFormatSeeds() {
  return {Byte(1) + Part(":Book=^%0\nTitle=^%T \nAuthor=%A \nAuthor[2]=%B \n") +
              "%0\n%T The Lost Valley\nand more\n%A Smith %B Jones\n%0\n%T x\n",
          Byte(1) + Part(":Book=^==\n@Type=^T:\n!=^N:\nBody=^B:\n") +
              "==\nT: Note\nN: first_one\nB: text\n==\n",
          Byte(0) + Part(":Book\nAuthor=;\nTitle=$\n") +
              "Smith;The Valley\nJones;Hills\n"};
}

Seeds ImportTextSeeds() {
  return {Byte(0) + Byte(0) + "Smith,\"A \\\"title\\\"\",1/2/94\nJones,B,\n",
          Byte(4) + Byte(0x18) + "Smith\tThe Valley\t1/2/94\n\tx\t\n",
          Byte(2) + Byte(0x21) + "block one\nline two\n\n\nblock two\n",
          Byte(0x83) + Byte(0) + "\"quoted\",#x\n"};
}

Seeds ExportFormatSeeds() {
  return {
      Byte(0) +
          "LeftMargin=4\r\nTextWidth=60\r\n:Book\r\n{Author} wrote "
          "{Title}\r\n{AUTHOR[2]} {Picture}\r\n{@Date} {#}\\t\\n\r\n:Note\r\n"
          "\\:{Body}{Parent Author}\r\n",
      Byte(3) + "#Book\n{Title}{Title}{Title}\n"};
}

Seeds HitListSeeds() {
  FuzzApp fuzz;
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
  hits = engine::HitListState{};
  search::SaveHitListFile(fuzz.app, fuzz.db, path);
  platform::ReadWholeFile(fuzz.platform.files, path, &empty);
  return {plain, empty};
}

Seeds EvaluatorSeeds() {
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
  std::filesystem::create_directories(dir);
  for (size_t i = 0; i < seeds.size(); ++i) {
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
  WriteSeeds(root, "evaluator", EvaluatorSeeds());
  return 0;
}
