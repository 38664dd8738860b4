/*
 * Exercises a user interface that has nobody in front of it: each request is answered from values
 * set beforehand and recorded for inspection. Message boxes return the answer carried in their
 * model, input boxes take queued replies, and dialogs go to a handler registered for their id or
 * are cancelled. What would have been shown becomes one line of text, kept in a history and passed
 * to an optional sink. The tests check both the answers and the exact lines, then window tracking,
 * message pumping and simple remembered state.
 */
#include "platform/headless/headless_ui.h"

#include <optional>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace lexora::platform {
namespace {

// The id selects the handler that RunDialog calls, and the name appears in the line reported for a
// cancelled dialog. A handler writes to field, which shows that it was given this very object.
class TestDialog : public DialogModel {
 public:
  explicit TestDialog(int id) : id_(id) {}
  int dialog_id() const override { return id_; }
  std::string dialog_name() const override {
    return "Test " + std::to_string(id_);
  }
  std::string field;

 private:
  int id_;
};

// The answer is what RunMessageBox returns. The box has no buttons, so its line carries no " -> "
// part unless a test adds some.
MessageBoxModel Box(unsigned id, std::string text, uint16_t answer) {
  MessageBoxModel box;
  box.message_id = id;
  box.text = std::move(text);
  box.unattended_answer = answer;
  return box;
}

// An id is padded to three digits but a longer one is not cut. Line breaks become a visible \n so
// that each box stays on one line: CR LF counts as one break, while a lone CR or LF, or the two in
// reverse order, count one each.
TEST(HeadlessUiTest, MessageBoxLines) {
  struct Case {
    unsigned id;
    std::string text;
    std::string line;
  };
  const std::vector<Case> cases = {
      {329, "Disk full", "[329] Disk full"},
      {6, "x", "[006] x"},
      {0, "", "[000] "},
      {12345, "long id", "[12345] long id"},
      {413, "The index is busy.\r\nRetry?",
       "[413] The index is busy.\\nRetry?"},
      {1, "a\nb", "[001] a\\nb"},
      {1, "a\rb", "[001] a\\nb"},
      {1, "a\r\n\r\nb", "[001] a\\n\\nb"},
      {1, "a\n\rb", "[001] a\\n\\nb"},
      {1, "end\r", "[001] end\\n"},
      {1, "caf\xE9 \x93q\x94", "[001] caf\xE9 \x93q\x94"},  // bytes as they are
  };
  std::vector<std::string> sunk;
  HeadlessUi ui([&](const std::string& line) { sunk.push_back(line); });
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(ui.RunMessageBox(Box(c.id, c.text, 4)), 4);
    expected.push_back(c.line);
  }
  EXPECT_EQ(ui.lines(), expected);
  EXPECT_EQ(sunk, expected);
  ASSERT_EQ(ui.message_boxes().size(), cases.size());
  // The recorded box keeps its text as given, with CR LF intact; only the reported line is
  // rewritten.
  EXPECT_EQ(ui.message_boxes()[4].text, cases[4].text);
}

MessageBoxModel::Button Button(uint16_t value, std::string text) {
  MessageBoxModel::Button button;
  button.value = value;
  button.text = std::move(text);
  return button;
}

// With two or more buttons the line ends in the label of the button whose value matches the
// answer. The label loses its accelerator mark, so "Yes to a&ll" reads "Yes to all".
TEST(HeadlessUiTest, AQuestionsLineShowsTheAnswerTaken) {
  MessageBoxModel yes_no = Box(421, "No hits.\n\nReturn?", 0);
  yes_no.buttons = {Button(0x0020, "&Yes"), Button(0x0400, "&No")};
  MessageBoxModel accelerators = Box(428, "Replace?", 0);
  accelerators.buttons = {Button(0x0020, "&Yes"), Button(0x0040, "Yes to a&ll"),
                          Button(0x0400, "&No"), Button(0x1000, "Cancel")};
  MessageBoxModel ampersand = Box(1, "Q", 0);
  // A doubled ampersand stands for a literal one, and an ampersand at the very end marks no letter
  // and is kept.
  ampersand.buttons = {Button(0x0020, "&Fish && Chips"), Button(0x0400, "N&")};
  MessageBoxModel ok_only = Box(300, "Cannot open 'a'.", 0);
  ok_only.buttons = {Button(0x0010, "OK")};
  struct Case {
    const MessageBoxModel* box;
    uint16_t answer;
    std::string line;
  };
  const std::vector<Case> cases = {
      {&yes_no, 0x0400, "[421] No hits.\\n\\nReturn? -> No"},
      {&yes_no, 0x0020, "[421] No hits.\\n\\nReturn? -> Yes"},
      // The default reply is no button of a Yes/No box: Escape, Cancel.
      {&yes_no, 0x1000, "[421] No hits.\\n\\nReturn? -> Cancel"},
      {&yes_no, 2, "[421] No hits.\\n\\nReturn? -> Cancel"},
      {&accelerators, 0x0040, "[428] Replace? -> Yes to all"},
      {&accelerators, 0x1000, "[428] Replace? -> Cancel"},
      {&ampersand, 0x0020, "[001] Q -> Fish & Chips"},
      {&ampersand, 0x0400, "[001] Q -> N&"},
      // One button asks nothing, whatever the reply.
      {&ok_only, 0x1000, "[300] Cannot open 'a'."},
      {&ok_only, 0x0010, "[300] Cannot open 'a'."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageBoxLine(*c.box, c.answer), c.line);
  }
  HeadlessUi ui;
  // The same formatting must be reached through RunMessageBox, which takes the answer from the
  // model instead of from an argument.
  yes_no.unattended_answer = 0x0400;
  EXPECT_EQ(ui.RunMessageBox(yes_no), 0x0400);
  EXPECT_EQ(ui.lines().back(), "[421] No hits.\\n\\nReturn? -> No");
}

