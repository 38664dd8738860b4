/*
 * Drives the index panel, which shows eleven lines of distinct index values around a current one,
 * and the browser dialog built on it. The tests build a fixed set of words and one date, move the
 * panel by typed text, scrolling, thumb or clicks, and compare the visible lines or the current
 * text. They also check that a panel leaves the database's own index cursor untouched, and that
 * the browser picks its opening value and returns its text only when accepted.
 */
#include "search/index_panel.h"

#include <cstdio>
#include <string>
#include <vector>

#include "search/index_browser.h"
#include "search/search_fixture.h"

namespace lexora::search {
namespace {

class IndexPanelTest : public SearchTest {
 protected:
  // Twenty distinct words w01 ... w20 in Text; w05 also in Title and
  // Author, w06 only in Title.
  void BuildWords() {
    for (int n = 1; n <= 20; ++n) {
      char word[8];
      // The zero padding makes key order agree with number order; without it "w10" would sort
      // before "w2".
      std::snprintf(word, sizeof word, "w%02d", n);
      records_.push_back(
          TestRecord{"Book", "", {{n == 6 ? "Title" : "Text", word}}});
    }
    // Together with the one in Text this gives "w05" three index entries, which the panel has to
    // show as one value.
    records_.push_back(
        TestRecord{"Book", "", {{"Title", "w05"}, {"Author", "w05"}}});
    // The single date, for the test that opens the date index.
    records_.push_back(TestRecord{"Book", "", {{"Born", "1/2/50"}}});
    Build();
  }

