/*
 * Drives the search form step by step, choosing a field, then a phrase, then typing a value, and
 * checks the clause that comes out. The kind of the field decides which phrases are offered, and
 * the phrase decides whether a value is needed and how it is written. Typing also moves a panel of
 * index words, which may complete the value. The fixture holds five small records, so that clauses
 * can be run as searches and checked by record number. The last test reaches the form through the
 * search command instead.
 */
#include "search/search_form.h"

#include <string>
#include <vector>

#include "search/search_dialog.h"
#include "search/search_fixture.h"
#include "search/search_options.h"

namespace lexora::search {
namespace {

using Ids = std::vector<unsigned>;

// The operator takes two characters in every clause, with a space filling up "=", ">" and "<".
// Stars or quotes go around the value, and phrases 825 and 826 leave out the value even though one
// is passed.
TEST(FormClause, EachPhraseWritesItsClause) {
  struct Case {
    unsigned phrase;
    const char* clause;
  };
  const Case cases[] = {
      {800, "Title= smith"},     {801, "Title<>smith"},
      {810, "Title= smith"},     {811, "Title= smith*"},
      {812, "Title= *smith"},    {813, "Title= *smith*"},
      {814, "Title= \"smith\""}, {815, "Title==smith"},
      {816, "Title<>smith"},     {817, "Title<>smith*"},
      {818, "Title<>*smith"},    {819, "Title<>*smith*"},
      {820, "Title<>\"smith\""}, {821, "Title><smith"},
      {825, "Title= "},          {826, "Title<>"},
      {830, "Title= smith"},     {831, "Title<>smith"},
      {832, "Title> smith"},     {833, "Title>=smith"},
      {834, "Title< smith"},     {835, "Title<=smith"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormClause("Title", c.phrase, "smith"), c.clause) << c.phrase;
  }
}

class SearchFormTest : public SearchTest {
 protected:
  // Tests name these records by their place here, 0 to 4. Record 2 is the one with an empty Notes
  // field, and record 4 has nothing but a date.
  void SetUp() override {
    records_.push_back(TestRecord{"Book", "", {{"Author", "John Smith"}}});
    records_.push_back(TestRecord{"Book", "", {{"Author", "Jane Smyth"}}});
    records_.push_back(
        TestRecord{"Note", "", {{"Notes", ""}, {"Text", "cat and dog"}}});
    records_.push_back(TestRecord{"Note", "", {{"Notes", "smithy"}}});
    records_.push_back(TestRecord{"Book", "", {{"Born", "1/2/50"}}});
    Build();
    app_.active_database = &db_;
    app_.global_definitions = defs_;
  }