TEST(HeadlessUiTest, AMessageFromACommandFileNamesTheFileAndLine) {
  MessageBoxModel box = Box(319, "Record type 'X' has not been defined.", 0);
  box.buttons = {Button(0x0010, "OK")};
  box.place = "qlex.cmd:12";
  EXPECT_EQ(MessageBoxLine(box, 0x0010),
            "[319] qlex.cmd:12: Record type 'X' has not been defined.");
  // A second button turns the box into a question, so the answer now follows the text; the place
  // stays in front of it either way.
  box.buttons.push_back(Button(0x0400, "&No"));
  box.place = "dir/run.cmd:3";
  EXPECT_EQ(MessageBoxLine(box, 0x0400),
            "[319] dir/run.cmd:3: Record type 'X' has not been defined. -> No");
}

TEST(HeadlessUiTest, MessageBoxAnswersTheReplyValueOfTheMoment) {
  HeadlessUi ui;
  EXPECT_EQ(ui.RunMessageBox(Box(1, "a", 0x0010)), 0x0010);
  // An answer of 0 comes back as it is and is not replaced by some default.
  EXPECT_EQ(ui.RunMessageBox(Box(2, "b", 0)), 0);
}

TEST(HeadlessUiTest, StandardBoxAnswersOkAndIsReported) {
  HeadlessUi ui;
  EXPECT_EQ(ui.RunStandardBox("line one\r\nline two", "Note", 0x30), 1);
  // An empty caption and text still give a line, with the separator left in place.
  EXPECT_EQ(ui.RunStandardBox("", "", 0), 1);
  EXPECT_EQ(ui.lines(),
            (std::vector<std::string>{"[MessageBox] Note: line one\\nline two",
                                      "[MessageBox] : "}));
  ASSERT_EQ(ui.standard_boxes().size(), 2u);
  EXPECT_EQ(ui.standard_boxes()[0].style, 0x30u);
}

TEST(HeadlessUiTest, WithoutHistoryOnlyTheSinkSeesTheLines) {
  std::vector<std::string> printed;
  HeadlessUi ui(
      [&printed](const std::string& line) { printed.push_back(line); });
  ui.set_keep_history(false);
  ui.RunMessageBox(Box(300, "x", 0x0010));
  ui.RunStandardBox("y", "c", 0);
  EXPECT_EQ(printed,
            (std::vector<std::string>{"[300] x", "[MessageBox] c: y"}));
  EXPECT_TRUE(ui.lines().empty());
  EXPECT_TRUE(ui.message_boxes().empty());
  EXPECT_TRUE(ui.standard_boxes().empty());
}

TEST(HeadlessUiTest, InputBoxesTakeScriptedAnswersThenCancel) {
  HeadlessUi ui;
  ui.QueueInput("first");
  // An empty optional scripts a Cancel, which differs from the empty string queued next: that is
  // an OK that clears the text.
  ui.QueueInput(std::nullopt);
  ui.QueueInput("");

  InputBoxModel box;
  box.text = "initial";
  EXPECT_TRUE(ui.RunInputBox(&box));
  EXPECT_EQ(box.text, "first");

  box.text = "kept";
  EXPECT_FALSE(ui.RunInputBox(&box));  // Cancel
  EXPECT_EQ(box.text, "kept");

  EXPECT_TRUE(ui.RunInputBox(&box));  // OK with nothing typed
  EXPECT_EQ(box.text, "");

  EXPECT_EQ(ui.pending_inputs(), 0u);
  EXPECT_FALSE(ui.RunInputBox(&box));  // the script has run out
  // Three replies were queued but four boxes ran; the one that found the queue empty is recorded
  // too. Input boxes report no line.
  EXPECT_EQ(ui.input_boxes().size(), 4u);
  EXPECT_TRUE(ui.lines().empty());
}

