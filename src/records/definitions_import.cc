/*
 * Merges field types or record types from another file into a list the caller owns. The file's
 * name decides how it is read: as a DOS definitions file, a dBASE file or a definitions text. Each
 * reader brings its source into the form the list holds, a `FieldDef` or a record type line, and
 * only then does the merge begin. New names are appended, while a name already listed is put to
 * the user, who can replace it, keep it or stop the import.
 */
#include "records/definitions_import.h"

#include <memory>
#include <span>

#include "platform/files.h"
#include "records/definitions.h"
#include "records/definitions_file.h"
#include "records/dos_definitions.h"
#include "records/field_id.h"
#include "records/names.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "shell/text_lines.h"

namespace lexora::records {

namespace {

// The same number as `kMaxRecordFields`, so the record type made from a dBASE file stays within
// that limit.
constexpr size_t kMaxDbaseFields = 160;

std::string_view BaseName(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// What an imported definition meets in the list.
class ClashRule {
 public:
  explicit ClashRule(shell::AppState& app) : app_(app) {}
  enum Answer { kReplace, kKeep, kStop };
  // Yes to All is remembered for the life of the object. Each merge makes its own, so the answer
  // holds for one import and the next asks again.
  Answer Ask(const std::string& name) {
    if (replace_all_) return kReplace;
    uint16_t answer =
        shell::ShowMessage(app_, shell::kFrameWindow, shell::kYesAllNoCancel,
                           shell::kMsgAlreadyDefined, {name});
    if (answer == shell::kBtnYesToAll) replace_all_ = true;
    if (answer == shell::kBtnYes || answer == shell::kBtnYesToAll) {
      return kReplace;
    }
    // Any answer other than the yes buttons and No, such as Cancel, ends the import.
    return answer == shell::kBtnNo ? kKeep : kStop;
  }

 private:
  shell::AppState& app_;
  bool replace_all_ = false;
};

// False when the user stops; types added or replaced up to then stay in *list. Since added types
// join the list at once, a name that comes twice in the import meets its own first copy and is
// asked about.
bool MergeFields(shell::AppState& app, std::vector<FieldDef> imported,
                 std::vector<FieldDef>* list) {
  ClashRule rule(app);
  for (FieldDef& def : imported) {
    int same = -1;
    for (size_t i = 0; i < list->size(); ++i) {
      if (shell::EqualsNoCase((*list)[i].name, def.name)) same = int(i);
    }
    if (same < 0) {
      // A new name whose id another type holds cannot be defined.
      if (def.id != 0 && FieldIndexById(*list, def.id) < 0) {
        list->push_back(std::move(def));
      }
      continue;
    }
    ClashRule::Answer answer = rule.Ask(def.name);
    if (answer == ClashRule::kStop) return false;
    // Replaced in its old place, so the order of the table does not change.
    if (answer == ClashRule::kReplace) (*list)[same] = std::move(def);
  }
  return true;
}

// Works like `MergeFields`, but on whole lines: replacing a record type puts the imported field
// list in place of the old one and does not combine the two.
bool MergeRecords(shell::AppState& app, std::vector<std::string> imported,
                  std::vector<std::string>* list) {
  ClashRule rule(app);
  for (std::string& line : imported) {
    int same = -1;
    for (size_t i = 0; i < list->size(); ++i) {
      if (SameName((*list)[i], line)) same = int(i);
    }
    if (same < 0) {
      list->push_back(std::move(line));
      continue;
    }
    ClashRule::Answer answer = rule.Ask(std::string(LeadingName(line)));
    if (answer == ClashRule::kStop) return false;
    if (answer == ClashRule::kReplace) (*list)[same] = std::move(line);
  }
  return true;
}

// The list's own `Text` serves as the pattern for imported types, so they follow the user's
// settings; the built-in one stands in when the list has none.
FieldDef TextOf(const std::vector<FieldDef>& list) {
  int text = FieldIndexById(list, FieldId("Text"));
  return text >= 0 ? list[text] : TextFieldDef();
}

// Every name is followed by a space, the last one too: "Invoice" with Date and Amount gives
// "Invoice Date Amount ". This is the form the Define Records dialog writes.
std::string RecordLine(std::string_view name,
                       const std::vector<std::string>& fields) {
  std::string line(name);
  line += ' ';
  for (const std::string& field : fields) {
    line += field;
    line += ' ';
  }
  return line;
}

struct DbaseField {
  std::string name;
  char type;
};

// The field descriptors of a dBASE file; false after message 300 or 310.
bool ReadDbaseFields(shell::AppState& app, const std::string& path,
                     std::vector<DbaseField>* fields) {
  std::unique_ptr<platform::File> file =
      app.platform.files->Open(path, platform::OpenMode::kRead);
  uint8_t version = 0;
  // An empty file has no version byte and gets the same message as one that cannot be opened.
  if (file == nullptr || file->ReadAt(0, std::span(&version, 1)) != 1) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {path});
    return false;
  }
  size_t size = 0;
  uint64_t offset = 0;
  // The top bit is masked off, so 0x83 is read as version 3. The version settles the size of a
  // descriptor and where the first one starts: in version 3 the third field is at 32 + 2 * 32 =
  // 96.
  switch (version & 0x7F) {
    case 2:
      size = 16;
      offset = 8;
      break;
    case 3:
    case 11:
    case 67:
    case 117:
      size = 32;
      offset = 32;
      break;
    default:
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgNotDbase, {path});
      return false;
  }
  std::vector<uint8_t> descriptor(size);
  for (size_t n = 0; n < kMaxDbaseFields; ++n, offset += size) {
    // A file that ends early only ends the list; the fields read so far are kept and the result is
    // still true.
    if (file->ReadAt(offset, descriptor) != static_cast<int64_t>(size)) break;
    // 0x0D closes the descriptor list in a dBASE header; a zero byte is taken as its end too.
    if (descriptor[0] == 0x0D || descriptor[0] == 0) break;
    std::string name;
    // The name takes up to 11 bytes and ends early at a zero. All but its first character are
    // lowered, so AMOUNT becomes Amount.
    for (size_t i = 0; i < 11 && descriptor[i] != 0; ++i) {
      char c = static_cast<char>(descriptor[i]);
      name += i == 0 ? c : shell::ToLower(c);
    }
    // A name the system cannot hold is passed over.
    if (!IsLegalName(name)) continue;
    // The byte right after the 11 of the name is the field's type letter.
    fields->push_back({NormaliseName(name), static_cast<char>(descriptor[11])});
  }
  return true;
}

