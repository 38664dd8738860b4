/*
 * Runs the layout commands as command text and checks what each leaves behind: the layout held by
 * the database, the file on disk and the messages shown. Every test goes through Command, which
 * gives the text to the interpreter, then reads db().layout, FileText or Messages. Dialogs and
 * questions get their answers in advance, from Answer, SetDialogHandler or QueueInput, so these
 * must be set before the command that asks. Commands that edit items also need the source view,
 * which Edit switches on after creating the layout.
 */
#include "layout/layout_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "layout/database_layout.h"
#include "layout/item_properties.h"
#include "layout/layout_editor.h"
#include "layout/layout_file.h"
#include "layout/layout_fixture.h"
#include "layout/layout_messages.h"
#include "layout/layout_paint.h"
#include "platform/files.h"
#include "platform/temp_dir.h"
#include "program/register_commands.h"
#include "records/database_menu_state.h"
#include "shell/menu_state.h"
#include "shell/message_numbers.h"

namespace lexora::layout {
namespace {

class LayoutCommandTest : public LayoutViewTest {
 protected:
  LayoutCommandTest() {
    program::RegisterAllCommands(app.interpreter.table);
    path_ = dir_.File("books.lay");
  }

  // True does not mean that the command achieved anything: opening a file that is no layout also
  // returns true here. Tests therefore check Messages or the layout as well.
  bool Command(const std::string& text) {
    return commands::RunCommandText(app, text);
  }
  // Gives the ids of the boxes shown since the last call and moves seen_ past them, so each
  // message is reported once. A test that skips a call finds the older ids in its next one.
  std::vector<unsigned> Messages() {
    std::vector<unsigned> ids = headless.ui.message_ids(seen_);
    seen_ = headless.ui.message_boxes().size();
    return ids;
  }
  // Uses EXPECT because ASSERT needs a function returning void; after a failed read the test goes
  // on with whatever text holds.
  std::string FileText(const std::string& path) {
    std::string text;
    EXPECT_TRUE(platform::ReadWholeFile(headless.files, path, &text));
    return text;
  }
  void Write(const std::string& path, const std::string& text) {
    ASSERT_TRUE(platform::WriteWholeFile(headless.files, path, text));
  }
  void Answer(uint16_t button) { app.messages.reply_value = button; }
  // The layout open, edited in the source view.
  void Edit() {
    // The file comes first, since there must be a layout to edit; the refresh comes last so that
    // the record view is rebuilt with the flag set.
    ASSERT_TRUE(Command("LayoutNew(\"" + path_ + "\")"));
    db().state_flags |= engine::kStateSourceView;
    RefreshRecordView(app, db());
  }
  // Needs an open layout with at least one record. Call it afresh after a command that adds or
  // removes record layouts, as an older reference may no longer be valid.
  std::vector<LayoutItem>& Items() { return db().layout->records[0].items; }

