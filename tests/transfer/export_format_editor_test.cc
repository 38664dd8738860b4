/*
 * Drives the export format editor on files in a test directory, with a headless user interface
 * standing for the user. Opening splits a format file into sections and matches them to the
 * defined record types; the edit area shows one type's template at a time. Edits are kept per type
 * until a save joins the sections again, in the file's order with new ones last. The later tests
 * go through the application-wide functions, which hold at most one editor window and ask about
 * unsaved changes before letting it go.
 */
#include "transfer/export_format_editor.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "gtest/gtest.h"
#include "records/choose_dialogs.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "transfer/export_dialog.h"
#include "transfer/format_margins_dialog.h"

namespace lexora::transfer {
namespace {

// The application, platform, database and directory come from EngineTest. Dialog handlers and
// app_.messages.reply_value give the answers a user would give, so they have to be set before the
// call that asks.
class ExportFormatEditorTest : public engine::EngineTest {
 protected:
  ExportFormatEditorTest() {
    // A type's name comes first and its fields follow. Author appears twice in Book so that a
    // field reference needs an index. The tests select types by their place here: 0 Book, 1
    // Article, 2 Default.
    app_.global_definitions.record_types = {"Book Author Author Title",
                                            "Article Title", "Default=Text"};
    path_ = dir_.File("books.exp");
  }

  platform::HeadlessUi& ui() { return platform_.ui; }

  void Write(const std::string& path, const std::string& text) {
    // Goes through posix_files, not through platform_.files, where the failure tests set their
    // faults. A failed ASSERT in a helper ends only the helper, not the test.
    ASSERT_TRUE(platform::WriteWholeFile(platform_.posix_files, path, text));
  }
  std::string Read(const std::string& path) {
    std::string text;
    if (!platform::ReadWholeFile(platform_.posix_files, path, &text)) {
      // Keeps a missing file apart from an empty one, which reads as "".
      return "<none>";
    }
    return text;
  }

  std::unique_ptr<ExportFormatEditor> Open(const std::string& path) {
    return ExportFormatEditor::Open(app_, app_.global_definitions, path);
  }
  // Opens path_ holding `text`.
  std::unique_ptr<ExportFormatEditor> OpenWith(const std::string& text) {
    Write(path_, text);
    std::unique_ptr<ExportFormatEditor> editor = Open(path_);
    // Does not stop the test, so callers that go on to use the editor check the pointer with
    // ASSERT first.
    EXPECT_NE(editor, nullptr);
    return editor;
  }

  // Types `text` at the end of the shown template.
  static void Type(ExportFormatEditor& editor, const std::string& text) {
    editor::FieldEditor& area = editor.edit_area();
    // An empty selection at the end is the caret there, so the replacement inserts and removes
    // nothing.
    area.SetSelection(area.length(), area.length());
    ASSERT_TRUE(area.ReplaceSelection(text));
  }

