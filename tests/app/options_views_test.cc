/*
 * Checks that three options dialogs pass their boxes and radio buttons on to their models. A test
 * queues its clicks through WhenShown, then calls the Run function; the clicks find controls by
 * caption in the active modal dialog, the dialog is accepted, and the model is read afterwards.
 */
#include "app/options_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>

#include "search/hit_list_options.h"
#include "search/search_options.h"
#include "shell/log_options_dialog.h"

namespace lexora::app {
namespace {

// The control of the open dialog whose text is `text`.
template <typename Widget>
Widget* Control(const QString& text) {
  // Needs a dialog to be up, so it is called from inside WhenShown. Captions are compared with
  // their mnemonic ampersands.
  auto* dialog = QApplication::activeModalWidget();
  for (Widget* widget : dialog->findChildren<Widget*>()) {
    if (widget->text() == text) return widget;
  }
  ADD_FAILURE() << "no control " << text.toStdString();
  return nullptr;
}

// Accepts the dialog once act is done, which is what makes the Run function return true.
template <typename Act>
void WhenShown(Act act) {
  QTimer::singleShot(0, [act] {
    act();
    qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept();
  });
}

TEST(OptionsViews, HitListOptionsBoxesAndTheMergingChoice) {
  using D = search::HitListOptionsDialog;
  D model(search::kViewMergeNarrowing);
  ASSERT_TRUE(model.checked(D::kNarrowingButton));
  WhenShown([] {
    EXPECT_TRUE(Control<QRadioButton>("&Narrowing (AND)")->isChecked());
    // The radio buttons exclude each other, so this click also clears Narrowing, which the model
    // started with.
    Control<QRadioButton>("Wi&dening (OR)")->click();
    Control<QCheckBox>("&Wrap At Either End")->click();
  });
  ASSERT_TRUE(RunHitListOptions(model, nullptr));
  EXPECT_FALSE(model.checked(D::kNarrowingButton));
  EXPECT_TRUE(model.checked(D::kWideningButton));
  EXPECT_TRUE(model.checked(D::kWrapBox));
}

TEST(OptionsViews, SearchOptionsMakeTheSetting) {
  search::SearchOptionsDialog model(0);
  WhenShown([] {
    Control<QRadioButton>("&Wider")->click();
    Control<QCheckBox>("Command &Line Search Dialog")->click();
  });
  ASSERT_TRUE(RunSearchOptions(model, nullptr));
  EXPECT_EQ(model.synonyms(), search::SynonymMode::kWider);
  EXPECT_TRUE(model.command_line_dialog());
  // The model began at 0, and a setting that was not touched stays off.
  EXPECT_FALSE(model.highlight_hit_terms());
}

TEST(OptionsViews, LogOptionsHaveABoxForEachCategory) {
  shell::LogOptionsDialog model(0);
  // The caption comes from Label(), so the clicked box is the one the model knows by this number;
  // its neighbour, first + 1, must stay clear.
  const int first = shell::LogOptionsDialog::kFirstCheckBox;
  WhenShown([first] {
    Control<QCheckBox>(shell::LogOptionsDialog::Label(first))->click();
  });
  ASSERT_TRUE(RunLogOptions(model, nullptr));
  EXPECT_TRUE(model.checked(first));
  EXPECT_FALSE(model.checked(first + 1));
}

}  // namespace
}  // namespace lexora::app
