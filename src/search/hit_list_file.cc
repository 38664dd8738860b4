#include "search/hit_list_file.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/packed_records.h"
#include "platform/byte_order.h"
#include "platform/files.h"
#include "search/hit_list_marks.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_terms.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"

namespace lexora::search {
namespace {

// A mark travels in the top bit of its record number: marked record 5 is stored as 0x80000005. The
// range check in ReadList masks this bit off before it compares.
constexpr uint32_t kMarkBit = 0x80000000;
// The most bytes a file this system wrote holds after its header: every
// record plain, and the largest hit-term section.
constexpr size_t kMaxBody =
    4 * kMaxHitListRecords + 4 + 2 * 0xFFFF + 4 * size_t{0xFFFF};

// Cuts the path to 259 bytes so that a NUL still fits in the 260-byte field. Loading compares
// against this same cut form, so a database with a longer path still recognises its own file.
std::string StoredDatabasePath(const engine::DatabaseState& db) {
  std::string path = shell::ChangeExtension(db.path, "tex");
  if (path.size() >= kHitListPathBytes) path.resize(kHitListPathBytes - 1);
  return path;
}

// The database path a file's header holds.
std::string_view StoredPath(std::span<const uint8_t> header) {
  const char* stored = reinterpret_cast<const char*>(header.data());
  return std::string_view(stored, strnlen(stored, kHitListPathBytes));
}

// The buffer starts zero-filled, which supplies the NUL and the padding after the path. Three
// records give 270 + 12 = 282 bytes before the hit-term section is appended.
std::vector<uint8_t> EncodeFile(const engine::DatabaseState& db) {
  const engine::HitListState& hits = db.hit_list;
  std::vector<uint8_t> bytes(kHitListHeaderBytes + 4 * hits.list.size());
  std::string path = StoredDatabasePath(db);
  std::memcpy(bytes.data(), path.data(), path.size());
  platform::Put32Le(&bytes[260], static_cast<uint32_t>(hits.list.size()));
  platform::Put32Le(&bytes[264], hits.position);
  // The records below are written plain whatever form the list was loaded from. With the packed
  // flag left set, DecodeList would take the record count for a byte length.
  platform::Put16Le(&bytes[268], hits.flags & ~engine::kHitListPacked);
  for (size_t i = 0; i < hits.list.size(); ++i) {
    uint32_t record = hits.list[i];
    // Marks are saved through the list, so a marked record that is not in the list leaves no trace
    // in the file.
    if (IsRecordMarked(hits, record)) record |= kMarkBit;
    platform::Put32Le(&bytes[kHitListHeaderBytes + 4 * i], record);
  }
  AppendHitTermSection(hits.hit_terms, &bytes);
  return bytes;
}

// Reads the list part of the body into *list (mark bits kept) and returns its
// length in bytes; -1 when it does not hold a list.
int64_t DecodeList(std::span<const uint8_t> body, uint32_t count_field,
                   bool packed, std::vector<uint32_t>* list) {
  // In a packed file the count field is the byte length of the packed data, so it must fit in the
  // body before first() may cut that many bytes off.
  if (packed) {
    if (count_field > body.size()) return -1;
    if (!engine::UnpackRecords(body.first(count_field), kMaxHitListRecords,
                               list)) {
      return -1;
    }
    return count_field;
  }
  // Checking the count before multiplying bounds the length at 4 * 16300 = 65200 bytes, and keeps
  // a damaged count from asking for a huge resize.
  if (count_field > kMaxHitListRecords) return -1;
  size_t length = 4 * size_t{count_field};
  if (length > body.size()) return -1;
  list->resize(count_field);
  for (size_t i = 0; i < list->size(); ++i) {
    (*list)[i] = platform::Get32Le(&body[4 * i]);
  }
  return static_cast<int64_t>(length);
}

// Everything after the path check: false when the file holds no list.
bool ReadList(shell::AppState& app, engine::HitListState& hits,
              std::span<const uint8_t> header, std::span<const uint8_t> body) {
  uint32_t count_field = platform::Get32Le(&header[260]);
  uint32_t position = platform::Get32Le(&header[264]);
  uint16_t flags = platform::Get16Le(&header[268]);
  std::vector<uint32_t> list;
  // Reserving first turns a lack of memory into a message and a false result. For a packed file
  // the field is a byte length and serves merely as a capped estimate of the room needed.
  if (!GrowHitList(app, &list,
                   std::min<size_t>(count_field, kMaxHitListRecords))) {
    return false;
  }
  int64_t length = DecodeList(body, count_field,
                              (flags & engine::kHitListPacked) != 0, &list);
  if (length < 0) return false;
  // The position is an index from 0: a list of 3 records accepts 0 to 2.
  if (!list.empty() && position >= list.size()) return false;
  for (uint32_t element : list) {
    if ((element & ~kMarkBit) >= engine::kMaxTableEntries) return false;
  }
  size_t used = 0;
  // The hit terms start right after the list part: three plain records put them at body offset 12.
  std::optional<engine::KeySet> terms =
      ReadHitTermSection(app, body.subspan(static_cast<size_t>(length)), &used);
  if (!terms) return false;

  hits.list = std::move(list);
  hits.position = position;
  hits.flags = flags & ~engine::kHitListPacked;
  hits.hit_terms = std::move(*terms);
  // The mark bits move out of the list into the marked set, since the rest of the code expects
  // bare record numbers. MarkRecord adds to the marks already there; loading does not clear them.
  for (uint32_t& element : hits.list) {
    if ((element & kMarkBit) == 0) continue;
    element &= ~kMarkBit;
    MarkRecord(hits, element);
  }
  return true;
}

}  // namespace

bool SaveHitListFile(shell::AppState& app, engine::DatabaseState& db,
                     const std::string& path) {
  std::vector<uint8_t> bytes = EncodeFile(db);
  platform::WriteStep failed = platform::WriteStep::kNone;
  if (!platform::WriteWholeFile(
          *app.platform.files, path,
          std::string_view(reinterpret_cast<const char*>(bytes.data()),
                           bytes.size()),
          &failed)) {
    shell::ShowMessage(app, db.window, shell::kBtnOk,
                       failed == platform::WriteStep::kCreate
                           ? shell::kMsgCannotCreate
                           : shell::kMsgCannotWrite,
                       {path});
    return false;
  }
  return true;
}

bool HitListFileIsFrom(shell::AppState& app, const engine::DatabaseState& db,
                       const std::string& path) {
  std::unique_ptr<platform::File> file =
      app.platform.files->Open(path, platform::OpenMode::kRead);
  std::vector<uint8_t> header(kHitListHeaderBytes);
  if (file == nullptr ||
      file->ReadAt(0, header) != static_cast<int64_t>(header.size())) {
    return false;
  }
  return StoredPath(header) == StoredDatabasePath(db);
}

bool LoadHitListFile(shell::AppState& app, engine::DatabaseState& db,
                     const std::string& path) {
  std::unique_ptr<platform::File> file =
      app.platform.files->Open(path, platform::OpenMode::kRead);
  if (file == nullptr) return false;
  std::vector<uint8_t> header(kHitListHeaderBytes);
  if (file->ReadAt(0, header) != static_cast<int64_t>(header.size())) {
    return false;
  }
  std::string_view stored_path = StoredPath(header);
  // Paths name files exactly: another spelling is another database.
  if (stored_path != StoredDatabasePath(db) &&
      shell::ShowMessage(app, db.window, shell::kYesNo,
                         shell::kMsgHitListOtherDatabase,
                         {path, stored_path}) != shell::kBtnYes) {
    return false;
  }

  engine::HitListState& hits = db.hit_list;
  NewHitList(hits);
  int64_t size = file->Size();
  size_t body_size = size > static_cast<int64_t>(kHitListHeaderBytes)
                         ? static_cast<size_t>(size) - kHitListHeaderBytes
                         : 0;
  std::vector<uint8_t> body(std::min(body_size, kMaxBody));
  int64_t read = file->ReadAt(kHitListHeaderBytes, body);
  body.resize(read > 0 ? static_cast<size_t>(read) : 0);
  if (!ReadList(app, hits, header, body)) NewHitList(hits);
  return true;
}

std::string HitListFileToLoad(shell::AppState& app,
                              const std::string& argument) {
  return shell::FindStartFile(app, shell::ChangeExtension(argument, "hit"));
}

std::string HitListFileToSave(shell::AppState& app, const std::string& name) {
  return shell::UserFilePath(app, shell::ChangeExtension(name, "hit"));
}

}  // namespace lexora::search
