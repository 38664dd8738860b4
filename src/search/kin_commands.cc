/*
 * Implements the commands that search for, create, link and unlink the parents and children of
 * records. Each handler first gets a database through a guard that returns null when the command
 * does not apply, and then does nothing. Pairs of handlers share one function and differ only in
 * the side they pass, and the table at the end ties command names to handlers. The work on the
 * links themselves is left to the records functions.
 */
#include "search/kin_commands.h"

#include <optional>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "records/choose_dialogs.h"
#include "records/kin_dialogs.h"
#include "records/kin_links.h"
#include "records/kin_lists.h"
#include "records/shown_record.h"
#include "search/find_kin.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

// The active database while it shows a record.
engine::DatabaseState* RecordDatabase(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || !records::HasCurrentRecord(*db)) return nullptr;
  return db;
}

// The same for the commands that change records: not in a read-only
// database, nor while the hit list stack is full.
engine::DatabaseState* LinkDatabase(shell::AppState& app) {
  engine::DatabaseState* db = RecordDatabase(app);
  if (db == nullptr || db->read_only() || !StackHasRoom(app, *db)) {
    return nullptr;
  }
  return db;
}

// Searches for the kin named in the record on display; `parents` picks which of its two lists is
// read. An empty list ends the command before any search, so the hit list is not touched.
void FindOwnKin(shell::AppState& app, bool parents) {
  engine::DatabaseState* db = RecordDatabase(app);
  if (db == nullptr) return;
  const records::CurrentRecord& record = db->current_record;
  std::vector<std::string> names =
      records::KinNames(parents ? record.parents : record.children);
  if (names.empty()) return;
  FindKin(app, *db, names);
}

void FindAllKin(shell::AppState& app, bool parents) {
  engine::DatabaseState* db = app.active_database;
  // Works from the whole hit list, so no record has to be on display, but the list must not be
  // empty and the stack needs room.
  if (db == nullptr || db->hit_list.empty() || !StackHasRoom(app, *db)) {
    return;
  }
  std::vector<std::string> names;
  if (!records::CollectHitListKin(app, *db, parents, &names)) return;
  FindKin(app, *db, names);
}

void KinFindParentCommand(shell::AppState& app) { FindOwnKin(app, true); }
void KinFindChildrenCommand(shell::AppState& app) { FindOwnKin(app, false); }
void KinFindAllParentsCommand(shell::AppState& app) { FindAllKin(app, true); }
void KinFindAllChildrenCommand(shell::AppState& app) { FindAllKin(app, false); }

void KinBegetChildCommand(shell::AppState& app) {
  engine::DatabaseState* db = LinkDatabase(app);
  if (db == nullptr) return;
  std::optional<std::string> type = FirstArgument(app);
  // A type given as an argument skips the dialog. Without one the dialog is passed the current
  // record's type, and leaving it without a choice creates nothing.
  if (!type)
    type = records::ChooseRecordType(app, db, db->current_record.record_type);
  if (!type) return;
  records::BegetChild(app, *db, *type);
}

void OpenLinkDialog(shell::AppState& app, records::KinSide side) {
  engine::DatabaseState* db = LinkDatabase(app);
  // Tested before the null check on `db`, so that a dialog already open comes forward even when
  // the active database would not allow a new one.
  if (app.kin_link_dialog != nullptr) {
    // Only brought forward, with a beep, whatever the active database.
    if (app.platform.ui != nullptr) {
      app.platform.ui->Beep(platform::Beep::kDefault);
      app.platform.ui->OpenModeless(*app.kin_link_dialog);
    }
    return;
  }
  if (db == nullptr) return;
  // The dialog is given the record's number and name as its origin. A record without a number
  // cannot be linked to, so no dialog opens for it, and the number is checked before
  // EnsureRecordName is called.
  std::optional<uint32_t> number = records::CurrentRecordNumber(*db);
  if (!number) return;
  records::KinOrigin origin{*number, records::EnsureRecordName(app, *db)};
  records::ShowKinLinkDialog(app, *db, origin, side);
}

