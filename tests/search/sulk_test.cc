/*
 * Follows a search form from its definition text to the search it runs. The text is parsed into a
 * caption and box lines, SulkDialog lays these out with its buttons, and pressing a search button
 * turns the filled boxes into a command and a combine operation, which the Sulk command then runs.
 * Box contents are also saved to and recalled from the settings file as name and value pairs. The
 * form tests press buttons directly on the model, and handlers registered by dialog id answer the
 * dialogs this opens, so a handler must be set before the press that needs it.
 */
#include <string>
#include <vector>

#include "commands/file_dialog.h"
#include "commands/interpreter.h"
#include "program/register_commands.h"
#include "records/word_picker.h"
#include "search/index_browser.h"
#include "search/search_fixture.h"
#include "search/sulk_definition.h"
#include "search/sulk_dialog.h"
#include "search/sulk_searches.h"
#include "shell/profile.h"
#include "shell/settings_file.h"

namespace lexora::search {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Lines starting with # or ; and empty lines are skipped. The first remaining line gives the
// caption and four numbers, and each later one a label, a field part and two rectangles. Quotes
// keep a label with spaces together, and both kinds of line end occur on purpose.
constexpr const char* kDefinition =
    "# A form for books\r\n"
    "\"Find Books\" 10 20 200 40\r\n"
    "; the fields\r\n"
    "\r\n"
    "&Author: Author 4 4 40 10 50 4 90 12\r\n"
    "\"Year of birth\" (date) 4 20 40 10 50 20 90 12\n"
    "\"Just words\" \"\" 4 36 100 10 0 0 0 0\n"
    "Pages: Pages 4 50 40 10 50 50 90 x12\n";

TEST(SulkDefinition, CaptionPlaceAndOneLinePerBox) {
  SulkDefinition definition = ParseSulkDefinition(kDefinition, ',');
  EXPECT_EQ(definition.caption, "Find Books");
  EXPECT_EQ(definition.rect, (DialogRect{10, 20, 200, 40}));
  // Checking the count with ASSERT stops the test here if it is wrong, before the loop below
  // indexes the table of four expected lines.
  ASSERT_EQ(definition.lines.size(), 4u);
  struct Expected {
    std::string label;
    std::string field_part;
    DialogRect label_rect;
    DialogRect edit_rect;
  };
  const Expected expected[] = {
      {"&Author:", "Author", {4, 4, 40, 10}, {50, 4, 90, 12}},
      {"Year of birth", "(date)", {4, 20, 40, 10}, {50, 20, 90, 12}},
      {"Just words", "", {4, 36, 100, 10}, {0, 0, 0, 0}},
      // A number that is not one counts as 0.
      {"Pages:", "Pages", {4, 50, 40, 10}, {50, 50, 90, 0}},
  };
  for (size_t i = 0; i < definition.lines.size(); ++i) {
    EXPECT_EQ(definition.lines[i].label, expected[i].label);
    EXPECT_EQ(definition.lines[i].field_part, expected[i].field_part);
    EXPECT_EQ(definition.lines[i].label_rect, expected[i].label_rect);
    EXPECT_EQ(definition.lines[i].edit_rect, expected[i].edit_rect);
  }
  SulkDefinition cut =
      ParseSulkDefinition(std::string(70, 'c') + " 1 2 3 4\r\n", ',');
  EXPECT_EQ(cut.caption.size(), SulkDefinition::kMaxCaption);
  EXPECT_TRUE(cut.lines.empty());
}

TEST(SulkContents, SavedAsPairsAndCutAtCommasWhenRecalled) {
  EXPECT_EQ(SulkContentsValue(
                {{"Author", "smith"}, {"Year", ""}, {"(date)", ">1/1/90"}}),
            "Author,smith,(date),>1/1/90");
  EXPECT_EQ(SulkContentsValue({{"Year", ""}}), "");
  // The limit applies to the whole value, not to each text: "Title," takes 6 characters and 66 of
  // the 80 t's fill it up to 72.
  EXPECT_EQ(SulkContentsValue({{"Title", std::string(80, 't')}}),
            "Title," + std::string(66, 't'));
  EXPECT_EQ(SulkContentsPairs("Author,smith,(date),>1/1/90"),
            (Pairs{{"Author", "smith"}, {"(date)", ">1/1/90"}}));
  // Commas aren't escaped, so one inside a text shifts the pairing. The five pieces here make two
  // pairs, " jones" is taken for a name, and the last piece "x" has no partner and is dropped.
  EXPECT_EQ(SulkContentsPairs("Author,smith, jones,Title,x"),
            (Pairs{{"Author", "smith"}, {" jones", "Title"}}));
  EXPECT_EQ(SulkContentsPairs(""), Pairs{});
}

class SulkTest : public SearchTest {
 protected:
  // The Year field has to be defined before Build runs, since the records use it. Record 2 has no
  // year, so only records 0 and 1 can match a search by year.
  void SetUp() override {
    AddField("Year", records::kTypeInteger);
    records_.push_back(
        TestRecord{"Book", "", {{"Author", "Smith"}, {"Year", "1985"}}});
    records_.push_back(
        TestRecord{"Book", "", {{"Author", "Jones"}, {"Year", "1995"}}});
    records_.push_back(TestRecord{"Book", "", {{"Author", "Smith"}}});
    Build();
    app_.active_database = &db_;
    app_.global_definitions = defs_;
    app_.settings_directory = dir_.path();
    // Showing a record is replaced by a function that only reports success, so a search can finish
    // without a window.
    app_.show_record = [](shell::AppState&, engine::DatabaseState&) {
      return true;
    };
    app_.settings.view_flags &= ~kHitListOptionBits;
    // The commands must be in the interpreter's table before a test can run "Sulk(...)" as text.
    program::RegisterAllCommands(app_.interpreter.table);
  }