// Each type begins as `FieldDefLike` makes it from `text`, and the type letter then sets the data
// type. An unknown letter leaves it as it was made.
std::vector<FieldDef> DbaseFieldTypes(const std::vector<DbaseField>& fields,
                                      const FieldDef& text) {
  std::vector<FieldDef> defs;
  for (const DbaseField& field : fields) {
    FieldDef def = FieldDefLike(text, field.name);
    switch (field.type) {
      case 'C':
        def.type = kTypeLineOfText;
        break;
      case 'D':
        def.type = kTypeDate;
        break;
      case 'F':
      case 'N':
        def.type = kTypeNumber;
        break;
      case 'L':
        // A logical field holds a single character, hence a line of text limited to one.
        def.type = kTypeLineOfText;
        def.max_chars = 1;
        def.format_template = "Y";
        break;
      case 'M':
        def.type = kTypeText;
        break;
      default:
        break;
    }
    defs.push_back(std::move(def));
  }
  return defs;
}

bool ReadLines(shell::AppState& app, const std::string& path,
               std::vector<std::string>* lines) {
  std::unique_ptr<shell::TextLines> source = shell::OpenTextLines(app, path);
  if (source == nullptr) return false;
  std::string line;
  while (source->ReadLine(&line)) lines->push_back(line);
  return true;
}

}  // namespace

// Goes by the name alone and never opens the file. The DOS name must match in full, the dBASE
// ending is compared case-blind, and anything else counts as a definitions text.
DefinitionsSource SourceKind(std::string_view path) {
  std::string_view name = BaseName(path);
  if (shell::EqualsNoCase(name, kDosDefinitionsName)) {
    return DefinitionsSource::kDosDefinitions;
  }
  size_t dot = name.rfind('.');
  if (dot != std::string_view::npos &&
      shell::EqualsNoCase(name.substr(dot + 1), "dbf")) {
    return DefinitionsSource::kDbase;
  }
  return DefinitionsSource::kDefinitions;
}

