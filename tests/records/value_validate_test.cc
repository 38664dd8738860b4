/*
 * Checks the questions asked before a record is saved and what the answers do. Each test lists
 * texts with their ValueRules, and ValidateRecord() goes through the fields in order, asking
 * through the message box of ScriptedUi, which logs the message numbers and texts. Yes stops the
 * save and gives the field to return to; No goes on. MatchesTemplate() is also tested alone,
 * because it changes the text it checks.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "records/validate_values.h"
#include "records/value_fixture.h"
#include "shell/app_state.h"
#include "shell/buttons.h"

namespace lexora::records {
namespace {

// Answers the questions from a script, No once the script is used up, and
// keeps what was asked.
class ScriptedUi : public platform::HeadlessUi {
 public:
  uint16_t RunMessageBox(const platform::MessageBoxModel& box) override {
    asked.push_back(box.message_id);
    texts.push_back(box.text);
    if (answers.empty()) return shell::kBtnNo;
    uint16_t answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::deque<uint16_t> answers;
  std::vector<unsigned> asked;
  std::vector<std::string> texts;
};

// Keeps the texts apart from the fields that point to them. One entry of texts_ belongs to the
// entry of fields_ at the same position, so both must be cleared and filled together.
class ValidateTest : public ::testing::Test {
 protected:
  // The platform is copied first and its ui replaced afterwards; the other way round the copy
  // would overwrite the pointer to the scripted one.
  ValidateTest() {
    app_.platform = platform_.platform();
    app_.platform.ui = &ui_;
  }

  // The text pointer stays null until Validate() sets it. The returned reference is good only
  // until the next Add(), since a growing vector may move its elements.
  FieldToCheck& Add(std::string text, ValueRules rules) {
    texts_.push_back(std::move(text));
    fields_.push_back(FieldToCheck{std::move(rules), nullptr, true});
    return fields_.back();
  }

  // Links texts and fields anew on each run, so a test may still change a text after adding it.
  bool Validate() {
    auto it = texts_.begin();
    for (FieldToCheck& field : fields_) field.text = &*it++;
    return ValidateRecord(app_, values_.settings(), fields_, &focus_);
  }

  static ValueRules Typed(const char* name, int kind) {
    ValueRules rules;
    rules.name = name;
    rules.kind = kind;
    return rules;
  }

  platform::HeadlessPlatform platform_;
  ScriptedUi ui_;
  shell::AppState app_;
  ValueFixture values_;
  std::deque<std::string> texts_;
  std::vector<FieldToCheck> fields_;
  // Index of the field to return to; -1 stays in place when nothing stops the save.
  int focus_ = -1;
};

TEST_F(ValidateTest, EveryCheckAsksItsQuestion) {
  struct Case {
    const char* text;
    ValueRules rules;
    unsigned message;  // 0: passes
  };
  std::string vocabulary("red green\0blue\0\0", 16);
  std::string picks("Hard cover\0Paper back\0\0", 23);
  auto rules = [](int kind) {
    ValueRules r;
    r.name = "F";
    r.kind = kind;
    return r;
  };
  ValueRules mandatory = rules(kKindText);
  mandatory.mandatory = true;
  ValueRules vocab = rules(kKindText);
  vocab.vocabulary = &vocabulary;
  ValueRules pick = rules(kKindText);
  pick.pick_list = &picks;
  ValueRules shape = rules(kKindText);
  shape.format_template = "99-AA";
  ValueRules spell = rules(kKindText);
  spell.spellcheck = true;
  // A vocabulary is checked word by word without regard to case, so "red purple blue" asks once,
  // for purple. A pick list wants a whole entry: "paper" fails although "Paper back" is listed.
  // Blank text passes a typed field, but together with control characters it does not satisfy a
  // mandatory one. A template also fixes the length, as "12-abc" and "1-ab" show.
  const Case kCases[] = {
      {"2/30/94", rules(kKindDate), 447},
      {"  ", rules(kKindDate), 0},
      {" 1/2/94", rules(kKindDate), 0},
      {"83501", rules(kKindNumber), 447},
      {"$83501", rules(kKindCurrency), 447},
      {"8388608", rules(kKindInteger), 447},
      {"any time", rules(kKindTime), 0},
      {"2/30/94", rules(kKindText), 0},
      {" \t\x01", mandatory, 412},
      {"x", mandatory, 0},
      {"Red, BLUE green", vocab, 0},
      {"red purple blue", vocab, 333},
      {"", vocab, 0},
      {"paper BACK", pick, 0},
      {"paper", pick, 359},
      {"", pick, 0},
      {"12-ab", shape, 0},
      {"12-a1", shape, 416},
      {"12-abc", shape, 416},
      {"1-ab", shape, 416},
      {"", shape, 0},
      {"teh speling", spell, 0},
  };
  for (const Case& c : kCases) {
    ui_.asked.clear();
    fields_.clear();
    texts_.clear();
    Add(c.text, c.rules);
    EXPECT_TRUE(Validate()) << c.text;  // answered No
    std::vector<unsigned> expected;
    if (c.message != 0) expected.push_back(c.message);
    EXPECT_EQ(ui_.asked, expected) << c.text;
  }
}

TEST_F(ValidateTest, MessagesNameTheFieldTheWordAndTheTemplate) {
  std::string vocabulary("red\0\0", 5);
  ValueRules vocab = Typed("Colour", kKindText);
  vocab.vocabulary = &vocabulary;
  Add("red purple", vocab);
  ValueRules shape = Typed("Code", kKindText);
  shape.format_template = "AA";
  Add("a1", shape);
  Validate();
  ASSERT_EQ(ui_.texts.size(), 2u);
  // rfind() with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(ui_.texts[0].rfind("The word 'purple' is not in the vocabulary "
                               "for field 'Colour'.",
                               0),
            0u);
  EXPECT_NE(ui_.texts[1].find("'Code' do not match the format template 'AA'"),
            std::string::npos);
}

TEST_F(ValidateTest, AnswersDecideTheSaveAndTheFocus) {
  ValueRules both = Typed("Year", kKindInteger);
  both.mandatory = true;
  // Field 0 passes; field 1 fails checks 1 and 3; field 2 fails check 1.
  auto build = [&] {
    fields_.clear();
    texts_.clear();
    Add("7", Typed("Ok", kKindInteger));
    Add("", both);
    Add("9999999999", Typed("Big", kKindInteger));
    // An empty text parses as nothing, so field 1 only misses its content.
    texts_[1] = " ";
  };

  // Yes at the first question ends the check at once: field 1 gets the focus and the bad number in
  // field 2 is never mentioned.
  build();
  ui_.asked.clear();
  ui_.answers = {shell::kBtnYes};
  EXPECT_FALSE(Validate());
  EXPECT_EQ(focus_, 1);
  EXPECT_EQ(ui_.asked, (std::vector<unsigned>{412}));

  build();
  focus_ = -1;
  ui_.asked.clear();
  ui_.answers = {shell::kBtnNo, shell::kBtnYes};
  EXPECT_FALSE(Validate());
  EXPECT_EQ(focus_, 2);
  EXPECT_EQ(ui_.asked, (std::vector<unsigned>{412, 447}));

  build();
  focus_ = -1;
  ui_.asked.clear();
  // No to all silences the later questions as well, so only 412 is asked and the save goes ahead
  // with the focus untouched.
  ui_.answers = {shell::kBtnNoToAll};
  EXPECT_TRUE(Validate());
  EXPECT_EQ(focus_, -1);
  EXPECT_EQ(ui_.asked, (std::vector<unsigned>{412}));

  build();
  ui_.asked.clear();
  ui_.answers = {};
  EXPECT_TRUE(Validate());
  EXPECT_EQ(ui_.asked, (std::vector<unsigned>{412, 447}));
}

TEST_F(ValidateTest, ChecksOfOneFieldRunInOrder) {
  std::string picks("one\0\0", 5);
  ValueRules all = Typed("All", kKindNumber);
  all.mandatory = true;
  all.pick_list = &picks;
  all.format_template = "9";
  // One text breaks three rules: 99999 is above the number limit, is no pick list entry, and is
  // longer than the template. The mandatory rule is met and stays silent.
  Add("99999 x", all);
  EXPECT_TRUE(Validate());
  EXPECT_EQ(ui_.asked, (std::vector<unsigned>{447, 359, 416}));
}

TEST(TemplateTest, CharacterClassesAndUpperCase) {
  ValueFixture f;
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
    const char* after;
  };
  // "!" takes any character and makes it upper case, while "X" takes any character as it is. The
  // change is made in place during the walk and is not undone on a mismatch: "abc" against "!!"
  // fails for its length but leaves "ABc". Characters such as "-" and "(" stand for themselves.
  const Case kCases[] = {
      {"!!-X", "ab-?", true, "AB-?"},
      {"!!", "abc", false, "ABc"},
      {"####", "1 +-", true, "1 +-"},
      {"#", "x", false, "x"},
      {"9", "a", false, "a"},
      {"AAA", "a\xE9Z", true, "a\xE9Z"},
      {"L", "t", true, "t"},
      {"L", "x", false, "x"},
      {"Y", "N", true, "N"},
      {"Y", "t", false, "t"},
      {"NN", "a1", true, "a1"},
      {"N", "_", false, "_"},
      {"T", "_", true, "_"},
      {"T", "-", false, "-"},
      {"(999)", "(123)", true, "(123)"},
      {"(999)", "[123]", false, "[123]"},
  };
  for (const Case& c : kCases) {
    std::string text = c.text;
    EXPECT_EQ(MatchesTemplate(c.pattern, &text, f.settings()), c.matches)
        << c.pattern << " " << c.text;
    EXPECT_EQ(text, c.after) << c.pattern;
  }
  std::string hostile(10000, 'x');
  EXPECT_FALSE(MatchesTemplate("XX", &hostile, f.settings()));
}

TEST_F(ValidateTest, LongTextsAreChecked) {
  std::string vocabulary("a\0\0", 3);
  ValueRules vocab = Typed("V", kKindText);
  vocab.vocabulary = &vocabulary;
  Add(std::string(10000, 'b'), vocab);
  ValueRules number = Typed("N", kKindNumber);
  number.mandatory = true;
  Add(std::string(10000, '9'), number);
  EXPECT_TRUE(Validate());
  EXPECT_EQ(ui_.asked, (std::vector<unsigned>{333, 447}));
  // The unknown word of 10000 letters is quoted with its first 256 only.
  EXPECT_NE(ui_.texts[0].find("'" + std::string(256, 'b') + "'"),
            std::string::npos);
}

}  // namespace
}  // namespace lexora::records
