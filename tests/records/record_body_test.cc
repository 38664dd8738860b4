/*
 * Builds record bodies from the current record, or lays them out by hand, and compares both their
 * bytes and the fields loaded back from them. A body has an 8-byte header (a word the record file
 * owns, a 4-byte size, an entry count), then the field entries, then a trailer entry with id 0 for
 * the type, name, parents and children; the count includes the trailer. An entry is a 6-byte
 * header of id, type word and data length, followed by its data. Build and PutBody leave the body
 * in app_.record_buffer, and storing and LoadRecordBody take it from there, so nothing may refill
 * the buffer in between.
 */
#include "records/record_body.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/record_file.h"
#include "platform/byte_order.h"
#include "records/field_id.h"
#include "records/name_format.h"
#include "records/stored_field.h"
#include "records/type_word.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

class RecordBodyTest : public engine::EngineTest {
 protected:
  // The definitions cover the different ways a field is stored: plain text, typed values that
  // become keys, and scrambled text. The decoder has to be in place before a test loads through
  // engine::LoadRecord, as ExpectRoundTrip does.
  void SetUp() override {
    CreateDatabase();
    InstallRecordDecoder(app_);
    Define("Author", kTypeText, 0);
    Define("Born", kTypeDate, 0);
    Define("Pages", kTypeInteger, 0);
    Define("Price", kTypeCurrency, 0);
    Define("Secret", kTypeLineOfText, kAttrEncrypted);
  }

  // Starts from the standard text definition so that the members not set here have usable values.
  // The id is computed from the name, which lets the tests write FieldId("Author") into handmade
  // entries and have it match.
  void Define(const std::string& name, uint16_t type, uint16_t attributes) {
    FieldDef def = FieldDefLike(TextFieldDef(), name);
    def.id = FieldId(name);
    def.type = type;
    def.attributes = attributes;
    app_.global_definitions.fields.push_back(def);
  }

  const Definitions& defs() { return app_.global_definitions; }

  // Appends the slot at the end, so the order of the calls is the order of the entries in the
  // body. A failed ASSERT leaves just this helper, not the test that called it.
  void AddField(const std::string& name, const std::string& text) {
    CurrentRecord& record = db_.current_record;
    ASSERT_TRUE(CreateFieldSlot(app_, db_, defs(), record.fields.size(),
                                FieldId(name)));
    record.fields.back().SetStoredText(text);
  }

  // The body of the current record as bytes, up to its size bound.
  std::string Build() {
    // The returned size is an upper bound, not always the exact length: a typed field whose text
    // is no value is counted with its 6-byte key although no data is stored for it.
    uint32_t bound = BuildRecordBody(app_, db_);
    EXPECT_GT(bound, 0u);
    return std::string(reinterpret_cast<const char*>(app_.record_buffer.data()),
                       bound);
  }

  // Builds, stores, loads and builds again; expects the same bytes both
  // times after the word the record file owns.
  void ExpectRoundTrip() {
    std::string first = Build();
    int64_t offset = engine::StoreNewRecord(app_, db_);
    ASSERT_GT(offset, 0);
    int64_t number = engine::AssignRecordNumber(db_.offsets, offset);
    ASSERT_GE(number, 0);
    // The old record is kept for comparison and the current one replaced by a fresh object. A
    // moved-from record has unspecified contents, and leftovers in it could pass for loaded data.
    CurrentRecord before = std::move(db_.current_record);
    db_.current_record = CurrentRecord{};
    ASSERT_TRUE(engine::LoadRecord(app_, db_, number));
    EXPECT_EQ(db_.current_record.record_type, before.record_type);
    EXPECT_EQ(db_.current_record.record_name, before.record_name);
    EXPECT_EQ(db_.current_record.parents, before.parents);
    EXPECT_EQ(db_.current_record.children, before.children);
    ASSERT_EQ(db_.current_record.fields.size(), before.fields.size());
    std::string second = Build();
    // Skips the first two bytes, because the record file may have changed that word when it stored
    // the body.
    EXPECT_EQ(second.substr(2), first.substr(2));
  }

