#include "records/kin_rename.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/record_file.h"
#include "records/field_reference.h"
#include "records/kin_find.h"
#include "records/kin_lists.h"
#include "records/leave_record.h"
#include "records/shown_record.h"
#include "shell/app_state.h"

namespace lexora::records {
namespace {

// Renames in the kin of the records named by `list`, whose lists of the
// other side (`list_of`) hold the current record's name.
void RenameIn(shell::AppState& app, engine::DatabaseState& db,
              const std::vector<std::string>& names, uint32_t self,
              std::string CurrentRecord::*list_of, std::string_view old_name,
              std::string_view new_name) {
  for (uint32_t number : KinRecords(app, db, names)) {
    if (number == self) continue;
    ChangeRecord(app, db, number, [&](CurrentRecord& kin) {
      std::string& list = kin.*list_of;
      if (!old_name.empty()) RemoveKinName(&list, old_name);
      if (!new_name.empty()) AddKinName(&list, new_name);
    });
  }
}

void RemoveFromKinHook(shell::AppState& app, engine::DatabaseState& db) {
  std::string name = db.current_record.record_name;
  RenameInKin(app, db, name, std::string_view());
}

void RenameInKinHook(shell::AppState& app, engine::DatabaseState& db,
                     const std::string& old_name) {
  std::string name = db.current_record.record_name;
  RenameInKin(app, db, old_name, name);
}

// Reads the kin without moving the hit list: their records are loaded in
// turn in place of the current record, which is put back as it was, edits
// and all, so that nothing is stored while an export or a print runs.
void KinFieldTextHook(shell::AppState& app, engine::DatabaseState& db,
                      const FieldReference& reference, std::string* output) {
  const CurrentRecord& record = db.current_record;
  const std::string& list =
      reference.kin == Kin::kParents ? record.parents : record.children;
  std::vector<uint32_t> numbers = KinRecords(app, db, KinNames(list));
  if (numbers.empty()) return;
  CurrentRecord saved = std::move(db.current_record);
  uint16_t flags = db.record_flags;
  bool first = true;
  for (uint32_t number : numbers) {
    db.current_record = CurrentRecord{};
    if (!engine::LoadRecord(app, db, number)) continue;
    std::string text;
    if (!ShownFieldText(db.current_record, reference, &text)) continue;
    if (!first) output->append(reference.delimiter);
    output->append(text);
    first = false;
  }
  db.current_record = std::move(saved);
  db.record_flags = flags;
}

}  // namespace

void RenameInKin(shell::AppState& app, engine::DatabaseState& db,
                 std::string_view old_name, std::string_view new_name) {
  if (!HasCurrentRecord(db) || !engine::CanChange(app, db)) return;
  std::optional<uint32_t> self = CurrentRecordNumber(db);
  if (!self) return;
  std::vector<std::string> parents = KinNames(db.current_record.parents);
  std::vector<std::string> children = KinNames(db.current_record.children);
  std::string old_copy(old_name);
  std::string new_copy(new_name);
  if (!LeaveRecord(app, db, /*validate=*/false)) return;
  RenameIn(app, db, parents, *self, &CurrentRecord::children, old_copy,
           new_copy);
  RenameIn(app, db, children, *self, &CurrentRecord::parents, old_copy,
           new_copy);
  ShowCurrentRecord(app, db);
}

void InstallKinship(shell::AppState& app) {
  app.remove_from_kin = RemoveFromKinHook;
  app.rename_in_kin = RenameInKinHook;
  app.kin_field_text = KinFieldTextHook;
}

}  // namespace lexora::records