bool ImportFieldTypes(shell::AppState& app, const std::string& path,
                      std::vector<FieldDef>* list) {
  const FieldDef text = TextOf(*list);
  std::vector<FieldDef> imported;
  switch (SourceKind(path)) {
    case DefinitionsSource::kDbase: {
      std::vector<DbaseField> fields;
      if (!ReadDbaseFields(app, path, &fields)) return false;
      imported = DbaseFieldTypes(fields, text);
      break;
    }
    case DefinitionsSource::kDefinitions: {
      std::vector<std::string> lines;
      if (!ReadLines(app, path, &lines)) return false;
      DefinitionsParser parser(app.country.list_separator());
      for (const std::string& line : lines) parser.AddLine(line);
      // Uses `parsed` and not `Finish`, which would add a `Text` the file does not have and so ask
      // the user about a clash with the list's own.
      imported = parser.parsed().fields;
      break;
    }
    case DefinitionsSource::kDosDefinitions: {
      DosDefinitions dos;
      if (!ReadDosDefinitions(app, path, text, &dos)) return false;
      imported = std::move(dos.fields);
      break;
    }
  }
  return MergeFields(app, std::move(imported), list);
}

// A dBASE file gives one record type, named after the file, while the other two kinds give all the
// types they list. The list is not touched before the merge, so a file that cannot be read leaves
// it as it was.
bool ImportRecordTypes(shell::AppState& app, const std::string& path,
                       std::vector<std::string>* list) {
  std::vector<std::string> imported;
  switch (SourceKind(path)) {
    case DefinitionsSource::kDbase: {
      std::vector<DbaseField> fields;
      if (!ReadDbaseFields(app, path, &fields)) return false;
      std::string_view base = BaseName(path);
      // The dot is sure to be there, since `SourceKind` found the ending after it. ORDERS.DBF is
      // cut to ORDERS and lowered to orders before the name is checked.
      base = base.substr(0, base.rfind('.'));
      std::string name(LeadingName(shell::ToLower(base)));
      // A file name that makes no legal type name imports nothing, without a message, and still
      // counts as success.
      if (!IsLegalName(name)) return true;
      std::vector<std::string> names;
      for (const DbaseField& field : fields) names.push_back(field.name);
      imported.push_back(RecordLine(NormaliseName(name), names));
      break;
    }
    case DefinitionsSource::kDefinitions: {
      std::vector<std::string> lines;
      if (!ReadLines(app, path, &lines)) return false;
      DefinitionsParser parser(app.country.list_separator());
      for (const std::string& line : lines) parser.AddLine(line);
      for (const std::string& line : parser.parsed().record_types) {
        size_t at = 0;
        while (at < line.size() && !shell::IsNameChar(line[at])) ++at;
        std::string_view rest(line);
        rest.remove_prefix(at);
        std::string_view name = LeadingName(rest);
        if (!IsLegalName(name)) continue;
        rest.remove_prefix(name.size());
        // Skips whatever stands between the name and the first field, so that both line forms end
        // up alike: "Letter=Date Author" is stored as "Letter Date Author".
        size_t next = 0;
        while (next < rest.size() && !shell::IsNameChar(rest[next])) ++next;
        imported.push_back(std::string(name) + " " +
                           std::string(rest.substr(next)));
      }
      break;
    }
    case DefinitionsSource::kDosDefinitions: {
      DosDefinitions dos;
      // Only the record types are used here, so the built-in `Text` will do as the pattern for the
      // field types.
      if (!ReadDosDefinitions(app, path, TextFieldDef(), &dos)) return false;
      for (const DosRecordType& type : dos.record_types) {
        imported.push_back(RecordLine(type.name, type.fields));
      }
      break;
    }
  }
  return MergeRecords(app, std::move(imported), list);
}

}  // namespace lexora::records
