/*
 * Saves one record as a file of its own and loads it back. Saving takes the block image already in
 * app.record_buffer, while loading overwrites that buffer and decodes it into db's current record.
 * Both stop at the first step that fails and show a message.
 */
#include "engine/record_template.h"

#include <memory>

#include "engine/block_image.h"
#include "engine/current_record.h"
#include "engine/database_state.h"
#include "engine/read_record_block.h"
#include "engine/tex_header.h"
#include "platform/output_file.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::engine {
namespace {

shell::WindowId Owner(const DatabaseState& db) {
  return db.window != shell::kNoWindow ? db.window : shell::kFrameWindow;
}

}  // namespace

bool SaveTemplate(shell::AppState& app, DatabaseState& db,
                  const std::string& path) {
  platform::OutputFile output;
  if (!output.Open(*app.platform.files, path, platform::OutputMode::kReplace)) {
    shell::ShowMessage(app, Owner(db), shell::kBtnOk, shell::kMsgCannotCreate,
                       {path});
    return false;
  }
  // A copy, so that writing the template cannot alter db's own header.
  TexHeader header = db.header;
  uint32_t bound = 0;
  // The order matters: bound is set before WriteBlockImage uses it, and Finish runs only after
  // both parts are written. Passing bound twice leaves the block no slack.
  if (!WriteTexHeader(app, output.file(), &header) ||
      (bound = ImageSizeBound(app)) == 0 ||
      !WriteBlockImage(app, output.file(), kTexHeaderSize, bound, bound) ||
      !output.Finish()) {
    shell::ShowMessage(app, Owner(db), shell::kBtnOk, shell::kMsgCannotWrite,
                       {path});
    return false;
  }
  return true;
}

bool LoadTemplate(shell::AppState& app, DatabaseState& db,
                  const std::string& path) {
  std::unique_ptr<platform::File> file =
      app.platform.files->Open(path, platform::OpenMode::kRead);
  TexHeader header;
  // The header must be readable but is then dropped; db.header stays as it was.
  if (file == nullptr || !ReadTexHeader(app, *file, &header) ||
      !ReadRecordBlock(app, *file, kTexHeaderSize, false) ||
      !DecodeCurrentRecord(app, db)) {
    shell::ShowMessage(app, Owner(db), shell::kBtnOk,
                       shell::kMsgMissingOrCorrupt, {path});
    // Runs even when the file did not open, so the previous current record is gone after any
    // failure.
    ClearCurrentRecord(db);
    return false;
  }
  return true;
}

}  // namespace lexora::engine
