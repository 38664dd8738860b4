#ifndef LEXORA_ENGINE_DATABASE_STATE_H_
#define LEXORA_ENGINE_DATABASE_STATE_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "automation/button_bar.h"
#include "engine/free_space_table.h"
#include "engine/hit_list_state.h"
#include "engine/key_set.h"
#include "engine/occurrence_file.h"
#include "engine/offset_table.h"
#include "engine/term_index.h"
#include "engine/tex_header.h"
#include "layout/screen_layout.h"
#include "platform/files.h"
#include "records/current_record.h"
#include "records/definitions.h"
#include "records/record_view_state.h"
#include "shell/messages.h"

namespace lexora::engine {

// Bits of DatabaseState::state_flags.
inline constexpr uint16_t kStateReadOnly = 0x0001;
// The open failed: the files are closed, the window is going, and every
// file operation does nothing.
inline constexpr uint16_t kStateAbandoned = 0x0002;
// The header has the Macintosh edition's magic.
inline constexpr uint16_t kStateForeign = 0x0004;
// Records are loaded as stored, without pictures or computed texts.
inline constexpr uint16_t kStateSourceView = 0x0008;

// Bits of DatabaseState::record_flags.
inline constexpr uint16_t kRecordModified = 0x0001;
inline constexpr uint16_t kRecordLockedElsewhere = 0x0002;

// The decoded current record: its field slots and trailer strings.
using CurrentRecord = records::CurrentRecord;

// The state of one open database, from the window's creation to its end.
struct DatabaseState {
  // Identity.
  shell::WindowId window = shell::kNoWindow;
  std::string path;  // of the .tex file; the others differ in extension
  int version = 0;   // of the header's version text
  uint16_t state_flags = 0;

  TexHeader header;

  uint16_t record_flags = 0;
  CurrentRecord current_record;
  // The field that held the caret when the last record was left (id and
  // occurrence), so that the next record shown puts it in the same field.
  uint16_t remembered_field_id = 0;
  int remembered_field_occurrence = 0;

  // The field and record types of the definitions file beside the
  // database, with their read-only flag and the checksum taken when they
  // were read; none when there was no such file. Used instead of the global
  // ones only when the file had both its sections.
  std::optional<records::Definitions> local_definitions;

  // The database's own stopwords (or a copy of the global set for a format
  // that keeps none), keys with FieldId 0.
  KeySet stopwords{KeySet::kStopwordBuckets};
  // The record-term set: the keys of the current record as it was loaded or
  // last indexed, from its showing to its leaving.
  KeySet old_keys{KeySet::kStopwordBuckets};
  HitListState hit_list;
  // The record view's field area.
  records::RecordViewState record_view;
  // The database window's button bar.
  automation::ButtonBar button_bar;
  // The screen layout read for this database, if any: at most one.
  std::optional<layout::Layout> layout;

  // The open .tex file, or none while the window is not active.
  std::unique_ptr<platform::File> tex_file;
  // Only while open for writing and not shared; otherwise deleted space is
  // never used again.
  std::optional<FreeSpaceTable> free_space;

  OffsetTable offsets;
  TermIndex term_index;
  OccurrenceFile occurrences;
  // The lock file in shared mode.
  std::unique_ptr<platform::File> net_file;

  bool read_only() const { return (state_flags & kStateReadOnly) != 0; }
  bool abandoned() const { return (state_flags & kStateAbandoned) != 0; }
  bool foreign() const { return (state_flags & kStateForeign) != 0; }
};

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_DATABASE_STATE_H_
