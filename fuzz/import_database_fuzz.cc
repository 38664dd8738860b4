// Imports a hostile database of this system or of the Macintosh edition
// (its header decides which): the input holds the offset table, which is
// left out when the choice byte says so and read in sequence then, and the
// record file.
//
// The DOS edition's layout is refused by the import for now; once it is
// read, its files come in through this same target and need seeds of
// their own.

#include "fuzz_app.h"
#include "transfer/import_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  std::string_view table = lexora::fuzz::TakePart(&input);
  lexora::fuzz::FuzzApp fuzz;
  fuzz.CreateDatabase();
  lexora::transfer::ImportSettings settings;
  settings.method = lexora::transfer::ImportMethod::kDatabase;
  settings.source = lexora::fuzz::WriteScratchFile("source.tex", input);
  if ((choice & 1) != 0) lexora::fuzz::WriteScratchFile("source.rot", table);
  fuzz.Import(settings);
  return 0;
}
