// Imports a hostile text by the methods that need no format file: comma or
// tab separated values, and blocks separated by blank lines.

#include <iterator>

#include "fuzz_app.h"
#include "transfer/import_settings.h"

namespace {

using lexora::transfer::ImportMethod;

constexpr ImportMethod kMethods[] = {ImportMethod::kCommaSeparated,
                                     ImportMethod::kTabSeparated,
                                     ImportMethod::kSimple};
const char* const kRecordTypes[] = {"Default", "Book", "Sum"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  uint8_t flags = lexora::fuzz::TakeByte(&input);
  lexora::fuzz::FuzzApp fuzz;
  fuzz.CreateDatabase();
  lexora::transfer::ImportSettings settings;
  settings.method = kMethods[choice % std::size(kMethods)];
  settings.record_type =
      kRecordTypes[(choice / std::size(kMethods)) % std::size(kRecordTypes)];
  settings.source = lexora::fuzz::WriteScratchFile("source.txt", input);
  settings.flags = flags;
  if ((choice & 0x80) != 0) settings.ignore_chars = "\"#";
  fuzz.Import(settings);
  return 0;
}