TEST(HeadlessUiTest, InputBoxKeepsItsOwnLimits) {
  HeadlessUi ui;
  InputBoxModel box;
  box.max_chars = 4;
  box.require_text = true;
  ui.QueueInput("toolong");
  ui.QueueInput("");
  EXPECT_TRUE(ui.RunInputBox(&box));
  // The scripted reply is cut to max_chars, so "toolong" gives its first four characters.
  EXPECT_EQ(box.text, "tool");
  box.text = "before";
  EXPECT_FALSE(ui.RunInputBox(&box));  // OK is disabled while empty
  EXPECT_EQ(box.text, "before");
}

TEST(HeadlessUiTest, DialogsCancelUnlessAHandlerFillsThem) {
  HeadlessUi ui;
  TestDialog search(600), other(1100);
  EXPECT_FALSE(ui.RunDialog(search));

  ui.SetDialogHandler(600, [](DialogModel& model) {
    // The cast holds because the only dialog run under id 600 here is a TestDialog.
    static_cast<TestDialog&>(model).field = "filled";
    return true;
  });
  EXPECT_TRUE(ui.RunDialog(search));
  EXPECT_EQ(search.field, "filled");
  EXPECT_FALSE(ui.RunDialog(other));

  // A null handler removes the one registered, so the dialog is cancelled again.
  ui.SetDialogHandler(600, nullptr);
  EXPECT_FALSE(ui.RunDialog(search));
  EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{600, 600, 1100, 600}));
  // Each dialog cancelled for want of a handler says so in one line; the
  // one the handler filled in says nothing.
  const std::string cancelled =
      ": cancelled (nobody here to fill it in; a command given its arguments "
      "opens none)";
  EXPECT_EQ(ui.lines(),
            (std::vector<std::string>{"[dialog] Test 600" + cancelled,
                                      "[dialog] Test 1100" + cancelled,
                                      "[dialog] Test 600" + cancelled}));
}

TEST(HeadlessUiTest, ModelessWindowsAreTracked) {
  HeadlessUi ui;
  TestDialog progress(1300), log(1400);
  ui.OpenModeless(progress);
  ui.OpenModeless(log);
  ui.OpenModeless(progress);
  // The progress window was opened twice but is listed once, so a single close is enough to remove
  // it.
  EXPECT_EQ(ui.open_modeless().size(), 2u);
  ui.CloseModeless(progress);
  EXPECT_FALSE(ui.IsOpen(progress));
  EXPECT_TRUE(ui.IsOpen(log));
  ui.CloseModeless(progress);  // closing twice is harmless
  EXPECT_EQ(ui.open_modeless().size(), 1u);
}

TEST(HeadlessUiTest, PumpRunsTheCallbackWithoutReentering) {
  HeadlessUi ui;
  int calls = 0;
  ui.set_pump_callback([&] {
    ++calls;
    if (calls == 2) ui.set_escape_pending(true);  // the user presses Escape
    // This nested call is counted but must not run the callback again, or it would recurse without
    // end. Two outer calls thus give 2 callback runs and a pump count of 4.
    ui.PumpMessages();
  });
  EXPECT_FALSE(ui.EscapePending());
  ui.PumpMessages();
  ui.PumpMessages();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ui.pump_count(), 4);
  EXPECT_TRUE(ui.EscapePending());
}

TEST(HeadlessUiTest, RemembersKeysTitlesAndBeeps) {
  HeadlessUi ui;
  EXPECT_FALSE(ui.ShiftHeld());
  ui.set_shift_held(true);
  EXPECT_TRUE(ui.ShiftHeld());
  ui.SetFrameTitle("Lexora - books");
  ui.SetStatusText("Record 3 of 10");
  EXPECT_EQ(ui.frame_title(), "Lexora - books");
  EXPECT_EQ(ui.status_text(), "Record 3 of 10");
  ui.Beep(Beep::kQuestion);
  ui.Beep(Beep::kDefault);
  // Beeps are kept in the order they were made, whereas the title and status text above read back
  // as last set.
  EXPECT_EQ(ui.beeps(), (std::vector<Beep>{Beep::kQuestion, Beep::kDefault}));
}

}  // namespace
}  // namespace lexora::platform
