/*
 * Runs the whole system headless inside a scratch directory and drives it with the command texts a
 * user would give. Prepare starts it once, adds the record type and writes one Natural file per
 * build size; Build then creates the database and imports the file of the wanted size. Reindex and
 * Find work on the database that the last Build left open, and Discard has to come before another
 * Build. Messages shown by the system gather in one list, and Build and Reindex take any message
 * they do not expect as a failure. Success is therefore judged by that list together with the
 * number of records stored.
 */
#include "fts5/lexora_side.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include "commands/interpreter.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "platform/charset_1252.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "program/database_windows.h"
#include "program/startup.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "search/clause.h"
#include "search/run_search.h"
#include "shell/message_numbers.h"

namespace lexora::bench {
namespace {

// The Natural text, the definition added in Prepare and the Import command share this name, so the
// three cannot drift apart.
constexpr char kRecordType[] = "Cookie";

// Starts from the text field's definition, then sets the id from the new name and narrows the type
// to a single line of text.
records::FieldDef LineField(const std::string& name) {
  records::FieldDef def = records::FieldDefLike(records::TextFieldDef(), name);
  def.id = records::FieldId(name);
  def.type = records::kTypeLineOfText;
  return def;
}

// Writes a "-name" line and then the text, with each "\n" turned into "\r\n": the name Text with
// "a\nb" gives "-Text\r\na\r\nb\r\n". Nothing is escaped here; the corpus reader has already put a
// space before lines starting with ":" or "-", which could otherwise pass for markup.
void AppendField(const std::string& name, const std::string& text,
                 std::string* out) {
  *out += "-" + name + "\r\n";
  for (char c : text) {
    if (c == '\n') {
      *out += "\r\n";
    } else {
      out->push_back(c);
    }
  }
  *out += "\r\n";
}

// The records in the Natural format, as UTF-8: the import turns it back
// into exactly these Windows-1252 bytes.
std::string NaturalText(const std::vector<CookieRecord>& records) {
  std::string text;
  for (const CookieRecord& r : records) {
    text += ":";
    text += kRecordType;
    text += "\r\n";
    AppendField("Source", r.source, &text);
    AppendField("Author", r.author, &text);
    AppendField("Text", r.text, &text);
  }
  return platform::Windows1252ToUtf8(text);
}

}  // namespace

LexoraSide::LexoraSide() {
  ui_.set_keep_history(false);
  // The sink holds `this` and the platform holds pointers to members, so the object must stay
  // where it was made; copying is deleted for it.
  ui_.set_sink([this](const std::string& line) { messages_.push_back(line); });
  app_.platform = {&ui_, &clock_, &files_, &clipboard_};
}

LexoraSide::~LexoraSide() {
  // Runs while all members still exist, since they are destroyed after this body. The scratch
  // directory is declared first and so goes last, after the state and files that use it.
  if (started_) program::ShutDown(app_);
}

bool LexoraSide::Prepare(const std::vector<CookieRecord>& records,
                         std::string* error) {
  if (!dir_.ok()) {
    *error = "cannot make a directory under /tmp";
    return false;
  }
  // Start-up files (the definitions, where the benchmark's record type is
  // kept at the end) are looked for in the current directory first, then in
  // the home directory. Started in a home of its own under the scratch
  // directory, the system reads and writes none of the caller's.
  const std::string home = dir_.File("home");
  std::error_code failed;
  std::filesystem::create_directory(home, failed);
  // The error code is tested rather than the return value, because create_directory also returns
  // false, without an error, when the directory exists.
  if (failed) {
    *error = "cannot make " + home;
    return false;
  }
  app_.environment = platform::ProcessEnvironment("search_fts5_bench");
  // The two settings go in front of the variables taken from the process, ahead of any of the same
  // name.
  app_.environment.variables.insert(
      app_.environment.variables.begin(),
      {{"LEXORA_WINDIR", dir_.File("settings")}, {"qLex", home}});
  const std::string caller_directory = files_.CurrentDirectory();
  if (!files_.SetCurrentDirectory(home)) {
    *error = "cannot change to " + home;
    return false;
  }
  started_ = program::StartUp(app_, "");
  // The caller's directory is restored before the result is looked at, so a failed start-up leaves
  // it restored too.
  files_.SetCurrentDirectory(caller_directory);
  if (!started_) {
    *error = "start-up failed. " + TakeMessages();
    return false;
  }
  // Source and Author get definitions of their own here. The field names in the record type must
  // be those NaturalText writes.
  app_.global_definitions.fields.push_back(LineField("Source"));
  app_.global_definitions.fields.push_back(LineField("Author"));
  app_.global_definitions.record_types.push_back(std::string(kRecordType) +
                                                 " Source Author Text");
  // No stopwords, as FTS5 has none: every word of the text is indexed.
  app_.word_lists.stopword_path = dir_.File("no-stopwords.lst");
  if (!platform::WriteWholeFile(files_, app_.word_lists.stopword_path, "")) {
    *error = "cannot write " + app_.word_lists.stopword_path;
    return false;
  }

  database_path_ = dir_.File("cookies.tex");
  records_ = records.size();
  std::vector<size_t> counts(std::begin(kBuildSizes), std::end(kBuildSizes));
  counts.push_back(records.size());
  for (size_t count : counts) {
    // A corpus smaller than a build size is clamped: 2,500 records give the counts 1000, 2500 and
    // 2500, and the last merely writes the same file again.
    count = std::min(count, records.size());
    const std::string path =
        dir_.File("cookies-" + std::to_string(count) + ".txt");
    const std::vector<CookieRecord> first(records.begin(),
                                          records.begin() + count);
    if (!platform::WriteWholeFile(files_, path, NaturalText(first))) {
      *error = "cannot write " + path;
      return false;
    }
    natural_paths_[count] = path;
  }
  // Messages from start-up must not be left for Build, which counts leftovers as faults.
  messages_.clear();
  return true;
}

void LexoraSide::Discard() {
  // The windows are closed before the files are deleted. The existence test lets this run before
  // the first build, when there is nothing to remove.
  program::CloseAllDatabaseWindows(app_);
  if (engine::DatabaseExists(app_, database_path_)) {
    engine::DeleteDatabaseFiles(app_, database_path_);
  }
  messages_.clear();
}

bool LexoraSide::Build(std::string* error, size_t count) {
  // Clamps as Prepare did, so the count matches a key of natural_paths_: with 2,500 records, a
  // request for 4000 looks up 2500.
  if (count == 0 || count > records_) count = records_;
  auto natural = natural_paths_.find(count);
  if (natural == natural_paths_.end()) {
    *error = "no Natural file of " + std::to_string(count) + " records";
    return false;
  }
  // Reindex compares against this count later, so it describes the last build, whole or partial.
  expected_records_ = count;
  commands::RunCommandText(app_, "FileNew(\"" + database_path_ + "\")");
  // The active database shows whether FileNew worked. An earlier one must already be closed, or it
  // could be mistaken for the new one.
  engine::DatabaseState* db = app_.active_database;
  if (db == nullptr) {
    *error = "FileNew made no database. " + TakeMessages();
    return false;
  }
  commands::RunCommandText(app_, "Import(1, \"" + natural->second +
                                     "\", \"\", \"" + kRecordType + "\")");
  // A clean import ends with its one report line of the records imported;
  // any other message is a fault.
  const std::string report = platform::MessageBoxLine(
      shell::kMsgImportedFromFile,
      std::to_string(expected_records_) + " record(s) imported");
  // Matching on the start of the line tolerates anything after the count. A report with another
  // count stays in the list and fails the test below.
  std::erase_if(messages_, [&](const std::string& line) {
    return line.starts_with(report);
  });
  const int64_t stored = engine::CountRecords(db->offsets);
  if (stored != static_cast<int64_t>(expected_records_) || !messages_.empty()) {
    *error = "the import stored " + std::to_string(stored) + " of " +
             std::to_string(expected_records_) + " records. " + TakeMessages();
    return false;
  }
  return true;
}

bool LexoraSide::Reindex(std::string* error) {
  // Leftovers from earlier searches would otherwise be counted against the reindex.
  messages_.clear();
  // Reply answers the question before the reindex with Yes.
  commands::RunCommandText(app_, "Reply(32) FileReindex()");
  // The question itself is shown (and answered) as a message box.
  std::erase_if(messages_, [](const std::string& line) {
    return line.starts_with(
        platform::MessageBoxLine(shell::kMsgConfirmReindex, ""));
  });
  engine::DatabaseState* db = app_.active_database;
  // With no database open the count is -1, which cannot equal an expected count, so that case
  // fails in the same test.
  const int64_t stored = db == nullptr ? -1 : engine::CountRecords(db->offsets);
  if (stored != static_cast<int64_t>(expected_records_) || !messages_.empty()) {
    *error = "the reindex kept " + std::to_string(stored) + " of " +
             std::to_string(expected_records_) + " records. " + TakeMessages();
    return false;
  }
  return true;
}

// Needs a database left open by Build. The result refers to the database's own hit list, so a
// caller that keeps the hits past the next search or Discard must copy them.
const std::vector<uint32_t>& LexoraSide::Find(const std::string& command) {
  engine::DatabaseState& db = *app_.active_database;
  search::RunSearchCommand(app_, db, search::CombineOp::kFind, command);
  return db.hit_list.list;
}

// Joins the messages with " / ", so "a" and "b" become "a / b", converts them from Windows-1252 to
// UTF-8 and empties the list.
std::string LexoraSide::TakeMessages() {
  std::string text;
  for (const std::string& line : messages_) {
    if (!text.empty()) text += " / ";
    text += platform::Windows1252ToUtf8(line);
  }
  messages_.clear();
  return text;
}

}  // namespace lexora::bench
