/*
 * Checks how a message becomes a box, a log line, an error count and an answer. The
 * LayOutMessageBox tests look at the box model alone: size, button row, default button and sound.
 * The ShowMessageTest cases run ShowMessage and ShowReport against a FakeApp, whose UI records the
 * boxes and reports and plays back box_answers. The answer comes from the UI or from
 * messages.reply_value, depending on the quiet level, the owner window and whether the message
 * exists. WithSystemReason is tested alone and then through messages that follow a failed file
 * call.
 */
#include "shell/messages.h"

#include <cerrno>
#include <string>
#include <vector>

#include "fake_messages_app.h"
#include "gtest/gtest.h"
#include "shell/run_flags.h"

namespace lexora::shell {
namespace {

using message_doubles::FakeApp;

std::vector<uint16_t> Values(const platform::MessageBoxModel& box) {
  std::vector<uint16_t> values;
  for (const auto& button : box.buttons) values.push_back(button.value);
  return values;
}

std::vector<int> Xs(const platform::MessageBoxModel& box) {
  std::vector<int> xs;
  for (const auto& button : box.buttons) xs.push_back(button.x);
  return xs;
}

// The filled text is 300 characters in every case, yet only the format decides the height. 80
// characters still count as one line and give 60; the 81st, or a line break, starts a second line
// and gives 80.
TEST(LayOutMessageBox, HeightFollowsTheFormatNotTheFilledText) {
  struct Case {
    std::string format;
    int height;
  } cases[] = {
      {std::string(70, 'a'), 60},
      {std::string(80, 'a'), 60},
      {std::string(81, 'a'), 80},
      {"short\nlines", 80},
      {"%s", 60},
  };
  for (const Case& c : cases) {
    auto box = LayOutMessageBox(c.format, std::string(300, 'x'), kBtnOk);
    EXPECT_EQ(box.height, c.height) << c.format;
    EXPECT_EQ(box.width, 200);
    EXPECT_EQ(box.text_x, 28);
    EXPECT_EQ(box.text_y, 8);
    EXPECT_EQ(box.text_width, 168);
    // For a height of 60 the text gets 30 and the buttons start at 38.
    EXPECT_EQ(box.text_height, c.height - 30);
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_EQ(box.buttons[0].y, c.height - 22);
  }
}

// Buttons are 40 wide and 44 apart, and the row is centred in a width of 200. Two take 84, so the
// first is at (200 - 84) / 2 = 58 and the second at 102. Four take 172 and start at 14. With no
// button bits set, an OK button is shown.
TEST(LayOutMessageBox, ButtonsInTableOrderCentredAsARow) {
  struct Case {
    uint16_t buttons;
    std::vector<uint16_t> values;
    std::vector<int> xs;
  } cases[] = {
      {kBtnOk, {kBtnOk}, {80}},
      {0, {kBtnOk}, {80}},
      {kYesNo, {kBtnYes, kBtnNo}, {58, 102}},
      {kOverwriteAppendCancel,
       {kBtnOverwrite, kBtnAppend, kBtnCancel},
       {36, 80, 124}},
      {kYesAllNoCancel,
       {kBtnYes, kBtnYesToAll, kBtnNo, kBtnCancel},
       {14, 58, 102, 146}},
      // Bits below OK take room in the row without being buttons.
      {kBtnOk | 0x0001, {kBtnOk}, {58}},
  };
  for (const Case& c : cases) {
    auto box = LayOutMessageBox("Text", "Text", c.buttons);
    EXPECT_EQ(Values(box), c.values) << std::hex << c.buttons;
    EXPECT_EQ(Xs(box), c.xs) << std::hex << c.buttons;
    for (const auto& button : box.buttons) {
      EXPECT_EQ(button.width, 40);
      EXPECT_EQ(button.height, 14);
    }
  }
}

TEST(LayOutMessageBox, ButtonTextsFromTheStringTable) {
  // 0x1FF0 has nine bits set, one for each of the nine texts below.
  auto box = LayOutMessageBox("Text", "Text", 0x1FF0);
  std::vector<std::string> texts;
  for (const auto& button : box.buttons) texts.push_back(button.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"OK", "&Yes", "Yes to a&ll",
                                             "&Overwrite", "&Append", "&Retry",
                                             "&No", "No to a&ll", "Cancel"}));
}