  std::string path_;
};

TEST_F(ExportFormatEditorTest, OpeningDropsSectionsOfUndefinedTypes) {
  auto editor = OpenWith(
      "LeftMargin=2\r\n"
      ":Letter\r\nDear {Who}\r\n"
      ":Book\r\n{Title}\r\n"
      ":article\r\n{Title} in {Journal}\r\n");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(TakeMessages(),
            std::vector<unsigned>{shell::kMsgRecordTypeInFormat});
  EXPECT_EQ(ui().message_boxes().back().text,
            "A record of type 'Letter' has not been defined, yet a definition "
            "for this record type exists in '" +
                path_ + "'.");
  // Types are listed in the order of their definitions, whether or not the file has a section for
  // them.
  EXPECT_EQ(editor->record_types(),
            (std::vector<std::string>{"Book", "Article", "Default"}));
  EXPECT_EQ(editor->selected(), 0);
  // The line break before the next section belongs to the file layout, not to the template.
  EXPECT_EQ(editor->edit_area().Text(), "{Title}");
  // ":article" is matched to Article without regard to case, and its spelling survives the save
  // below.
  EXPECT_EQ(editor->TemplateText(1), "{Title} in {Journal}");
  EXPECT_EQ(editor->left_margin(), 2u);
  // Dropping a section does not count as a change, yet Save writes the file without it.
  EXPECT_FALSE(editor->modified());
  EXPECT_EQ(editor->edit_area().font_name(), ExportFormatEditor::kFontFace);

  // The dropped section is gone from what is saved.
  ASSERT_TRUE(editor->Save());
  EXPECT_EQ(Read(path_),
            "LeftMargin=2\r\n"
            ":Book\r\n{Title}\r\n"
            ":article\r\n{Title} in {Journal}\r\n");
}

TEST_F(ExportFormatEditorTest, OpensNewFilesAndRefusesBadOnes) {
  // A file not there yet is a new format, shown on the first type.
  auto fresh = Open(dir_.File("new.exp"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->selected(), 0);
  EXPECT_EQ(fresh->edit_area().Text(), "");
  EXPECT_TRUE(TakeMessages().empty());

  // A missing file starts a new format, but an existing one must have at least one section: both a
  // file of margins and loose text and an empty file are refused.
  struct Case {
    const char* what;
    std::string path;
    unsigned message;
  } cases[] = {
      {"no section", dir_.File("margins.exp"), shell::kMsgNotExportFormat},
      {"empty", dir_.File("empty.exp"), shell::kMsgNotExportFormat},
      {"directory", dir_.path(), shell::kMsgCannotOpen},
  };
  Write(dir_.File("margins.exp"), "LeftMargin=3\r\n{Title}\r\n");
  Write(dir_.File("empty.exp"), "");
  for (const Case& c : cases) {
    EXPECT_EQ(Open(c.path), nullptr) << c.what;
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{c.message}) << c.what;
  }
}

TEST_F(ExportFormatEditorTest, TakesRAsTheTextWidthWhereAnExportDoesNot) {
  const std::string text = "Right 30\r\n:Book\r\n{Title}\r\n";
  auto editor = OpenWith(text);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text_width(), 30u);
  ExportFormat exported;
  // The same text through the reader an export uses: there "Right 30" sets no width and the value
  // stays 0.
  ASSERT_TRUE(ParseExportFormat(text, ':', &exported));
  EXPECT_EQ(exported.text_width, 0u);
}

TEST_F(ExportFormatEditorTest, SwitchingRecordTypesKeepsEdits) {
  auto editor = OpenWith(":Book\r\n{Title}\r\n");
  ASSERT_NE(editor, nullptr);
  Type(*editor, " by {Author}");
  // Leaving a type has to keep what the edit area holds, since the same area then shows the next
  // type's template.
  editor->SelectRecordType(2);
  EXPECT_EQ(editor->edit_area().Text(), "");
  Type(*editor, "{@Type}\r\n");
  editor->SelectRecordType(1);
  editor->SelectRecordType(0);
  EXPECT_EQ(editor->edit_area().Text(), "{Title} by {Author}");
  // Default is not shown at this point, so this reads the kept text rather than the edit area.
  EXPECT_EQ(editor->TemplateText(2), "{@Type}\r\n");
  EXPECT_TRUE(editor->modified());
  // Out of the list: nothing changes.
  editor->SelectRecordType(3);
  editor->SelectRecordType(-1);
  EXPECT_EQ(editor->selected(), 0);

  // The file's section first, then the new non-empty one; Article, never
  // typed into, gets none.
  ASSERT_TRUE(editor->Save());
  EXPECT_FALSE(editor->modified());
  // Default's template ends in a typed line break and the writer adds its own after each section,
  // hence the two at the end.
  EXPECT_EQ(Read(path_),
            ":Book\r\n{Title} by {Author}\r\n"
            ":Default\r\n{@Type}\r\n\r\n");

  // The new section is the type's own from now on: a second save keeps
  // one of it.
  editor->SelectRecordType(2);
  // The template still ends in its line break, so "more" starts a new line.
  Type(*editor, "more");
  ASSERT_TRUE(editor->Save());
  EXPECT_EQ(Read(path_),
            ":Book\r\n{Title} by {Author}\r\n"
            ":Default\r\n{@Type}\r\nmore\r\n");
}

TEST_F(ExportFormatEditorTest, MarginsDialogKeepsTheFormatsBounds) {
  // `changed` is both what EditMargins returns and whether the format counts as modified. The
  // cases on the bounds pass, 255 and 65535, and one step beyond is refused with both old values
  // kept, even if only one was wrong. The numbers are long so that -1 and 65536 can be held as
  // they are.
  struct Case {
    long left, width;
    bool ok;  // the dialog's answer
    bool changed;
    unsigned left_after, width_after;
  } cases[] = {
      {4, 20, true, true, 4, 20},    {255, 65535, true, true, 255, 65535},
      {256, 20, true, false, 1, 2},  // out of bounds: OK refused
      {4, 65536, true, false, 1, 2}, {-1, 20, true, false, 1, 2},
      {4, 20, false, false, 1, 2},  // Cancel
      {1, 2, true, false, 1, 2},    // the same values change nothing
  };
  for (const Case& c : cases) {
    // The one-letter forms are read too: the dialog below has to start from left 1 and width 2.
    auto editor = OpenWith("L 1\r\nT 2\r\n:Book\r\n");
    ASSERT_NE(editor, nullptr);
    // Runs inside EditMargins in place of the user. Returning true is OK and false is Cancel. It
    // holds a reference to `c`, so it is set again for each case.
    ui().SetDialogHandler(
        FormatMarginsModel::kDialogId, [&c](platform::DialogModel& dialog) {
          auto& margins = static_cast<FormatMarginsModel&>(dialog);
          EXPECT_EQ(margins.left(), 1);
          EXPECT_EQ(margins.text_width(), 2);
          margins.SetLeft(c.left);
          margins.SetTextWidth(c.width);
          return c.ok;
        });
    EXPECT_EQ(editor->EditMargins(), c.changed) << c.left << " " << c.width;
    EXPECT_EQ(editor->left_margin(), c.left_after);
    EXPECT_EQ(editor->text_width(), c.width_after);
    EXPECT_EQ(editor->modified(), c.changed);
  }
  auto editor = OpenWith(":Book\r\n");
  ui().SetDialogHandler(
      FormatMarginsModel::kDialogId, [](platform::DialogModel& dialog) {
        auto& margins = static_cast<FormatMarginsModel&>(dialog);
        margins.SetLeft(4);
        margins.SetTextWidth(0);
        return true;
      });
  ASSERT_TRUE(editor->EditMargins());
  ASSERT_TRUE(editor->Save());
  // A width of 0 gets no line of its own. The empty Book section stays because the file already
  // had it, unlike an untouched type without a section.
  EXPECT_EQ(Read(path_), "LeftMargin=4\r\n:Book\r\n\r\n");
}

TEST_F(ExportFormatEditorTest, SavingWritesBackWhatTheWriterWrote) {
  ExportFormat format;
  format.left_margin = 3;
  format.text_width = 60;
  // Templates that could change on the way through: escapes, a line that starts with the section
  // mark, blank lines inside and at the end, and an empty template. The editor has to give the
  // text back byte for byte.
  format.sections = {
      {"Book", "{Author[2]}\\t{Title}\\r\\n\r\n\\:colon\r\n\r\n"},
      {"Default", ""},
      {"Article", "a\r\n\r\nb"},
      // A second section for a type is never exported, but it is kept.
      {"book", "second"},
  };
  const std::string text = ExportFormatText(format, ':');
  auto editor = OpenWith(text);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(TakeMessages().empty());
  // Look at every type without changing any.
  for (int i = 0; i < 3; ++i) editor->SelectRecordType(i);
  // Each template has gone into the edit area and back, and that alone must not mark the format as
  // changed.
  EXPECT_FALSE(editor->modified());
  ASSERT_TRUE(editor->Save());
  EXPECT_EQ(Read(path_), text);

  const std::string other = dir_.File("copy.exp");
  ASSERT_TRUE(editor->SaveAs(other));
  EXPECT_EQ(Read(other), text);
  // A successful SaveAs moves the editor to the new file; a failed one does not, as the next test
  // shows.
  EXPECT_EQ(editor->path(), other);
}

TEST_F(ExportFormatEditorTest, FailedSavesKeepTheOldFileAndTheEdits) {
  // `fault` is run after the file is opened and edited, so it strikes the save alone. A target
  // that cannot be created has its own message; the faults that strike later, on a full disk, at
  // the commit or at the rename, share another.
  struct Case {
    const char* what;
    std::string path;  // empty: the editor's own file
    std::function<void()> fault;
    unsigned message;
  } cases[] = {
      {"no such directory", dir_.File("none/f.exp"), [] {},
       shell::kMsgCannotCreate},
      {"a directory", dir_.path(), [] {}, shell::kMsgCannotCreate},
      {"disk full", "", [this] { platform_.files.set_free_space(5); },
       shell::kMsgCannotWrite},
      {"commit", "",
       [this] { platform_.files.set_commit_error(platform::FileError::kIo); },
       shell::kMsgCannotWrite},
      {"rename", "", [this] { platform_.files.set_rename_fails(true); },
       shell::kMsgCannotWrite},
  };
  const std::string old_text = ":Book\r\n{Title}\r\n";
  for (const Case& c : cases) {
    auto editor = OpenWith(old_text);
    ASSERT_NE(editor, nullptr);
    Type(*editor, " by {Author}");
    c.fault();
    bool saved = c.path.empty() ? editor->Save() : editor->SaveAs(c.path);
    EXPECT_FALSE(saved) << c.what;
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{c.message}) << c.what;
    // A save that fails at any of these steps leaves the earlier contents in place.
    EXPECT_EQ(Read(path_), old_text) << c.what;
    EXPECT_EQ(editor->path(), path_) << c.what;
    EXPECT_TRUE(editor->modified()) << c.what;
    EXPECT_EQ(editor->edit_area().Text(), "{Title} by {Author}") << c.what;
    // The faults last until cleared, and would also spoil the save below and the next case.
    platform_.files.clear_disk_full();
    platform_.files.set_commit_error(platform::FileError::kNone);
    platform_.files.set_rename_fails(false);
    // With the fault gone the same edits save.
    ASSERT_TRUE(editor->Save()) << c.what;
    EXPECT_EQ(Read(path_), ":Book\r\n{Title} by {Author}\r\n") << c.what;
  }
}