  // The tests address the boxes by index: 0 is Author, 1 is plain text without an edit box, 2 is
  // Year and 3 is the date.
  SulkDialog Form(unsigned mask = SulkDialog::kAllButtons, unsigned options = 0,
                  std::string help = "") {
    SulkDefinition definition;
    definition.caption = "Books";
    definition.rect = {0, 0, 200, 60};
    definition.lines = {{"Author", "Author", {}, {}},
                        {"Note", "", {}, {}},
                        {"Year", "Year", {}, {}},
                        {"Born", "(date)", {}, {}}};
    return SulkDialog(app_, db_, definition, mask, options, help);
  }

  // The settings file is loaded afresh on each call, so this sees what was really written and not
  // a copy held by the form. A missing name gives nullopt, which differs from an empty value.
  std::optional<std::string> Saved(const std::string& name) {
    shell::ProfileFile file(platform_.files, shell::SettingsFilePath(app_));
    file.Load();
    return file.Get(kSulkSection, name);
  }
  void Save(const std::string& name, const std::string& value) {
    ASSERT_TRUE(StoreSulkSearch(app_, name, value));
  }

  // Answers the Save/Recall Search dialog with `name`, deleting `drop`.
  void AnswerSaveRecall(std::string name, std::string drop = "") {
    platform_.ui.SetDialogHandler(
        SaveRecallDialog::kDialogId,
        [this, name, drop](platform::DialogModel& model) {
          auto& dialog = dynamic_cast<SaveRecallDialog&>(model);
          // The names are taken before anything is deleted, so listed_ shows what the dialog
          // offered when it opened.
          listed_ = dialog.names();
          if (!drop.empty()) {
            // Delete acts on the name currently entered, so the name to drop is set first and the
            // final name afterwards.
            dialog.SetName(drop);
            dialog.Delete();
          }
          dialog.SetName(name);
          return true;
        });
  }

