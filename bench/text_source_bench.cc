// Every import, definitions file, word list and command file is read through
// the text source: the cost of expanding a packed file, and of reading lines
// byte for byte and converted from UTF-8.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/posix/posix_files.h"
#include "shell/app_state.h"
#include "transfer/expansion_decoder.h"
#include "transfer/text_source.h"

namespace lexora::transfer {
namespace {

constexpr size_t kContentsSize = 1 << 20;

std::string Header(uint32_t size) {
  std::string header(kPackedMagic);
  header += kPackedMode;
  header += 't';
  for (int shift = 0; shift < 32; shift += 8) {
    header += static_cast<char>((size >> shift) & 0xFF);
  }
  return header;
}

// Literals only: the decoder's slowest road per byte of contents.
std::string PackedLiterals(size_t size) {
  std::string packed = Header(static_cast<uint32_t>(size));
  for (size_t i = 0; i < size; ++i) {
    if (i % 8 == 0) packed += '\xFF';
    packed += static_cast<char>('a' + i % 26);
  }
  return packed;
}

// References of the longest run only, each repeating the ring's last bytes.
std::string PackedRuns(size_t size) {
  std::string packed = Header(static_cast<uint32_t>(size));
  size_t at = kPackedRingStart;
  for (size_t i = 0; i < size; i += kPackedMaxRun) {
    if ((i / kPackedMaxRun) % 8 == 0) packed += '\0';
    size_t from = (at + kPackedRingSize - kPackedMaxRun) % kPackedRingSize;
    packed += static_cast<char>(from & 0xFF);
    packed += static_cast<char>(((from >> 4) & 0xF0) | 0x0F);
    at = (at + kPackedMaxRun) % kPackedRingSize;
  }
  return packed;
}

void BM_ExpandPacked(benchmark::State& state) {
  std::string packed = state.range(0) == 0 ? PackedLiterals(kContentsSize)
                                           : PackedRuns(kContentsSize);
  std::string out;
  if (ExpandPackedFile(packed, kContentsSize, &out) !=
      ExpandResult::kExpanded) {
    state.SkipWithError("the packed data does not expand");
  }
  for (auto _ : state) {
    ExpandPackedFile(packed, kContentsSize, &out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * kContentsSize));
}
BENCHMARK(BM_ExpandPacked)->Arg(0)->Arg(1);

// A text file of its own that goes when the benchmark ends.
class BenchFile {
 public:
  explicit BenchFile(const std::string& contents) {
    char name[] = "/tmp/lexora-bench-XXXXXX";
    int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    path = name;
    app.platform.files = &files_;
    app.messages.quiet_level = 1;
    platform::WriteWholeFile(files_, path, contents);
  }
  ~BenchFile() { ::unlink(path.c_str()); }

  shell::AppState app;
  std::string path;

 private:
  platform::PosixFiles files_;
};

// Lines of 60 characters, in ASCII or with one two-byte letter in six.
void BM_ReadLines(benchmark::State& state) {
  const bool utf8 = state.range(0) != 0;
  std::string contents;
  while (contents.size() < kContentsSize) {
    for (int i = 0; i < 10; ++i) contents += utf8 ? "abcd\xC3\xA9" : "abcdef";
    contents += "\r\n";
  }
  BenchFile file(contents);
  std::string line;
  for (auto _ : state) {
    std::unique_ptr<TextSource> source = TextSource::Open(file.app, file.path);
    while (source != nullptr && source->ReadLine(&line)) {
      benchmark::DoNotOptimize(line.data());
    }
  }
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * contents.size()));
}
BENCHMARK(BM_ReadLines)->Arg(0)->Arg(1);

}  // namespace
}  // namespace lexora::transfer
