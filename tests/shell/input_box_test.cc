/*
 * Tests the input box function against a scripted Ui. Each call builds a box model from message
 * numbers, shows it and leaves the answer in the application's work buffer. The return value tells
 * OK from Cancel, and the buffer is emptied on Cancel so that no older text can pass for an
 * answer.
 */
#include "shell/input_box.h"

#include <string>

#include "fake_messages_app.h"
#include "gtest/gtest.h"

namespace lexora::shell {
namespace {

using message_doubles::FakeApp;

// 670 "Input Command" and 671 "&Command(s):".
constexpr unsigned kTitle = 670;
constexpr unsigned kPrompt = 671;

class InputBoxTest : public ::testing::Test {
 protected:
  FakeApp fake_;
  // Refers into fake_, so it must be declared after it.
  AppState& app_ = fake_.app;
};

TEST_F(InputBoxTest, BuildsTheBoxFromItsStrings) {
  fake_.ui.input_answers = {"FileOpen"};
  ASSERT_TRUE(InputBox(app_, kFrameWindow, kTitle, kPrompt,
                       std::string("Find x"), 255, 0));
  ASSERT_EQ(fake_.ui.input_boxes.size(), 1u);
  const auto& box = fake_.ui.input_boxes[0];
  EXPECT_EQ(box.dialog_id, 3900);
  EXPECT_EQ(box.caption, "Input Command");
  EXPECT_EQ(box.prompt, "&Command(s):");
  EXPECT_EQ(box.text, "Find x");
  EXPECT_EQ(box.max_chars, 255);
  EXPECT_FALSE(box.require_text);
  EXPECT_FALSE(box.hide_text);
  EXPECT_EQ(fake_.ui.status_texts, (std::vector<std::string>{"Input Command"}));
  EXPECT_EQ(app_.work_buffer, "FileOpen");
}

TEST_F(InputBoxTest, FlagsChooseTheHiddenBoxAndRequireText) {
  fake_.ui.input_answers = {"secret"};
  // Hiding the text switches to dialog 3700 in place of 3900. With no starting text given, the box
  // opens empty.
  ASSERT_TRUE(InputBox(app_, kFrameWindow, 678, kPrompt, std::nullopt, 31,
                       kInputHideText | kInputRequireText));
  const auto& box = fake_.ui.input_boxes[0];
  EXPECT_EQ(box.dialog_id, 3700);
  EXPECT_TRUE(box.hide_text);
  EXPECT_TRUE(box.require_text);
  EXPECT_EQ(box.text, "");
  EXPECT_EQ(app_.work_buffer, "secret");
}

TEST_F(InputBoxTest, CancelEmptiesTheWorkBuffer) {
  // Old text is put in first to show that Cancel clears it.
  app_.work_buffer = "left over";
  fake_.ui.input_answers = {std::nullopt};
  EXPECT_FALSE(
      InputBox(app_, kFrameWindow, kTitle, kPrompt, std::string("x"), 10, 0));
  EXPECT_EQ(app_.work_buffer, "");
}

TEST_F(InputBoxTest, EmptyAnswerWhenTextIsRequiredCountsAsCancel) {
  // One empty answer for each call. The first counts as Cancel because text is required; the
  // second is accepted. The buffer is empty both times, so callers must go by the return value.
  fake_.ui.input_answers = {"", ""};
  EXPECT_FALSE(InputBox(app_, kFrameWindow, kTitle, kPrompt, std::nullopt, 10,
                        kInputRequireText));
  EXPECT_EQ(app_.work_buffer, "");
  EXPECT_TRUE(
      InputBox(app_, kFrameWindow, kTitle, kPrompt, std::nullopt, 10, 0));
  EXPECT_EQ(app_.work_buffer, "");
}

TEST_F(InputBoxTest, AnswerKeepsAtMost1023Characters) {
  std::string long_answer(2000, 'a');
  // Index 1022 holds the last character that fits, so finding z at the end shows that the start of
  // the answer is kept. The box itself allows 2000, so the cut to 1023 does not come from that
  // limit.
  long_answer[1022] = 'z';
  fake_.ui.input_answers = {long_answer};
  ASSERT_TRUE(
      InputBox(app_, kFrameWindow, kTitle, kPrompt, long_answer, 2000, 0));
  EXPECT_EQ(app_.work_buffer.size(), 1023u);
  EXPECT_EQ(app_.work_buffer.back(), 'z');
}

TEST_F(InputBoxTest, WithoutAUiTheAnswerIsCancel) {
  // With no Ui to ask, the call must return false and still clear the buffer.
  app_.platform.ui = nullptr;
  app_.work_buffer = "left over";
  EXPECT_FALSE(
      InputBox(app_, kFrameWindow, kTitle, kPrompt, std::nullopt, 10, 0));
  EXPECT_EQ(app_.work_buffer, "");
}

}  // namespace
}  // namespace lexora::shell
