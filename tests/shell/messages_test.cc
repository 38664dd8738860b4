#include "shell/messages.h"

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
    EXPECT_EQ(box.text_height, c.height - 30);
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_EQ(box.buttons[0].y, c.height - 22);
  }
}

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
  auto box = LayOutMessageBox("Text", "Text", 0x1FF0);
  std::vector<std::string> texts;
  for (const auto& button : box.buttons) texts.push_back(button.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"OK", "&Yes", "Yes to a&ll",
                                             "&Overwrite", "&Append", "&Retry",
                                             "&No", "No to a&ll", "Cancel"}));
}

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
  AppState& app_ = fake_.app;
};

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
  EXPECT_EQ(ShowMessage(app_, kFrameWindow, kBtnOk, 426), kBtnCancel);
  EXPECT_EQ(fake_.ui.boxes[0].escape_value, kBtnCancel);
}

TEST_F(ShowMessageTest, FillsPlaceholdersAndSizesByTheFormat) {
  // 555 is "'%s' created '%s'": short, however long what fills it.
  std::string long_path(120, 'p');
  ShowMessage(app_, kFrameWindow, kBtnOk, 555, {long_path, "1/2/94"});
  EXPECT_EQ(fake_.ui.boxes.back().text, "'" + long_path + "' created '1/2/94'");
  EXPECT_EQ(fake_.ui.boxes.back().height, 60);
  // 530 is 82 characters on one line before its name is filled in.
  ShowMessage(app_, kFrameWindow, kBtnOk, 530, {"X"});
  EXPECT_EQ(fake_.ui.boxes.back().height, 80);
}

TEST_F(ShowMessageTest, MissingMessageShowsAStandardBox) {
  app_.messages.reply_value = kBtnYes;
  fake_.ui.box_answers = {kBtnOk};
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
  EXPECT_EQ(ShowMessage(app_, kNoWindow, kYesNo, 426), kBtnCancel);
  ASSERT_EQ(fake_.ui.boxes.size(), 1u);
  EXPECT_TRUE(fake_.ui.boxes[0].standard_box);
  EXPECT_EQ(fake_.ui.boxes[0].text, "Do you want to stop the current process?");
}

TEST_F(ShowMessageTest, TextIsLoggedUnderMessagesBeforeTheBox) {
  app_.run_flags = kRunLogWindow;
  app_.log.window = std::make_unique<LogWindowModel>();
  std::string log_when_shown;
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

  app_.messages.quiet_level = 1;
  ShowReport(app_, 555, {"b.tex", "1/2/94"});
  EXPECT_EQ(fake_.ui.reports.size(), 1u);
}

}  // namespace
}  // namespace lexora::shell
