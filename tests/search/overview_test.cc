/*
 * Checks the overview, a dialog that shows one line of chosen texts for each record in the hit
 * list, from the text of a single line up to the command that opens it. The line tests work on a
 * hand-made record; the rest store three titled records, put them in the hit list with the second
 * one current, and drive the dialog by keys, clicks and choices. Scroll, position and marks are
 * separate state: scrolling leaves the position alone, while a click either moves the position or
 * marks the record. The final tests run the command and check what is kept after OK or cancel,
 * what is stacked and when it refuses.
 */
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "gtest/gtest.h"
#include "platform/headless/recording_printers.h"
#include "print/line_printout.h"
#include "print/print_messages.h"
#include "program/register_commands.h"
#include "records/field_id.h"
#include "records/index_fixture.h"
#include "search/hit_list_marks.h"
#include "search/hit_list_stack.h"
#include "search/overview_command.h"
#include "search/overview_dialog.h"
#include "search/overview_line.h"

namespace lexora::search {
namespace {

TEST(OverviewLineText, ChosenTextsJoinedOnOneLine) {
  const uint16_t kTitle = records::FieldId("Title");
  const uint16_t kAuthor = records::FieldId("Author");
  // Fields repeat, one is empty and two contain control characters, so that a single record covers
  // the cases below.
  OverviewRecord record{"Book",
                        "rose",
                        {{kTitle, "The Rose"},
                         {kAuthor, "Eco"},
                         {kTitle, "Il nome\r\ndella\trosa"},
                         {kAuthor, ""},
                         {kAuthor, "\x11see\x10 it"}}};
  OverviewStyle style;
  // Printable characters in place of the style's defaults, so the expected lines can be read at a
  // glance.
  style.visible_space = '+';
  style.pilcrow = '#';
  struct Case {
    OverviewChoice choice;
    std::string line;
  };
  // A line break turns into the pilcrow and a space, and a tab into a space, so "Il
  // nome\r\ndella\trosa" stays on one line. The characters \x11 and \x10 come out as braces.
  // Nothing removes duplicates: asking for the first field and for Title gives "The Rose" twice.
  const Case cases[] = {
      {{.first = true}, "The Rose"},
      {{.type = true, .name = true}, "Book+rose"},
      // The fixed texts come first, then the fields in record order; an
      // empty text is left out.
      {{.type = true, .field_ids = {kAuthor}}, "Book+Eco+{see} it"},
      {{.field_ids = {kTitle}}, "The Rose+Il nome# della rosa"},
      {{.first = true, .field_ids = {kTitle}},
       "The Rose+The Rose+Il nome# della rosa"},
      {{}, "(Empty)"},
      {{.field_ids = {records::FieldId("Notes")}}, "(Empty)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OverviewLineText(record, c.choice, style), c.line) << c.line;
  }
  // Both choices are set but neither has any text to give, which reads the same as choosing
  // nothing.
  OverviewRecord nameless{"Book", "", {}};
  EXPECT_EQ(OverviewLineText(nameless, {.name = true, .first = true}, style),
            "(Empty)");
  style.max_line = 6;
  // The line is simply cut at the limit, with no sign that more follows.
  EXPECT_EQ(OverviewLineText(record, {.first = true}, style), "The Ro");
}

class OverviewTest : public records::IndexTest {
 protected:
  void SetUp() override {
    CreateIndexedDatabase();
    program::RegisterAllCommands(app_.interpreter.table);
    app_.settings.view_flags &= ~0x0002u;  // stack by hand
    for (const char* title : {"Alpha", "Beta", "Gamma"}) {
      NewRecord("Book", std::string(title) + "_name");
      AddField("Title", title);
      AddField("Author", std::string("by ") + title);
      ASSERT_GE(Store(), 0);
    }
    // Hit list index and record number are the same here, so a position can be read as a record.
    db_.hit_list.list = {0, 1, 2};
    db_.hit_list.position = 1;
    // Emptied so that the record stored last can't be taken for one that was loaded. Some tests
    // depend on finding no fields here.
    db_.current_record = records::CurrentRecord{};
    app_.active_database = &db_;
  }

  // The text of a line begins with a mark column, a space or '*', so the current record reads ">
  // Beta" here and "Beta" has a space of its own before it.
  std::vector<std::string> Texts(OverviewDialog& dialog) {
    std::vector<std::string> texts;
    for (int row = 0; row < OverviewDialog::kLines; ++row) {
      OverviewDialog::Line line = dialog.LineAt(row);
      texts.push_back(line.blank ? "-" : (line.current ? ">" : "") + line.text);
    }
    return texts;
  }

  platform::HeadlessUi& ui() { return platform_.ui; }
};

TEST_F(OverviewTest, ThreeRecordsFillThreeLinesOfEleven) {
  OverviewDialog dialog(app_, db_, "(First)");
  using V = std::vector<std::string>;
  EXPECT_EQ(Texts(dialog), (V{"-", "-", "-", "-", " Alpha", "> Beta", " Gamma",
                              "-", "-", "-", "-"}));
  EXPECT_EQ(dialog.status(), "2nd of 3");

  dialog.SetSelected(OverviewDialog::kFirstChoice, false);
  dialog.SetSelected(OverviewDialog::kNameChoice, true);
  // The field choices follow the names of the defined fields, so the index is looked up instead of
  // assumed.
  auto author = std::find(dialog.choices().begin(), dialog.choices().end(),
                          std::string("Author"));
  ASSERT_NE(author, dialog.choices().end());
  dialog.SetSelected(static_cast<size_t>(author - dialog.choices().begin()),
                     true);
  // The literal is split because a hex escape takes in every hex digit after it: written in one
  // piece, \xb7 would swallow the "b" of "by".
  EXPECT_EQ(dialog.LineAt(5).text,
            " Beta_name\xb7"
            "by Beta");
}

TEST_F(OverviewTest, PrintPutsALineForEveryRecordOnPages) {
  platform::RecordingPrinters printers;
  printers.default_printer = platform::Printer{"Lines", "pdf", "lines.pdf"};
  // Room for two lines between the margins.
  printers.page_height =
      print::kLineTopMargin + print::kLineBottomMargin + 2 * 28;
  app_.platform.printers = &printers;
  print::InstallLinePrintout(app_);
  OverviewDialog dialog(app_, db_, "(First)");
  dialog.ToggleMark();  // the current record, Beta
  ASSERT_TRUE(dialog.Print());
  using Kind = platform::PageOp::Kind;
  // Three records at two lines a page need a second page, which holds only the last one.
  EXPECT_EQ(printers.Ops(Kind::kStartPage).size(), 2u);
  std::vector<platform::PageOp> first = printers.TextsOnPage(1);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].text, " Alpha");
  // The mark is printed, but nothing sets off the current record on paper.
  EXPECT_EQ(first[1].text, "*Beta");
  EXPECT_EQ(first[0].rect.x, print::kLineLeftMargin);
  EXPECT_EQ(first[0].rect.y, print::kLineTopMargin);
  // The line step is the same 28 that the page height above was worked out from.
  EXPECT_EQ(first[1].rect.y, print::kLineTopMargin + 28);
  EXPECT_EQ(first[0].font.height, print::kLineFontHeight);
  EXPECT_EQ(first[0].clip.right(),
            printers.page_width - print::kLineRightMargin);
  ASSERT_EQ(printers.TextsOnPage(2).size(), 1u);
  EXPECT_EQ(printers.TextsOnPage(2)[0].text, " Gamma");
  EXPECT_EQ(printers.Ops(Kind::kEndDocument).size(), 1u);

