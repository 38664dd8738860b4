// Imports a hostile dBASE table: the input holds the .dbf file and the memo
// file, which is given under both memo extensions so that every memo kind
// the table's header names finds it.

#include <string>

#include "fuzz_app.h"
#include "transfer/import_settings.h"

namespace {

const char* const kRecordTypes[] = {"Default", "Book", "Country", "Note",
                                    "Sum"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  std::string_view table = lexora::fuzz::TakePart(&input);
  lexora::fuzz::FuzzApp fuzz;
  fuzz.CreateDatabase();
  lexora::transfer::ImportSettings settings;
  settings.method = lexora::transfer::ImportMethod::kDbase;
  settings.source = lexora::fuzz::WriteScratchFile("source.dbf", table);
  lexora::fuzz::WriteScratchFile("source.dbt", input);
  lexora::fuzz::WriteScratchFile("source.fpt", input);
  settings.record_type = kRecordTypes[choice % std::size(kRecordTypes)];
  fuzz.Import(settings);
  return 0;
}
