/*
 * Turns RIS text into records in two stages: ReadRis groups tag lines into a RisEntry and hands it
 * to the sink as soon as its ER line is met, and RisEntryRecord turns such an entry into a typed
 * record with a key and named fields. The optional entry is the reader's state: empty between
 * records, filled from TY to ER. Entries already handed over are not taken back when a later line
 * brings a fault.
 */
#include "transfer/ris_reader.h"

#include <optional>

#include "transfer/import_session.h"
#include "transfer/ris_tags.h"

namespace lexora::transfer {
namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The tag and value of a tag line, or none.
std::optional<RisTagLine> TagLine(std::string_view line) {
  if (line.size() < 3 || !IsCapital(line[0]) ||
      !(IsCapital(line[1]) || IsDigit(line[1]))) {
    return std::nullopt;
  }
  size_t p = 2;
  while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
  // At least one blank must stand before the hyphen, so "TY  - JOUR" is a tag line while "AB-12"
  // is plain text.
  if (p == 2 || p >= line.size() || line[p] != '-') return std::nullopt;
  ++p;
  if (p < line.size() && line[p] == ' ') ++p;
  std::string_view value = line.substr(p);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
    value.remove_suffix(1);
  }
  return RisTagLine{std::string(line.substr(0, 2)), std::string(value)};
}

}  // namespace

bool IsRisTagLine(std::string_view line) { return TagLine(line).has_value(); }

RisOutcome ReadRis(std::string_view text, const RisEntrySink& sink) {
  RisOutcome outcome;
  std::optional<RisEntry> entry;
  size_t held = 0;
  long number = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    std::optional<RisTagLine> tag = TagLine(line);
    if (!entry) {
      if (!tag) continue;
      if (tag->tag != "TY") {
        outcome.fault = RisFault::kOutside;
        outcome.line = number;
        return outcome;
      }
      entry.emplace();
      entry->type = std::move(tag->value);
      entry->line = number;
      held = 0;
      continue;
    }
    if (tag && tag->tag == "TY") {
      outcome.fault = RisFault::kNoEnd;
      outcome.line = entry->line;
      return outcome;
    }
    if (tag && tag->tag == "ER") {
      if (!sink(*entry)) {
        outcome.stopped = true;
        return outcome;
      }
      entry.reset();
      continue;
    }
    if (tag) {
      // Each line costs 2 more than its text, so a run of empty tag lines also counts towards the
      // limit.
      held += tag->value.size() + 2;
      entry->lines.push_back(std::move(*tag));
    } else if (!line.empty() && !entry->lines.empty()) {
      held += line.size() + 2;
      entry->lines.back().value += "\r\n";
      entry->lines.back().value += line;
    }
    if (held > kMaxImportField) {
      outcome.fault = RisFault::kTooLong;
      outcome.line = entry->line;
      return outcome;
    }
  }
  if (entry) {
    outcome.fault = RisFault::kNoEnd;
    outcome.line = entry->line;
  }
  return outcome;
}

BibliographyRecord RisEntryRecord(const RisEntry& entry) {
  BibliographyRecord record;
  record.type = RisTypeRecordType(entry.type);
  std::optional<size_t> pages;
  for (const RisTagLine& line : entry.lines) {
    if (line.tag == "ID") {
      // The first ID with a value becomes the key; one after it falls through and is kept as a
      // field.
      if (record.key.empty()) {
        record.key = line.value;
        continue;
      }
    }
    if (line.tag == "SP" || line.tag == "EP") {
      if (!pages) {
        // An index is kept because a later push_back can move the fields. SP goes in front and EP
        // at the end, so 10 and 20 give "10--20" in either order, and EP alone gives "--20".
        pages = record.fields.size();
        record.fields.push_back({"Pages", ""});
      }
      std::string& text = record.fields[*pages].text;
      if (line.tag == "SP") {
        text.insert(0, line.value);
      } else {
        text += "--" + line.value;
      }
      continue;
    }
    record.fields.push_back({RisTagField(line.tag), line.value});
  }
  return record;
}

}  // namespace lexora::transfer
