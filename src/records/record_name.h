#ifndef LEXORA_RECORDS_RECORD_NAME_H_
#define LEXORA_RECORDS_RECORD_NAME_H_

#include <string>
#include <string_view>

#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Gives db's current record the name `name` (normalised; empty removes
// it), marks the record modified and, when it has kin, renames it in its
// kin through app.rename_in_kin. `name` must be empty or legal.
void SetRecordName(shell::AppState& app, engine::DatabaseState& db,
                   std::string_view name);

// The Record Name dialog (4500, "Record Name"): the name (at most 31
// characters), the check box "&Autoneologize New Records" and the button
// "Neologi&ze".
class RecordNameModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 4500;

  RecordNameModel(shell::AppState& app, engine::DatabaseState& db);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption(); }
  const char* caption() const { return "Record Name"; }

  const std::string& name() const { return name_; }
  void SetName(std::string_view name);
  bool autoneologize() const { return autoneologize_; }
  void SetAutoneologize(bool on);
  // Neologi&ze: fills in an invented name.
  void Neologize();

  // False, after message 323, for a name that is neither empty nor legal:
  // the dialog stays open. Otherwise names the record and stores the check
  // box in RecordFlags.
  bool Ok();

 private:
  shell::AppState& app_;
  engine::DatabaseState& db_;
  std::string name_;
  bool autoneologize_;
};

// Runs the dialog on db's current record until OK succeeds or it is
// cancelled.
void RunRecordNameDialog(shell::AppState& app, engine::DatabaseState& db);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_NAME_H_
