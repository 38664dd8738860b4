#ifndef LEXORA_SEARCH_OVERVIEW_LINE_H_
#define LEXORA_SEARCH_OVERVIEW_LINE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// Which texts of a record an overview line shows.
struct OverviewChoice {
  bool type = false;                // "(Type)": the record type name
  bool name = false;                // "(Name)": the record name
  bool first = false;               // "(First)": the first field's text
  std::vector<uint16_t> field_ids;  // each field of these ids

  bool empty() const { return !type && !name && !first && field_ids.empty(); }
};

// A record as an overview line reads it: its type, its name and the text
// each field shows, in record order.
struct OverviewRecord {
  std::string type;
  std::string name;
  std::vector<std::pair<uint16_t, std::string>> fields;
};

// The characters a line is drawn with, from the settings.
struct OverviewStyle {
  char visible_space = '\xb7';
  char pilcrow = '\xb6';
  size_t max_line = 16384;
};
OverviewStyle OverviewStyleOf(const shell::AppState& app);

// The chosen texts of the record (type, name, first field, then the chosen
// fields in record order; empty ones left out) joined by the visible
// space, one line: a line end becomes the pilcrow and a space, a tab a
// space, the button delimiters 0x11 and 0x10 braces. "(Empty)" when there
// is nothing to show; at most max_line characters. Without the mark column.
std::string OverviewLineText(const OverviewRecord& record,
                             const OverviewChoice& choice,
                             const OverviewStyle& style);

// Reads stored record `number` as it would show, leaving the current
// record and its modified flag as they were. None when it cannot be read.
std::optional<OverviewRecord> ReadOverviewRecord(shell::AppState& app,
                                                 engine::DatabaseState& db,
                                                 uint32_t number);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_OVERVIEW_LINE_H_
