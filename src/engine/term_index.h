#ifndef LEXORA_ENGINE_TERM_INDEX_H_
#define LEXORA_ENGINE_TERM_INDEX_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/pending_datums.h"
#include "engine/term_code.h"
#include "engine/term_directory.h"
#include "engine/term_key.h"
#include "engine/term_page_cache.h"
#include "engine/trm_header.h"
#include "platform/files.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// Results of the term index operations. Errors of the cache (-1) pass
// through.
inline constexpr int kTermOk = 1;
inline constexpr int kTermError = -1;
inline constexpr int kTermAtFirst = -2;
inline constexpr int kTermEnd = -3;  // empty index, or the walk has ended
inline constexpr int kTermNotFound = -4;
inline constexpr int kTermDuplicate = -6;

// Databases of versions up to this one have no integer index.
inline constexpr int kIndexesOfOldDatabases = 7;

enum class TermCompare { kWholeKey, kValueOnly };

// A position in one index: the bucket, the page and the entry (0-based).
struct TermCursor {
  uint32_t bucket = 0;
  uint16_t page = 0;
  uint16_t entry = 0;

  bool operator==(const TermCursor&) const = default;
};

// The term index of one database: the .dir and .trm files, the directories
// in memory, the page cache and a cursor per index.
struct TermIndex {
  std::string trm_path;
  std::string dir_path;
  std::unique_ptr<platform::File> trm;
  int index_count = 0;
  TrmHeader header;
  uint32_t page_count = 0;  // pages in the .trm file, page 0 included
  std::vector<TermDirectory> directories;
  bool directories_dirty = false;
  PageCache cache;
  std::vector<uint8_t> scratch;  // empty when read-only
  std::array<TermCursor, kMaxIndexes> cursors{};
  std::array<TermCursor, kMaxIndexes> saved_cursors{};
  // The codes of the first characters; holds the active database's extra
  // index characters.
  CodeTable codes = BuildCodeTable();
  bool read_only = false;
  bool shared = false;  // commit each file before closing it
  // While this program has the file to itself (KeepIndexFiles): the pages
  // known to be sound, checked when first read or made here, which are not
  // checked again each time the cache reads them.
  bool kept = false;
  std::vector<bool> sound_pages;
  // Only while kept: the datums the updates changed that the pages do not
  // hold yet.
  PendingDatums pending;
};

size_t PageSize(const TermIndex& index);

// A new index of `index_count` (7 or 8) empty directories of depth 0, each
// naming one empty page; pages of `page_size` bytes (at least kMinPageSize).
// Shows 328 or 357 and closes both files on failure.
bool CreateTermIndex(shell::AppState& app, TermIndex& index,
                     const std::string& trm_path, const std::string& dir_path,
                     int index_count, uint16_t page_size, bool shared);
// Opens the files and loads the directories: 300 when a file cannot be
// opened, 356 when the header is short or damaged (after 15), 304 when the
// directories do not fit in memory; a .dir file whose length does not match
// the depths (11) or that cannot be read whole (50) also shows 356.
bool OpenTermIndex(shell::AppState& app, TermIndex& index,
                   const std::string& trm_path, const std::string& dir_path,
                   int index_count, bool read_only, bool shared);
// Writes what changed (unless read-only) and closes; false when something
// could not be written.
bool CloseTermIndex(shell::AppState& app, TermIndex& index);
// Writes the dirty pages, the directories and the header, keeping the files
// open.
bool FlushTermIndex(shell::AppState& app, TermIndex& index);
bool SetCacheSize(shell::AppState& app, TermIndex& index, size_t slots);
// As many slots as a third of `free_bytes` holds (2 to 50), logged under
// Metrics; SetCacheSize(kNormalCacheSlots) returns to normal afterwards.
bool GrowCacheForReindex(shell::AppState& app, TermIndex& index,
                         uint64_t free_bytes);
// The memory the system has free, for GrowCacheForReindex.
uint64_t FreeMemoryBytes();

// Finds the first entry equal to *key; otherwise the first greater one,
// which it returns in *key and *datum with kTermNotFound, or kTermEnd.
int FindTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
             uint32_t* datum, TermCompare compare);
// Whole-key find for updates: kTermOk on the entry, else kTermNotFound with
// the cursor left where it was.
int LookupTerm(shell::AppState& app, TermIndex& index, int kind,
               const TermKey& key, uint32_t* datum);

int FirstTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
              uint32_t* datum);
int LastTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
             uint32_t* datum);
int NextTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
             uint32_t* datum);
// kTermAtFirst at the first entry.
int PreviousTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
                 uint32_t* datum);
// kTermError when the cursor's entry no longer exists.
int CurrentTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
                uint32_t* datum);
int SaveCursor(TermIndex& index, int kind);
int RestoreCursor(TermIndex& index, int kind);
// The cursor to entry 0 of the first page of the bucket of `code`.
int SeekCode(TermIndex& index, int kind, uint16_t code);
// From the cursor's entry on, the first entry of `field_id`.
int NextTermOfField(shell::AppState& app, TermIndex& index, int kind,
                    uint16_t field_id, TermKey* key, uint32_t* datum);

// Adds a key; kTermDuplicate when it is there (28). The cursor is left on
// the new entry.
int InsertTerm(shell::AppState& app, TermIndex& index, int kind, KeyView key,
               uint32_t datum);
int SetDatum(shell::AppState& app, TermIndex& index, int kind, uint32_t datum);
// Writes the datums held for their terms (index.pending) into the pages.
// Every find and walk does it first, and so do flushing and closing. False
// when a term's entry could not be reached (extended message 48 each);
// the others are written all the same.
bool SettleDatums(shell::AppState& app, TermIndex& index);
// Removes the entry at the cursor; the page stays, even when emptied.
int DeleteTerm(shell::AppState& app, TermIndex& index, int kind);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_TERM_INDEX_H_
