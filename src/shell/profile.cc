/*
 * Reads and edits INI-style text held as a list of raw lines, and keeps such a text in memory for
 * a file until it is flushed. SectionOf and SplitEntry interpret the lines afresh on each lookup,
 * so there is no index to keep in step when Set or Remove changes the list. ProfileFile adds the
 * reading, the writing and the refusal to touch a file it could not read. Load has to come first:
 * writes flushed without it would replace the file with just those entries.
 */
#include "shell/profile.h"

#include <utility>

#include "shell/file_text.h"
#include "shell/text.h"

namespace lexora::shell {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// The name of the section a header line starts, or nothing when the line is
// not a header. A header without its closing bracket runs to the line's end.
std::optional<std::string_view> SectionOf(std::string_view line) {
  // "[ Main ] x" gives "Main". A lone "[" gives an empty name, which is still a header and so ends
  // the section before it.
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  size_t close = line.find(']');
  if (close != std::string_view::npos) line = line.substr(0, close);
  return TrimBlanks(line);
}

// Splits a "key=value" line; false for comments, headers and lines without
// a key.
bool SplitEntry(std::string_view line, std::string_view* key,
                size_t* value_start) {
  std::string_view trimmed = TrimBlanks(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') {
    return false;
  }
  // The first "=" splits the line, so a value may hold more of them. The position is counted in
  // the untrimmed line: "  Key = v" gives 7, and Set can keep the seven characters before it,
  // indent and spacing included.
  size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  *key = TrimBlanks(line.substr(0, equals));
  *value_start = equals + 1;
  return !key->empty();
}

// The order matters: blanks outside the quotes go before the quotes are looked for, and blanks
// inside them stay. The length test leaves a value that is a single quote character alone.
std::string ValueOf(std::string_view raw) {
  size_t nul = raw.find('\0');
  if (nul != std::string_view::npos) raw = raw.substr(0, nul);
  raw = TrimBlanks(raw);
  if (raw.size() >= 2 && IsQuote(raw.front()) && raw.back() == raw.front()) {
    raw = raw.substr(1, raw.size() - 2);
  }
  return std::string(raw);
}

bool HasLineBreakOrNul(std::string_view text) {
  // The length is given because the NUL would otherwise end the literal and not be among the
  // characters searched for.
  return text.find_first_of(std::string_view("\r\n\0", 3)) !=
         std::string_view::npos;
}

// Adds quotes just where ValueOf would strip something. The value 'x', single quotes included, is
// written as "'x'"; reading removes the outer pair only and gives 'x' back.
std::string EncodeValue(std::string_view value) {
  bool quote =
      !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) ||
                         (value.size() >= 2 && IsQuote(value.front()) &&
                          value.back() == value.front()));
  if (!quote) return std::string(value);
  std::string out = "\"";
  out += value;
  out += '"';
  return out;
}

}  // namespace

// Takes CR LF, a lone CR and a lone LF each as one line break. A break at the very end starts no
// further line, so text written by Text() and read again does not grow.
Profile::Profile(std::string_view text) {
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines_.emplace_back(text.substr(start, i - start));
      // Without this step each CR LF would leave an extra empty line behind.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines_.emplace_back(text.substr(start));
}

int Profile::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::optional<std::string_view> name = SectionOf(lines_[i]);
    if (name && EqualsNoCase(*name, section)) return static_cast<int>(i);
  }
  return -1;
}

std::optional<std::string> Profile::Get(std::string_view section,
                                        std::string_view key) const {
  int header = FindSection(section);
  if (header < 0) return std::nullopt;
  for (size_t i = header + 1; i < lines_.size(); ++i) {
    const std::string& line = lines_[i];
    // The search stops at the next header, so entries under a second section of the same name are
    // not found.
    if (SectionOf(line)) break;
    std::string_view name;
    size_t value_start;
    if (SplitEntry(line, &name, &value_start) && EqualsNoCase(name, key)) {
      return ValueOf(std::string_view(line).substr(value_start));
    }
  }
  return std::nullopt;
}

std::vector<std::string> Profile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  int header = FindSection(section);
  if (header < 0) return keys;
  for (size_t i = header + 1; i < lines_.size(); ++i) {
    if (SectionOf(lines_[i])) break;
    std::string_view name;
    size_t value_start;
    if (!SplitEntry(lines_[i], &name, &value_start)) continue;
    // Keys already gathered are compared without regard to case: "Font" followed by "FONT" lists
    // only "Font".
    bool seen = false;
    for (const std::string& k : keys) seen = seen || EqualsNoCase(k, name);
    if (!seen) keys.emplace_back(name);
  }
  return keys;
}

