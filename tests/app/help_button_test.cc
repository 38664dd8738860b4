/*
 * Checks when a dialog's button row gets a Help button and which topic that button asks for. A
 * recorder installs itself as the help handler and collects the topics, so a test can press Help
 * and read back what was requested. The button needs both a handler and a model with a topic when
 * OkCancelButtons builds the row; the topic itself is fetched from the model at the press.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "app/dialog_parts.h"
#include "app/list_views.h"
#include "commands/choose_command.h"
#include "commands/command_table.h"

namespace lexora::app {
namespace {

class TopicModel : public platform::DialogModel {
 public:
  int dialog_id() const override { return 42; }
  std::string dialog_name() const override { return "Topic"; }
  platform::HelpTopic help_topic() const override { return topic; }

  // Public so that a test can change it after the buttons exist; one left at its default counts as
  // no topic.
  platform::HelpTopic topic;
};

// Remembers every topic a Help button asks for while it lives.
class HelpRecorder {
 public:
  HelpRecorder() {
    SetHelpHandler(
        [this](const platform::HelpTopic& topic) { topics.push_back(topic); });
  }
  // The handler holds a pointer to this object, so it must be removed before the object goes.
  ~HelpRecorder() { SetHelpHandler(nullptr); }

  std::vector<platform::HelpTopic> topics;
};

QPushButton* HelpButton(QWidget& dialog) {
  return dialog.findChild<QPushButton*>("help");
}

TEST(HelpButton, OnlyForAModelWithATopicAndAHelpToOpen) {
  TopicModel with_topic;
  with_topic.topic = {6100, ""};
  TopicModel without_topic;
  {
    // Built before any recorder exists, so even a model with a topic gets no button.
    QDialog dialog;
    OkCancelButtons(dialog, &with_topic);
    EXPECT_EQ(HelpButton(dialog), nullptr) << "no handler installed";
  }
  HelpRecorder recorder;
  for (const platform::DialogModel* model :
       {static_cast<const platform::DialogModel*>(&without_topic),
        static_cast<const platform::DialogModel*>(nullptr)}) {
    QDialog dialog;
    OkCancelButtons(dialog, model);
    EXPECT_EQ(HelpButton(dialog), nullptr);
  }
  QDialog dialog;
  OkCancelButtons(dialog, &with_topic);
  ASSERT_NE(HelpButton(dialog), nullptr);
  // Help leaves the dialog open and asks for the topic of the moment.
  with_topic.topic = {5400, "Find()"};
  HelpButton(dialog)->click();
  ASSERT_EQ(recorder.topics.size(), 1u);
  EXPECT_EQ(recorder.topics[0].context, 5400);
  EXPECT_EQ(recorder.topics[0].keyword, "Find()");
  EXPECT_EQ(dialog.result(), 0);
}

void NoCommand(shell::AppState&) {}

TEST(HelpButton, ChooseCommandAsksForTheCommandSelected) {
  HelpRecorder recorder;
  commands::CommandTable table;
  const commands::CommandRow rows[] = {
      {"Find", 1201, 0, NoCommand},
      {"Next", 1301, 0, NoCommand},
  };
  table.Add(rows);
  table.Seal();
  commands::ChooseCommandModel model(table);
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // Row 1 is Next, the second row added to the table, and its help keyword is the name with "()"
    // after it.
    dialog->findChild<QListWidget*>()->setCurrentRow(1);
    ASSERT_NE(HelpButton(*dialog), nullptr);
    HelpButton(*dialog)->click();
    // Help does not close the dialog, so the lambda has to end the modal run itself.
    dialog->reject();
  });
  RunChooseCommand(model, nullptr);
  ASSERT_EQ(recorder.topics.size(), 1u);
  EXPECT_EQ(recorder.topics[0].context, 5400);
  EXPECT_EQ(recorder.topics[0].keyword, "Next()");
}

}  // namespace
}  // namespace lexora::app
