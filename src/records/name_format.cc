/*
 * Rewrites a stored list of personal names in a layout taught by example. A format line shows how
 * SMITH, JONES and BROWN are written, and ParseNameFormat measures the text around each surname
 * and its initials to get three templates. ApplyNameFormat splits the stored text into tokens,
 * sorts them into surnames and initials, pairs them up and writes each name through the template
 * for its place in the list. FormatNames joins the two steps for the chosen format and falls back
 * to the stored text.
 */
#include "records/name_format.h"

#include <utility>
#include <vector>

#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"

namespace lexora::records {
namespace {

constexpr std::string_view kSurnames[] = {"SMITH", "JONES", "BROWN"};
// Further initials are dropped and longer surnames cut off at these lengths.
constexpr size_t kMaxInitials = 19;
constexpr size_t kMaxSurname = 49;

size_t FindNoCase(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return std::string_view::npos;
  for (size_t i = 0; i + part.size() <= text.size(); ++i) {
    if (shell::EqualsNoCase(text.substr(i, part.size()), part)) return i;
  }
  return std::string_view::npos;
}

// The text from `begin` to `end`, empty when they are the wrong way round.
std::string Between(std::string_view text, size_t begin, size_t end) {
  if (begin >= end || begin >= text.size()) return {};
  return std::string(text.substr(begin, end - begin));
}

// The lines of a word list block, which ends at its empty line.
std::vector<std::string_view> Lines(const std::string& block) {
  std::vector<std::string_view> lines;
  size_t at = 0;
  while (at < block.size()) {
    size_t end = block.find('\0', at);
    if (end == std::string::npos) end = block.size();
    if (end == at) break;
    lines.push_back(std::string_view(block).substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// Spaces, full stops and commas end a token, so "J.R." gives J and R; an apostrophe, a hyphen or
// the byte A0 stays inside one.
bool IsTokenChar(char c) {
  return shell::IsAlphaNumeric(c) || c == '\'' || c == '-' || c == '\xA0';
}

// Mixed case, a character that is no letter, or more than three characters makes a surname: "Li",
// "O'B" and "SMITH" are surnames, "JR" is not. Three capitals such as "LEE" count as initials.
bool IsSurname(std::string_view token) {
  bool upper = false, lower = false, other = false;
  for (char c : token) {
    if (!shell::IsAlpha(c)) {
      other = true;
    } else if (shell::ToUpper(c) == c && shell::ToLower(c) != c) {
      upper = true;
    } else {
      lower = true;
    }
  }
  return (token.size() > 1 && upper && lower) || other || token.size() > 3;
}

// The comparison is exact, case included. Without an entry for it, "and" is three small letters
// and would be taken as initials.
bool Ignored(const std::string* ignore, std::string_view token) {
  if (ignore == nullptr) return false;
  for (std::string_view line : Lines(*ignore)) {
    if (line == token) return true;
  }
  return false;
}

void AppendInitials(std::string* out, const std::string& initials,
                    const NameTemplate& t) {
  for (size_t i = 0; i < initials.size(); ++i) {
    *out += initials[i];
    if (i + 1 < initials.size()) *out += t.between_initials;
  }
}

}  // namespace

bool ParseNameFormat(shell::AppState& app, std::string_view line,
                     NameFormat* format) {
  size_t equals = line.find('=');
  std::string_view example =
      equals == std::string_view::npos ? line : line.substr(equals + 1);
  size_t pos[3];
  for (int s = 0; s < 3; ++s) {
    pos[s] = FindNoCase(example, kSurnames[s]);
    if (pos[s] == std::string_view::npos) {
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgNameSurnameMissing,
                         {kSurnames[s], std::string(line)});
      return false;
    }
  }
  if (!(pos[0] < pos[1] && pos[1] < pos[2])) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgNameSurnameOrder);
    return false;
  }
  // The S at the end of JONES belongs to that surname, not to SMITH.
  size_t jones_s = pos[1] + 4;
  size_t start[3], end[3];
  // Filled apart from *format, which stays untouched on failure.
  NameFormat parsed;
  for (int s = 0; s < 3; ++s) {
    NameTemplate& t = parsed.templates[s];
    char letter = kSurnames[s][0];
    // The surnames are found in any case, but only one written wholly in capitals asks for
    // capitals.
    t.capitals = example.substr(pos[s], 5) == kSurnames[s];
    size_t initials[2];
    int found = 0;
    // The search covers the whole example, so the first two other places where the surname's first
    // letter occurs count as its initials, wherever they stand.
    for (size_t i = 0; i < example.size() && found < 2; ++i) {
      if (i == pos[s] || i == jones_s) continue;
      if (shell::ToUpper(example[i]) == letter) initials[found++] = i;
    }
    // One initial alone cannot show what stands between two.
    if (found == 1) {
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgNameSecondInitial, {letter});
      return false;
    }
    size_t surname_end = pos[s] + kSurnames[s].size();
    start[s] = pos[s];
    end[s] = surname_end;
    if (found == 0) {
      t.order = InitialsOrder::kNone;
      continue;
    }
    // In "S.S. Smith" the text between initials is "." and the separator ". "; in "SMITH S.S." the
    // separator is a space and the final full stop falls to after_name.
    t.between_initials = Between(example, initials[0] + 1, initials[1]);
    if (initials[0] < pos[s]) {
      t.order = InitialsOrder::kBefore;
      t.separator = Between(example, initials[1] + 1, pos[s]);
      start[s] = initials[0];
    } else {
      t.order = InitialsOrder::kAfter;
      t.separator = Between(example, surname_end, initials[0]);
      end[s] = initials[1] + 1;
    }
  }
  // This needs a second pass because the text after a name ends where the next name starts, which
  // may be at its initials rather than its surname.
  for (int s = 0; s < 3; ++s) {
    size_t next = s < 2 ? start[s + 1] : example.size();
    parsed.templates[s].after_name = Between(example, end[s], next);
  }
  *format = std::move(parsed);
  return true;
}