TEST_F(ExportFormatEditorTest, ClosingAChangedFormatAsks) {
  const std::string old_text = ":Book\r\n{Title}\r\n";
  struct Case {
    uint16_t answer;
    bool closes;
    std::string file_after;
  } cases[] = {
      {shell::kBtnYes, true, ":Book\r\n{Title}!\r\n"},
      {shell::kBtnNo, true, old_text},
      {shell::kBtnCancel, false, old_text},
  };
  for (const Case& c : cases) {
    auto editor = OpenWith(old_text);
    ASSERT_NE(editor, nullptr);
    Type(*editor, "!");
    app_.messages.reply_value = c.answer;
    EXPECT_EQ(editor->Close(), c.closes) << c.answer;
    EXPECT_EQ(TakeMessages(),
              std::vector<unsigned>{shell::kMsgExportFormatChanged});
    EXPECT_EQ(ui().message_boxes().back().buttons.size(), 3u);
    EXPECT_EQ(Read(path_), c.file_after) << c.answer;
    // Only a save clears the mark. After No the editor may close, but the object still holds the
    // unsaved edits.
    EXPECT_EQ(editor->modified(), c.answer != shell::kBtnYes);
  }

  // Nothing changed: no question.
  auto editor = OpenWith(old_text);
  EXPECT_TRUE(editor->Close());
  EXPECT_TRUE(TakeMessages().empty());

  // Yes with a save that fails keeps the window and the edits.
  editor = OpenWith(old_text);
  Type(*editor, "!");
  app_.messages.reply_value = shell::kBtnYes;
  // The answer is Yes, but the close depends on the save: it is refused, and the failure is
  // reported after the question.
  platform_.files.set_rename_fails(true);
  EXPECT_FALSE(editor->Close());
  EXPECT_EQ(TakeMessages(),
            (std::vector<unsigned>{shell::kMsgExportFormatChanged,
                                   shell::kMsgCannotWrite}));
  EXPECT_TRUE(editor->modified());
  EXPECT_EQ(Read(path_), old_text);
}

