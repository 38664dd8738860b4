/*
 * Maps RIS tags to field names and RIS types to record types, and back, by the first match in two
 * constant tables. The order of rows therefore decides which of several partners wins, and moving
 * a row can change what is read or written. What the tables lack gets a name derived from the tag,
 * type or field itself, except a field from which no tag can be formed.
 */
#include "transfer/ris_tags.h"

#include <array>
#include <utility>

#include "shell/text.h"
#include "transfer/bibliography_record.h"

namespace lexora::transfer {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Tag and field; the first tag of a field is the one written.
constexpr std::array<Pair, 26> kTagFields = {{
    {"TI", "Title"},   {"T1", "Title"},     {"AU", "Author"},
    {"A1", "Author"},  {"ED", "Editor"},    {"A2", "Editor"},
    {"PY", "Year"},    {"Y1", "Year"},      {"JO", "Journal"},
    {"JF", "Journal"}, {"T2", "Journal"},   {"BT", "BookTitle"},
    {"T3", "Series"},  {"VL", "Volume"},    {"IS", "Number"},
    {"CY", "Address"}, {"PB", "Publisher"}, {"AB", "Abstract"},
    {"N1", "Note"},    {"KW", "Keywords"},  {"UR", "URL"},
    {"DO", "DOI"},     {"ET", "Edition"},   {"LA", "Language"},
    {"SN", "ISBN"},    {"SN", "ISSN"},
}};

// RIS type and record type; the pairs after the first ten are only written.
constexpr std::array<Pair, 13> kTypes = {{
    {"JOUR", "Article"},
    {"BOOK", "Book"},
    {"CHAP", "InCollection"},
    {"CPAPER", "InProceedings"},
    {"CONF", "Proceedings"},
    {"THES", "PhdThesis"},
    {"RPRT", "TechReport"},
    {"GEN", "Misc"},
    {"UNPB", "Unpublished"},
    {"PAMP", "Booklet"},
    {"THES", "MastersThesis"},
    {"CHAP", "InBook"},
    {"GEN", "Manual"},
}};
// The three pairs past this count repeat THES, CHAP and GEN, so their record types do not survive
// a round trip: MastersThesis goes out as THES and is read as PhdThesis.
constexpr size_t kTypesRead = 10;

constexpr std::string_view kOwnTagPrefix = "RIS_";

}  // namespace

std::string RisTagField(std::string_view tag) {
  for (const Pair& p : kTagFields) {
    // SN has two rows and the first wins, so it reads as ISBN, while ISBN and ISSN both write SN.
    if (p.first == tag) return std::string(p.second);
  }
  return LegalBibliographyName(std::string(kOwnTagPrefix) + std::string(tag));
}

std::string FieldRisTag(std::string_view field) {
  for (const Pair& p : kTagFields) {
    if (shell::EqualsNoCase(p.second, field)) return std::string(p.first);
  }
  // The length must fit exactly, since a tag has two characters: "ris_m3" gives M3, but "RIS_NOTE"
  // gives the empty string.
  if (field.size() == kOwnTagPrefix.size() + 2 &&
      shell::EqualsNoCase(field.substr(0, kOwnTagPrefix.size()),
                          kOwnTagPrefix)) {
    return shell::ToUpper(field.substr(kOwnTagPrefix.size()));
  }
  return std::string();
}

std::string RisTypeRecordType(std::string_view type) {
  for (size_t i = 0; i < kTypesRead; ++i) {
    if (shell::EqualsNoCase(kTypes[i].first, type)) {
      return std::string(kTypes[i].second);
    }
  }
  return LegalBibliographyName(type);
}

std::string RecordTypeRisType(std::string_view record_type) {
  for (const Pair& p : kTypes) {
    if (shell::EqualsNoCase(p.second, record_type)) {
      return std::string(p.first);
    }
  }
  return shell::ToUpper(record_type);
}

}  // namespace lexora::transfer
