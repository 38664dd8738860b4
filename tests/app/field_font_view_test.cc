#include "app/field_font_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>

#include "records/field_font_dialog.h"

namespace lexora::app {
namespace {

// Runs the dialog on `model`; `act` sees it (and its Colour list, null when
// there is none) before OK.
template <typename Act>
bool RunWith(records::FieldFontDialog& model, Act act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(dialog->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly));
    dialog->accept();
  });
  return RunFieldFont(model, nullptr);
}

TEST(FieldFontView, TheFontAndTheColourChosenAreTaken) {
  records::FontDesc desc;
  desc.height = 12;
  desc.italic = 1;
  records::FieldFontDialog model(desc, 0);
  ASSERT_TRUE(RunWith(model, [](QComboBox* colors) {
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->currentText(), "Black");
    colors->setCurrentIndex(colors->findText("Red"));
  }));
  // What the fonts of this machine offer decides the face and its styles;
  // the size asked for is always there.
  EXPECT_EQ(model.font.height, 12);
  EXPECT_FALSE(model.font.face_name.empty());
  EXPECT_EQ(model.color, 0x0000FFu);
}

TEST(FieldFontView, AColourOutsideTheListIsKept) {
  records::FieldFontDialog model({}, 0x123456);
  ASSERT_TRUE(RunWith(model, [](QComboBox* colors) {
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->count(), 17);
    EXPECT_EQ(colors->currentIndex(), 16);
  }));
  EXPECT_EQ(model.color, 0x123456u);
}

TEST(FieldFontView, WithoutEffectsThereIsNoColour) {
  records::FieldFontDialog model({}, 0x0000FF);
  model.with_effects = false;
  ASSERT_TRUE(
      RunWith(model, [](QComboBox* colors) { EXPECT_EQ(colors, nullptr); }));
  EXPECT_EQ(model.color, 0x0000FFu);
}

}  // namespace
}  // namespace lexora::app
