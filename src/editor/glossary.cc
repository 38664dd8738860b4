/*
 * Reads and rewrites a glossary kept as a word-list block, and expands the references in a text.
 * No state is held between calls: each one parses the block it is given, and the two that change
 * it return a new block. What counts as an entry is settled by ParseEntry, so lookup, definition
 * and deletion agree on it.
 */
#include "editor/glossary.h"

#include "shell/text.h"
#include "shell/word_lists.h"

namespace lexora::editor {
namespace {

// How deep references inside entry texts are followed.
constexpr int kMaxReferenceDepth = 8;

// Entries are written with a space between name and text.
constexpr char kSeparator = ' ';

std::optional<GlossaryEntry> ParseEntry(std::string_view line) {
  size_t n = 0;
  while (n < line.size() && shell::IsNameChar(line[n])) ++n;
  // A name that is too long makes the whole line no entry; it isn't cut to fit.
  if (n == 0 || n > kMaxGlossaryName) return std::nullopt;
  GlossaryEntry entry;
  entry.name = std::string(line.substr(0, n));
  // Whatever character ended the name is dropped as the separator, so "sig Yours" gives "sig" and
  // "Yours". A line with a name alone has an empty text.
  if (n < line.size()) entry.text = std::string(line.substr(n + 1));
  return entry;
}

std::string Expand(std::string_view block, std::string_view text, int depth) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('%', i);
    if (open == std::string_view::npos) break;
    size_t close = text.find('%', open + 1);
    if (close == std::string_view::npos) break;
    std::string_view name = text.substr(open + 1, close - open - 1);
    // At the depth limit no lookup is made and the reference stays as written. An entry "a"
    // holding "x%a%" therefore expands from "%a%" to eight x's followed by "%a%".
    std::optional<std::string> entry =
        depth < kMaxReferenceDepth && IsGlossaryName(name)
            ? GlossaryText(block, name)
            : std::nullopt;
    if (!entry) {
      // The closing "%" may open the next reference.
      out.append(text.substr(i, close - i));
      // In "50% of %sig%" the first pair encloses " of ", which is no name. "50% of " goes out and
      // the search resumes on the second "%", which then opens "%sig%".
      i = close;
      continue;
    }
    out.append(text.substr(i, open - i));
    out += Expand(block, *entry, depth + 1);
    i = close + 1;
  }
  out.append(text.substr(i));
  return out;
}

}  // namespace

bool IsGlossaryName(std::string_view name) {
  if (name.empty() || name.size() > kMaxGlossaryName) return false;
  for (char c : name) {
    if (!shell::IsNameChar(c)) return false;
  }
  return true;
}

std::vector<GlossaryEntry> GlossaryEntries(std::string_view block) {
  std::vector<GlossaryEntry> entries;
  for (const std::string& line : shell::WordListEntries(block)) {
    if (std::optional<GlossaryEntry> entry = ParseEntry(line)) {
      entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

std::optional<std::string> GlossaryText(std::string_view block,
                                        std::string_view name) {
  for (GlossaryEntry& entry : GlossaryEntries(block)) {
    if (shell::EqualsNoCase(entry.name, name)) return std::move(entry.text);
  }
  return std::nullopt;
}

std::string DefineGlossaryEntry(std::string_view block, std::string_view name,
                                std::string_view text) {
  std::string line = std::string(name) + kSeparator + std::string(text);
  std::vector<std::string> lines = shell::WordListEntries(block);
  bool replaced = false;
  for (std::string& old : lines) {
    std::optional<GlossaryEntry> entry = ParseEntry(old);
    if (entry && shell::EqualsNoCase(entry->name, name)) {
      old = line;
      replaced = true;
      // Only the first entry of that name is replaced, the same one GlossaryText finds.
      break;
    }
  }
  if (!replaced) lines.push_back(line);
  return shell::WordListBlock(lines);
}

std::string DeleteGlossaryEntry(std::string_view block, std::string_view name) {
  std::vector<std::string> kept;
  for (std::string& line : shell::WordListEntries(block)) {
    std::optional<GlossaryEntry> entry = ParseEntry(line);
    // Lines that aren't entries are kept, and every entry with the name goes, so no duplicate
    // further down can take its place.
    if (!entry || !shell::EqualsNoCase(entry->name, name)) {
      kept.push_back(std::move(line));
    }
  }
  return shell::WordListBlock(kept);
}

std::string ExpandGlossaryReferences(std::string_view block,
                                     std::string_view text) {
  return Expand(block, text, 0);
}

}  // namespace lexora::editor
