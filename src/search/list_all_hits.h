#ifndef LEXORA_SEARCH_LIST_ALL_HITS_H_
#define LEXORA_SEARCH_LIST_ALL_HITS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model.h"
#include "records/definitions.h"
#include "search/record_reader.h"

namespace lexora::engine {
struct DatabaseState;
class KeySet;
}  // namespace lexora::engine
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The Search Hits dialog (2200): one line per term, sorted, any of them
// selected. OK is its Narrow button, Cancel its Close.
class SearchHitsDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 2200;
  static constexpr int kTermList = 2201;

  // Sorts the lines without regard to case, as the list box shows them.
  explicit SearchHitsDialog(std::vector<std::string> lines);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Search Hits"; }

  const std::vector<std::string>& lines() const { return lines_; }
  bool selected(size_t index) const {
    return index < selected_.size() && selected_[index];
  }
  void SetSelected(size_t index, bool selected);

  // The search command Narrow runs: the selected lines, in list order,
  // joined by " | ".
  std::string NarrowCommand() const;

 private:
  std::vector<std::string> lines_;
  std::vector<bool> selected_;
};

// The terms of a term set in display form: a date, time, number, currency
// amount or integer as its value kind shows it, a record type or name with
// its prefix, a word as the index holds it. In the set's order.
std::vector<std::string> TermLines(shell::AppState& app, engine::KeySet& set);

// What Narrow does with the command: nothing for an empty one; otherwise
// the command runs as a Find with synonyms off, and only the records that
// were in the hit list before stay, in the order the search left them. A
// command the search ignores leaves the hit list as it was.
void NarrowByTerms(shell::AppState& app, engine::DatabaseState& db,
                   const records::Definitions& defs, std::string_view command,
                   RecordReader& reader);
// As above, reading records from the record file, with the definitions in
// force.
void NarrowByTerms(shell::AppState& app, engine::DatabaseState& db,
                   std::string_view command);

// ReportHits and SearchListAllHits: shows the hit terms of the last search
// (or, with a non-zero numeric argument or Shift held without one, the
// index terms of the record on display) and narrows by the chosen ones.
// Refused on an empty hit list.
void ReportHitsCommand(shell::AppState& app);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_LIST_ALL_HITS_H_
