/*
 * Prepares a file-backed, indexed database and folds a whole import into one call. A test follows
 * one path: Source writes the text and returns its path, Import runs it against app_ and db_, and
 * Imported loads the records whose numbers the run left in db_.hit_list. A later import fills that
 * list anew, so the records must be read back before the next run.
 */
#ifndef LEXORA_TESTS_TRANSFER_IMPORT_FIXTURE_H_
#define LEXORA_TESTS_TRANSFER_IMPORT_FIXTURE_H_

// A database on real files with its index, a few field and record types,
// and helpers to write sources, run imports and read the records back.

#include <string>
#include <vector>

#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "gtest/gtest.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "records/current_record.h"
#include "records/field_id.h"
#include "records/index_check.h"
#include "records/index_fixture.h"
#include "records/type_word.h"
#include "records/value_key.h"
#include "transfer/import_run.h"
#include "transfer/import_settings.h"

namespace lexora::transfer {

class ImportTest : public records::IndexTest {
 protected:
  ImportTest() {
    Define("Code", records::kTypeLineOfText, 0);
    Define("Name", records::kTypeLineOfText, 0);
    Define("Body", records::kTypeText, 0);
    Define("RecNo", records::kTypeLineOfText, 0);
    Define("Creator", records::kTypeLineOfText, 0);
    // In each string the type name comes first and its fields follow in order. A separated line
    // imported as Book therefore fills Author, then Title, then Born.
    app_.global_definitions.record_types = {
        "Default Text", "Book Author Title Born",     "Country Code Name",
        "Note Body",    "Stamped Body RecNo Creator",
    };
    db_.window = 2;
    CreateIndexedDatabase();
  }

  // Writes `contents` to a file of the temporary directory; its path.
  std::string Source(const std::string& name, const std::string& contents) {
    std::string path = dir_.File(name);
    // A failed write is recorded but does not end the test, and the path is returned either way.
    // Tests that loop use one name repeatedly and count on the new contents replacing the old.
    EXPECT_TRUE(platform::WriteWholeFile(files(), path, contents));
    return path;
  }

  // An empty `source` makes the run read the clipboard instead of a file. `record_type` may be
  // empty where the source or the format file names the type itself.
  ImportOutcome Import(ImportMethod method, const std::string& source,
                       const std::string& record_type = "Default",
                       uint32_t flags = 0, const std::string& format = "",
                       const std::string& ignore = "") {
    ImportSettings settings;
    settings.method = method;
    settings.source = source;
    settings.record_type = record_type;
    settings.flags = flags;
    settings.format_file = format;
    settings.ignore_chars = ignore;
    return RunImport(app_, db_, settings);
  }

  // Every stored record in the order of the hit list.
  std::vector<records::CurrentRecord> Imported() {
    std::vector<records::CurrentRecord> out;
    for (uint32_t number : db_.hit_list.list) {
      EXPECT_TRUE(engine::LoadRecord(app_, db_, number));
      // Each load goes into the database's one current record, so it is copied here before the
      // next load overwrites it.
      out.push_back(db_.current_record);
    }
    db_.current_record = records::CurrentRecord{};
    return out;
  }

  // The texts of a record's fields in order.
  static std::vector<std::string> Texts(const records::CurrentRecord& r) {
    std::vector<std::string> texts;
    for (const records::FieldSlot& f : r.fields)
      texts.push_back(f.StoredText());
    return texts;
  }

  static std::string FieldText(const records::CurrentRecord& r,
                               const std::string& name, int occurrence = 1) {
    int i = records::FindField(r, records::FieldId(name), occurrence);
    return i < 0 ? std::string("<none>")
                 : r.fields[static_cast<size_t>(i)].StoredText();
  }

  void SetToday(int year, int month, int day) {
    platform::LocalTime now;
    now.year = year;
    now.month = month;
    now.day = day;
    platform_.settable_clock.SetLocalTime(now);
  }

  // The first `name` field of `r` shows `shown` and holds the date given.
  static void ExpectDate(const records::CurrentRecord& r,
                         const std::string& name, const std::string& shown,
                         int year, int month, int day) {
    int i = records::FindField(r, records::FieldId(name), 1);
    // FindField gives a negative index for a missing field, which must not reach the cast below.
    // The assertion leaves this helper only; the calling test goes on.
    ASSERT_GE(i, 0) << name;
    const records::FieldSlot& field = r.fields[static_cast<size_t>(i)];
    EXPECT_EQ(field.StoredText(), shown);
    ASSERT_TRUE(field.loaded_value.has_value());
    EXPECT_EQ(records::KeyWord(records::ValueKey{field.loaded_value->key}),
              records::PackDate(year, month, day));
  }

  // Fails on words the index lacks as well as on those it has too many of. The count is compared
  // too, so that a check which passed over some records could not succeed.
  void ExpectIndexConsistent() {
    records::IndexCheckReport report;
    EXPECT_TRUE(records::CheckIndexAgainstRecords(app_, db_, &report));
    EXPECT_TRUE(report.consistent()) << report.missing.size() << " missing, "
                                     << report.extra.size() << " extra";
    EXPECT_EQ(static_cast<int64_t>(report.records_checked),
              engine::CountRecords(db_.offsets));
  }

  // Searches the whole log, so text from an earlier import of the same test is found as well.
  bool LogHas(const std::string& text) {
    return app_.log.window->text().find(text) != std::string::npos;
  }
};

}  // namespace lexora::transfer

#endif  // LEXORA_TESTS_TRANSFER_IMPORT_FIXTURE_H_
