// Imports a hostile database of this system, of the Macintosh edition or of
// the DOS edition (its header decides which). The input holds the offset
// table, given only when bit 0 of the choice byte is set (the records are
// read in sequence otherwise); with bit 1, the DOS edition's definitions
// file, else a fixed one; then the record file.

#include "fuzz_app.h"
#include "transfer/import_settings.h"

namespace {

constexpr char kDosDefinitions[] =
    ":Book\r\nTitle\r\nAuthor cat\r\nBorn date\r\nAt time\r\nWeight number\r\n"
    ":Note\r\nBody\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  std::string_view table = lexora::fuzz::TakePart(&input);
  std::string_view definitions = (choice & 2) != 0
                                     ? lexora::fuzz::TakePart(&input)
                                     : std::string_view(kDosDefinitions);
  lexora::fuzz::FuzzApp fuzz;
  fuzz.CreateDatabase();
  lexora::transfer::ImportSettings settings;
  settings.method = lexora::transfer::ImportMethod::kDatabase;
  settings.source = lexora::fuzz::WriteScratchFile("source.tex", input);
  if ((choice & 1) != 0) lexora::fuzz::WriteScratchFile("source.rot", table);
  lexora::fuzz::WriteScratchFile("lexora.def", definitions);
  fuzz.Import(settings);
  return 0;
}