  // The lines as text: "-" blank, ">" before the current one, "~" before
  // a grey one.
  static std::vector<std::string> Shown(const IndexPanel& panel) {
    std::vector<std::string> shown;
    for (const IndexPanel::Line& line : panel.lines()) {
      if (line.blank) {
        shown.push_back("-");
        continue;
      }
      shown.push_back(std::string(line.current ? ">" : "") +
                      (line.other_field ? "~" : "") + line.text);
    }
    return shown;
  }
};

using Lines = std::vector<std::string>;

TEST_F(IndexPanelTest, ElevenDistinctValuesAroundTheCurrentOne) {
  BuildWords();
  IndexPanel panel(app_, db_, engine::kKindWord, 0);
  struct Case {
    const char* typed;
    Lines lines;
  };
  const Case cases[] = {
      {"W10",
       {"w05", "w06", "w07", "w08", "w09", ">w10", "w11", "w12", "w13", "w14",
        "w15"}},
      // A value between two entries goes to the greater one.
      {"w095",
       {"w05", "w06", "w07", "w08", "w09", ">w10", "w11", "w12", "w13", "w14",
        "w15"}},
      {"w02",
       {"w01", ">w02", "w03", "w04", "w05", "w06", "w07", "w08", "w09", "w10",
        "w11"}},
      {"w19",
       {"w14", "w15", "w16", "w17", "w18", ">w19", "w20", "-", "-", "-", "-"}},
      {"zzz",
       {"w15", "w16", "w17", "w18", "w19", ">w20", "-", "-", "-", "-", "-"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(panel.PositionAt(c.typed));
    EXPECT_EQ(Shown(panel), c.lines) << c.typed;
  }
  EXPECT_EQ(panel.CurrentText(), "w20");
  EXPECT_EQ(panel.scroll_position(),
            engine::TermCode(db_.term_index.codes, 0, "w20"));
  // Empty text is refused and the panel stays where the last case left it.
  EXPECT_FALSE(panel.PositionAt(""));
  EXPECT_EQ(panel.CurrentText(), "w20");
}

TEST_F(IndexPanelTest, ScrollingMovesByDistinctValuesAndStopsAtTheEnds) {
  BuildWords();
  IndexPanel panel(app_, db_, engine::kKindWord, 0);
  panel.First();
  struct Step {
    void (IndexPanel::*move)();
    const char* current;
  };
  // Each step starts where the one before it ended, so the order matters. A page is ten values:
  // "w05" to "w15", then only five are left and it stops at "w20". Going up, "w20" to "w10" is a
  // full page and the next one stops at "w01".
  const Step steps[] = {
      {&IndexPanel::LineDown, "w02"},
      {&IndexPanel::LineDown, "w03"},
      {&IndexPanel::LineDown, "w04"},
      {&IndexPanel::LineDown, "w05"},
      // w05 is held by three fields and counts once.
      {&IndexPanel::LineDown, "w06"},
      {&IndexPanel::LineUp, "w05"},
      {&IndexPanel::PageDown, "w15"},
      {&IndexPanel::PageDown, "w20"},
      {&IndexPanel::LineDown, "w20"},
      {&IndexPanel::PageUp, "w10"},
      {&IndexPanel::PageUp, "w01"},
      {&IndexPanel::LineUp, "w01"},
      {&IndexPanel::Last, "w20"},
      {&IndexPanel::First, "w01"},
  };
  for (const Step& step : steps) {
    (panel.*step.move)();
    EXPECT_EQ(panel.CurrentText(), step.current);
  }
  // Only the lower end of the thumb's range is tied to an exact value; at the upper end it is
  // enough that some value is current.
  panel.Thumb(IndexPanel::kScrollMax);
  EXPECT_FALSE(panel.CurrentText().empty());
  panel.Thumb(0);
  EXPECT_EQ(panel.CurrentText(), "w01");
}

TEST_F(IndexPanelTest, AChosenFieldShowsItsEntriesAndGreysTheOthers) {
  BuildWords();
  IndexPanel panel(app_, db_, engine::kKindWord, Id("Title"));
  panel.FirstOfField();
  EXPECT_EQ(panel.CurrentText(), "w05");
  EXPECT_EQ(Shown(panel), (Lines{"~w01", "~w02", "~w03", "~w04", ">w05", "w06",
                                 "~w07", "~w08", "~w09", "~w10", "~w11"}));
  EXPECT_EQ(panel.lines()[4].field_id, Id("Title"));
  EXPECT_EQ(panel.ClickLine(4), "w05");
  // A grey line answers with empty text, while a row beyond the eleven, numbered 0 to 10, answers
  // with no value at all.
  EXPECT_EQ(panel.ClickLine(2), "");
  EXPECT_EQ(panel.ClickLine(11), std::nullopt);

  // With a field the whole key is looked for: the entry after it is of
  // another field here.
  ASSERT_TRUE(panel.PositionAt("w065"));
  // "w07" is in Text only, so the current line itself is grey.
  EXPECT_EQ(panel.CurrentText(), "w07");
  EXPECT_TRUE(panel.lines()[5].other_field);

  panel.SetIndex(engine::kKindWord, Id("Author"));
  // Changing the index moves the panel without a further call: "w05" is the only value Author has.
  EXPECT_EQ(panel.CurrentText(), "w05");
  EXPECT_FALSE(panel.lines()[4].other_field);
}

TEST_F(IndexPanelTest, TypedValuesAreShownAsTheCountryWritesThem) {
  BuildWords();
  IndexPanel panel(app_, db_, engine::kKindDate, 0);
  panel.First();
  EXPECT_EQ(Shown(panel), (Lines{">1/2/50", "-", "-", "-", "-", "-", "-", "-",
                                 "-", "-", "-"}));
  // Text that doesn't parse as a date is refused, whereas a valid date missing from the index goes
  // to the next greater one, as words do.
  EXPECT_FALSE(panel.PositionAt("not a date"));
  EXPECT_TRUE(panel.PositionAt("1/1/50"));
  EXPECT_EQ(panel.CurrentText(), "1/2/50");
}

TEST_F(IndexPanelTest, AnEmptyIndexShowsNothing) {
  BuildWords();
  IndexPanel panel(app_, db_, engine::kKindCurrency, 0);
  panel.First();
  EXPECT_EQ(panel.current(), std::nullopt);
  EXPECT_EQ(Shown(panel), Lines(11, "-"));
  // With no current entry, moving must do nothing rather than invent a position.
  panel.LineDown();
  panel.Thumb(100);
  EXPECT_EQ(panel.CurrentText(), "");
}

TEST_F(IndexPanelTest, TheIndexCursorIsLeftWhereItWas) {
  BuildWords();
  // The key names no field, so the lookup compares the value alone.
  engine::TermKey key{"w12", 0};
  uint32_t datum = 0;
  ASSERT_EQ(engine::FindTerm(app_, db_.term_index, 0, &key, &datum,
                             engine::TermCompare::kValueOnly),
            engine::kTermOk);
  // A copy taken before the panel exists. The moves below walk the same word index, and other
  // users of this cursor depend on it still standing at "w12".
  engine::TermCursor before = db_.term_index.cursors[0];
  IndexPanel panel(app_, db_, engine::kKindWord, 0);
  panel.PositionAt("w03");
  panel.PageDown();
  panel.Thumb(0);
  panel.Last();
  EXPECT_EQ(db_.term_index.cursors[0], before);
}

TEST_F(IndexPanelTest, BrowserOpensAtTheValueTheFieldOrTheLastLookup) {
  BuildWords();
  IndexBrowserDialog at_value(app_, db_, engine::kKindWord, 0, "w08");
  EXPECT_EQ(at_value.text(), "w08");
  // With no value given, a chosen field opens at its first entry.
  IndexBrowserDialog of_field(app_, db_, engine::kKindWord, Id("Author"), "");
  EXPECT_EQ(of_field.text(), "w05");

  at_value.TypeText("w1");
  // "w1" isn't a value, so the panel goes to the next greater one, but the text box keeps what was
  // typed.
  EXPECT_EQ(at_value.panel().CurrentText(), "w10");
  EXPECT_EQ(at_value.text(), "w1");
  IndexBrowserDialog last(app_, db_, engine::kKindWord, 0, "");
  // Neither value nor field is given, so the dialog opens at the value the last lookup reached,
  // here the "w10" found by typing "w1".
  EXPECT_EQ(last.text(), "w10");

  last.ClickLine(7);
  EXPECT_EQ(last.text(), "w12");
  EXPECT_TRUE(last.text_selected());
  last.TypeText(std::string(80, 'w'));
  EXPECT_EQ(last.text().size(), IndexBrowserDialog::kMaxText);
  EXPECT_FALSE(last.text_selected());
}

TEST_F(IndexPanelTest, BrowseIndexAnswersTheTextOnOk) {
  BuildWords();
  platform_.ui.SetDialogHandler(
      IndexBrowserDialog::kDialogId, [](platform::DialogModel& model) {
        auto& browser = dynamic_cast<IndexBrowserDialog&>(model);
        browser.ClickLine(5);
        return true;
      });
  EXPECT_EQ(BrowseIndex(app_, db_, engine::kKindWord, 0, "w05"), "w06");
  platform_.ui.SetDialogHandler(IndexBrowserDialog::kDialogId,
                                [](platform::DialogModel&) { return false; });
  EXPECT_EQ(BrowseIndex(app_, db_, engine::kKindWord, 0, "w05"), std::nullopt);
}

}  // namespace
}  // namespace lexora::search
