#ifndef LEXORA_ENGINE_UNDELETE_MODEL_H_
#define LEXORA_ENGINE_UNDELETE_MODEL_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/free_space_table.h"
#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;

// The Undelete Record dialog (3200): the deleted records the free-space
// table knows, its last entry first, each shown by the text of its first
// field.
class UndeleteModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 3200;
  static constexpr int kList = 3201;
  // The most of a first field the list shows.
  static constexpr size_t kMaxItemText = 127;

  struct Item {
    std::string text;
    int free_index;        // the entry of the free-space table
    FreeSpaceEntry entry;  // as it was when the list was made
  };

  // Reads the first field of each deleted block straight from the file;
  // an entry whose field cannot be read is left out.
  UndeleteModel(shell::AppState& app, DatabaseState& db);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return Caption(); }
  static const char* Caption() { return "Undelete Record"; }

  const std::vector<Item>& items() const { return items_; }
  int selected() const { return selected_; }
  // An index into items(); others are ignored.
  void Select(int index);
  bool OkEnabled() const { return !items_.empty(); }

 private:
  std::vector<Item> items_;
  int selected_ = 0;
};

// Brings back the deleted record of `item`: refused at the record limit
// (message 326); leaves the current record (app.leave_record, when
// installed; refused when that fails); undeletes the block under the lowest
// free number, puts that number into the hit list in record-number order at
// the current position and loads it as the current record, marked modified
// with an empty record-term set so that leaving it indexes it. Returns the
// record number, or -1.
int64_t UndeleteItem(shell::AppState& app, DatabaseState& db,
                     const UndeleteModel::Item& item);

// RecordUndelete for a database that may be changed and has a free-space
// table: with `choice` (an index into the list) without the dialog,
// otherwise through it. -1 when nothing was undeleted.
int64_t RunUndelete(shell::AppState& app, DatabaseState& db,
                    std::optional<int> choice);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_UNDELETE_MODEL_H_
