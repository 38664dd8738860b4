// Imports a hostile RIS file into a new database with the choices of the
// import flags, then writes every record it stored as RIS again: what the
// writer makes, the reader must read back as one whole entry.

#include <cstdlib>

#include "engine/record_file.h"
#include "fuzz_app.h"
#include "transfer/import_settings.h"
#include "transfer/ris_reader.h"
#include "transfer/ris_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  lexora::fuzz::FuzzApp fuzz;
  fuzz.CreateDatabase();
  lexora::transfer::ImportSettings settings;
  settings.method = lexora::transfer::ImportMethod::kRis;
  settings.source = lexora::fuzz::WriteScratchFile("source.ris", input);
  settings.flags = choice;
  fuzz.Import(settings);
  for (uint32_t number : fuzz.db.hit_list.list) {
    if (!lexora::engine::LoadRecord(fuzz.app, fuzz.db, number)) std::abort();
    std::string text = lexora::transfer::RisRecordText(fuzz.db.current_record);
    int entries = 0;
    auto outcome = lexora::transfer::ReadRis(
        text + "\n", [&entries](const lexora::transfer::RisEntry&) {
          ++entries;
          return true;
        });
    // A record written out may be longer than the reader takes (its
    // authors gathered, its pages joined); that is refused whole, never
    // misread.
    if (outcome.fault == lexora::transfer::RisFault::kTooLong) continue;
    if (outcome.fault != lexora::transfer::RisFault::kNone || entries != 1) {
      std::abort();
    }
  }
  return 0;
}