  // Looks the name up in a form made for the purpose, since places in the list depend on the
  // defined fields. An unknown name gives the size of the list, one past the last choice.
  size_t Choice(const std::string& name) {
    SearchFormDialog form(app_, db_, "Find Records", 0);
    const auto& choices = form.field_choices();
    return static_cast<size_t>(std::find(choices.begin(), choices.end(), name) -
                               choices.begin());
  }
};

TEST_F(SearchFormTest, EachKindOfFieldOffersItsPhrases) {
  Ids text{810, 811, 812, 813, 814, 815, 816,
           817, 818, 819, 820, 821, 825, 826};
  Ids typed{830, 831, 832, 833, 834, 835, 825, 826};
  struct Case {
    std::string choice;
    int kind;
    std::string name;
    Ids phrases;
  };
  const Case cases[] = {
      {"(Any text field)", 0, "", text},
      {"(Any date field)", 1, "", typed},
      {"(Any number field)", 3, "", typed},
      {"(Any currency field)", 4, "", typed},
      {"(Any integer field)", 7, "", typed},
      {"(Any time field)", 2, "", typed},
      {"(The record name)", 6, "", {800, 801}},
      {"(The record type)", 5, "", {800, 801}},
      {"Author", 0, "Author", text},
      {"Born", 1, "Born", typed},
      {"Pages", 7, "Pages", typed},
  };
  SearchFormDialog form(app_, db_, "Find Records", 0);
  // Eight general choices come before the defined fields.
  EXPECT_EQ(form.field_choices().size(), 8 + defs_.fields.size());
  for (const Case& c : cases) {
    form.ChooseField(Choice(c.choice));
    EXPECT_EQ(form.kind(), c.kind) << c.choice;
    EXPECT_EQ(form.field_name(), c.name) << c.choice;
    // The general choices have no name and the id 0; for them the kind alone says what is
    // searched.
    EXPECT_EQ(form.field_id(), c.name.empty() ? 0 : Id(c.name)) << c.choice;
    EXPECT_EQ(form.operators(), c.phrases) << c.choice;
    EXPECT_EQ(form.operator_choice(), 0u) << c.choice;
  }
  EXPECT_EQ(form.OperatorTexts().front(), "is equal to");
}

// The phrase is kept as a place in the list, which means the same only within one kind: place 3 is
// phrase 813 for text but 833 for a date, so a change of kind goes back to 0.
TEST_F(SearchFormTest, AFieldOfTheSameKindKeepsThePhraseAndEmptiesTheValue) {
  SearchFormDialog form(app_, db_, "Find Records", Choice("Author"));
  form.ChooseOperator(3);
  form.TypeValue("smi");
  form.ChooseField(Choice("Notes"));
  EXPECT_EQ(form.operator_choice(), 3u);
  EXPECT_EQ(form.value(), "");
  form.ChooseField(Choice("Born"));
  EXPECT_EQ(form.operator_choice(), 0u);
}

TEST_F(SearchFormTest, TheValueBoxAndOk) {
  SearchFormDialog form(app_, db_, "Find Records", Choice("Notes"));
  EXPECT_TRUE(form.value_shown());
  EXPECT_FALSE(form.ok_enabled());
  form.TypeValue("x");
  EXPECT_TRUE(form.ok_enabled());
  form.TypeValue("");
  // The number is a place in the list of text phrases, where 12 is phrase 825. It needs no value,
  // so OK is enabled although the box is empty.
  form.ChooseOperator(12);  // is empty
  EXPECT_FALSE(form.value_shown());
  EXPECT_TRUE(form.ok_enabled());
  EXPECT_EQ(form.Clause(), "Notes= ");
  // It finds the records whose Notes are there and empty.
  EXPECT_EQ(Find(form.Clause()), RecordSet{2});
  form.ChooseOperator(13);
  EXPECT_EQ(form.Clause(), "Notes<>");
}

TEST_F(SearchFormTest, TypingPositionsTheIndexAndCompletes) {
  SearchFormDialog form(app_, db_, "Find Records", Choice("Author"));
  EXPECT_EQ(form.panel().CurrentText(), "jane");
  form.TypeValue("Sm");
  EXPECT_EQ(form.panel().CurrentText(), "smith");
  // Typed letters keep their case and the index word supplies the rest: "Sm" and "ith" from
  // "smith". The selection starts at 2, right after what was typed.
  EXPECT_EQ(form.value(), "Smith");
  EXPECT_EQ(form.selection_start(), 2u);
  // Typing on over the selection: "Smy" has grown from "Sm".
  form.TypeValue("Smy");
  EXPECT_EQ(form.value(), "Smyth");
  // Deleting the completion does not bring it back.
  form.TypeValue("Smy");
  // The same call gave "Smyth" just before. What differs is the text it replaces: then "Sm" had
  // been typed, now the box held the longer "Smyth".
  EXPECT_EQ(form.value(), "Smy");
  EXPECT_EQ(form.selection_start(), 3u);

  // Not a word: the index stays.
  form.TypeValue("j s");
  EXPECT_EQ(form.panel().CurrentText(), "smyth");
  EXPECT_EQ(form.value(), "j s");
  // Nor for a phrase that does not give the start of the word.
  form.ChooseOperator(2);  // contains a word ending with
  form.TypeValue("j");
  EXPECT_EQ(form.panel().CurrentText(), "smyth");
  EXPECT_EQ(form.value(), "j");
  EXPECT_EQ(form.Clause(), "Author= *j");
}

TEST_F(SearchFormTest, RecordTypesCompleteWithoutTheirPrefix) {
  SearchFormDialog form(app_, db_, "Find Records", Choice("(The record type)"));
  form.TypeValue("no");
  EXPECT_EQ(form.value(), "note");
  EXPECT_EQ(form.selection_start(), 2u);
  EXPECT_EQ(Find(form.Clause()), (RecordSet{2, 3}));
  // A clicked line brings the colon of the index word with it, while typing leaves it out; the
  // search finds the record type either way.
  form.ClickLine(0);
  EXPECT_EQ(form.value(), ":book");
  EXPECT_EQ(Find(form.Clause()), (RecordSet{0, 1, 4}));
}

TEST_F(SearchFormTest, ClickingALineTakesItsValueOrEmptiesTheBox) {
  SearchFormDialog form(app_, db_, "Find Records", Choice("Author"));
  form.TypeValue("smith");
  const auto& lines = form.panel().lines();
  // A row of -1 means the word is not on the panel, and the ASSERTs below stop the test before
  // such a row is used as an index. "dog" comes from the field Text, so its line belongs to
  // another field than Author.
  int own = -1, other = -1;
  for (int row = 0; row < IndexPanel::kLines; ++row) {
    if (lines[row].blank) continue;
    if (lines[row].text == "john") own = row;
    if (lines[row].text == "dog") other = row;
  }
  ASSERT_GE(own, 0);
  ASSERT_GE(other, 0);
  EXPECT_TRUE(lines[other].other_field);
  form.ClickLine(own);
  EXPECT_EQ(form.value(), "john");
  EXPECT_EQ(form.selection_start(), 4u);
  // This row was found before the first click, so the test counts on a click leaving the lines in
  // place.
  form.ClickLine(other);
  EXPECT_EQ(form.value(), "");
}

TEST_F(SearchFormTest, ClausesRunAsSearches) {
  SearchFormDialog form(app_, db_, "Find Records", Choice("Author"));
  form.ChooseOperator(4);  // contains a word like
  form.TypeValue("smith");
  EXPECT_EQ(form.Clause(), "Author= \"smith\"");
  EXPECT_EQ(Find(form.Clause()), (RecordSet{0, 1}));

  // A connective in the value cuts the command into clauses.
  form.ChooseField(0);  // (Any text field)
  // Needed because Author is a text field too: the change of field kept phrase 4, and the value
  // would be put in quotes.
  form.ChooseOperator(0);
  form.TypeValue("cat [or] smithy");
  EXPECT_EQ(form.Clause(), "(text)= cat [or] smithy");
  EXPECT_EQ(Find(form.Clause()), (RecordSet{2, 3}));

  form.ChooseFindAll();
  EXPECT_EQ(form.Clause(), "(text)= *");
  // Record 4 is found as well, although its only field is a date.
  EXPECT_EQ(Find(form.Clause()), All());
}

TEST_F(SearchFormTest, SearchCommandsWithoutArgumentsOpenTheForm) {
  size_t born = Choice("Born");
  std::string caption;
  size_t opened_with = 0;
  platform_.ui.SetDialogHandler(
      SearchFormDialog::kDialogId, [&](platform::DialogModel& model) {
        auto& form = dynamic_cast<SearchFormDialog&>(model);
        caption = form.caption();
        opened_with = form.field_choice();
        // The field comes first, because choosing one empties the value and, as the kind changes
        // here from text to date, resets the phrase.
        form.ChooseField(born);
        form.ChooseOperator(3);  // is greater than or equal to
        form.TypeValue("1/1/50");
        return true;
      });
  EXPECT_EQ(AskSearchCommand(app_, CombineOp::kWiden), "Born>=1/1/50");
  EXPECT_EQ(caption, "Widen the Hit List");
  EXPECT_EQ(opened_with, 0u);
  AskSearchCommand(app_, CombineOp::kFind);
  // The form opens on the field chosen the last time, so the choice outlasts the dialog that made
  // it.
  EXPECT_EQ(opened_with, born);
  EXPECT_EQ(caption, "Find Records");

  platform_.ui.SetDialogHandler(SearchFormDialog::kDialogId,
                                [](platform::DialogModel&) { return false; });
  EXPECT_EQ(AskSearchCommand(app_, CombineOp::kFind), std::nullopt);
  app_.settings.search_flags |= kSearchCommandLineDialog;
  AskSearchCommand(app_, CombineOp::kFind);
  // With the option on, the last dialog run is number 700 instead of the form.
  EXPECT_EQ(platform_.ui.dialogs_run().back(), 700);
}

}  // namespace
}  // namespace lexora::search
