/*
 * Checks that a graphic field whose text names a picture file is shown as that picture. The
 * fixture starts the whole program on a temporary directory and creates a database there; each
 * test then stores a text in the picture field, saves the record and shows it again. What counts
 * is the field slot afterwards: its picture size and pixels, or neither when the text has to stay
 * text.
 */
#include "layout/field_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "layout/tiny_bitmap.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/field_paint.h"
#include "records/type_word.h"
#include "shell/app_state.h"

namespace lexora::layout {
namespace {

// Pixels are 32-bit values with opacity in the top byte, then red, green and blue.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;

// A database whose records have a graphic field, Picture, after a text.
class FieldPicturesTest : public ::testing::Test {
 protected:
  FieldPicturesTest() {
    // The platform and the environment have to be in place before StartUp runs, and the new field
    // and record type are added before FileNew creates the database.
    app_.platform = headless_.platform();
    app_.environment.variables = {{"LEXORA_WINDIR", dir_.File("")}};
    EXPECT_TRUE(program::StartUp(app_, "@" + dir_.path()));
    records::FieldDef picture =
        records::FieldDefLike(records::TextFieldDef(), "Picture");
    picture.id = records::FieldId("Picture");
    picture.type = records::kTypeGraphic;
    app_.global_definitions.fields.push_back(picture);
    app_.global_definitions.record_types.push_back("Pic Text Picture");
    layout::WriteTinyBitmap(dir_.File("flag.bmp"));
    EXPECT_TRUE(Run("FileNew(\"" + dir_.File("pictures.tex") + "\")"));
  }
  // Shuts the program down while the platform and the directory still exist. They are declared
  // before app_, so they are also destroyed after it.
  ~FieldPicturesTest() override { program::ShutDown(app_); }

  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }
  // A record whose picture field holds `text`, shown again from the file.
  records::FieldSlot& Shown(const std::string& text) {
    // The caption goes into the first field; the picture's text is then put straight into the last
    // field's editor. The reference returned belongs to the current record, so it should be used
    // before another record is shown.
    EXPECT_TRUE(Run("RecordCreate(Pic) Insert(caption)"));
    engine::DatabaseState& db = *app_.active_database;
    editor::FieldEditor& field = *db.current_record.fields.back().editor;
    field.SelectAll();
    EXPECT_TRUE(field.ReplaceSelection(text));
    EXPECT_TRUE(Run("Save()"));
    EXPECT_TRUE(app_.show_record(app_, db));
    return db.current_record.fields.back();
  }

  platform::TempDir dir_;
  platform::HeadlessPlatform headless_;
  shell::AppState app_;
};

TEST_F(FieldPicturesTest, AGraphicFieldShowsItsPictureAtItsSize) {
  records::FieldSlot& slot = Shown(dir_.File("flag.bmp"));
  ASSERT_TRUE(slot.picture.has_value());
  EXPECT_EQ(slot.picture->width, 3);
  EXPECT_EQ(slot.picture->height, 2);
  ASSERT_NE(slot.picture_pixels, nullptr);
  EXPECT_EQ((*slot.picture_pixels)[0], kWhite);  // top left
  // Rows run from the top and are three pixels wide, so index 3 begins the second row.
  EXPECT_EQ((*slot.picture_pixels)[3], kRed);    // bottom left
  // The record view gives it that room, and the view draws the pixels.
  const auto& rects = app_.active_database->record_view.editor_rects;
  EXPECT_EQ(rects.back().width, 3);
  EXPECT_EQ(rects.back().height, 2);
  records::FieldPaint paint = records::PaintField(
      app_, *app_.active_database,
      static_cast<int>(app_.active_database->current_record.fields.size() - 1));
  // The paint shares the slot's pixel object instead of holding equal pixels, and having no text
  // runs means the file name is not drawn as well.
  EXPECT_EQ(paint.picture, slot.picture_pixels);
  EXPECT_TRUE(paint.runs.empty());
}

TEST_F(FieldPicturesTest, ASizeInTheTextScalesThePicture) {
  records::FieldSlot& slot = Shown(dir_.File("flag.bmp") + " 6 4");
  ASSERT_TRUE(slot.picture.has_value());
  EXPECT_EQ(slot.picture->width, 6);
  EXPECT_EQ(slot.picture->height, 4);
  ASSERT_EQ(slot.picture_pixels->size(), 24u);
  // Column 1 of 6 comes from column 1 × 3 / 6 = 0, and row 2 of 4 from row 2 × 2 / 4 = 1.
  EXPECT_EQ((*slot.picture_pixels)[1], kWhite);    // from (0, 0)
  EXPECT_EQ((*slot.picture_pixels)[2 * 6], kRed);  // from (0, 1)
}

TEST_F(FieldPicturesTest, WhatCannotBeShownStaysText) {
  // A file that is not there, a text that names no picture, and a real picture with a size of 3.6
  // thousand million pixels.
  for (std::string text :
       {dir_.File("missing.bmp"), std::string("not a picture"),
        dir_.File("flag.bmp") + " 60000 60000"}) {
    records::FieldSlot& slot = Shown(text);
    EXPECT_FALSE(slot.picture.has_value()) << text;
    EXPECT_EQ(slot.picture_pixels, nullptr) << text;
  }
}

TEST_F(FieldPicturesTest, TheSourceViewShowsTheText) {
  Shown(dir_.File("flag.bmp"));
  ASSERT_TRUE(Run("ViewMode(1)"));
  // The field is looked up again after the command instead of through the reference that Shown
  // returned.
  EXPECT_FALSE(
      app_.active_database->current_record.fields.back().picture.has_value());
}

}  // namespace
}  // namespace lexora::layout