bool Profile::Set(std::string_view section, std::string_view key,
                  std::string_view value) {
  // Each test mirrors a reading rule: a "]" would end the name early, and outer blanks would be
  // trimmed, so FindSection would not find the section again.
  if (section.empty() || TrimBlanks(section) != section ||
      section.find(']') != std::string_view::npos ||
      HasLineBreakOrNul(section)) {
    return false;
  }
  // Likewise a key with "=" would be split too soon, and one starting with ";" or "[" would read
  // as a comment or a header.
  if (key.empty() || TrimBlanks(key) != key ||
      key.find('=') != std::string_view::npos || key.front() == ';' ||
      key.front() == '[' || HasLineBreakOrNul(key)) {
    return false;
  }
  if (HasLineBreakOrNul(value)) return false;
  const std::string encoded = EncodeValue(value);

  int header = FindSection(section);
  if (header < 0) {
    // Sets the new section off with an empty line, unless the profile is empty or already ends in
    // a blank one.
    if (!lines_.empty() && !TrimBlanks(lines_.back()).empty()) {
      lines_.emplace_back();
    }
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::string(key) + "=" + encoded);
    changed_ = true;
    return true;
  }

  size_t end = header + 1;
  // Remembers where a new key goes: after the last line that is not blank, ahead of the gap before
  // the next header. For "[A]", "x=1", "", "[B]" it ends at 1, and the key is inserted at 2.
  size_t last_filled = header;
  for (; end < lines_.size(); ++end) {
    std::string& line = lines_[end];
    if (SectionOf(line)) break;
    if (!TrimBlanks(line).empty()) last_filled = end;
    std::string_view name;
    size_t value_start;
    if (SplitEntry(line, &name, &value_start) && EqualsNoCase(name, key)) {
      std::string replaced = line.substr(0, value_start) + encoded;
      // Writing a value that is already there leaves changed_ alone, so it does not by itself
      // cause the file to be rewritten.
      if (replaced != line) {
        line = std::move(replaced);
        changed_ = true;
      }
      return true;
    }
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last_filled + 1),
                std::string(key) + "=" + encoded);
  changed_ = true;
  return true;
}

bool Profile::Remove(std::string_view section, std::string_view key) {
  int header = FindSection(section);
  if (header < 0) return false;
  bool removed = false;
  for (size_t i = header + 1; i < lines_.size();) {
    if (SectionOf(lines_[i])) break;
    std::string_view name;
    size_t value_start;
    if (SplitEntry(lines_[i], &name, &value_start) && EqualsNoCase(name, key)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
      // The next line has moved into position i, so the index must not advance.
      continue;
    }
    ++i;
  }
  changed_ = changed_ || removed;
  return removed;
}

std::string Profile::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

ProfileFile::ProfileFile(platform::Files& files, std::string path)
    : files_(files), path_(std::move(path)) {}

// Replaces the profile in memory, so writes not yet flushed are lost.
bool ProfileFile::Load() {
  std::string text;
  ReadResult result = ReadFileText(files_, path_, &text);
  found_ = result != ReadResult::kMissing;
  unreadable_ = result == ReadResult::kFailed;
  profile_ = Profile(text);
  return !unreadable_;
}

bool ProfileFile::Write(std::string_view section, std::string_view key,
                        std::string_view value) {
  if (unreadable_) return false;
  return profile_.Set(section, key, value);
}

bool ProfileFile::Remove(std::string_view section, std::string_view key) {
  if (unreadable_) return false;
  profile_.Remove(section, key);
  return true;
}

bool ProfileFile::Flush() {
  if (unreadable_) return false;
  // With nothing changed the disk is left alone, so a missing file is not created.
  if (!profile_.changed()) return true;
  // On failure the profile stays marked as changed, and a later Flush tries again.
  if (!platform::WriteWholeFile(files_, path_, profile_.Text())) return false;
  found_ = true;
  // Building the profile anew from its own text clears the changed mark. The lines come out the
  // same, since none of them holds a line break.
  profile_ = Profile(profile_.Text());
  return true;
}

}  // namespace lexora::shell