void KinAdoptCommand(shell::AppState& app) {
  OpenLinkDialog(app, records::KinSide::kChild);
}
void KinImprintCommand(shell::AppState& app) {
  OpenLinkDialog(app, records::KinSide::kParent);
}

// Breaks links to the children or the parents of the current record: all those found when
// EndRequested holds, otherwise the one picked in a dialog.
void Abandon(shell::AppState& app, bool children) {
  engine::DatabaseState* db = LinkDatabase(app);
  if (db == nullptr) return;
  const records::CurrentRecord& record = db->current_record;
  if (records::KinNames(children ? record.children : record.parents).empty())
    return;
  std::vector<uint32_t> numbers;
  std::vector<std::string> names;
  // Fills two parallel lists: the name at an index belongs to the record number at the same index.
  // The dialog shows the names, and its selection is used as a subscript into `numbers`, so
  // neither list may be sorted or filtered alone.
  if (!records::FoundKin(app, *db, children, &numbers, &names)) return;
  if (EndRequested(app)) {
    records::BreakLinks(app, *db, children, numbers);
    return;
  }
  records::KinChooseModel dialog(names);
  // A dialog closed with OK but without a selection gives a negative index, which must not reach
  // the subscript below.
  if (app.platform.ui == nullptr || !app.platform.ui->RunDialog(dialog) ||
      dialog.selected() < 0) {
    return;
  }
  records::BreakLinks(app, *db, children, {numbers[dialog.selected()]});
}

void KinAbandonChildCommand(shell::AppState& app) { Abandon(app, true); }
void KinAbandonParentCommand(shell::AppState& app) { Abandon(app, false); }

// ModifyKin(parents, children): a list given as an argument replaces the
// record's; without arguments the dialog asks.
void ModifyKinCommand(shell::AppState& app) {
  engine::DatabaseState* db = RecordDatabase(app);
  if (db == nullptr) return;
  const std::optional<std::string>& parents = commands::Argument(app, 1);
  const std::optional<std::string>& children = commands::Argument(app, 2);
  records::ModifyKinModel dialog(*db);
  // One argument is enough: only the list given is set. An argument that is present but empty
  // still counts as given. Both ways end in the same Ok, which is called here without showing the
  // dialog.
  if (parents || children) {
    if (parents) dialog.SetParents(*parents);
    if (children) dialog.SetChildren(*children);
    dialog.Ok();
    return;
  }
  if (app.platform.ui != nullptr && app.platform.ui->RunDialog(dialog)) {
    dialog.Ok();
  }
}

// Rows in name order. Alternative spellings, such as KinFindParent and KinFindParents (both 1555),
// repeat the number and handler of their partner, so a change to one row has to be made in the
// other.
constexpr commands::CommandRow kKinCommandRows[] = {
    {"KinAbandonChild", 1554, 0, KinAbandonChildCommand},
    {"KinAbandonParent", 1557, 0, KinAbandonParentCommand},
    {"KinAdopt", 1553, 0, KinAdoptCommand},
    {"KinAdoptChild", 1553, commands::kCommandHidden, KinAdoptCommand},
    {"KinBegetChild", 1552, 0, KinBegetChildCommand},
    {"KinFindAllChildren", 1558, 0, KinFindAllChildrenCommand},
    {"KinFindAllParents", 1559, 0, KinFindAllParentsCommand},
    {"KinFindChildren", 1551, 0, KinFindChildrenCommand},
    {"KinFindParent", 1555, 0, KinFindParentCommand},
    {"KinFindParents", 1555, 0, KinFindParentCommand},
    {"KinImprint", 1556, 0, KinImprintCommand},
    {"KinImprintParent", 1556, commands::kCommandHidden, KinImprintCommand},
    {"ModifyKin", 1561, 0, ModifyKinCommand},
};

}  // namespace

void RegisterKinCommands(commands::CommandTable& table) {
  table.Add(kKinCommandRows);
}

}  // namespace lexora::search
