/*
 * Follows the progress dialog of a long operation under a fake clock and a fake Ui. BeginProgress
 * opens the dialog and clears the stop flag; StepProgress puts a text into the buffer, shows it
 * once the tick interval has passed, pumps messages and answers whether to go on; EndProgress
 * closes the dialog. PressStop is called directly or from the pump hook, where a user's click
 * would arrive. All of them share app_.progress.
 */
#include "shell/progress.h"

#include <string>
#include <vector>

#include "fake_messages_app.h"
#include "gtest/gtest.h"

namespace lexora::shell {
namespace {

using message_doubles::FakeApp;

class ProgressTest : public ::testing::Test {
 protected:
  // Null while no dialog is open. The pointer does not own the model, so tests fetch it anew or,
  // after EndProgress, compare only the address.
  ProgressModel* dialog() { return app_.progress.dialog.get(); }

  FakeApp fake_;
  // Bound to a member of fake_, which must therefore be declared first: members are initialised in
  // the order of their declaration.
  AppState& app_ = fake_.app;
};

// Texts as a view would paint them: each change of the shown text.
struct ShownTexts : platform::ModelObserver {
  ProgressModel* model = nullptr;
  std::vector<std::string> texts;
  void ModelChanged() override {
    // A change may leave the shown text as it was, so only a text unlike the last one is recorded.
    // The model has to be set before the observer is attached, as it is read here.
    if (texts.empty() || texts.back() != model->shown_text()) {
      texts.push_back(model->shown_text());
    }
  }
};

TEST_F(ProgressTest, BeginOpensOneDialogModelessly) {
  BeginProgress(app_, kFrameWindow);
  ProgressModel* first = dialog();
  ASSERT_NE(first, nullptr);
  BeginProgress(app_, kFrameWindow);
  EXPECT_EQ(dialog(), first);
  EXPECT_EQ(fake_.ui.opened, (std::vector<platform::DialogModel*>{first}));
  EXPECT_EQ(first->dialog_id(), 1100);
  EXPECT_EQ(first->caption(), "Quendle Lexora");
  EXPECT_EQ(first->shown_text(), "Wait...");
  EXPECT_EQ(first->icon(), 10);
  EXPECT_TRUE(first->stop_enabled());
  EXPECT_TRUE(app_.progress.frame_disabled);

  EndProgress(app_);
  EXPECT_EQ(dialog(), nullptr);
  // The pointer is compared and not followed, since the dialog has been closed by now.
  EXPECT_EQ(fake_.ui.closed, (std::vector<platform::DialogModel*>{first}));
  EXPECT_FALSE(app_.progress.frame_disabled);
  EndProgress(app_);  // none open: nothing
  EXPECT_EQ(fake_.ui.closed.size(), 1u);
}

TEST_F(ProgressTest, QuietShowsNoDialogAndGoesOn) {
  app_.messages.quiet_level = 1;
  BeginProgress(app_, kFrameWindow);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_TRUE(fake_.ui.opened.empty());
  EXPECT_TRUE(StepProgress(app_, 407, {1}));
  EXPECT_EQ(fake_.ui.pumps, 0);
  EndProgress(app_);
  EXPECT_TRUE(fake_.ui.closed.empty());
}

// Quiet mode stops new dialogs from opening, but EndProgress must still close one that is open, or
// the frame would stay disabled.
TEST_F(ProgressTest, DialogOpenedBeforeQuietIsStillClosed) {
  BeginProgress(app_, kFrameWindow);
  app_.messages.quiet_level = 1;
  EXPECT_TRUE(StepProgress(app_, 407, {1}));
  EndProgress(app_);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_FALSE(app_.progress.frame_disabled);
}

TEST_F(ProgressTest, WithoutADialogStepAnswersTheStopFlag) {
  EXPECT_TRUE(StepProgress(app_, 407, {1}));
  app_.progress.stop = true;
  EXPECT_FALSE(StepProgress(app_, 407, {1}));
  EXPECT_EQ(fake_.ui.pumps, 0);
  // A stop left over from before must not end the new operation at its first step.
  BeginProgress(app_, kFrameWindow);
  EXPECT_FALSE(app_.progress.stop);
}

TEST_F(ProgressTest, TextAppearsAtMostOncePerTick) {
  app_.settings.tick = 1000;
  fake_.clock.tick = 5000;
  BeginProgress(app_, kFrameWindow);
  ShownTexts shown;
  shown.model = dialog();
  // Attached after BeginProgress, so the opening "Wait..." is not among the recorded texts.
  dialog()->set_observer(&shown);
  // One step per millisecond for two and a half seconds.
  for (long i = 1; i <= 2500; ++i) {
    fake_.clock.tick = 5000 + static_cast<uint32_t>(i);
    EXPECT_TRUE(StepProgress(app_, 407, {i}));
  }
  // From 5000 with a tick of 1000, texts fall due at 6000 and 7000, which are steps 1000 and 2000.
  // The last 500 steps reach only the buffer, yet messages are pumped on every step, which lets a
  // press of Stop arrive between two texts.
  EXPECT_EQ(shown.texts,
            (std::vector<std::string>{"Importing 1000", "Importing 2000"}));
  EXPECT_EQ(dialog()->buffer(), "Importing 2500");
  EXPECT_EQ(fake_.ui.pumps, 2500);
  // Closes the dialog while the observer it points to still exists.
  EndProgress(app_);
}

TEST_F(ProgressTest, ATickOfZeroMeansTwoSeconds) {
  app_.settings.tick = 0;
  BeginProgress(app_, kFrameWindow);
  // 1999 is too early and 2000 is enough, so the limit itself counts as passed.
  fake_.clock.tick = 1999;
  StepProgress(app_, 407, {1});
  EXPECT_EQ(dialog()->shown_text(), "Wait...");
  fake_.clock.tick = 2000;
  StepProgress(app_, 407, {2});
  EXPECT_EQ(dialog()->shown_text(), "Importing 2");
}

TEST_F(ProgressTest, IconsCycleTenToThirteenAndTheTickMayWrap) {
  // Adding 1000 wraps the clock to 744. Unsigned subtraction still gives 1000 elapsed, whereas
  // comparing the two values directly would hold the dialog back.
  fake_.clock.tick = 0xFFFFFF00u;
  BeginProgress(app_, kFrameWindow);
  std::vector<int> icons;
  for (int frame = 1; frame <= 5; ++frame) {
    fake_.clock.tick += 1000;
    StepProgress(app_, 0);
    icons.push_back(dialog()->icon());
  }
  EXPECT_EQ(icons, (std::vector<int>{11, 12, 13, 10, 11}));
}

TEST_F(ProgressTest, MessageZeroKeepsTheBufferAndTextsAreCut) {
  BeginProgress(app_, kFrameWindow);
  StepProgress(app_, 437, {std::string(300, 's')});  // "Searching '%s'"
  // "Searching '" takes 11 of the 127 characters, so 116 of the 300 letters fit and the closing
  // quote is cut off.
  EXPECT_EQ(dialog()->buffer().size(), 127u);
  EXPECT_EQ(dialog()->buffer().substr(0, 11), "Searching '");
  StepProgress(app_, 0);
  EXPECT_EQ(dialog()->buffer().size(), 127u);
}

TEST_F(ProgressTest, EachLineReplacesTheOneBeforeWhateverItsArguments) {
  BeginProgress(app_, kFrameWindow);
  StepProgress(app_, 407, {1});
  StepProgress(app_, 437, {"cat"});
  EXPECT_EQ(dialog()->buffer(), "Searching 'cat'");
  StepProgress(app_, 407, {2});
  StepProgress(app_, 0);
  EXPECT_EQ(dialog()->buffer(), "Importing 2");
  StepProgress(app_, 454, {3L, 4L});
  fake_.clock.tick += 5000;
  // Message 0 brings no text of its own, but it still shows the buffered one once the interval has
  // passed.
  StepProgress(app_, 0);
  EXPECT_EQ(dialog()->shown_text(), "Processing 3 of 4");
}

TEST_F(ProgressTest, StopPressedTwiceAsksOnce) {
  BeginProgress(app_, kFrameWindow);
  // One answer is enough: after a Yes the second press asks nothing.
  fake_.ui.box_answers = {kBtnYes};
  PressStop(app_);
  PressStop(app_);
  ASSERT_EQ(fake_.ui.boxes.size(), 1u);
  EXPECT_EQ(fake_.ui.boxes[0].message_id, 426u);
  EXPECT_EQ(fake_.ui.boxes[0].buttons.size(), 2u);
  EXPECT_TRUE(app_.progress.stop);
  EXPECT_FALSE(dialog()->stop_enabled());
  EXPECT_EQ(dialog()->buffer(), "Stopping...");
  // The operation's own texts no longer replace "Stopping...".
  EXPECT_FALSE(StepProgress(app_, 407, {9}));
  EXPECT_EQ(dialog()->buffer(), "Stopping...");
  EndProgress(app_);
  EXPECT_FALSE(app_.progress.stop);
}

TEST_F(ProgressTest, StopAnsweredNoGoesOnAndAsksAgain) {
  BeginProgress(app_, kFrameWindow);
  fake_.ui.box_answers = {kBtnNo, kBtnNo};
  PressStop(app_);
  EXPECT_FALSE(app_.progress.stop);
  EXPECT_TRUE(dialog()->stop_enabled());
  EXPECT_TRUE(StepProgress(app_, 407, {1}));
  PressStop(app_);
  EXPECT_EQ(fake_.ui.boxes.size(), 2u);
}

TEST_F(ProgressTest, StopPressedWhileMessagesArePumped) {
  BeginProgress(app_, kFrameWindow);
  fake_.ui.box_answers = {kBtnYes};
  int steps = 0;
  fake_.ui.on_pump = [&] {
    if (++steps == 3) PressStop(app_);
  };
  int done = 0;
  while (StepProgress(app_, 407, {done})) ++done;
  // Steps 0 and 1 go on and raise done to 2. The third pump presses Stop and the same StepProgress
  // returns false, so the flag is read after pumping.
  EXPECT_EQ(done, 2);
}

TEST_F(ProgressTest, ProgressEndedWhileMessagesArePumped) {
  BeginProgress(app_, kFrameWindow);
  // The dialog vanishes in the middle of StepProgress, which must not use a pointer taken before
  // the pump. Nobody asked to stop, so the answer is still true.
  fake_.ui.on_pump = [&] { EndProgress(app_); };
  EXPECT_TRUE(StepProgress(app_, 407, {1}));
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(ProgressTest, BusyCursor) {
  BusyCursorOn(app_);
  EXPECT_TRUE(app_.progress.busy_cursor);
  BusyCursorOff(app_);
  EXPECT_FALSE(app_.progress.busy_cursor);
}

}  // namespace
}  // namespace lexora::shell