// default_button is an index into the buttons shown, not a button value. The boxes with Yes or
// Overwrite ask with the question sound; OK and Retry/Cancel do not. Escape gives Cancel even when
// the box has no such button.
TEST(LayOutMessageBox, DefaultButtonEscapeAndSound) {
  struct Case {
    uint16_t buttons;
    int default_button;
    bool question_sound;
  } cases[] = {
      {kYesNo, 0, true},
      {kYesNoDefaultNo, 1, true},
      {kYesNoCancel | kDefaultThird, 2, true},
      {kRetryCancel, 0, false},
      {kOverwriteAppendCancel, 0, true},
      {kBtnOk, 0, false},
      // A default beyond the buttons shown falls on the last one.
      {kBtnOk | kDefaultThird, 0, false},
  };
  for (const Case& c : cases) {
    auto box = LayOutMessageBox("Text", "Text", c.buttons);
    EXPECT_EQ(box.default_button, c.default_button) << std::hex << c.buttons;
    EXPECT_EQ(box.question_sound, c.question_sound) << std::hex << c.buttons;
    EXPECT_EQ(box.escape_value, kBtnCancel);
  }
}

class ShowMessageTest : public ::testing::Test {
 protected:
  FakeApp fake_;
  // A reference into fake_, which therefore has to be declared first.
  AppState& app_ = fake_.app;
};

// The log window is open on purpose: quiet must suppress the log line as well as the box, and
// return whatever reply_value holds at that call.
TEST_F(ShowMessageTest, QuietAnswersTheReplyWithoutBoxOrLog) {
  app_.run_flags = kRunLogWindow;
  app_.log.window = std::make_unique<LogWindowModel>();
  app_.messages.quiet_level = 1;
  app_.messages.reply_value = kBtnYes;
  EXPECT_EQ(ShowMessage(app_, kFrameWindow, kYesNo, 426), kBtnYes);
  app_.messages.reply_value = kBtnCancel;
  EXPECT_EQ(ShowMessage(app_, kFrameWindow, kYesNo, 426), kBtnCancel);
  // A missing message is no exception.
  EXPECT_EQ(ShowMessage(app_, kFrameWindow, kYesNo, 65000), kBtnCancel);
  EXPECT_TRUE(fake_.ui.boxes.empty());
  EXPECT_EQ(app_.log.window->text(), "");
}

TEST_F(ShowMessageTest, LaidOutBoxReturnsThePressedButton) {
  app_.program_title = "Quendle Lexora - notes";
  app_.messages.reply_value = kBtnNo;
  // The button pressed differs from reply_value, which shows that the press decides. The reply
  // only travels with the box as its unattended_answer.
  fake_.ui.box_answers = {kBtnYes};
  EXPECT_EQ(ShowMessage(app_, kFrameWindow, kYesNo, 426), kBtnYes);
  ASSERT_EQ(fake_.ui.boxes.size(), 1u);
  const auto& box = fake_.ui.boxes[0];
  EXPECT_FALSE(box.standard_box);
  EXPECT_EQ(box.message_id, 426u);
  EXPECT_EQ(box.caption, "Quendle Lexora - notes");
  EXPECT_EQ(box.text, "Do you want to stop the current process?");
  EXPECT_EQ(box.unattended_answer, kBtnNo);
  EXPECT_EQ(Values(box), (std::vector<uint16_t>{kBtnYes, kBtnNo}));
}

TEST_F(ShowMessageTest, EscapeOnAnOkBoxAnswersCancel) {
  fake_.ui.box_answers = {kBtnCancel};  // what a view sends for Escape
  // Cancel comes back to the caller although the box shows only OK, so callers have to expect it.
  EXPECT_EQ(ShowMessage(app_, kFrameWindow, kBtnOk, 426), kBtnCancel);
  EXPECT_EQ(fake_.ui.boxes[0].escape_value, kBtnCancel);
}

TEST_F(ShowMessageTest, FillsPlaceholdersAndSizesByTheFormat) {
  // 555 is "'%s' created '%s'": short, however long what fills it.
  std::string long_path(120, 'p');
  ShowMessage(app_, kFrameWindow, kBtnOk, 555, {long_path, "1/2/94"});
  EXPECT_EQ(fake_.ui.boxes.back().text, "'" + long_path + "' created '1/2/94'");
  // One short line of format gives 60, although the filled text is well over 80 characters.
  EXPECT_EQ(fake_.ui.boxes.back().height, 60);
  // 530 is 82 characters on one line before its name is filled in.
  ShowMessage(app_, kFrameWindow, kBtnOk, 530, {"X"});
  EXPECT_EQ(fake_.ui.boxes.back().height, 80);
}

TEST_F(ShowMessageTest, MissingMessageShowsAStandardBox) {
  app_.messages.reply_value = kBtnYes;
  fake_.ui.box_answers = {kBtnOk};
  // The standard box is answered with OK, but the caller gets reply_value: what is pressed there
  // does not count as an answer to the question.
  EXPECT_EQ(ShowMessage(app_, kFrameWindow, kYesNo, 65000), kBtnYes);
  ASSERT_EQ(fake_.ui.boxes.size(), 1u);
  const auto& box = fake_.ui.boxes[0];
  EXPECT_TRUE(box.standard_box);
  EXPECT_EQ(box.text, "Message 65000 not found");
  EXPECT_EQ(box.caption, "Quendle Lexora");
  EXPECT_EQ(box.message_id, 65000u);
}

