/*
 * Writes and removes the links between parent and child records, which are names kept in both
 * records' lists. Each operation changes one side, leaves the current record, and edits the
 * records not shown through ChangeRecord. Names needed later are copied before the record holding
 * them is left. The linking and unlinking functions end by showing the user's record again, as
 * ChangeRecord leaves none shown.
 */
#include "records/kin_links.h"

#include <algorithm>
#include <optional>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/record_file.h"
#include "records/clear_record.h"
#include "records/create_record.h"
#include "records/current_record.h"
#include "records/kin_find.h"
#include "records/kin_lists.h"
#include "records/leave_record.h"
#include "records/names.h"
#include "records/neologize.h"
#include "records/shown_record.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"

namespace lexora::records {
namespace {

// The origin's list that receives the linked records: its children for kChild, its parents for
// kParent.
std::string& OwnList(CurrentRecord& record, KinSide side) {
  return side == KinSide::kChild ? record.children : record.parents;
}
// The opposite list, in the linked record, which receives the origin's name.
std::string& OtherList(CurrentRecord& record, KinSide side) {
  return side == KinSide::kChild ? record.parents : record.children;
}

void AddUnique(std::vector<std::string>* names, const std::string& name) {
  for (const std::string& have : *names) {
    // SameName decides instead of plain equality, and the spelling met first is the one kept.
    if (SameName(have, name)) return;
  }
  names->push_back(name);
}

}  // namespace

bool CollectHitListKin(shell::AppState& app, engine::DatabaseState& db,
                       bool parents, std::vector<std::string>* names) {
  names->clear();
  if (!LeaveRecord(app, db, /*validate=*/true)) return false;
  std::vector<uint32_t> list = db.hit_list.list;
  for (uint32_t number : list) {
    // A record that cannot be loaded is passed over and the rest still count.
    if (!engine::LoadRecord(app, db, number)) continue;
    const CurrentRecord& record = db.current_record;
    for (const std::string& name :
         KinNames(parents ? record.parents : record.children)) {
      AddUnique(names, name);
    }
    // Each loaded record is cleared again, so none is current on return and the caller has to show
    // one.
    ClearRecord(db);
  }
  return true;
}

bool BegetChild(shell::AppState& app, engine::DatabaseState& db,
                std::string_view type) {
  if (!HasCurrentRecord(db) || !engine::CanChange(app, db)) return false;
  std::string record_type(type);
  // A dot marks the type as a template file name, which gets the extension tem, so letter.txt
  // becomes letter.tem. Without a dot it must be a legal name.
  if (record_type.find('.') != std::string::npos) {
    record_type = shell::ChangeExtension(record_type, "tem");
  } else if (!IsLegalName(record_type)) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgIllegalName,
                       {record_type});
    return false;
  }
  std::string parent = EnsureRecordName(app, db);
  // The child's name is made before the child exists, so that the parent can list it while it is
  // still the current record.
  std::string child = Neologize(app, db);
  if (AddKinName(&db.current_record.children, child)) {
    db.record_flags |= engine::kRecordModified;
  }
  if (!LeaveRecord(app, db, /*validate=*/true)) return false;
  if (!CreateRecordOfType(app, db, record_type)) return false;
  CurrentRecord& record = db.current_record;
  // CreateRecordOfType has made the new record current, so these edits go to the child. It is only
  // marked modified here, not saved.
  record.record_name = child;
  AddKinName(&record.parents, parent);
  db.record_flags |= engine::kRecordModified;
  return true;
}

// Links both ways: adopting Bob for the origin Ann adds Ann to Bob's parents, then Bob to Ann's
// children. Bob is current and edited directly, while Ann is reached by number through
// ChangeRecord.
bool LinkCurrentRecord(shell::AppState& app, engine::DatabaseState& db,
                       const KinOrigin& origin, KinSide side) {
  if (!HasCurrentRecord(db) || !engine::CanChange(app, db)) return false;
  std::optional<uint32_t> number = CurrentRecordNumber(db);
  // A record is not made its own kin.
  if (!number || *number == origin.number) return false;
  std::string name = EnsureRecordName(app, db);
  if (AddKinName(&OtherList(db.current_record, side), origin.name)) {
    db.record_flags |= engine::kRecordModified;
  }
  // ChangeRecord loads another record into the same place, so the current one must be left first.
  if (!LeaveRecord(app, db, /*validate=*/true)) return false;
  bool linked = ChangeRecord(app, db, origin.number, [&](CurrentRecord& r) {
    AddKinName(&OwnList(r, side), name);
  });
  ShowCurrentRecord(app, db);
  return linked;
}