  std::vector<std::string> listed_;
};

TEST_F(SulkTest, BoxesAndButtonsStandWhereTheFormSays) {
  SulkDialog all = Form();
  ASSERT_EQ(all.boxes().size(), 4u);
  // Box ids count from 100, and boxes without an edit take a number too.
  EXPECT_EQ(all.boxes()[2].id, 102);
  EXPECT_FALSE(all.boxes()[1].has_edit());
  EXPECT_EQ(all.focused(), 0u);
  ASSERT_EQ(all.buttons().size(), 10u);
  EXPECT_EQ(all.buttons()[0].text, "&Find");
  EXPECT_TRUE(all.buttons()[0].is_default);
  EXPECT_EQ(all.buttons()[8].text, "Cancel");
  EXPECT_EQ(all.buttons()[8].id, 59);
  // Buttons stand 18 units apart from y = 4, so the ninth is at 4 + 8 * 18 = 148. Its right edge,
  // 146 + 50, is 4 short of the form's width of 200.
  EXPECT_EQ(all.buttons()[8].rect, (DialogRect{146, 148, 50, 14}));
  EXPECT_EQ(all.buttons()[9].text, "&Help");
  // Ten buttons need 188 units, so the form grows beyond the 60 that its definition asks for.
  EXPECT_EQ(all.rect().height, 10 * 18 + 8);

  SulkDialog some = Form(0x0206, 0, "/forms/books.hlp");  // Widen, Narrow, Help
  ASSERT_EQ(some.buttons().size(), 3u);
  EXPECT_EQ(some.buttons()[0].button, SulkDialog::kWiden);
  // With Find left out, the first button shown becomes the default.
  EXPECT_TRUE(some.buttons()[0].is_default);
  EXPECT_EQ(some.buttons()[1].rect.y, 22);
  EXPECT_EQ(some.buttons()[2].text, "&Help");
  EXPECT_EQ(some.rect().height, 3 * 18 + 8);
  // One button needs only 18 + 8 = 26 units, so the height of 60 from the definition stands.
  EXPECT_EQ(Form(0x0001).rect().height, 60);
  some.Press(SulkDialog::kHelp);
  EXPECT_EQ(platform_.shell.opened(),
            std::vector<std::string>{"/forms/books.hlp"});
  // Without a help file of its own, the system's help of the dialog.
  app_.help_file = "/usr/share/lexora/help/index.html";
  // The help page is found beside the system's help file: index.html is replaced by sulk.html in
  // the same directory. The path is read at the press, as the form was built before it was set.
  all.Press(SulkDialog::kHelp);
  EXPECT_EQ(
      platform_.shell.urls(),
      std::vector<std::string>{"file:///usr/share/lexora/help/sulk.html"});
}

TEST_F(SulkTest, TheBoxesMakeOneCommand) {
  SulkDialog form = Form();
  struct Case {
    std::string author, year, born;
    std::string command;
  };
  // A text that starts with a comparison keeps it, and any other gets "=", so ">1990" gives
  // "Year>1990" and "1990" gives "Year=1990". Empty boxes add neither a term nor a joining sign.
  const Case cases[] = {
      {"smith", "", "", "Author=smith"},
      {"", ">1990", "", "Year>1990"},
      {"", "1990", "", "Year=1990"},
      {"smith", "<=1990", "=1/1/50",
       "Author=smith & Year<=1990 & (date)=1/1/50"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    // One form serves all the cases, so every box is set each time, even to empty, or a text from
    // the case before would remain.
    form.SetText(0, c.author);
    // This box is a label only, so its text must never reach the command.
    form.SetText(1, "ignored");
    form.SetText(2, c.year);
    form.SetText(3, c.born);
    EXPECT_EQ(form.BuildCommand(), c.command);
  }
  SulkDialog either = Form(SulkDialog::kAllButtons, SulkDialog::kJoinWithOr);
  either.SetText(0, "smith");
  either.SetText(2, "1995");
  EXPECT_EQ(either.BuildCommand(), "Author=smith | Year=1995");
}

TEST_F(SulkTest, SearchButtonsEndTheFormOrSayWhyNot) {
  SulkDialog form = Form();
  EXPECT_EQ(form.Press(SulkDialog::kFind), SulkDialog::Outcome::kStay);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{535});
  form.SetText(0, "smith");
  // Narrowing needs a hit list to work on. There is none yet, so the form stays open with a
  // message although a box is filled.
  EXPECT_EQ(form.Press(SulkDialog::kNarrow), SulkDialog::Outcome::kStay);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{465});
  // Every press remembered the contents as the last search.
  EXPECT_EQ(Saved("Last$"), "Author,smith");
  // The form doesn't search by itself. It ends with kSearch and leaves the operation and the
  // command for its caller to run.
  EXPECT_EQ(form.Press(SulkDialog::kFind), SulkDialog::Outcome::kSearch);
  EXPECT_EQ(form.op(), CombineOp::kFind);
  EXPECT_EQ(form.command(), "Author=smith");
  // With one record in the list, a button that works on an existing list is no longer refused.
  db_.hit_list.list = {0};
  EXPECT_EQ(form.Press(SulkDialog::kExclude), SulkDialog::Outcome::kSearch);
  EXPECT_EQ(form.op(), CombineOp::kExclude);
  EXPECT_EQ(form.Press(SulkDialog::kCancel), SulkDialog::Outcome::kCancel);
}

