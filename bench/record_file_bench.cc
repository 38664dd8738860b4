// The record file's costly paths: stepping over a damaged stretch byte by
// byte, scanning a full database for deleted space, and a record's round
// trip of store, rewrite in place and load.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/database_state.h"
#include "engine/deleted_space_scan.h"
#include "engine/record_block.h"
#include "engine/record_file.h"
#include "engine/tex_header.h"
#include "platform/byte_order.h"
#include "platform/posix/posix_files.h"
#include "shell/app_state.h"

namespace lexora::engine {
namespace {

// A record file of its own that goes when the benchmark ends.
class BenchDatabase {
 public:
  // Makes the smallest state the record calls below run on: a real file with a header, one offset
  // block in memory and an empty free space object. mkstemp is used for its unique name, so its
  // descriptor is closed at once and the file is opened again through PosixFiles.
  BenchDatabase() {
    char name[] = "/tmp/lexora-bench-XXXXXX";
    int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    db.path = name;
    app.platform.files = &files_;
    app.messages.quiet_level = 1;
    db.tex_file = files_.Open(db.path, platform::OpenMode::kCreate);
    // Copies the letters without the closing zero of the string literal: 4 bytes here and 5 in the
    // next line.
    std::memcpy(db.header.app_name.data(), "qLex", 4);
    std::memcpy(db.header.tex_version.data(), "Jly94", 5);
    WriteTexHeader(app, *db.tex_file, &db.header);
    db.offsets.blocks.assign(1, OffsetBlock{});
    db.free_space.emplace();
  }
  ~BenchDatabase() {
    // The record file is let go before its name is removed.
    db.tex_file.reset();
    ::unlink(db.path.c_str());
  }

  // Lays out a block image in the shared record buffer: the size as 32 bits at byte 2, the value 2
  // as 16 bits at byte 6, and 'x' everywhere else. Size must be at least 8 to hold both. The
  // pointer is fetched after the reserve, which may move the buffer.
  void PrepareImage(uint32_t size) {
    app.record_buffer.ReserveForBlock(app, size);
    uint8_t* image = app.record_buffer.data();
    std::memset(image, 'x', size);
    platform::Put32Le(image + 2, size);
    platform::Put16Le(image + 6, 2);
  }

  shell::AppState app;
  DatabaseState db;

 private:
  platform::PosixFiles files_;
};

void BM_NextValidBlockOverDamage(benchmark::State& state) {
  BenchDatabase d;
  const size_t damage = static_cast<size_t>(state.range(0));
  std::vector<uint8_t> bytes(damage, 0xFF);
  d.db.tex_file->WriteAt(64, bytes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(NextValidBlock(*d.db.tex_file, 64));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * damage));
}
BENCHMARK(BM_NextValidBlockOverDamage)->Arg(1 << 20);

void BM_ScanDeletedSpace(benchmark::State& state) {
  BenchDatabase d;
  const int blocks = 16300;
  std::vector<uint8_t> bytes;
  for (int i = 0; i < blocks; ++i) {
    // The blocks start at byte 64 of the file. Block 328 lies at 64 + 328 * 200 = 65664, so the 16
    // bits kept in its header are 128.
    const uint64_t offset = 64 + bytes.size();
    BlockHeader header{static_cast<uint16_t>(offset & 0xFFFF),
                       200 | (i % 64 == 0 ? kBlockDeleted : 0), 2};
    bytes.resize(bytes.size() + 200, 'x');
    // The vector must grow first, because the header is written into the bytes just added.
    EncodeBlockHeader(header, &bytes[offset - 64]);
  }
  d.db.tex_file->WriteAt(64, bytes);
  for (auto _ : state) {
    // A new, empty object for each pass keeps one scan's findings out of the next.
    d.db.free_space.emplace();
    benchmark::DoNotOptimize(ScanDeletedSpace(d.app, d.db));
  }
}
BENCHMARK(BM_ScanDeletedSpace);

void BM_StoreRewriteLoad(benchmark::State& state) {
  BenchDatabase d;
  for (auto _ : state) {
    d.PrepareImage(2000);
    int64_t offset = StoreNewRecord(d.app, d.db);
    int64_t number =
        AssignRecordNumber(d.db.offsets, static_cast<uint32_t>(offset));
    // The second image is smaller than the 2,000 bytes just stored, so it can take the same place.
    d.PrepareImage(1500);
    RewriteRecord(d.app, d.db, number);
    benchmark::DoNotOptimize(LoadRecord(d.app, d.db, number));
    DeleteRecord(d.app, d.db, number);
  }
}
BENCHMARK(BM_StoreRewriteLoad);

}  // namespace
}  // namespace lexora::engine
