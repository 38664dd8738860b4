#ifndef LEXORA_TRANSFER_IMPORT_SESSION_H_
#define LEXORA_TRANSFER_IMPORT_SESSION_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/key_set.h"
#include "records/definitions.h"
#include "transfer/import_settings.h"

namespace lexora::platform {
class File;
}
namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::transfer {

class TextSource;

// Why an import ended early.
enum class ImportEnd { kRunning, kStopped, kFailed };

// A typed value an import could not read, so that its field was stored
// empty: the record's number as shown, the field's name and the start of
// the text.
struct EmptiedValue {
  long record = 0;
  std::string field;
  std::string text;
};

// One run of an import into one database: every method's reader fills
// db.current_record and hands it to SaveRecord, which cleans it, stores,
// numbers and indexes it and adds it to the hit list. The session counts the
// records and carries the progress and the Stop button.
class ImportSession {
 public:
  ImportSession(shell::AppState& app, engine::DatabaseState& db,
                const ImportSettings& settings);
  ImportSession(const ImportSession&) = delete;
  ImportSession& operator=(const ImportSession&) = delete;

  shell::AppState& app() { return app_; }
  engine::DatabaseState& db() { return db_; }
  const ImportSettings& settings() const { return settings_; }
  // The definitions in force for the database: its local ones when it has
  // them, as for every record made in it.
  records::Definitions& definitions();

  // Whether one more record fits: the record limit (message 326) and the hit
  // list's room (message 304). A refusal ends the session.
  bool CheckRoom();

  // Makes the current record a new one of `record_type` (its fields empty,
  // in the type's order) or, with a "." in the name, the record of that
  // template file, after CheckRoom. False after message 325 or 309, which
  // end the session.
  bool BeginRecord(const std::string& record_type);

  // Saves the current record as an imported one and clears it. A record
  // without a word character is logged and dropped. A typed field whose
  // text gives no value is stored empty, and logged (under Messages) and
  // counted for the closing report. False when the import must end: a
  // message was shown, or Stop was pressed.
  bool SaveRecord();

  // Appends `text` to the field of `id` and `occurrence`, making it at the
  // end of the record when missing; the separator goes first when the field
  // has text. A piece that would grow the field beyond the field limit is
  // dropped. False after message 314 or 311.
  bool AddToField(uint16_t id, int occurrence, std::string_view text);

  // Progress: "Importing %ld" with the next record's number.
  bool ShowRecordProgress();
  // "Line %ld\nRecord %ld" every 50 lines, logged under Import Scanning.
  bool ShowLineProgress(long line);

  // Opens a source file for reading; null after message 303, which ends
  // the session.
  std::unique_ptr<platform::File> OpenSourceFile(const std::string& path);
  // Opens a text source with the line limit of the settings; null after the
  // reader's message, which ends the session.
  std::unique_ptr<TextSource> OpenTextSource(const std::string& path);

  // Turns flags off for the rest of the run, for a reader that learns only
  // from its source that they do not apply.
  void ClearFlags(uint32_t flags) { settings_.flags &= ~flags; }

  // Ends the session early; a message has been shown.
  void Fail() { end_ = ImportEnd::kFailed; }
  ImportEnd end() const { return end_; }
  bool running() const { return end_ == ImportEnd::kRunning; }
  long imported() const { return imported_; }
  long discarded() const { return discarded_; }
  long emptied_values() const { return emptied_values_; }
  // The first of them, none while there is none.
  const std::optional<EmptiedValue>& first_emptied() const {
    return first_emptied_;
  }

 private:
  void CleanFields();
  void NoteEmptiedValues(long record);
  bool HasWordChar(std::string_view text) const;
  bool StoreRecord();
  bool StopPressed();
  int64_t NextRecordNumber();

  shell::AppState& app_;
  engine::DatabaseState& db_;
  ImportSettings settings_;
  ImportEnd end_ = ImportEnd::kRunning;
  long imported_ = 0;
  long discarded_ = 0;
  long emptied_values_ = 0;
  std::optional<EmptiedValue> first_emptied_;
  int64_t stored_count_ = 0;  // records of the database
  int64_t free_hint_ = 0;     // no free record number below it
  // Each stored record's keys on their way into the index, kept from one
  // record to the next.
  engine::KeySet terms_;
};

// The most bytes a field takes from an import.
inline constexpr size_t kMaxImportField = 64000;

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_IMPORT_SESSION_H_