TEST_F(SulkTest, SaveAsksBeforeOverwritingAndEmptyBoxesRemoveTheName) {
  // "Last$" is the name kept for the last search. It is stored with the others but isn't offered
  // in the dialog, so only "older" is listed below.
  Save("Last$", "Author,jones");
  Save("older", "Year,1985");
  SulkDialog form = Form();
  form.SetText(0, "smith");
  AnswerSaveRecall(" mine ");
  form.Press(SulkDialog::kSave);
  EXPECT_EQ(listed_, std::vector<std::string>{"older"});
  // The blanks around " mine " are trimmed before the name is stored.
  EXPECT_EQ(Saved("mine"), "Author,smith");
  EXPECT_TRUE(TakeMessages().empty());

  form.SetText(0, "brown");
  // The answer to the question is fixed in advance. No must leave the saved "smith" alone, and Yes
  // then replaces it with "brown".
  app_.messages.reply_value = shell::kBtnNo;
  form.Press(SulkDialog::kSave);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{536});
  EXPECT_EQ(LastMessageText(),
            "'mine' already exists.\n\nDo you want to overwrite this with a "
            "new search?");
  EXPECT_EQ(Saved("mine"), "Author,smith");
  app_.messages.reply_value = shell::kBtnYes;
  form.Press(SulkDialog::kSave);
  EXPECT_EQ(Saved("mine"), "Author,brown");

  form.SetText(0, "");
  // With all boxes empty there is nothing to store, so saving under an existing name removes that
  // name.
  form.Press(SulkDialog::kSave);
  EXPECT_EQ(Saved("mine"), std::nullopt);
  // Saving under a name leaves the last search as it was, as only the search buttons update it.
  EXPECT_EQ(Saved("Last$"), "Author,jones");
}

TEST_F(SulkTest, NamesDeletedInTheDialogGoWithOkAndLastStays) {
  Save("Last$", "Author,jones");
  Save("a", "Year,1");
  Save("b", "Year,2");
  SulkDialog form = Form();
  // The dialog deletes "a" and is then accepted with "b", so one press both removes a name and
  // recalls another.
  AnswerSaveRecall("b", "a");
  form.Press(SulkDialog::kRecall);
  EXPECT_EQ(listed_, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Saved("a"), std::nullopt);
  EXPECT_EQ(Saved("Last$"), "Author,jones");
  EXPECT_EQ(form.boxes()[2].text, "2");

  // The dialog model is used alone here to show that it refuses to delete the last search and that
  // a name of blanks can't be accepted.
  SaveRecallDialog dialog("Recall Search", {"x", "y"});
  dialog.SetName("Last$");
  dialog.Delete();
  EXPECT_TRUE(dialog.deleted().empty());
  dialog.SetName("  ");
  EXPECT_FALSE(dialog.ok_enabled());
}

TEST_F(SulkTest, RecallSpreadsTheValueOverTheBoxes) {
  // This splits into year and 1990, Nowhere and x, Author and smith, and a lone " jones". Names
  // match boxes without regard to case, a name without a box is ignored, and the last piece is
  // dropped.
  Save("mixed", "year,1990,Nowhere,x,Author,smith, jones");
  Save("Last$", "(DATE),1/1/50");
  SulkDialog form = Form();
  form.SetText(3, "old");
  AnswerSaveRecall("mixed");
  form.Press(SulkDialog::kRecall);
  EXPECT_EQ(form.boxes()[0].text, "smith");
  EXPECT_EQ(form.boxes()[2].text, "1990");
  // Recalling replaces the contents of the whole form, so the "old" in a box the value doesn't
  // mention is cleared.
  EXPECT_EQ(form.boxes()[3].text, "");
  // This recall asks for no name, so no dialog handler is involved.
  form.Press(SulkDialog::kRecallLast);
  EXPECT_EQ(form.boxes()[0].text, "");
  EXPECT_EQ(form.boxes()[3].text, "1/1/50");
}

