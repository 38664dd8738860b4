/*
 * Sets up an application and a current record for tests of layouts on the record view. The
 * constructor defines the fields before the record types that name them and then fills a Book
 * record. A test can then call OpenDefault for a generated layout or build single items with
 * Field.
 */
#ifndef LEXORA_TESTS_LAYOUT_LAYOUT_FIXTURE_H_
#define LEXORA_TESTS_LAYOUT_LAYOUT_FIXTURE_H_

#include <gtest/gtest.h>

#include "layout/apply_layout.h"
#include "layout/default_layout.h"
#include "records/field_id.h"
#include "records/record_view_fixture.h"

namespace lexora::layout {

using records::kTypeLineOfText;
using records::kTypeText;

// A Book of Title, Author, Author and Note, its type defined as Title,
// Author, Author; 16-pixel lines, a 400-pixel window, the column 85 wide
// and the grid 8.
class LayoutViewTest : public records::RecordViewTest {
 protected:
  LayoutViewTest() {
    InstallLayouts(app);
    records::Definitions& defs = app.global_definitions;
    defs.fields.push_back(Def("Title", kTypeLineOfText));
    defs.fields.push_back(Def("Author", kTypeText));
    defs.fields.push_back(Def("Note", kTypeText));
    // Note is left out of the Book type although the record below has one, which gives tests a
    // field beyond the type's own.
    defs.record_types = {"Book Title Author Author", "Memo=Note"};
    db().current_record.record_type = "Book";
    AddField("Title", kTypeLineOfText, "Moby Dick");
    AddField("Author", kTypeText, "Melville");
    AddField("Author", kTypeText, "Ishmael");
    AddField("Note", kTypeText, "a note");
  }

  static records::FieldDef Def(const char* name, uint16_t type) {
    // Starts from the general text field so that the members not set below have usable values.
    records::FieldDef def =
        records::FieldDefLike(records::TextFieldDef(), name);
    def.id = records::FieldId(name);
    def.type = type;
    return def;
  }

  Layout& OpenDefault() {
    // The layout is optional and must hold a value before its records are assigned. This also
    // drops an earlier layout, so references from a previous call must not be used afterwards.
    db().layout = Layout{};
    db().layout->records = DefaultLayout(app, db());
    return *db().layout;
  }

  LayoutItem Field(const char* reference, uint16_t id, int occurrence,
                   shell::Rect rect, uint8_t flags = 0) {
    // The item is returned, not added to a layout. Colour, font and alignment keep their defaults.
    LayoutItem item;
    item.kind = ItemKind::kField;
    item.text = reference;
    item.field_id = id;
    item.occurrence = occurrence;
    item.x = rect.x;
    item.y = rect.y;
    item.width = rect.width;
    item.height = rect.height;
    item.flags = flags;
    return item;
  }
};

}  // namespace lexora::layout

#endif  // LEXORA_TESTS_LAYOUT_LAYOUT_FIXTURE_H_