  // Leaves `body` (from offset 8) in the buffer behind a header.
  void PutBody(const std::string& body, uint16_t entries, uint32_t length = 0) {
    if (length == 0) length = static_cast<uint32_t>(8 + body.size());
    ASSERT_TRUE(app_.record_buffer.ReserveForBlock(app_, 8 + body.size()));
    uint8_t* out = app_.record_buffer.data();
    // Clears the whole buffer, not just the part about to be written, so that bytes of an earlier
    // body cannot follow a short one and be read as its continuation.
    std::memset(out, 0, app_.record_buffer.size());
    platform::Put16Le(out, 0);
    platform::Put32Le(out + 2, length);
    platform::Put16Le(out + 6, entries);
    std::memcpy(out + 8, body.data(), body.size());
  }
};

// Makes one entry in the byte order the loader expects by default. With length left at -1 the
// length word is the size of data; another value is written instead, so Entry(id, type, "abc",
// 400) claims 400 bytes but brings 3.
std::string Entry(uint16_t id, uint16_t type, const std::string& data,
                  int length = -1) {
  std::string e(6, '\0');
  uint16_t n = length < 0 ? static_cast<uint16_t>(data.size())
                          : static_cast<uint16_t>(length);
  platform::Put16Le(reinterpret_cast<uint8_t*>(e.data()), id);
  platform::Put16Le(reinterpret_cast<uint8_t*>(e.data()) + 2, type);
  platform::Put16Le(reinterpret_cast<uint8_t*>(e.data()) + 4, n);
  return e + data;
}

TEST_F(RecordBodyTest, EmptyRecordIsFourteenBytes) {
  std::string body = Build();
  // The 8-byte header gives size 0x0e = 14 and entry count 1. The one entry is the empty trailer:
  // six zero bytes for id, type and length.
  EXPECT_EQ(body, std::string("\0\0\x0e\0\0\0\x01\0\0\0\0\0\0\0", 14));
  ExpectRoundTrip();
  EXPECT_TRUE(db_.current_record.fields.empty());
}

TEST_F(RecordBodyTest, TextAndTypedFieldsSurviveStoreAndLoad) {
  db_.current_record.record_type = "Book";
  db_.current_record.record_name = "Moby_Dick";
  db_.current_record.parents = "Novels Classics";
  db_.current_record.children = "Chapter_1";
  AddField("Author", "Herman\r\nMelville");
  // The leading space is lost on the way through the stored key, which is why the loaded text is
  // "635".
  AddField("Pages", " 635");
  AddField("Price", "12.50");
  AddField("Author", "");
  ExpectRoundTrip();
  const CurrentRecord& r = db_.current_record;
  EXPECT_EQ(r.fields[0].StoredText(), "Herman\r\nMelville");
  EXPECT_EQ(r.fields[1].StoredText(), "635");
  EXPECT_EQ(r.fields[3].StoredText(), "");
  // A typed field stores its six-byte key: [5][k2][k1][k0][0][0].
  std::string body = Build();
  // Offset of the Pages entry: the 8-byte header, then the first Author entry with 6 bytes of
  // header and 16 of data (6 + 2 + 8 for "Herman", the line break and "Melville"). That makes 30,
  // so the length word is at 34 and the key starts at 36.
  size_t pages = 8 + 6 + 16;
  EXPECT_EQ(
      platform::Get16Le(reinterpret_cast<const uint8_t*>(&body[pages + 4])), 6);
  EXPECT_EQ(body[pages + 6], 5);
  EXPECT_EQ(body.substr(pages + 10, 2), std::string(2, '\0'));
}

TEST_F(RecordBodyTest, AnUnchangedTypedFieldKeepsTheValueItWasLoadedWith) {
  // Shown with a two-digit year, a date of another century would come back
  // as this century's if its text were parsed again on saving.
  AddField("Born", "8/1/1819");
  ValueSettings settings = ValueSettingsOf(app_);
  // Taken while the text still has its four-digit year, so this key holds the right century and
  // serves as the reference for the comparisons below.
  ValueKey stored = StoredValueKey(settings, db_.current_record.fields[0]);
  ASSERT_FALSE(stored.empty());
  ExpectRoundTrip();
  // Must be bound after the round trip, which replaces the current record and its fields.
  FieldSlot& born = db_.current_record.fields[0];
  EXPECT_EQ(born.ShownText(), "8/1/19");
  EXPECT_EQ(StoredValueKey(settings, born).bytes, stored.bytes);

  // A text the user changed is a new value; changed back, the old one.
  born.editor->LoadText("8/2/19");
  EXPECT_NE(StoredValueKey(settings, born).bytes, stored.bytes);
  born.editor->LoadText("8/1/19");
  EXPECT_EQ(StoredValueKey(settings, born).bytes, stored.bytes);
  // The same characters as the shown text, but set as a stored text. That drops the link to the
  // loaded value, so "8/1/19" is parsed anew and gives a different key.
  born.SetStoredText("8/1/19");
  EXPECT_NE(StoredValueKey(settings, born).bytes, stored.bytes);
}