  platform::TempDir dir_;
  std::string path_;
  size_t seen_ = 0;
};

TEST_F(LayoutCommandTest, NewWritesTheDefaultLayoutAndOpensIt) {
  ASSERT_TRUE(Command("LayoutNew(\"" + path_ + "\")"));
  ASSERT_TRUE(db().layout);
  EXPECT_FALSE(db().layout->changed);
  EXPECT_EQ(FileText(path_),
            LayoutText(DefaultLayout(app, db()), app.settings.record_char));
  EXPECT_TRUE(db().record_view.by_layout);
  uint32_t state = records::DatabaseMenuState(app, db());
  EXPECT_TRUE(state & shell::kStateLayoutOpen);
  EXPECT_TRUE(state & shell::kStateLayoutWritable);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(LayoutCommandTest, NewAsksBeforeOverwriting) {
  Write(path_, "mine\r\n");
  Answer(shell::kBtnNo);
  ASSERT_TRUE(Command("LayoutNew(\"" + path_ + "\")"));
  // Only the first question is collected; the one answered with Yes below is left unread.
  EXPECT_EQ(Messages(), std::vector<unsigned>{shell::kMsgAlreadyExists});
  EXPECT_EQ(FileText(path_), "mine\r\n");
  EXPECT_FALSE(db().layout);
  Answer(shell::kBtnYes);
  ASSERT_TRUE(Command("LayoutNew(\"" + path_ + "\")"));
  EXPECT_TRUE(db().layout);
  EXPECT_NE(FileText(path_), "mine\r\n");
}

TEST_F(LayoutCommandTest, OpeningAFileThatIsNoLayoutLeavesNone) {
  ASSERT_TRUE(Command("LayoutNew(\"" + path_ + "\")"));
  std::string other = dir_.File("readme.lay");
  Write(other, "Hello\r\n");
  // The good layout is open at this point, and the failed open still takes it away: the record
  // view falls back to its own arrangement until path_ is opened again.
  ASSERT_TRUE(Command("LayoutOpen(\"" + other + "\")"));
  EXPECT_EQ(Messages(), std::vector<unsigned>{kMsgNotLayout});
  EXPECT_FALSE(db().layout);
  EXPECT_FALSE(db().record_view.by_layout);
  ASSERT_TRUE(Command("LayoutOpen(\"" + path_ + "\")"));
  EXPECT_TRUE(db().record_view.by_layout);
}

TEST_F(LayoutCommandTest, AChangedLayoutIsOfferedForSaving) {
  ASSERT_TRUE(Command("LayoutNew(\"" + path_ + "\")"));
  const std::string saved = FileText(path_);
  ASSERT_TRUE(Command("LayoutCreateType(Memo)"));
  EXPECT_TRUE(db().layout->changed);
  Answer(shell::kBtnNo);
  ASSERT_TRUE(Command("LayoutClose()"));
  EXPECT_EQ(Messages(), std::vector<unsigned>{kMsgLayoutChanged});
  EXPECT_FALSE(db().layout);
  EXPECT_EQ(FileText(path_), saved);

  ASSERT_TRUE(Command("LayoutOpen(\"" + path_ + "\")"));
  ASSERT_TRUE(Command("LayoutDeleteType(Book)"));
  // The layout is still open, but the record shown is a Book and has lost its record layout, so
  // the view no longer follows it.
  EXPECT_FALSE(db().record_view.by_layout);
  Answer(shell::kBtnYes);
  ASSERT_TRUE(Command("LayoutClose()"));
  EXPECT_EQ(Messages(), std::vector<unsigned>{kMsgLayoutChanged});
  EXPECT_EQ(FileText(path_).find(":Book"), std::string::npos);
  // The Memo created above was discarded with No, so this one comes from the default layout that
  // LayoutNew wrote. It moved to the start of the file when Book was deleted.
  EXPECT_EQ(FileText(path_).find(":Memo"), 0u);
  // Unchanged, nothing is asked.
  ASSERT_TRUE(Command("LayoutOpen(\"" + path_ + "\") LayoutClose()"));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(LayoutCommandTest, CreateTypeReplacesAndSaveAsMovesTheFile) {
  ASSERT_TRUE(Command("LayoutNew(\"" + path_ + "\")"));
  // Emptied so that the six items found later can only come from LayoutCreateType(book), which
  // matches Book without regard to case and refills it in place. Letter is not a defined record
  // type, so it adds a message and no third record layout.
  Items().clear();
  ASSERT_TRUE(Command("LayoutCreateType(book) LayoutCreateType(Letter)"));
  EXPECT_EQ(Messages(), std::vector<unsigned>{shell::kMsgRecordNotDefined});
  ASSERT_EQ(db().layout->records.size(), 2u);
  EXPECT_EQ(Items().size(), 6u);

  // An empty name saves to the path the layout already has and clears the changed mark.
  ASSERT_TRUE(Command("LayoutSaveAs(\"\")"));
  EXPECT_EQ(db().layout->path, path_);
  EXPECT_FALSE(db().layout->changed);
  std::string copy = dir_.File("copy.lay");
  ASSERT_TRUE(Command("LayoutSaveAs(\"" + copy + "\")"));
  EXPECT_EQ(db().layout->path, copy);
  EXPECT_EQ(FileText(copy), FileText(path_));

  std::string nowhere = dir_.File("no/dir/x.lay");
  // Set by hand so that the last check can tell a mark that was kept from one that was cleared: a
  // failed save must leave both the path and the unsaved state as they were.
  db().layout->changed = true;
  ASSERT_TRUE(Command("LayoutSaveAs(\"" + nowhere + "\")"));
  EXPECT_EQ(Messages(), std::vector<unsigned>{shell::kMsgCannotCreate});
  EXPECT_EQ(db().layout->path, copy);
  EXPECT_TRUE(db().layout->changed);
}

TEST_F(LayoutCommandTest, InsertItemTakesAKindOfTheTable) {
  Edit();
  db().layout->current_item = 1;  // {Title}, at 104, 8
  // A kind missing from the table is refused before an item is added, so the count stays at six.
  ASSERT_TRUE(Command("LayoutInsertItem(99)"));
  EXPECT_EQ(Messages(), std::vector<unsigned>{kMsgUnknownSymbol});
  EXPECT_EQ(Items().size(), 6u);

  // Cancelled (no dialog handler): the new item goes again.
  ASSERT_TRUE(Command("LayoutInsertItem(84)"));
  EXPECT_EQ(Items().size(), 6u);
  EXPECT_EQ(db().layout->current_item, 1);
  EXPECT_FALSE(db().layout->changed);

  headless.ui.SetDialogHandler(3800, [](platform::DialogModel& dialog) {
    static_cast<ItemPropertiesDialog&>(dialog).text = "Name:";
    return true;
  });
  ASSERT_TRUE(Command("LayoutInsertItem(84)"));
  ASSERT_EQ(Items().size(), 7u);
  const LayoutItem& added = Items().back();
  EXPECT_EQ(added.kind, ItemKind::kText);
  EXPECT_EQ(added.text, "Name:");
  // The new item is placed 10 to the right of and 10 below the current one: 104 + 10 = 114 and 8 +
  // 10 = 18. Neither is a multiple of 8, so the grid is not applied here.
  EXPECT_EQ((shell::Rect{added.x, added.y, added.width, added.height}),
            (shell::Rect{114, 18, 288, 19}));
  EXPECT_EQ(db().layout->current_item, 6);
  EXPECT_TRUE(db().layout->changed);

  // Without a kind, the current item's.
  headless.ui.SetDialogHandler(3800,
                               [](platform::DialogModel&) { return true; });
  ASSERT_TRUE(Command("LayoutInsertItem()"));
  EXPECT_EQ(Items().back().kind, ItemKind::kText);
  // The item just added is current, so the offset counts from it: 114 + 10 = 124.
  EXPECT_EQ(Items().back().x, 124);
}

TEST_F(LayoutCommandTest, EditingCommandsNeedTheSourceView) {
  ASSERT_TRUE(Command("LayoutNew(\"" + path_ + "\")"));
  // The unknown kind 99 brings no message here, so the view is checked before the kind is looked
  // up.
  ASSERT_TRUE(Command("LayoutDeleteItem() LayoutInsertItem(99)"));
  EXPECT_EQ(Items().size(), 6u);
  EXPECT_TRUE(Messages().empty());
  db().state_flags |= engine::kStateSourceView;
  ASSERT_TRUE(Command("LayoutDeleteItem()"));
  EXPECT_EQ(Items().size(), 5u);
  // {Title} was second and is now first, so the item deleted was the first one.
  EXPECT_EQ(Items()[0].text, "{Title}");
}

TEST_F(LayoutCommandTest, BringToFrontOnTheLastItemMakesItFirstInTheFile) {
  Edit();
  db().layout->current_item = 5;  // {Author[2]}
  headless.ui.SetDialogHandler(2900, [](platform::DialogModel& dialog) {
    static_cast<ItemPropertiesDialog&>(dialog).order =
        ItemPropertiesDialog::Order::kFront;
    return true;
  });
  ASSERT_TRUE(Command("LayoutProps() LayoutSave()"));
  EXPECT_EQ(Items()[0].text, "{Author[2]}");
  EXPECT_EQ(db().layout->current_item, 0);
  std::string text = FileText(path_);
  // The first line names the record type, so the first item starts right after the first line
  // break, with its tab.
  EXPECT_EQ(text.find("\t{Author[2]}"), text.find('\n') + 1);
  // The display order starts with it.
  EXPECT_EQ(db().current_record.fields[2].prev_shown, -1);
}

TEST_F(LayoutCommandTest, APropertiesDialogRefusesAFieldItNamesNot) {
  Edit();
  db().layout->current_item = 1;
  headless.ui.SetDialogHandler(2900, [](platform::DialogModel& dialog) {
    auto& props = static_cast<ItemPropertiesDialog&>(dialog);
    props.text = "{}";
    props.auto_size = true;
    return true;
  });
  ASSERT_TRUE(Command("LayoutProps()"));
  EXPECT_EQ(Messages(), std::vector<unsigned>{706});
  // The refused text is dropped as a whole: the item keeps its old text and the layout does not
  // count as changed.
  EXPECT_EQ(Items()[1].text, "{Title}");
  EXPECT_FALSE(db().layout->changed);
}

TEST_F(LayoutCommandTest, SnapSetsOrTogglesTheGrid) {
  Edit();
  // The steps build on each other, so their order matters. A size of 2 is refused and leaves 12 in
  // place, while 0 is accepted; without an argument only the switch turns over. The size is a
  // setting of the application, the switch belongs to the layout.
  const struct {
    const char* command;
    int size;
    bool on;
  } steps[] = {
      {"LayoutSnap(12)", 12, true}, {"LayoutSnap(2)", 12, true},
      {"LayoutSnap()", 12, false},  {"LayoutSnap()", 12, true},
      {"LayoutSnap(0)", 0, true},   {"LayoutSnap(x)", 0, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.command);
    ASSERT_TRUE(Command(step.command));
    EXPECT_EQ(app.settings.layout_snap, step.size);
    EXPECT_EQ(db().layout->snap_on, step.on);
  }
  // With Shift held the command asks for a size instead of toggling, and the queued input answers
  // it.
  headless.ui.set_shift_held(true);
  headless.ui.QueueInput("16");
  ASSERT_TRUE(Command("LayoutSnap()"));
  EXPECT_EQ(app.settings.layout_snap, 16);
}

TEST_F(LayoutCommandTest, AButtonRunsItsCommand) {
  ASSERT_TRUE(Command("LayoutNew(\"" + path_ + "\")"));
  LayoutItem button;
  button.kind = ItemKind::kButton;
  // Caption and command share the item's one text; LayoutButtons takes the caption out again.
  button.text = JoinButton("Grid", "LayoutSnap(20)");
  button.x = 300;
  button.y = 300;
  button.width = 60;
  button.height = 24;
  Items().insert(Items().begin(), button);
  RefreshRecordView(app, db());
  std::vector<LayoutButton> buttons = LayoutButtons(db());
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0].caption, "Grid");
  EXPECT_EQ(buttons[0].rect, (shell::Rect{300, 300, 60, 24}));
  // The scrolling area reaches the button.
  EXPECT_EQ(VerticalMax(), 324);
  PressLayoutButton(app, db(), buttons[0].item);
  // The press only posts the command, so the setting changes once the posted commands have run.
  commands::RunPostedCommands(app);
  EXPECT_EQ(app.settings.layout_snap, 20);
}

TEST_F(LayoutCommandTest, ALayoutBesideTheDatabaseIsReadWhenItOpens) {
  // The window's database is /d/a.tex; OpenDatabaseLayout reads a.lay.
  db().path = dir_.File("a.tex");
  Write(dir_.File("a.lay"), ":Book\r\n\t{Note}\t0 0 50 20\r\n");
  OpenDatabaseLayout(app, db());
  ASSERT_TRUE(db().layout);
  RefreshRecordView(app, db());
  EXPECT_EQ(RectOf(3), (shell::Rect{0, 0, 50, 20}));
  // {Note} is the only field this layout places, so the caret goes to it.
  EXPECT_EQ(db().current_record.current_field, 3);

  // Dropped first, so that a layout found at the end could only have come from the unreadable
  // file.
  db().layout.reset();
  Write(dir_.File("a.lay"), "Hello\r\n");
  OpenDatabaseLayout(app, db());
  EXPECT_EQ(Messages(), std::vector<unsigned>{kMsgNotLayout});
  EXPECT_FALSE(db().layout);
}

}  // namespace
}  // namespace lexora::layout
