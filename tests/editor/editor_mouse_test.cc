#include "editor/field_editor.h"
#include "gtest/gtest.h"
#include "recording_host.h"

namespace lexora::editor {
namespace {

using R = EditorRequest;

// Fixed measures: 8 pixels a character, 16 a line, text from x = 4.
TEST(EditorMouseTest, AClickGoesToTheCharacterWhoseMiddleIsRightOfIt) {
  FieldEditor editor;
  editor.LoadText("abcd\r\nefgh");
  struct {
    int x, y;
    size_t offset;
  } cases[] = {
      {0, 0, 0},                    // in the margin
      {4 + 3, 2, 0},                // left of a's middle
      {4 + 4, 2, 1},                // on its middle
      {4 + 12, 2, 2}, {200, 2, 4},  // right of the line: its end, before the CR
      {4 + 9, 16, 7}, {4 + 9, 500, 7},  // below the last line: the last line
  };
  for (const auto& c : cases) {
    EXPECT_EQ(editor.OffsetAt(c.x, c.y), c.offset) << c.x << "," << c.y;
  }
}

TEST(EditorMouseTest, ClickShiftClickAndDrag) {
  FieldEditor editor;
  editor.LoadText("abcdefgh");
  RecordingHost host;
  editor.MouseDown(4 + 8 * 2, 1, false, host);
  EXPECT_EQ(host.requests, std::vector<R>{R::kTakeFocus});
  EXPECT_EQ(editor.caret(), 2u);
  EXPECT_EQ(editor.anchor(), 2u);
  editor.MouseMove(4 + 8 * 5, 1, host);
  EXPECT_EQ(editor.anchor(), 2u);
  EXPECT_EQ(editor.caret(), 5u);
  editor.MouseUp();
  editor.MouseMove(4 + 8 * 7, 1, host);  // no button held
  EXPECT_EQ(editor.caret(), 5u);
  editor.MouseDown(4 + 8 * 7, 1, true, host);
  EXPECT_EQ(editor.anchor(), 2u);
  EXPECT_EQ(editor.caret(), 7u);
}

TEST(EditorMouseTest, DoubleClickSelectsTheWordOrOpensTheFieldsList) {
  RecordingHost host;
  FieldEditor editor;
  editor.LoadText("one two\xA0three");
  editor.DoubleClick(4 + 8 * 5, 1, host);
  EXPECT_EQ(editor.SelectedText(), "two");

  FieldEditor vocabulary(kStyleVocabulary);
  vocabulary.LoadText("one two");
  vocabulary.DoubleClick(4, 1, host);
  FieldEditor pick_list(kStylePickList);
  pick_list.DoubleClick(4, 1, host);
  EXPECT_EQ(host.requests,
            (std::vector<R>{R::kTakeFocus, R::kTakeFocus, R::kOpenVocabulary,
                            R::kTakeFocus, R::kOpenPickList}));
  EXPECT_FALSE(vocabulary.has_selection());
}

TEST(EditorMouseTest, RightAndMiddleButtonsRunTheirCommands) {
  FieldEditor editor;
  editor.LoadText("abcdef");
  RecordingHost host;
  editor.OtherButtonDown(4 + 8 * 3, 1, true, host);
  EXPECT_EQ(editor.caret(), 3u);
  // A selection stays where it is.
  editor.SetSelection(0, 2);
  editor.OtherButtonDown(4 + 8 * 5, 1, false, host);
  EXPECT_EQ(editor.selection_end(), 2u);
  EXPECT_EQ(host.requests, (std::vector<R>{R::kTakeFocus, R::kRightMouse,
                                           R::kTakeFocus, R::kMiddleMouse}));
}

}  // namespace
}  // namespace lexora::editor
