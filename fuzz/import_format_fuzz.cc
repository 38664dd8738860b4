// Reads a hostile import format file and, when it is one, imports a hostile
// source through it by the Inflected (tagged) or the Non-inflected method.

#include "fuzz_app.h"
#include "transfer/import_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  std::string_view format = lexora::fuzz::TakePart(&input);
  lexora::fuzz::FuzzApp fuzz;
  fuzz.CreateDatabase();
  lexora::transfer::ImportSettings settings;
  settings.method = (choice & 1) != 0
                        ? lexora::transfer::ImportMethod::kInflected
                        : lexora::transfer::ImportMethod::kNonInflected;
  settings.format_file = lexora::fuzz::WriteScratchFile("format.imp", format);
  settings.source = lexora::fuzz::WriteScratchFile("source.txt", input);
  settings.flags = choice >> 1;
  fuzz.Import(settings);
  return 0;
}
