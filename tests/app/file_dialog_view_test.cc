#include "app/file_dialog_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QTimer>
#include <fstream>

#include "commands/file_dialog.h"
#include "platform/temp_dir.h"

namespace lexora::app {
namespace {

TEST(QtNameFilters, ThePairsOfTheStringTableBecomeQtFilters) {
  EXPECT_EQ(QtNameFilters("Lexora Databases (.tex)|*.tex|"),
            QStringList{"Lexora Databases (*.tex)"});
  EXPECT_EQ(QtNameFilters("Text Only (.txt)|*.txt;*.tx_|All Files (*.*)|*.*|"),
            (QStringList{"Text Only (*.txt *.tx_)", "All Files (*.*)"}));
  // Without its last bar, and without a name: what can be read is kept.
  EXPECT_EQ(QtNameFilters("Hit List|*.hit"), QStringList{"Hit List (*.hit)"});
  EXPECT_EQ(QtNameFilters("|*.x|"), QStringList{});
  EXPECT_EQ(QtNameFilters(""), QStringList{});
}

// Runs the open dialog of `model` on an existing file; `act` sees the
// dialog before it is accepted.
template <typename Act>
bool OpenWith(commands::FileDialogModel& model, const std::string& file,
              Act act) {
  QTimer::singleShot(0, [&] {
    auto* dialog =
        qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
    dialog->selectFile(QString::fromStdString(file));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  return RunFileDialog(model, nullptr);
}

TEST(FileDialogView, TheReadOnlyBoxIsShownWhenAskedAndGivesItsChoice) {
  platform::TempDir dir;
  std::string file = dir.File("notes.tex");
  std::ofstream(file) << "x";
  commands::FileDialogModel model(commands::FileDialogModel::Kind::kOpen, 1);
  model.title = "Open Database";
  model.show_read_only_box = true;
  ASSERT_TRUE(OpenWith(model, file, [](QFileDialog& dialog) {
    QCheckBox* box = ReadOnlyBox(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isChecked());
    box->setChecked(true);
  }));
  EXPECT_EQ(model.path, file);
  EXPECT_TRUE(model.read_only);

  // Without the box nothing can come back read-only.
  commands::FileDialogModel plain(commands::FileDialogModel::Kind::kOpen, 1);
  plain.read_only = true;
  ASSERT_TRUE(OpenWith(plain, file, [](QFileDialog& dialog) {
    EXPECT_EQ(ReadOnlyBox(dialog), nullptr);
  }));
  EXPECT_FALSE(plain.read_only);
}

}  // namespace
}  // namespace lexora::app
