/*
 * Splits a range value into two bounds by reading three tokens in turn, then checks that both
 * bounds are of one kind.
 */
#include "search/range_bounds.h"

#include "records/classify_term.h"
#include "search/clause.h"
#include "search/search_messages.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "shell/token.h"

namespace lexora::search {

bool ParseRangeBounds(shell::AppState& app, std::string_view value,
                      RangeBounds* bounds) {
  char separator = app.country.list_separator();
  std::string to;
  size_t pos = 0;
  // Each call continues at pos, and the first failure stops the rest, so on false the bounds may
  // be only partly filled.
  bool ok =
      shell::ReadToken(value, &pos, separator, kMaxSearchWord, &bounds->low) &&
      shell::ReadToken(value, &pos, separator, kMaxSearchWord, &to) &&
      shell::EqualsNoCase(to, "[to]") &&
      shell::ReadToken(value, &pos, separator, kMaxSearchWord, &bounds->high);
  if (ok) {
    records::ValueSettings settings = records::ValueSettingsOf(app);
    // Only the kinds are compared, so "9 [to] 5" passes just as "5 [to] 9" does.
    ok = records::ClassifyTerm(settings, bounds->low) ==
         records::ClassifyTerm(settings, bounds->high);
  }
  if (!ok) ShowSearchMessage(app, kMsgInvalidRange, value);
  return ok;
}

}  // namespace lexora::search