TEST_F(ShowMessageTest, NoOwnerShowsAStandardBoxWithTheText) {
  app_.messages.reply_value = kBtnCancel;
  fake_.ui.box_answers = {kBtnYes};
  // As with a missing message, the result is reply_value and not the Yes that was pressed.
  EXPECT_EQ(ShowMessage(app_, kNoWindow, kYesNo, 426), kBtnCancel);
  ASSERT_EQ(fake_.ui.boxes.size(), 1u);
  EXPECT_TRUE(fake_.ui.boxes[0].standard_box);
  EXPECT_EQ(fake_.ui.boxes[0].text, "Do you want to stop the current process?");
}

TEST_F(ShowMessageTest, TextIsLoggedUnderMessagesBeforeTheBox) {
  app_.run_flags = kRunLogWindow;
  app_.log.window = std::make_unique<LogWindowModel>();
  std::string log_when_shown;
  // Copies the log at the moment the box opens. Looking only after ShowMessage returns could not
  // tell whether the line was written before or after the box.
  struct RecordingUi : message_doubles::FakeUi {
    LogWindowModel* window = nullptr;
    std::string* seen = nullptr;
    uint16_t RunMessageBox(const platform::MessageBoxModel& box) override {
      *seen = window->text();
      return FakeUi::RunMessageBox(box);
    }
  } ui;
  ui.window = app_.log.window.get();
  ui.seen = &log_when_shown;
  app_.platform.ui = &ui;
  ShowMessage(app_, kFrameWindow, kBtnOk, 426);
  EXPECT_EQ(log_when_shown,
            "2:05PM Do you want to stop the current process?\r\n");

  app_.settings.log_flags &= ~kLogMessages;
  ShowMessage(app_, kFrameWindow, kBtnOk, 426);
  EXPECT_EQ(app_.log.window->text(), log_when_shown);
}

TEST_F(ShowMessageTest, CentredWhenTheViewOptionSaysSo) {
  // The option is read again for each message, so the second box follows the changed setting.
  app_.settings.view_flags = 0x80;  // centre dialogs
  ShowMessage(app_, kFrameWindow, kBtnOk, 426);
  app_.settings.view_flags = 0;
  ShowMessage(app_, kFrameWindow, kBtnOk, 426);
  EXPECT_TRUE(fake_.ui.boxes[0].centred);
  EXPECT_FALSE(fake_.ui.boxes[1].centred);
}

TEST_F(ShowMessageTest, WithoutAUiTheAnswerIsNoButton) {
  app_.platform.ui = nullptr;
  app_.messages.reply_value = kBtnYes;
  // With no UI the result is kNoAnswer and not reply_value, so a caller can tell this apart from a
  // quiet run.
  EXPECT_EQ(ShowMessage(app_, kFrameWindow, kYesNo, 426), kNoAnswer);
}

TEST_F(ShowMessageTest, ReportIsOneLineThatAsksNothingAndIsLogged) {
  app_.run_flags = kRunLogWindow;
  app_.log.window = std::make_unique<LogWindowModel>();
  ShowReport(app_, 555, {"a.tex", "1/2/94"});
  EXPECT_TRUE(fake_.ui.boxes.empty());
  EXPECT_EQ(fake_.ui.reports,
            (std::vector<std::string>{"'a.tex' created '1/2/94'"}));
  EXPECT_EQ(app_.log.window->text(), "2:05PM 'a.tex' created '1/2/94'\r\n");

  // Quiet holds back reports as well, so the count below stays at 1.
  app_.messages.quiet_level = 1;
  ShowReport(app_, 555, {"b.tex", "1/2/94"});
  EXPECT_EQ(fake_.ui.reports.size(), 1u);
}

// The count goes 1 for message 300, stays there for the question and the notice, then 2 for
// message 345 while quiet, 3 for the abandoned retry and 4 for the report. The quiet calls and the
// report open no box, which leaves the three boxes of the first calls.
TEST_F(ShowMessageTest, FailuresAreCountedEvenWhileQuiet) {
  ShowMessage(app_, kFrameWindow, kBtnOk, 300, {"a.tex"});
  ShowMessage(app_, kFrameWindow, kYesNo, 421);  // a question
  ShowMessage(app_, kFrameWindow, kBtnOk, 464);  // a notice
  EXPECT_EQ(app_.messages.errors_raised, 1u);
  app_.messages.quiet_level = 1;
  ShowMessage(app_, kFrameWindow, kBtnOk, 345, {"b.tex"});
  EXPECT_EQ(app_.messages.errors_raised, 2u);
  // The disk-full question fails the run when it gives up, not when it
  // tries again.
  app_.messages.reply_value = kBtnRetry;
  ShowMessage(app_, kFrameWindow, kRetryCancel, 329);
  EXPECT_EQ(app_.messages.errors_raised, 2u);
  app_.messages.reply_value = kBtnCancel;
  ShowMessage(app_, kFrameWindow, kRetryCancel, 329);
  EXPECT_EQ(app_.messages.errors_raised, 3u);
  app_.messages.quiet_level = 0;
  ShowReport(app_, 719, {"Foo"});
  EXPECT_EQ(app_.messages.errors_raised, 4u);
  EXPECT_EQ(fake_.ui.boxes.size(), 3u);
}