TEST_F(RecordBodyTest, TypedTextThatIsNoValueIsStoredEmpty) {
  AddField("Born", "not a date");
  std::string body = Build();
  EXPECT_EQ(body.size(), 8u + 6 + 6 + 6);  // the bound counts the key
  // These two bytes are the length word of the first entry. It is 0, so the entry carries no data
  // even though the bound of 26 left room for a key.
  EXPECT_EQ(body[8 + 4], 0);
  EXPECT_EQ(body[8 + 5], 0);
}

TEST_F(RecordBodyTest, TrailerStrings) {
  struct Case {
    const char* type;
    const char* name;
    const char* parents;
    const char* children;
    std::string trailer;  // the data after the trailer's header
    uint16_t counted;
  };
  const Case cases[] = {
      {"", "", "", "", "", 0},
      {"Book", "", "", "", std::string("Book\0", 5), 5},
      {"Book", "B1", "P", "", std::string("Book\0B1\0P\0", 10), 10},
      // Empty parents before children: one 0 byte, not counted.
      {"Book", "B1", "", "Kid", std::string("Book\0B1\0\0Kid\0", 13), 12},
  };
  // The trailer's header is at offset 8, which puts its length word at 12 and its strings at 14.
  // In the last case the strings take 5 + 3 + 1 + 4 = 13 bytes while the length word says 12,
  // because the lone 0 byte for the empty parents is left out of the count.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trailer.size());
    db_.current_record = CurrentRecord{};
    db_.current_record.record_type = c.type;
    db_.current_record.record_name = c.name;
    db_.current_record.parents = c.parents;
    db_.current_record.children = c.children;
    std::string body = Build();
    ASSERT_EQ(body.size(), 14 + c.trailer.size());
    EXPECT_EQ(platform::Get16Le(reinterpret_cast<const uint8_t*>(&body[12])),
              c.counted);
    EXPECT_EQ(body.substr(14), c.trailer);
    ExpectRoundTrip();
  }
}

TEST_F(RecordBodyTest, NameWithoutTypeLoadsAsTheType) {
  // The trailer strings carry no tags and are told apart by position alone. A single string is
  // therefore the type, even if it was meant as a name.
  PutBody(Entry(0, 0, std::string("B1\0", 3)), 1);
  // Set beforehand to show that loading clears it: a record just read has no changes to save.
  db_.record_flags |= engine::kRecordModified;
  ASSERT_TRUE(LoadRecordBody(app_, db_, defs(), false));
  EXPECT_EQ(db_.record_flags & engine::kRecordModified, 0);
  EXPECT_EQ(db_.current_record.record_type, "B1");
  EXPECT_EQ(db_.current_record.record_name, "");
}

// A damaged trailer with an empty type or name before other strings: what
// follows the empty one is not taken, so the record is written back as it
// was loaded rather than with its kin as its type and name.
TEST_F(RecordBodyTest, EmptyTypeOrNameEndsTheTrailer) {
  struct Case {
    std::string trailer;
    const char* type;
    const char* name;
  };
  const Case cases[] = {
      {std::string("\0\0te\0first_note\0", 16), "", ""},
      {std::string("Book\0\0Parent\0Kid\0", 17), "Book", ""},
  };
  // Each body has an Author entry ahead of the trailer, so the round trip also shows that a field
  // is kept when the trailer is cut off. The trace prints the trailer's size, 16 or 17, to tell
  // the cases apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trailer.size());
    PutBody(
        Entry(FieldId("Author"), kTypeText, "words") + Entry(0, 0, c.trailer),
        2);
    ASSERT_TRUE(LoadRecordBody(app_, db_, defs(), false));
    EXPECT_EQ(db_.current_record.record_type, c.type);
    EXPECT_EQ(db_.current_record.record_name, c.name);
    EXPECT_EQ(db_.current_record.parents, "");
    EXPECT_EQ(db_.current_record.children, "");
    ExpectRoundTrip();
  }
}

