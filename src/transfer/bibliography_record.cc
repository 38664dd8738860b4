/*
 * Turns a bibliography entry into a database record and supplies the helpers that shape names,
 * citation keys and text lines. SaveBibliographyRecord settles the field names first, adds missing
 * field and type definitions next, and only then asks for room, builds the record in
 * db.current_record and saves it. That order matters because field ids are computed from names: a
 * name changed later would no longer match its definition.
 */
#include "transfer/bibliography_record.h"

#include <array>
#include <optional>
#include <set>

#include "engine/database_state.h"
#include "records/definitions.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/names.h"
#include "records/record_body.h"
#include "records/type_word.h"
#include "shell/text.h"
#include "transfer/import_session.h"
#include "transfer/text_source.h"

namespace lexora::transfer {
namespace {

// The names whose usual spelling is not a capital and then small letters.
constexpr std::array<std::string_view, 14> kSpelledNames = {{
    "BookTitle",
    "DOI",
    "HowPublished",
    "ISBN",
    "ISSN",
    "InBook",
    "InCollection",
    "InProceedings",
    "LCCN",
    "MastersThesis",
    "MRNumber",
    "PhdThesis",
    "TechReport",
    "URL",
}};

// Id 0 marks a record's trailer, so a name that hashes to it cannot be a
// field's: an underscore is put at its end (or in place of its last
// character) until it hashes to another.
std::string NameWithFieldId(std::string name) {
  // At the length limit nothing can be appended, so the last character is changed instead: to '_'
  // first, and to 'X' if that name gives 0 as well.
  while (records::FieldId(name) == 0) {
    if (name.size() < records::kMaxNameLength) {
      name += '_';
    } else {
      name.back() = name.back() == '_' ? 'X' : '_';
    }
  }
  return name;
}

}  // namespace

std::string LegalBibliographyName(std::string_view text) {
  std::string name;
  for (char c : text) {
    if (name.size() == records::kMaxNameLength) break;
    // A name may not begin with a digit, so "2020smith" becomes "_2020smith"; the added character
    // counts towards the limit.
    if (name.empty() && c >= '0' && c <= '9') name += '_';
    name += shell::IsNameChar(c) ? c : '_';
  }
  if (name.size() > records::kMaxNameLength) {
    name.resize(records::kMaxNameLength);
  }
  return name;
}

// The list of special spellings is searched without regard to case and its entry returned as it
// stands, so "booktitle" gives "BookTitle". Other names are rebuilt: "AUTHOR" gives "Author".
std::string BibliographyFieldName(std::string_view bibtex_name) {
  for (std::string_view spelled : kSpelledNames) {
    if (shell::EqualsNoCase(spelled, bibtex_name)) {
      return std::string(spelled);
    }
  }
  std::string name = shell::ToLower(bibtex_name);
  if (!name.empty()) name[0] = shell::ToUpper(name[0]);
  return LegalBibliographyName(name);
}

std::string BibliographyTypeName(std::string_view bibtex_type) {
  return BibliographyFieldName(bibtex_type);
}

bool IsNameListField(std::string_view name) {
  return shell::EqualsNoCase(name, "Author") ||
         shell::EqualsNoCase(name, "Editor");
}

bool SaveBibliographyRecord(ImportSession& session,
                            const BibliographyRecord& entry) {
  records::Definitions& defs = session.definitions();
  std::vector<BibliographyField> fields;
  std::string name;
  if (!entry.key.empty()) {
    name = LegalBibliographyName(entry.key);
    // The exact key is kept in a field of its own only when the record name had to differ from it.
    // CitationKey looks at that field before the record name, so an export gets the original key
    // back.
    if (name != entry.key) {
      fields.push_back({std::string(kCitationKeyField), entry.key});
    }
  }
  fields.insert(fields.end(), entry.fields.begin(), entry.fields.end());
  for (BibliographyField& field : fields) {
    // Works on the copy, as entry is const, and must come before the loops below, which take ids
    // from these names.
    field.name = NameWithFieldId(std::move(field.name));
  }

  std::string type = LegalBibliographyName(entry.type);
  if (type.empty()) type = "Default";
  std::optional<std::string> listed = records::RecordTypeFields(defs, type);
  std::string type_line = type;
  std::set<uint16_t> listed_ids;
  for (const BibliographyField& field : fields) {
    uint16_t id = records::FieldId(field.name);
    // Looked up by id, so names that share an id share one definition. A new field copies the
    // definition of "Text" under its own name, and Author and Editor then get the name type.
    if (records::FieldIndexById(defs.fields, id) < 0) {
      records::FieldDef def = records::FieldDefLike(
          records::FindFieldDef(defs, records::FieldId("Text")), field.name);
      if (IsNameListField(field.name)) def.type = records::kTypeName;
      defs.fields.push_back(std::move(def));
    }
    // For an undefined type the line grows to something like "Article Author Title". A repeated
    // field is listed once, and the size test comes first so that the list stops at the record's
    // field limit.
    if (!listed && listed_ids.size() < records::kMaxRecordFields &&
        listed_ids.insert(id).second) {
      type_line += " " + field.name;
    }
  }
  if (!listed) defs.record_types.push_back(type_line);

  if (!session.CheckRoom()) return false;
  shell::AppState& app = session.app();
  engine::DatabaseState& db = session.db();
  // Starting from an empty record keeps fields of the previous one out of this one.
  db.current_record = records::CurrentRecord{};
  db.current_record.record_type = type;
  db.current_record.record_name = name;
  for (const BibliographyField& field : fields) {
    size_t index = db.current_record.fields.size();
    // The index is the current field count, so each entry field gets a new slot at the end, which
    // back() then fills; a repeated field gets a slot each time. If a slot cannot be made, the
    // half-built record is dropped before the session is marked as failed.
    if (!records::CreateFieldSlot(app, db, defs, index,
                                  records::FieldId(field.name))) {
      db.current_record = records::CurrentRecord{};
      session.Fail();
      return false;
    }
    std::string_view text = field.text;
    db.current_record.fields.back().SetStoredText(
        text.substr(0, kMaxImportField));
  }
  if (!session.SaveRecord()) return false;
  // The record is already saved at this point; false from here only ends the import.
  return session.ShowRecordProgress();
}

std::string CitationKey(const records::CurrentRecord& record,
                        std::string_view fallback) {
  int i = records::FindField(record, records::FieldId(kCitationKeyField), 1);
  if (i >= 0) {
    std::string key = record.fields[static_cast<size_t>(i)].StoredText();
    // An empty CitationKey field is treated like a missing one and falls through to the record
    // name.
    if (!key.empty()) return key;
  }
  if (!record.record_name.empty()) return record.record_name;
  return std::string(fallback);
}

std::vector<std::string> NonEmptyLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    // Skipped before the line test, so text on both sides of it joins up and a line holding
    // nothing else counts as empty.
    if (c == 0x0E) continue;
    if (c == '\r' || c == '\n') {
      // CR LF needs no special case: the CR ends the line, and the LF finds an empty one, which is
      // dropped. The clear makes the moved-from string usable again.
      if (!line.empty()) lines.push_back(std::move(line));
      line.clear();
      continue;
    }
    line += c;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string BibliographyText(TextSource& source) {
  // Lines are never cut, so that the line numbers are the file's.
  source.set_line_limit(static_cast<size_t>(kMaxTextSourceSize));
  std::string text;
  std::string line;
  while (source.ReadLine(&line)) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace lexora::transfer
