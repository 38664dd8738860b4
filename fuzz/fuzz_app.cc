/*
 * Gives the fuzz targets a prepared application and a place for their files, and turns a broken
 * index into a crash the fuzzer can see. One directory serves the whole process, while each
 * FuzzApp is built for one input and empties that directory when it is destroyed. The constructor
 * sets up the application and its definitions; CreateDatabase must then succeed before Import can
 * store anything. Import runs the importer and compares index and records afterwards. Failures of
 * the harness itself also abort, with a message on stderr.
 */
#include "fuzz_app.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/database_lifecycle.h"
#include "engine/word_chars.h"
#include "platform/byte_order.h"
#include "platform/files.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/index_check.h"
#include "records/record_body.h"
#include "records/record_reading.h"
#include "records/type_word.h"
#include "shell/fold_table.h"
#include "shell/log_window.h"
#include "shell/run_flags.h"
#include "transfer/import_run.h"
#include "transfer/text_source.h"

namespace lexora::fuzz {
namespace {

struct ScratchDirectory {
  ScratchDirectory() {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp ? tmp : "/tmp") +
                          "/lexora-fuzz-XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern holds the real directory name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("lexora fuzz: mkdtemp");
      abort();
    }
    path = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  // Keeps the directory itself, since Scratch() makes it once and later inputs write to the same
  // path.
  void Empty() const {
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(path, ignored)) {
      std::filesystem::remove_all(entry.path(), ignored);
    }
  }
  std::string path;
};

// Built at the first call and destroyed at normal exit. abort() runs no static destructors, so
// after a crash the files stay on disk.
ScratchDirectory& Scratch() {
  static ScratchDirectory scratch;
  return scratch;
}

struct FieldType {
  const char* name;
  uint16_t type;
  uint16_t attributes;
};

constexpr FieldType kFieldTypes[] = {
    {"Author", records::kTypeText, 0},
    {"Title", records::kTypeLineOfText, 0},
    {"Notes", records::kTypeWrappedText, records::kAttrUnindexed},
    {"Born", records::kTypeDate, 0},
    {"At", records::kTypeTime, 0},
    {"Weight", records::kTypeNumber, 0},
    {"Price", records::kTypeCurrency, 0},
    {"Pages", records::kTypeInteger, 0},
    {"Total", records::kTypeCalculated, 0},
    {"Who", records::kTypeName, 0},
    {"Picture", records::kTypeGraphic, 0},
    {"Code", records::kTypeLineOfText, 0},
    {"Name", records::kTypeLineOfText, 0},
    {"Body", records::kTypeText, 0},
};

}  // namespace

uint8_t TakeByte(std::string_view* input) {
  if (input->empty()) return 0;
  uint8_t byte = static_cast<uint8_t>(input->front());
  input->remove_prefix(1);
  return byte;
}

// The bytes 05 01 give 5 + 256 = 261. With ten bytes left after them, substr cuts the part to ten,
// and removing part.size() rather than length keeps remove_prefix within the view.
std::string_view TakePart(std::string_view* input) {
  size_t length = TakeByte(input);
  length |= size_t{TakeByte(input)} << 8;
  std::string_view part = input->substr(0, length);
  input->remove_prefix(part.size());
  return part;
}

std::string ScratchPath(const std::string& name) {
  return Scratch().path + "/" + name;
}

std::string WriteScratchFile(const std::string& name,
                             std::string_view contents) {
  std::string path = ScratchPath(name);
  platform::PosixFiles files;
  if (!platform::WriteWholeFile(files, path, std::string(contents))) {
    std::fprintf(stderr, "lexora fuzz: cannot write %s\n", path.c_str());
    abort();
  }
  return path;
}

FuzzApp::FuzzApp(uint16_t reply) {
  platform.ui.set_keep_history(false);
  app.platform = platform.platform();
  app.run_flags |= shell::kRunLogWindow;
  app.log.window = std::make_unique<shell::LogWindowModel>();
  app.messages.reply_value = reply;
  app.fold_table = shell::BuiltInFoldTable();
  engine::RemoveExtraChars(app);
  records::InstallRecordDecoder(app);
  records::InstallRecordReading(app);
  transfer::InstallTextSource(app);
  for (const FieldType& t : kFieldTypes) {
    // Starts from a text field's definition, so whatever the table does not set keeps that
    // definition's values.
    records::FieldDef def =
        records::FieldDefLike(records::TextFieldDef(), t.name);
    def.id = records::FieldId(t.name);
    def.type = t.type;
    def.attributes = t.attributes;
    app.global_definitions.fields.push_back(def);
  }
  // The first word is the record type's name, by which targets choose it; the words after it name
  // its fields.
  app.global_definitions.record_types = {
      "Default Text",
      "Book Author Title Born Who Picture",
      "Country Code Name",
      "Note Body Notes",
      "Sum Weight Price Pages Total At",
  };
  db.window = 2;
  db.path = ScratchPath("db.tex");
}

FuzzApp::~FuzzApp() {
  // Targets that never call CreateDatabase have nothing to close. Closing comes before emptying,
  // so the files are not removed under an open database.
  if (created_) engine::CloseDatabase(app, db);
  Scratch().Empty();
}

void FuzzApp::CreateDatabase() {
  if (!engine::CreateDatabase(app, db)) {
    std::fprintf(stderr, "lexora fuzz: cannot create %s\n", db.path.c_str());
    abort();
  }
  created_ = true;
}

void FuzzApp::Import(const transfer::ImportSettings& settings) {
  transfer::RunImport(app, db, settings);
  records::IndexCheckReport report;
  // A check that cannot be carried out counts as a failure, just like an inconsistent report.
  if (!records::CheckIndexAgainstRecords(app, db, &report) ||
      !report.consistent()) {
    std::fprintf(stderr,
                 "lexora fuzz: index out of step after import: %zu missing, "
                 "%zu extra, %zu empty, %zu unreadable records, %zu "
                 "unreadable terms\n",
                 report.missing.size(), report.extra.size(),
                 report.empty_terms.size(), report.unreadable_records.size(),
                 report.unreadable_terms.size());
    const auto show = [](const char* what,
                         const std::vector<records::IndexDiscrepancy>& list) {
      // Prints at most eight entries of each list; the totals above still give the full sizes.
      for (size_t i = 0; i < list.size() && i < 8; ++i) {
        std::fprintf(stderr, "  %s: kind %d, field %u, record %u, \"%s\"\n",
                     what, list[i].kind, list[i].key.field_id, list[i].record,
                     list[i].key.value.c_str());
      }
    };
    show("missing", report.missing);
    show("extra", report.extra);
    show("empty", report.empty_terms);
    show("unreadable", report.unreadable_terms);
    abort();
  }
}

}  // namespace lexora::fuzz
