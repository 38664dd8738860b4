// Imports a hostile BibTeX file into a new database with the choices of the
// import flags, then writes every record it stored as BibTeX again: what the
// writer makes, the reader must read back as one whole entry.

#include <cstdlib>

#include "engine/record_file.h"
#include "fuzz_app.h"
#include "transfer/bibtex_reader.h"
#include "transfer/bibtex_writer.h"
#include "transfer/import_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  lexora::fuzz::FuzzApp fuzz;
  fuzz.CreateDatabase();
  lexora::transfer::ImportSettings settings;
  settings.method = lexora::transfer::ImportMethod::kBibtex;
  settings.source = lexora::fuzz::WriteScratchFile("source.bib", input);
  settings.flags = choice;
  fuzz.Import(settings);
  for (uint32_t number : fuzz.db.hit_list.list) {
    if (!lexora::engine::LoadRecord(fuzz.app, fuzz.db, number)) std::abort();
    std::string text =
        lexora::transfer::BibtexRecordText(fuzz.db.current_record, 1);
    int entries = 0;
    auto outcome = lexora::transfer::ReadBibtex(
        text + "\n", [&entries](const lexora::transfer::BibtexEntry&) {
          ++entries;
          return true;
        });
    // Characters written in TeX notation may make an entry longer than
    // the reader takes; that is refused whole, never misread.
    if (outcome.fault == lexora::transfer::BibtexFault::kTooLong) continue;
    if (outcome.fault != lexora::transfer::BibtexFault::kNone || entries != 1) {
      std::abort();
    }
  }
  return 0;
}