// A final full stop moves behind the reason, and a text without one gets none. Error number 0
// means no failure and leaves the text unchanged.
TEST(WithSystemReasonTest, TheReasonEndsTheStoredText) {
  struct Case {
    std::string text;
    int error_number;
    std::string result;
  };
  const Case cases[] = {
      {"Cannot open 'a.tex'.", ENOENT,
       "Cannot open 'a.tex': No such file or directory."},
      {"Cannot read record.", EIO, "Cannot read record: Input/output error."},
      {"Cannot write to 'b'", ENOSPC,
       "Cannot write to 'b': No space left on device"},
      {"Cannot open 'a.tex'.", 0, "Cannot open 'a.tex'."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithSystemReason(c.text, c.error_number), c.result);
  }
}

TEST_F(ShowMessageTest, AFileFailureGivesTheReasonOfTheCallThatFailed) {
  fake_.files.AddFile("/db.tex", "data");
  fake_.files.unopenable.insert("/locked.tex");
  // The result of Open is dropped, since only the error it leaves behind matters. The message has
  // to follow at once, as it takes the reason from the last file call.
  auto open_and_show = [&](const std::string& path, unsigned message) {
    fake_.files.Open(path, platform::OpenMode::kRead);
    ShowMessage(app_, kFrameWindow, kBtnOk, message, {path});
    return fake_.ui.boxes.back().text;
  };
  EXPECT_EQ(open_and_show("/none.tex", 300),
            "Cannot open '/none.tex': No such file or directory.");
  EXPECT_EQ(open_and_show("/locked.tex", 356),
            "Cannot read from '/locked.tex': Permission denied.");
  // The call worked: the file is no database, and no system call is to
  // blame.
  EXPECT_EQ(open_and_show("/db.tex", 356), "Cannot read from '/db.tex'.");
  // A message that is not about a failed file operation gets none.
  EXPECT_EQ(open_and_show("/none.tex", 345),
            "'/none.tex' is not an Lexora database.");

  // A line logged between the failure and the message keeps the reason.
  app_.run_flags = kRunLogFile;
  // The log file has to exist, so that writing the line is a file operation that succeeds between
  // the failure and its message.
  fake_.files.AddFile(app_.log.file_path, "");
  fake_.files.Open("/none.tex", platform::OpenMode::kRead);
  LogExtended(app_, 7);
  ShowMessage(app_, kFrameWindow, kBtnOk, 300, {"/none.tex"});
  EXPECT_EQ(fake_.ui.boxes.back().text,
            "Cannot open '/none.tex': No such file or directory.");
  EXPECT_NE(fake_.log_file().find("Extended Message 0007."), std::string::npos);
  // The reason is part of the logged text too, not just of the box.
  EXPECT_NE(fake_.log_file().find("No such file or directory"),
            std::string::npos);
}

// The place is made of file and line, as in dir/run.cmd:12, and is empty while no command file is
// set. It travels in its own member in laid-out and standard boxes alike. No file call fails here,
// so the text carries no system reason.
TEST_F(ShowMessageTest, AMessageFromACommandFileCarriesItsPlace) {
  ShowMessage(app_, kFrameWindow, kBtnOk, 300, {"a"});
  EXPECT_EQ(fake_.ui.boxes.back().place, "");
  app_.messages.command_file = "dir/run.cmd";
  app_.messages.command_line = 12;
  ShowMessage(app_, kFrameWindow, kBtnOk, 300, {"a"});
  EXPECT_EQ(fake_.ui.boxes.back().place, "dir/run.cmd:12");
  ShowMessage(app_, kNoWindow, kBtnOk, 300, {"a"});
  EXPECT_TRUE(fake_.ui.boxes.back().standard_box);
  EXPECT_EQ(fake_.ui.boxes.back().place, "dir/run.cmd:12");
  // The text is the message's own.
  EXPECT_EQ(fake_.ui.boxes.back().text, "Cannot open 'a'.");
}

}  // namespace
}  // namespace lexora::shell