std::string ApplyNameFormat(const NameFormat& format, std::string_view stored,
                            const std::string* ignore) {
  std::vector<std::pair<std::string, std::string>> names;
  std::string pending, initials;
  bool has_pending = false;
  size_t i = 0;
  while (i < stored.size()) {
    if (!IsTokenChar(stored[i])) {
      ++i;
      continue;
    }
    size_t begin = i;
    while (i < stored.size() && IsTokenChar(stored[i])) ++i;
    std::string_view token = stored.substr(begin, i - begin);
    if (Ignored(ignore, token)) continue;
    if (!IsSurname(token)) {
      for (char c : token) {
        if (initials.size() < kMaxInitials) initials += c;
      }
      continue;
    }
    std::string surname(token.substr(0, kMaxSurname));
    // In "Smith JR, Jones AB" Smith waits in pending and takes JR when Jones arrives. In "JR
    // Smith, AB Jones" the initials come first and each surname takes those already gathered. Once
    // a surname has had to wait, later initials go to the surname before them.
    if (has_pending) {
      names.emplace_back(std::move(pending), std::move(initials));
      // A moved-from string has no guaranteed content, so it is cleared before reuse.
      initials.clear();
      pending = std::move(surname);
    } else if (!initials.empty()) {
      names.emplace_back(std::move(surname), std::move(initials));
      initials.clear();
    } else {
      pending = std::move(surname);
      has_pending = true;
    }
  }
  if (has_pending) names.emplace_back(std::move(pending), std::move(initials));
  // Text that yields no surname comes back unchanged.
  if (names.empty()) return std::string(stored);

  std::string out;
  for (size_t k = 0; k < names.size(); ++k) {
    // A single name takes the kLastName template; of two, the first takes kLastButOneName.
    int which = k + 1 == names.size()   ? kLastName
                : k + 2 == names.size() ? kLastButOneName
                                        : kEarlierName;
    const NameTemplate& t = format.templates[which];
    std::string surname = names[k].first;
    std::string name_initials = names[k].second;
    if (t.capitals) {
      surname = shell::ToUpper(surname);
      name_initials = shell::ToUpper(name_initials);
    }
    switch (t.order) {
      case InitialsOrder::kBefore:
        AppendInitials(&out, name_initials, t);
        out += t.separator;
        out += surname;
        break;
      case InitialsOrder::kAfter:
        out += surname;
        out += t.separator;
        AppendInitials(&out, name_initials, t);
        break;
      case InitialsOrder::kNone:
        out += surname;
        break;
    }
    out += t.after_name;
  }
  return out;
}

std::string FormatNames(shell::AppState& app, std::string_view stored) {
  int chosen = app.settings.name_format;
  const auto& names = app.word_lists.names;
  if (chosen < 0 || !names.has_value()) return std::string(stored);
  std::vector<std::string_view> lines = Lines(names->block);
  if (static_cast<size_t>(chosen) >= lines.size()) return std::string(stored);
  NameFormat format;
  if (!ParseNameFormat(app, lines[chosen], &format)) return std::string(stored);
  const auto& ignore = app.word_lists.ignore;
  return ApplyNameFormat(format, stored,
                         ignore.has_value() ? &ignore->block : nullptr);
}

}  // namespace lexora::records