TEST_F(SulkTest, IndexLooksTheFocusedBoxUp) {
  SulkDialog form = Form();
  std::vector<std::pair<int, uint16_t>> browsed;
  platform_.ui.SetDialogHandler(
      IndexBrowserDialog::kDialogId, [&browsed](platform::DialogModel& model) {
        // The cast to a reference throws if another kind of dialog arrives under this id, so a
        // mix-up can't pass unnoticed.
        auto& browser = dynamic_cast<IndexBrowserDialog&>(model);
        browsed.emplace_back(browser.panel().kind(),
                             browser.panel().field_id());
        browser.TypeText("picked");
        return true;
      });
  form.Press(SulkDialog::kIndex);
  // A box without an edit can't take the focus, so the focus stays where it was.
  form.Focus(1);  // text alone: stays on Author
  form.Focus(3);
  form.Press(SulkDialog::kIndex);
  // The Author box opens the word index of its field. The "(date)" box opens the date index, which
  // belongs to no single field, so its id is 0.
  EXPECT_EQ(browsed,
            (std::vector<std::pair<int, uint16_t>>{
                {engine::kKindWord, Id("Author")}, {engine::kKindDate, 0}}));
  EXPECT_EQ(form.boxes()[0].text, "picked");
  EXPECT_EQ(form.boxes()[3].text, "picked");
  EXPECT_TRUE(form.text_selected());

  // A field with a pick list offers the list instead.
  app_.global_definitions
      .fields[records::FieldIndexById(app_.global_definitions.fields,
                                      Id("Year"))]
      .attributes |= records::kAttrPickList;
  // The definitions change after the form was built, so the press must look the field up anew to
  // find its pick list.
  app_.global_definitions
      .fields[records::FieldIndexById(app_.global_definitions.fields,
                                      Id("Year"))]
      .word_list = {"1985", "1995"};
  platform_.ui.SetDialogHandler(5500, [](platform::DialogModel& model) {
    // Entry 1 counts from 0, so it is "1995".
    dynamic_cast<records::WordPickerModel&>(model).Select(1);
    return true;
  });
  form.Focus(2);
  form.Press(SulkDialog::kIndex);
  EXPECT_EQ(form.boxes()[2].text, "1995");
}

TEST_F(SulkTest, TheCommandReadsTheFileAndRunsTheSearch) {
  std::string path = dir_.File("books.txt");
  ASSERT_TRUE(platform::WriteWholeFile(platform_.posix_files, path,
                                       "Books 0 0 200 60\r\n"
                                       "Author Author 0 0 10 10 0 0 10 10\r\n"
                                       "Year Year 0 0 10 10 0 0 10 10\r\n"));
  unsigned buttons = 0;
  platform_.ui.SetDialogHandler(
      SulkDialog::kDialogId, [&buttons](platform::DialogModel& model) {
        auto& form = dynamic_cast<SulkDialog&>(model);
        buttons = static_cast<unsigned>(form.buttons().size());
        form.SetText(0, "smith");
        // True accepts the form, and it is returned only if the press ended in a search. A refused
        // press therefore counts as a cancel and the hit list check fails.
        return form.Press(SulkDialog::kFind) == SulkDialog::Outcome::kSearch;
      });
  ASSERT_TRUE(commands::RunCommandText(app_, "Sulk(" + path + ")"));
  EXPECT_EQ(db_.hit_list.list, (RecordSet{0, 2}));
  EXPECT_EQ(buttons, 10u);  // Help opens the system's help

  platform_.ui.SetDialogHandler(
      SulkDialog::kDialogId, [&buttons](platform::DialogModel& model) {
        auto& form = dynamic_cast<SulkDialog&>(model);
        buttons = static_cast<unsigned>(form.buttons().size());
        // The file defines only two boxes, so Year is box 1 here and not box 2 as in Form.
        form.SetText(1, ">1990");
        return form.Press(SulkDialog::kWiden) == SulkDialog::Outcome::kSearch;
      });
  ASSERT_TRUE(commands::RunCommandText(app_, "Sulk(" + path + ", 0x3)"));
  // The second argument is the button mask, and 0x3 shows Find and Widen alone.
  EXPECT_EQ(buttons, 2u);
  // The first search left 0 and 2. Widening adds record 1, whose year 1995 is above 1990.
  EXPECT_EQ(db_.hit_list.list, (RecordSet{0, 1, 2}));

  ASSERT_TRUE(
      commands::RunCommandText(app_, "Sulk(" + dir_.File("no.txt") + ")"));
  // A file that can't be read gives message 300, and the command still counts as run.
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{300});

  // Without a path the command first asks for a file. The handler answers with the path written
  // above.
  platform_.ui.SetDialogHandler(623, [&path](platform::DialogModel& model) {
    auto& file = dynamic_cast<commands::FileDialogModel&>(model);
    EXPECT_EQ(file.title, "Open Search-U-Like Dialog");
    EXPECT_EQ(file.filter, "Text Files (.txt)|*.txt|All Files (*.*)|*.*|");
    file.path = path;
    return true;
  });
  platform_.ui.SetDialogHandler(SulkDialog::kDialogId,
                                [](platform::DialogModel&) { return false; });
  ASSERT_TRUE(commands::RunCommandText(app_, "Sulk()"));
  // The form being the last dialog run shows that the chosen file was read and opened, though the
  // form itself is then cancelled.
  EXPECT_EQ(platform_.ui.dialogs_run().back(), SulkDialog::kDialogId);
}

}  // namespace
}  // namespace lexora::search