TEST_F(ExportFormatEditorTest, InsertsTheChosenFieldsReferenceAtTheCaret) {
  // The number is an index into the dialog's list, not a name, because Author is in it twice.
  // Index 1 therefore gives "{Author[2]}", while the first one needs no number.
  struct Case {
    int choice;  // -1: none selected; -2: Cancel
    std::string text;
  } cases[] = {
      {0, "<{Author}>"}, {1, "<{Author[2]}>"}, {2, "<{Title}>"},
      {-1, "<>"},        {-2, "<>"},
  };
  for (const Case& c : cases) {
    auto editor = OpenWith(":Book\r\n<>\r\n");
    ASSERT_NE(editor, nullptr);
    // Puts the caret between the two brackets, so a reference inserted elsewhere would show in the
    // text.
    editor->edit_area().SetSelection(1, 1);
    ui().SetDialogHandler(1700, [&c](platform::DialogModel& dialog) {
      auto& choose = static_cast<records::ChooseFieldModel&>(dialog);
      EXPECT_EQ(choose.names(),
                (std::vector<std::string>{"Author", "Author", "Title"}));
      choose.Select(c.choice);
      return c.choice != -2;
    });
    // OK with nothing selected acts like Cancel: no insertion, and no change recorded.
    EXPECT_EQ(editor->InsertField(), c.choice >= 0) << c.choice;
    EXPECT_EQ(editor->edit_area().Text(), c.text);
    EXPECT_EQ(editor->modified(), c.choice >= 0);
  }
}