TEST_F(RecordBodyTest, FullRecordOf160Fields) {
  db_.current_record.record_type = "Book";
  // Fills slots 0 to 159 with integers at even positions and texts at odd ones, so both storage
  // forms occur right up to the limit.
  for (int i = 0; i < 160; ++i) {
    AddField(i % 2 ? "Author" : "Pages",
             i % 2 ? "A" + std::to_string(i) : std::to_string(i));
  }
  ExpectRoundTrip();
  EXPECT_EQ(db_.current_record.fields[159].StoredText(), "A159");
  EXPECT_EQ(db_.current_record.fields[158].StoredText(), "158");
  TakeMessages();
  // Slot 160 would be the 161st field. It is refused with a message; the messages were emptied
  // just before so that the comparison sees this one alone.
  EXPECT_FALSE(CreateFieldSlot(app_, db_, defs(), 160, FieldId("Author")));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgTooManyFields});
}

TEST_F(RecordBodyTest, EncryptedFieldsAreScrambledAndReadBack) {
  AddField("Secret", "open sesame");
  std::string body = Build();
  // The low byte of the type word, at offset 2 of the entry, marks scrambled data with its high
  // bit. The loader takes the bit off again, as the type check at the end of the test shows.
  EXPECT_EQ(static_cast<uint8_t>(body[8 + 2]),
            TypeCharacter(kTypeLineOfText) | 0x80);
  EXPECT_EQ(body.find("open sesame"), std::string::npos);
  // Building twice gives the same bytes, so the scrambling depends on nothing that varies from
  // call to call and leaves the text in the record readable.
  EXPECT_EQ(Build(), body);
  ExpectRoundTrip();
  EXPECT_EQ(db_.current_record.fields[0].StoredText(), "open sesame");
  EXPECT_EQ(db_.current_record.fields[0].type(), kTypeLineOfText);
}

TEST_F(RecordBodyTest, UnknownIdsLoadWithTheirStoredTypeWord) {
  // No definition has id 0x1234, so the type has to come from the entry itself, flag bits
  // included. The slot still needs a definition and gets the one named "Text".
  PutBody(
      Entry(0x1234, kTypeWrappedText | kTypeUnindexed, "abc") + Entry(0, 0, ""),
      2);
  ASSERT_TRUE(LoadRecordBody(app_, db_, defs(), false));
  ASSERT_EQ(db_.current_record.fields.size(), 1u);
  EXPECT_EQ(db_.current_record.fields[0].id(), 0x1234);
  EXPECT_EQ(db_.current_record.fields[0].type(),
            kTypeWrappedText | kTypeUnindexed);
  EXPECT_EQ(db_.current_record.fields[0].def.name, "Text");
}