  // A printer that fails says so.
  printers.refuse_open = true;
  EXPECT_FALSE(dialog.Print());
  EXPECT_EQ(ui().message_ids().back(), print::kMsgPrinterProblem);
}

TEST_F(OverviewTest, ScrollingMovesTheViewNotTheCurrentRecord) {
  for (uint32_t n = 3; n < 30; ++n) {
    NewRecord();
    AddField("Title", "T" + std::to_string(n));
    // Record numbers must go on matching list indexes, or "T29" below would belong to another
    // line.
    ASSERT_EQ(Store(), n);
    db_.hit_list.list.push_back(n);
  }
  OverviewDialog dialog(app_, db_, "Title");
  using Key = OverviewDialog::Key;
  struct Step {
    Key key;
    long scroll;
  };
  // The view starts at the current record, 1, and a page moves it by ten: 11, 21, then 29, because
  // 31 would pass the last record. PageUp takes 28 to 18, and both ends hold.
  const Step steps[] = {
      {Key::kPageDown, 11}, {Key::kPageDown, 21}, {Key::kPageDown, 29},
      {Key::kDown, 29},     {Key::kUp, 28},       {Key::kPageUp, 18},
      {Key::kHome, 0},      {Key::kUp, 0},        {Key::kEnd, 29}};
  for (const Step& step : steps) {
    dialog.PressKey(step.key);
    EXPECT_EQ(dialog.scroll(), step.scroll);
  }
  // None of the keys moved the current record.
  EXPECT_EQ(dialog.position(), 1);
  // The last record is on the middle line, so the line below it is past the end of the list.
  EXPECT_TRUE(dialog.LineAt(6).blank);
  EXPECT_EQ(dialog.LineAt(5).text, " T29");
  dialog.ShiftTo(40000);
  // A sideways shift is held between zero and the maximum instead of being refused.
  EXPECT_EQ(dialog.shift(), OverviewDialog::kMaxShift);
  dialog.ShiftTo(-5);
  EXPECT_EQ(dialog.shift(), 0);
}

TEST_F(OverviewTest, ClicksMoveTheRecordAndMarkTheCurrentOne) {
  OverviewDialog dialog(app_, db_, "(First)");
  dialog.ClickLine(5);
  EXPECT_EQ(dialog.status(), "2nd of 3 Marked");
  EXPECT_EQ(dialog.LineAt(5).text, "*Beta");
  EXPECT_TRUE(IsRecordMarked(db_.hit_list, 1));
  dialog.ClickLine(5);
  EXPECT_EQ(dialog.status(), "2nd of 3");
  EXPECT_FALSE(IsRecordMarked(db_.hit_list, 1));

  dialog.ClickLine(0);  // blank
  EXPECT_EQ(dialog.position(), 1);
  dialog.ClickLine(6);
  EXPECT_EQ(dialog.position(), 2);
  // The view doesn't recentre after a click: the new current record stays on the line that was
  // clicked.
  EXPECT_TRUE(dialog.LineAt(6).current);
  EXPECT_EQ(dialog.status(), "3rd of 3");
  dialog.ToggleMark();
  EXPECT_TRUE(IsRecordMarked(db_.hit_list, 2));
}

TEST_F(OverviewTest, RecordThatCannotBeReadIsNotPresent) {
  // The position is still 1, so record 7, which was never stored, is on the middle line and record
  // 0 just above it.
  db_.hit_list.list = {0, 7};
  OverviewDialog dialog(app_, db_, "(First)");
  EXPECT_EQ(dialog.LineAt(4).text, " Alpha");
  EXPECT_EQ(dialog.LineAt(5).text, " (Not Present)");
  // Reading records for display must not load them over the current one.
  EXPECT_TRUE(db_.current_record.fields.empty());
}

TEST_F(OverviewTest, FirstFieldIsTheArgumentOrTheCaretsField) {
  // No record is loaded yet, so there is no field for the caret to be in.
  EXPECT_EQ(OverviewFirstField(app_, db_), "(First)");
  ASSERT_TRUE(engine::LoadRecord(app_, db_, 1));
  // The second field of the record, Author, since Title was added first.
  db_.current_record.current_field = 1;
  EXPECT_EQ(OverviewFirstField(app_, db_), "Author");

  OverviewDialog unknown(app_, db_, "Nowhere");
  // A name that is no field falls back to the first field, while the lookup of "author" ignores
  // case.
  EXPECT_TRUE(unknown.selected(OverviewDialog::kFirstChoice));
  OverviewDialog by_name(app_, db_, "author");
  EXPECT_FALSE(by_name.selected(OverviewDialog::kFirstChoice));
  EXPECT_EQ(by_name.LineAt(5).text, " by Beta");
}

TEST_F(OverviewTest, OkKeepsTheChosenRecordAndCancelTheFormerOne) {
  for (bool ok : {false, true}) {
    db_.hit_list.position = 1;
    ui().SetDialogHandler(
        OverviewDialog::kDialogId, [ok](platform::DialogModel& model) {
          auto& overview = dynamic_cast<OverviewDialog&>(model);
          overview.ClickLine(4);
          overview.ClickLine(4);  // marks record 0
          return ok;
        });
    ASSERT_TRUE(commands::RunCommandText(app_, "Overview(Title)"));
    // Cancelling restores the position and the record, but not the mark: record 0 stays marked
    // either way.
    EXPECT_EQ(db_.hit_list.position, ok ? 0u : 1u);
    EXPECT_EQ(db_.current_record.fields.at(0).StoredText(),
              ok ? "Alpha" : "Beta");
    EXPECT_TRUE(IsRecordMarked(db_.hit_list, 0));
    // Left marked, record 0 would lose its mark on the second pass, because the click toggles it.
    UnmarkRecord(db_.hit_list, 0);
  }
}

TEST_F(OverviewTest, StackAutomaticallyPushesTheListFirst) {
  ui().SetDialogHandler(OverviewDialog::kDialogId,
                        [](platform::DialogModel& model) {
                          dynamic_cast<OverviewDialog&>(model).ClickLine(6);
                          return true;
                        });
  // The handler clicks the line below the middle, so each accepted overview moves on by one
  // record.
  db_.hit_list.position = 0;
  ASSERT_TRUE(commands::RunCommandText(app_, "Overview()"));
  // Automatic stacking is still off, so the move leaves no copy to return to.
  EXPECT_EQ(StackedCount(app_, db_.hit_list), 0);
  EXPECT_EQ(db_.hit_list.position, 1u);
  app_.settings.view_flags |= 0x0002u;
  ASSERT_TRUE(commands::RunCommandText(app_, "Overview()"));
  EXPECT_EQ(StackedCount(app_, db_.hit_list), 1);
  EXPECT_EQ(db_.hit_list.position, 2u);
  // Popping goes back to the record before the overview.
  ASSERT_TRUE(commands::RunCommandText(app_, "HitListPop()"));
  EXPECT_EQ(db_.hit_list.position, 1u);
}

TEST_F(OverviewTest, RefusedOnAnEmptyListAndOnOneTooLong) {
  ui().SetDialogHandler(OverviewDialog::kDialogId,
                        [](platform::DialogModel&) { return true; });
  db_.hit_list.list.clear();
  ASSERT_TRUE(commands::RunCommandText(app_, "ViewOverview()"));
  // An empty list is refused silently, without the dialog or a message.
  EXPECT_TRUE(ui().dialogs_run().empty());
  EXPECT_TRUE(TakeMessages().empty());

  // The limit itself is already too many. The entries all name record 0, because only the length
  // matters here.
  db_.hit_list.list.assign(kMaxOverviewRecords, 0);
  ASSERT_TRUE(commands::RunCommandText(app_, "Overview()"));
  EXPECT_TRUE(ui().dialogs_run().empty());
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{439});
}

}  // namespace
}  // namespace lexora::search
