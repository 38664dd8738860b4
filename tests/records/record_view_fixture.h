/*
 * Sets up an active database window on the headless platform, with both scroll bars, a name column
 * 85 pixels wide and a viewport of 400 by 200. Tests append fields with AddField and then call
 * LayOutFields themselves, since nothing here lays them out. After that RectOf and the scroll
 * helpers read back the result.
 */
#ifndef LEXORA_TESTS_RECORDS_RECORD_VIEW_FIXTURE_H_
#define LEXORA_TESTS_RECORDS_RECORD_VIEW_FIXTURE_H_

// A database window without files whose current record is built by hand,
// on fonts of fixed metrics: 16-pixel lines, 8-pixel characters.

#include <gtest/gtest.h>

#include <string>

#include "editor/field_editor.h"
#include "engine/database_state.h"
#include "platform/headless/headless_platform.h"
#include "records/current_record.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::records {

// Bits of the settings' view_flags. Both bars are on from the start, and tests add or replace bits
// before they lay out.
inline constexpr uint32_t kViewHorizontalBar = 0x0010;
inline constexpr uint32_t kViewVerticalBar = 0x0020;
inline constexpr uint32_t kViewHideEmpty = 0x0800;

class RecordViewTest : public ::testing::Test {
 protected:
  RecordViewTest() {
    app.platform = headless.platform();
    app.settings.view_flags = kViewVerticalBar | kViewHorizontalBar;
    window = &app.frame.AddWindow("/d/a.tex", false);
    shell::SetActiveWindow(app, window);
    db().header.field_bar_width = 85;
    viewport().SetSize(shell::Size{400, 200});
    viewport().ShowRecord(app.settings.view_flags);
  }

  engine::DatabaseState& db() { return window->database(); }
  shell::Viewport& viewport() { return window->viewport(); }
  platform::FixedFontMetrics& metrics() { return headless.font_metrics; }

  // Appends a field; its editor gets the style the record's loading would
  // give that type.
  FieldSlot& AddField(const std::string& name, uint16_t type,
                      const std::string& text, uint16_t max_chars = 0,
                      uint16_t attributes = 0) {
    FieldSlot slot;
    slot.def = FieldDefLike(TextFieldDef(), name);
    slot.def.id = FieldId(name);
    slot.def.type = type;
    slot.def.max_chars = max_chars;
    slot.def.attributes = attributes;
    // Types other than W and L keep style 0, which neither wraps nor ignores line ends.
    uint16_t style = 0;
    if (TypeCharacter(type) == 'W') style |= editor::kStyleWordWrap;
    if (TypeCharacter(type) == 'L') style |= editor::kStyleSingleLine;
    slot.editor->set_style(style);
    slot.SetStoredText(text);
    db().current_record.fields.push_back(std::move(slot));
    // Take the reference after the last AddField, since a further push_back may move the slots.
    return db().current_record.fields.back();
  }

  const shell::Rect& RectOf(int index) {
    // A field that has not been laid out has no rectangle, and at() throws for it.
    return db().record_view.editor_rects.at(index);
  }
  int ScrollY() { return viewport().position(shell::ScrollBar::kVertical); }
  int ScrollX() { return viewport().position(shell::ScrollBar::kHorizontal); }
  int VerticalMax() {
    // Throws if the vertical bar has no range; a test without that bar has to ask has_value()
    // instead.
    return viewport().range(shell::ScrollBar::kVertical).value().max;
  }

  // Declared before app, which uses its platform, so that it is destroyed after it.
  platform::HeadlessPlatform headless;
  shell::AppState app;
  // Owned by app.frame.
  shell::DatabaseWindow* window = nullptr;
};

}  // namespace lexora::records

#endif  // LEXORA_TESTS_RECORDS_RECORD_VIEW_FIXTURE_H_
