#ifndef LEXORA_RECORDS_KIN_DIALOGS_H_
#define LEXORA_RECORDS_KIN_DIALOGS_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/model.h"
#include "records/kin_links.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Adopt Child Record(s) (5800) and Imprint Parent Record(s) (5900): a
// modeless dialog at the lower right corner of the main window that stays
// open while the user moves to the records to link with the origin.
class KinLinkModel : public platform::DialogModel {
 public:
  static constexpr int kAdoptDialog = 5800;
  static constexpr int kImprintDialog = 5900;

  KinLinkModel(shell::AppState& app, engine::DatabaseState& db,
               KinOrigin origin, KinSide side);

  int dialog_id() const override {
    return side_ == KinSide::kChild ? kAdoptDialog : kImprintDialog;
  }
  std::string dialog_name() const override { return caption(); }
  const char* caption() const;
  const char* prompt() const;
  const char* current_record_label() const;
  const char* hit_list_label() const;
  const char* unique_names_label() const;
  const char* common_name_label() const;
  // The dialog's place: its lower right corner on the main window's.
  bool placed_at_lower_right() const { return true; }

  const KinOrigin& origin() const { return origin_; }
  engine::DatabaseState& database() const { return db_; }
  KinSide side() const { return side_; }

  // Which records are linked: the current one, or all of the hit list.
  bool all_hit_list() const { return all_hit_list_; }
  void SetAllHitList(bool all);
  // How nameless records of the hit list are named.
  bool unique_names() const { return unique_names_; }
  void SetUniqueNames(bool unique);
  const std::string& common_name() const { return common_name_; }
  void SetCommonName(std::string_view name);
  // The naming options matter only for the hit list; the box only for a
  // common name.
  bool naming_enabled() const { return all_hit_list_; }
  bool common_name_enabled() const { return all_hit_list_ && !unique_names_; }

  // Links as chosen. False when nothing could be linked (an illegal common
  // name reports 323; the dialog then stays open).
  bool Ok();

 private:
  shell::AppState& app_;
  engine::DatabaseState& db_;
  KinOrigin origin_;
  KinSide side_;
  bool all_hit_list_ = false;
  bool unique_names_ = true;
  std::string common_name_;
};

// Modify Kin (3600): the two lists as editable text. OK stores them as they
// are and marks the record modified; no kin record is changed.
class ModifyKinModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 3600;

  explicit ModifyKinModel(engine::DatabaseState& db);

  int dialog_id() const override { return kDialogId; }
  const char* caption() const { return "Modify Kin"; }
  std::string dialog_name() const override { return caption(); }
  const char* parents_label() const { return "&Parent's Name(s):"; }
  const char* children_label() const { return "&Children's Names:"; }

  const std::string& parents() const { return parents_; }
  const std::string& children() const { return children_; }
  void SetParents(std::string_view text);
  void SetChildren(std::string_view text);
  // A read-only database keeps its lists.
  bool ok_enabled() const;
  bool Ok();

 private:
  engine::DatabaseState& db_;
  std::string parents_;
  std::string children_;
};

// The Overview Hit List dialog (1300) as abandoning uses it: the found kin
// by name, one of which is chosen.
class KinChooseModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 1300;

  explicit KinChooseModel(std::vector<std::string> names)
      : names_(std::move(names)) {}

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Overview Hit List"; }
  const std::vector<std::string>& names() const { return names_; }
  // An index outside the list chooses nothing.
  void Select(int index);
  int selected() const { return selected_; }

 private:
  std::vector<std::string> names_;
  int selected_ = -1;
};

// The open Adopt or Imprint dialog of the process, or null.
KinLinkModel* OpenKinLinkDialog(shell::AppState& app);
// Opens it modelessly; while one is open only beeps and brings it forward.
void ShowKinLinkDialog(shell::AppState& app, engine::DatabaseState& db,
                       KinOrigin origin, KinSide side);
// OK pressed: links, and closes the dialog unless it must stay open. A
// dialog whose database is no longer the active one is only closed.
bool AcceptKinLinkDialog(shell::AppState& app);
// Cancel, or the origin's database going away.
void CloseKinLinkDialog(shell::AppState& app);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_KIN_DIALOGS_H_