bool LinkHitList(shell::AppState& app, engine::DatabaseState& db,
                 const KinOrigin& origin, KinSide side, bool unique_names,
                 std::string_view common_name) {
  if (!engine::CanChange(app, db)) return false;
  // Checked before any record is changed; with unique names the common name is not used and may be
  // anything.
  if (!unique_names && !IsLegalName(common_name)) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgIllegalName,
                       {std::string(common_name)});
    return false;
  }
  if (!LeaveRecord(app, db, /*validate=*/true)) return false;
  std::vector<std::string> names;
  // A copy is needed because ChangeRecord moves the hit list out while it works.
  std::vector<uint32_t> list = db.hit_list.list;
  for (uint32_t number : list) {
    if (number == origin.number) continue;
    // A record that cannot be loaded or is held by another user never reaches the edit, so it adds
    // no name to the origin.
    ChangeRecord(app, db, number, [&](CurrentRecord& r) {
      if (r.record_name.empty()) {
        r.record_name =
            unique_names ? Neologize(app, db) : NormaliseName(common_name);
      }
      AddKinName(&OtherList(r, side), origin.name);
      // Nameless records given a common name all carry the same one, so three of them add it to
      // the origin only once.
      AddUnique(&names, r.record_name);
    });
  }
  // The origin is changed once, after the names of all the linked records are known.
  bool linked = ChangeRecord(app, db, origin.number, [&](CurrentRecord& r) {
    for (const std::string& name : names) AddKinName(&OwnList(r, side), name);
  });
  ShowCurrentRecord(app, db);
  return linked;
}

bool FoundKin(shell::AppState& app, engine::DatabaseState& db, bool children,
              std::vector<uint32_t>* numbers, std::vector<std::string>* names) {
  const CurrentRecord& record = db.current_record;
  std::optional<uint32_t> self = CurrentRecordNumber(db);
  numbers->clear();
  names->clear();
  for (uint32_t number : KinRecords(
           app, db, KinNames(children ? record.children : record.parents))) {
    // The record may share a name with its kin and so turn up in the search; it is not its own
    // kin.
    if (self && number == *self) continue;
    numbers->push_back(number);
  }
  if (numbers->empty()) {
    shell::ShowMessage(
        app, db.window, shell::kBtnOk,
        children ? shell::kMsgNoChildrenFound : shell::kMsgNoParentsFound);
    return false;
  }
  // The names are read with the current record set aside, edits and all.
  CurrentRecord saved = std::move(db.current_record);
  uint16_t flags = db.record_flags;
  for (uint32_t number : *numbers) {
    // Each pass starts from an empty record and adds exactly one name, so names[i] belongs to
    // numbers[i]. Abandon relies on that.
    db.current_record = CurrentRecord{};
    engine::LoadRecord(app, db, number);
    names->push_back(db.current_record.record_name);
  }
  db.current_record = std::move(saved);
  // Put back with the record, so that a modified mark on unsaved edits is not lost.
  db.record_flags = flags;
  return true;
}

bool BreakLinks(shell::AppState& app, engine::DatabaseState& db, bool children,
                const std::vector<uint32_t>& numbers) {
  if (!HasCurrentRecord(db) || !engine::CanChange(app, db)) return false;
  // The name is copied now because the kin are edited after this record has been left.
  std::string self = db.current_record.record_name;
  if (!LeaveRecord(app, db, /*validate=*/true)) return false;
  std::vector<std::string> names;
  for (uint32_t number : numbers) {
    ChangeRecord(app, db, number, [&](CurrentRecord& r) {
      // The link is removed from the opposite list: a child forgets this record among its parents.
      RemoveKinName(children ? &r.parents : &r.children, self);
      names.push_back(r.record_name);
    });
  }
  ShowCurrentRecord(app, db);
  if (!HasCurrentRecord(db)) return false;
  // The reference is taken only after ShowCurrentRecord has loaded the record again.
  std::string& list =
      children ? db.current_record.children : db.current_record.parents;
  // Only kin whose edit ran are in names, so one held by another user stays in this list. The
  // change is marked as modified and not saved here.
  for (const std::string& name : names) RemoveKinName(&list, name);
  db.record_flags |= engine::kRecordModified;
  return true;
}

}  // namespace lexora::records
