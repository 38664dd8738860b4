// Imports a hostile Natural file into a new database, in either of its
// forms and scrambled or not, with the choices of the import flags.

#include "fuzz_app.h"
#include "transfer/import_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  lexora::fuzz::FuzzApp fuzz;
  fuzz.CreateDatabase();
  lexora::transfer::ImportSettings settings;
  settings.method = lexora::transfer::ImportMethod::kNatural;
  settings.source = lexora::fuzz::WriteScratchFile("source.txt", input);
  // The low bits are flags as they are; the top one stands for scrambled.
  settings.flags =
      (choice & 0x7F) |
      ((choice & 0x80) != 0 ? lexora::transfer::kImportScrambled : 0u);
  fuzz.Import(settings);
  return 0;
}