TEST_F(ExportFormatEditorTest, TheExportDialogsEditButtonOpensTheEditor) {
  app_.active_database = &db_;
  Write(path_, ":Book\r\n{Title}\r\n");
  const std::string other = dir_.File("other.exp");
  Write(other, ":Article\r\n{Title}\r\n");
  // The handler acts while RunExportDialog is running. Edit does nothing until the method is
  // Formatted, and the editor it then opens outlives the dialog, although the dialog itself ends
  // with Cancel.
  ui().SetDialogHandler(ExportDialog::kDialogId,
                        [this](platform::DialogModel& dialog) {
                          auto& exporting = static_cast<ExportDialog&>(dialog);
                          exporting.SetMethod(ExportMethod::kNatural);
                          exporting.SetFormatFile(path_);
                          exporting.Edit();  // disabled: not Formatted
                          EXPECT_EQ(OpenedExportFormatEditor(app_), nullptr);
                          exporting.SetMethod(ExportMethod::kFormatted);
                          exporting.Edit();
                          return false;
                        });
  ExportSettings settings;
  EXPECT_FALSE(RunExportDialog(app_, &settings));
  // The application holds the editor; the pointer is good only until that window is closed or
  // replaced.
  ExportFormatEditor* editor = OpenedExportFormatEditor(app_);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->path(), path_);
  EXPECT_TRUE(ui().IsOpen(*editor));
  EXPECT_TRUE(editor->active());
  EXPECT_EQ(editor->accelerator_table(), 12);

  // The same file again: the same window.
  ASSERT_TRUE(OpenExportFormatEditor(app_, path_));
  EXPECT_EQ(OpenedExportFormatEditor(app_), editor);

  // Another file while this one has changes: Cancel at 457 keeps it.
  Type(*editor, "!");
  app_.messages.reply_value = shell::kBtnCancel;
  EXPECT_FALSE(OpenExportFormatEditor(app_, other));
  // Cancel stops the switch before the other file is opened, so the window with the edits stays.
  EXPECT_EQ(OpenedExportFormatEditor(app_), editor);
  EXPECT_EQ(TakeMessages(),
            std::vector<unsigned>{shell::kMsgExportFormatChanged});

  app_.messages.reply_value = shell::kBtnNo;
  ASSERT_TRUE(OpenExportFormatEditor(app_, other));
  // Has to be fetched again: answering No let the first window go, and the old pointer with it.
  editor = OpenedExportFormatEditor(app_);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->path(), other);
  EXPECT_EQ(ui().open_modeless().size(), 1u);
  // No discarded the "!" that was typed, so the first file is as it was.
  EXPECT_EQ(Read(path_), ":Book\r\n{Title}\r\n");

  EXPECT_TRUE(CloseExportFormatEditor(app_));
  EXPECT_EQ(OpenedExportFormatEditor(app_), nullptr);
  EXPECT_TRUE(ui().open_modeless().empty());
  // With no window open there is nothing to refuse, so closing again succeeds.
  EXPECT_TRUE(CloseExportFormatEditor(app_));
}

// Nothing stops the end of the program, so the question there has no
// Cancel, and a Cancel reply (the headless default) loses the window but
// asks first; Yes saves.
TEST_F(ExportFormatEditorTest, TheEndOfTheProgramOffersTheChangesForSaving) {
  app_.active_database = &db_;
  const std::string old_text = ":Book\r\n{Title}\r\n";
  struct Case {
    uint16_t answer;
    std::string file_after;
  } cases[] = {
      {shell::kBtnYes, ":Book\r\n{Title}!\r\n"},
      {shell::kBtnNo, old_text},
      {shell::kBtnCancel, old_text},
  };
  for (const Case& c : cases) {
    Write(path_, old_text);
    ASSERT_TRUE(OpenExportFormatEditor(app_, path_));
    Type(*OpenedExportFormatEditor(app_), "!");
    app_.messages.reply_value = c.answer;
    CloseExportFormatEditorAtExit(app_);
    EXPECT_EQ(TakeMessages(),
              std::vector<unsigned>{shell::kMsgExportFormatChanged});
    // Yes and No only, where Close offers three buttons.
    EXPECT_EQ(ui().message_boxes().back().buttons.size(), 2u);
    EXPECT_EQ(Read(path_), c.file_after) << c.answer;
    // The window is gone after each answer, so the next case opens a new one on the rewritten
    // file.
    EXPECT_EQ(OpenedExportFormatEditor(app_), nullptr);
    EXPECT_TRUE(ui().open_modeless().empty());
  }
  // With no editor open, the end of the program asks nothing.
  CloseExportFormatEditorAtExit(app_);
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
}  // namespace lexora::transfer
