// Reads a hostile file through the text reader: plain text, UTF-8, the two
// word-processor formats and packed files all come in by the same door.
// Every line must keep to the line limit, and every line must use up at
// least one byte of the text, so the reading ends.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_app.h"
#include "transfer/text_source.h"

using lexora::transfer::TextSource;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  lexora::fuzz::FuzzApp fuzz;
  std::string path = lexora::fuzz::WriteScratchFile("source.txt", input);
  std::unique_ptr<TextSource> source =
      TextSource::Open(fuzz.app, path,
                       (choice & 1) != 0 ? TextSource::Characters::kAsStored
                                         : TextSource::Characters::kDetectUtf8);
  if (source == nullptr) return 0;
  // Short limits cut lines, and a cut may fall anywhere.
  if ((choice >> 1) != 0) source->set_line_limit(choice >> 1);
  std::string line;
  int64_t lines = 0;
  while (source->ReadLine(&line)) {
    if (line.size() > source->line_limit()) {
      std::fprintf(stderr, "line %ld has %zu bytes, over the limit %zu\n",
                   source->line_number(), line.size(), source->line_limit());
      abort();
    }
    if (++lines > source->size()) {
      std::fprintf(stderr, "more lines than bytes\n");
      abort();
    }
  }
  return 0;
}