TEST_F(RecordBodyTest, HostileBodies) {
  uint16_t author = FieldId("Author");
  struct Case {
    const char* what;
    std::string body;
    uint16_t entries;
    bool loads;
    size_t fields;
  };
  std::string many;
  // 199 fields and the trailer make the 200 entries claimed below. The first 160 fields are loaded
  // and the other 39 dropped, with one message for the lot.
  for (int i = 0; i < 199; ++i) many += Entry(author, kTypeText, "x");
  many += Entry(0, 0, "");
  // Data that runs past the body refuses the load, and so does a count of 0. A header cut short or
  // a string without its terminator just ends the reading, and what came before it is kept.
  const Case cases[] = {
      {"data past the body", Entry(author, kTypeText, "abc", 400), 2, false, 0},
      {"second entry's data past the body",
       Entry(author, kTypeText, "abc") + Entry(author, kTypeText, "d", 9), 3,
       false, 1},
      {"entry header cut short", Entry(author, kTypeText, "abc") + "\x01", 3,
       true, 1},
      {"entry count 0", Entry(author, kTypeText, "abc") + Entry(0, 0, ""), 0,
       false, 0},
      {"entry count 200", many, 200, true, 160},
      {"trailer string without terminator", Entry(0, 0, "Book"), 1, true, 0},
      {"second trailer string without terminator",
       Entry(0, 0, std::string("Book\0Nam", 8)), 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutBody(c.body, c.entries);
    ForgetLog();
    TakeMessages();
    EXPECT_EQ(LoadRecordBody(app_, db_, defs(), false), c.loads);
    // A refusal is written to the log and not shown to the user, which is why the messages are
    // counted separately below.
    if (!c.loads) {
      EXPECT_TRUE(Logged(shell::kExtBodyDataTooLong));
    } else {
      EXPECT_EQ(db_.current_record.fields.size(), c.fields);
    }
    // Only a field past the limit is shown, once.
    EXPECT_EQ(TakeMessages().size(), c.fields == 160 ? 1u : 0u);
  }
  // What an unterminated trailer string leaves.
  PutBody(Entry(0, 0, std::string("Book\0Nam", 8)), 1);
  ASSERT_TRUE(LoadRecordBody(app_, db_, defs(), false));
  EXPECT_EQ(db_.current_record.record_type, "Book");
  EXPECT_EQ(db_.current_record.record_name, "");
}

TEST_F(RecordBodyTest, SizeFieldLargerThanTheBufferIsNotTrusted) {
  // The claimed size, 0x7FFFFFF0, leaves ample room for the claimed 60000 bytes of data. Checked
  // against the size field alone the entry would pass, so the reader also has to compare with the
  // buffer's real size.
  PutBody(Entry(FieldId("Author"), kTypeText, "abc", 60000), 2, 0x7FFFFFF0);
  ForgetLog();
  EXPECT_FALSE(LoadRecordBody(app_, db_, defs(), false));
  EXPECT_TRUE(Logged(shell::kExtBodyDataTooLong));
}

// An entry of the other edition: its header words big-endian.
std::string ForeignEntry(uint16_t id, uint16_t type, const std::string& data) {
  std::string e = Entry(id, type, data);
  // Swaps the two bytes of the id, the type and the length in turn; a length of 4 changes from 04
  // 00 to 00 04. The data stays as it is, and PutBody still writes the body's own header
  // little-endian.
  for (int i = 0; i < 6; i += 2) std::swap(e[i], e[i + 1]);
  return e;
}

TEST_F(RecordBodyTest, ForeignBodiesAreSwappedTranslatedAndLosePictures) {
  uint16_t author = FieldId("Author");
  // The count of 4 includes the graphic entry, which the loader drops, so two fields remain and
  // the one after the picture moves up to index 1. Byte 0x8E becomes 0xE9 both in field text and
  // in the trailer strings.
  PutBody(ForeignEntry(author, kTypeText, "Caf\x8E") +
              ForeignEntry(0x0101, kTypeGraphic, "pic.bmp") +
              ForeignEntry(author, kTypeText, "x") +
              ForeignEntry(0, 0, std::string("Bo\x8E\0", 4)),
          4);
  ASSERT_TRUE(LoadRecordBody(app_, db_, defs(), true));
  const CurrentRecord& r = db_.current_record;
  ASSERT_EQ(r.fields.size(), 2u);
  EXPECT_EQ(r.fields[0].StoredText(), "Caf\xE9");
  EXPECT_EQ(r.fields[1].StoredText(), "x");
  EXPECT_EQ(r.record_type, "Bo\xE9");
}

TEST_F(RecordBodyTest, StoredFieldsAreReadWithoutLoading) {
  db_.current_record.record_type = "Book";
  db_.current_record.record_name = "B1";
  AddField("Pages", "635");
  AddField("Author", "Melville");
  AddField("Author", "Second");
  // Called for its effect on the record buffer, whose contents StoreNewRecord then writes to the
  // file.
  Build();
  int64_t number = engine::AssignRecordNumber(
      db_.offsets, static_cast<uint32_t>(engine::StoreNewRecord(app_, db_)));
  ASSERT_GE(number, 0);
  // Emptied so that the texts below can come just from the stored body; the check near the end
  // shows that reading them did not fill it again.
  db_.current_record = CurrentRecord{};
  struct Case {
    const char* name;
    size_t max;
    bool convert;
    std::optional<std::string> text;
  };
  // Names match without regard to case, the first of several fields with the same name wins, and
  // max cuts the text: "author" with 4 gives "Melv". The names in parentheses stand for the first
  // field, the type and the name, and a field the record lacks gives no value rather than an empty
  // text.
  const Case cases[] = {
      {"Author", 100, true, "Melville"}, {"author", 4, true, "Melv"},
      {"Pages", 100, true, "635"},       {"(First)", 100, true, "635"},
      {"(Type)", 100, true, "Book"},     {"(Name)", 100, true, "B1"},
      {"Born", 100, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadStoredField(app_, db_, number, c.name, c.max, c.convert),
              c.text);
  }
  // Without conversion a typed field comes back as its 6-byte key, the same bytes that stand in
  // the body, starting with 5.
  std::optional<std::string> raw =
      ReadStoredField(app_, db_, number, "Pages", 100, false);
  ASSERT_TRUE(raw.has_value());
  EXPECT_EQ(raw->size(), 6u);
  EXPECT_EQ((*raw)[0], 5);
  EXPECT_TRUE(db_.current_record.fields.empty());
  EXPECT_EQ(ReadStoredField(app_, db_, number + 1, "Author", 100, true),
            std::nullopt);
}

TEST_F(RecordBodyTest, DerivedTextsOutsideSourceView) {
  Define("Sum", kTypeCalculated, 0);
  Define("Who", kTypeName, 0);
  // Bytes 0x11 and 0x10 enclose a button's command. Outside source view the command moves into the
  // editor's button list and the two marks stay in the text with nothing between them.
  const std::string button =
      "see \x11"
      "Go Home\x10 here";
  for (bool source_view : {false, true}) {
    SCOPED_TRACE(source_view);
    db_.current_record = CurrentRecord{};
    db_.state_flags &= ~engine::kStateSourceView;
    // The view has to be chosen before the load, because that is when the shown texts are derived
    // and the slots made read-only.
    if (source_view) db_.state_flags |= engine::kStateSourceView;
    AddField("Sum", "Pages * 2");
    AddField("Author", button);
    AddField("Author", "plain");
    AddField("Who", "Melville, Herman");
    std::string first = Build();
    ASSERT_TRUE(LoadRecordBody(app_, db_, defs(), false));
    const CurrentRecord& r = db_.current_record;
    ASSERT_EQ(r.fields.size(), 4u);
    EXPECT_EQ(r.fields[0].StoredText(), "Pages * 2");
    EXPECT_EQ(r.fields[1].StoredText(), button);
    EXPECT_EQ(r.fields[3].StoredText(), "Melville, Herman");
    if (source_view) {
      for (const FieldSlot& slot : r.fields) {
        EXPECT_FALSE(slot.detached.has_value());
        EXPECT_FALSE(slot.read_only());
        EXPECT_EQ(slot.ShownText(), slot.StoredText());
      }
    } else {
      EXPECT_EQ(r.fields[0].ShownText(), "");
      EXPECT_EQ(r.fields[1].ShownText(), "see \x11\x10 here");
      ASSERT_EQ(r.fields[1].editor->buttons().size(), 1u);
      EXPECT_EQ(r.fields[1].editor->buttons()[0].command, "Go Home");
      EXPECT_TRUE(r.fields[1].read_only());
      EXPECT_FALSE(r.fields[2].detached.has_value());
      EXPECT_FALSE(r.fields[2].read_only());
      EXPECT_EQ(r.fields[3].ShownText(), FormatNames(app_, "Melville, Herman"));
      EXPECT_TRUE(r.fields[3].read_only());
    }
    // The bytes match in both views, so saving goes by the stored text. Had the shown text been
    // used, the formula, the button's command and the name as typed would be lost.
    EXPECT_EQ(Build(), first);
  }
}

TEST_F(RecordBodyTest, OldDatabasesKnowNoIntegers) {
  // 9308 is the first version in which an integer definition takes effect. Below it the same
  // definition gives a line-of-text slot, decided when the slot is created.
  db_.version = 9307;
  AddField("Pages", "12");
  EXPECT_EQ(db_.current_record.fields[0].type(), kTypeLineOfText);
  db_.version = 9308;
  AddField("Pages", "12");
  EXPECT_EQ(db_.current_record.fields[1].type(), kTypeInteger);
}

}  // namespace
}  // namespace lexora::records
