// Reads a hostile export format file, writes it out and reads it again,
// which must give the same format, and expands each of its templates for a
// record with a few fields: the expansion keeps to the room it is given.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_app.h"
#include "records/field_id.h"
#include "records/record_body.h"
#include "transfer/export_format.h"
#include "transfer/export_template.h"

namespace {

using lexora::transfer::ExportFormat;
using lexora::transfer::ExportSection;

// The abort is what makes libFuzzer count the input as a crash and keep it; the message tells
// which rule was broken.
void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  abort();
}

// The section counts are compared first, so that each index into a is also valid in b. Sections
// must agree in order as well as in content.
bool SameFormat(const ExportFormat& a, const ExportFormat& b) {
  if (a.left_margin != b.left_margin || a.text_width != b.text_width ||
      a.sections.size() != b.sections.size()) {
    return false;
  }
  for (size_t i = 0; i < a.sections.size(); ++i) {
    if (a.sections[i].record_type != b.sections[i].record_type ||
        a.sections[i].text != b.sections[i].text) {
      return false;
    }
  }
  return true;
}

void MakeRecord(lexora::fuzz::FuzzApp& fuzz) {
  struct Field {
    const char* name;
    const char* text;
  };
  // Author comes twice, with other fields between, and its first text holds a line break, so
  // templates meet both a repeated field and a text of several lines.
  constexpr Field kFields[] = {{"Author", "Smith\r\nJones"},
                               {"Title", "A title"},
                               {"Picture", "cover.bmp"},
                               {"Born", "1/2/94"},
                               {"Author", "Second"}};
  lexora::records::CurrentRecord& record = fuzz.db.current_record;
  record.record_type = "Book";
  record.record_name = "first_book";
  for (const Field& f : kFields) {
    // Inserting at the current size appends, so back() below is the slot just made and the fields
    // keep the order of the table.
    if (!lexora::records::CreateFieldSlot(fuzz.app, fuzz.db,
                                          record.fields.size(),
                                          lexora::records::FieldId(f.name))) {
      Fail("cannot make the record");
    }
    record.fields.back().SetStoredText(f.text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  char record_char = (choice & 1) != 0 ? '#' : ':';
  ExportFormat format;
  // A refused file is a normal outcome, not a failure. Returning here also spares such inputs the
  // cost of the application and database made below.
  if (!lexora::transfer::ParseExportFormat(input, record_char, &format)) {
    return 0;
  }
  ExportFormat again;
  // Written and read with the same record character; with another one the comparison would not
  // test a round trip.
  if (!lexora::transfer::ParseExportFormat(
          lexora::transfer::ExportFormatText(format, record_char), record_char,
          &again) ||
      !SameFormat(format, again)) {
    Fail("the format read back is not the format written");
  }

  lexora::fuzz::FuzzApp fuzz;
  fuzz.CreateDatabase();
  MakeRecord(fuzz);
  for (const ExportSection& section : format.sections) {
    // With bit 1 set the room is the upper six bits of the choice, 0 to 63, to force tight limits;
    // otherwise it is what TemplateRoom computes. A choice of 43 (binary 101011) gives '#' as
    // record character, a room of 10 and a count of 43.
    size_t room = (choice & 2) != 0
                      ? choice >> 2
                      : lexora::transfer::TemplateRoom(fuzz.db, section.text);
    std::string output;
    lexora::transfer::ExpandTemplate(fuzz.app, fuzz.db, section.text,
                                     /*count=*/choice, room, &output);
    if (output.size() > room) Fail("the expansion is larger than its room");
  }
  return 0;
}
