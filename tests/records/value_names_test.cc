/*
 * Checks how an example of three names becomes templates and how stored names are rewritten with
 * them. ParseNameFormat() fills one template each for an earlier, the last but one and the last
 * name. ApplyNameFormat() picks a template for each stored name by its place in the text, and
 * FormatNames() does both steps for the line chosen in the settings. The fixture joins an AppState
 * to a headless platform, so that failed parses show up as message numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_platform.h"
#include "records/name_format.h"
#include "shell/app_state.h"
#include "shell/buttons.h"

namespace lexora::records {
namespace {

class NameFormatTest : public ::testing::Test {
 protected:
  NameFormatTest() {
    app_.platform = platform_.platform();
    app_.messages.reply_value = shell::kBtnOk;
  }

  // The message numbers shown so far.
  std::vector<unsigned> Shown() const { return platform_.ui.message_ids(); }

  void SetNames(std::string block, int chosen) {
    app_.word_lists.names.emplace();
    app_.word_lists.names->block = std::move(block);
    app_.settings.name_format = static_cast<int16_t>(chosen);
  }

  platform::HeadlessPlatform platform_;
  shell::AppState app_;
};

TEST_F(NameFormatTest, ExamplesGiveTheirTemplates) {
  NameFormat format;
  ASSERT_TRUE(ParseNameFormat(
      app_, "Full=SMITH, S.S., JONES, J.J. and BROWN, B.B.", &format));
  // Traced for SMITH: "." stands between the initials, ", " between surname and initials, and ".,
  // " after the name, so the dot of the last initial belongs to after_name. That part alone
  // differs for JONES and BROWN. The label "Full=" leaves no trace in the templates.
  NameTemplate after{true, InitialsOrder::kAfter, ".", ", ", "., "};
  EXPECT_EQ(format.templates[kEarlierName], after);
  after.after_name = ". and ";
  EXPECT_EQ(format.templates[kLastButOneName], after);
  after.after_name = ".";
  EXPECT_EQ(format.templates[kLastName], after);

  // Each name is read by itself, so one example can mix "S. S.", "J.J." and "B B" and give three
  // different separators.
  ASSERT_TRUE(
      ParseNameFormat(app_, "S. S. Smith; J.J. Jones & B B Brown", &format));
  EXPECT_EQ(format.templates[kEarlierName],
            (NameTemplate{false, InitialsOrder::kBefore, ". ", ". ", "; "}));
  EXPECT_EQ(format.templates[kLastButOneName],
            (NameTemplate{false, InitialsOrder::kBefore, ".", ". ", " & "}));
  EXPECT_EQ(format.templates[kLastName],
            (NameTemplate{false, InitialsOrder::kBefore, " ", " ", ""}));

  ASSERT_TRUE(ParseNameFormat(app_, "Smith/Jones/Brown", &format));
  EXPECT_EQ(format.templates[kEarlierName],
            (NameTemplate{false, InitialsOrder::kNone, "", "", "/"}));
  EXPECT_EQ(format.templates[kLastName].after_name, "");
  EXPECT_TRUE(Shown().empty());
}

TEST_F(NameFormatTest, StoredNamesAreRewritten) {
  struct Case {
    const char* example;
    const char* stored;
    const char* shown;
  };
  // With two stored names the first takes the last-but-one template, hence "SMITH, J.P. and". A
  // name without initials still gets its separators, which gives "SMITH, .". A text without a name
  // comes back unchanged, and "jp" is read as initials, which a kNone template drops.
  const Case kCases[] = {
      {"SMITH, S.S., JONES, J.J. and BROWN, B.B.",
       "Smith J P, Jones K, Brown A", "SMITH, J.P., JONES, K. and BROWN, A."},
      {"SMITH, S.S., JONES, J.J. and BROWN, B.B.", "J.P. Smith, K. Jones",
       "SMITH, J.P. and JONES, K."},
      {"SMITH, S.S., JONES, J.J. and BROWN, B.B.", "Smith", "SMITH, ."},
      {"SMITH, S.S., JONES, J.J. and BROWN, B.B.", "", ""},
      {"SMITH, S.S., JONES, J.J. and BROWN, B.B.", ", ; ", ", ; "},
      {"S.S. Smith, J.J. Jones and B.B. Brown", "Smith J P, Jones K, Brown A",
       "J.P. Smith, K. Jones and A. Brown"},
      {"Smith; Jones; Brown", "smith jp; o'neill-lee", "smith; o'neill-lee"},
      {"Smith; Jones; Brown", "Li, Wu", "Li; Wu"},
  };
  for (const Case& c : kCases) {
    NameFormat format;
    ASSERT_TRUE(ParseNameFormat(app_, c.example, &format)) << c.example;
    EXPECT_EQ(ApplyNameFormat(format, c.stored, nullptr), c.shown) << c.stored;
  }
}

TEST_F(NameFormatTest, IgnoredWordsAndLongTokens) {
  NameFormat format;
  ASSERT_TRUE(ParseNameFormat(app_, "SMITH, S.S., JONES, J.J. and BROWN, B.B.",
                              &format));
  // The length is passed because the list contains NUL characters, where a plain C string would
  // end: "et", "al" and their terminators make 7 bytes.
  std::string ignore("et\0al\0\0", 7);
  EXPECT_EQ(ApplyNameFormat(format, "Smith J, Jones K et al", &ignore),
            "SMITH, J. and JONES, K.");
  // Compared with case: "Et" is a surname.
  EXPECT_EQ(ApplyNameFormat(format, "Smith J Et", &ignore),
            "SMITH, J. and ET, .");
  // A surname is cut to 49 characters. The blank alone parts the two names, since 100 letters are
  // no initials.
  std::string stored = std::string(10000, 'a') + " " + std::string(100, 'B');
  std::string shown = ApplyNameFormat(format, stored, &ignore);
  EXPECT_EQ(shown,
            std::string(49, 'A') + ", . and " + std::string(49, 'B') + ", .");
  // Of the 30 initials 19 survive: 18 from the loop below and a last "J", whose dot comes from
  // after_name.
  std::string many = "Smith";
  for (int k = 0; k < 30; ++k) many += " j";
  std::string initials;
  for (int k = 0; k < 18; ++k) initials += "J.";
  EXPECT_EQ(ApplyNameFormat(format, many, nullptr),
            "SMITH, " + initials + "J.");
}

TEST_F(NameFormatTest, BrokenExamplesAreReported) {
  struct Case {
    const char* example;
    unsigned message;
  };
  const Case kCases[] = {
      {"SMITH, S.S., JONES, J.J.", 530},
      {"JONES, SMITH, BROWN", 531},
      {"SMITH, S., JONES, BROWN", 532},
  };
  for (const Case& c : kCases) {
    platform_.ui.ClearLines();
    NameFormat format;
    // Boxes pile up over the cases, as the indexes 0 and 2 after the loop need, so each case is
    // measured against the count before it.
    size_t before = Shown().size();
    EXPECT_FALSE(ParseNameFormat(app_, c.example, &format)) << c.example;
    ASSERT_EQ(Shown().size(), before + 1) << c.example;
    EXPECT_EQ(Shown().back(), c.message) << c.example;
  }
  EXPECT_NE(platform_.ui.message_boxes()[0].text.find("BROWN"),
            std::string::npos);
  EXPECT_NE(platform_.ui.message_boxes()[2].text.find("'S'"),
            std::string::npos);
}

TEST_F(NameFormatTest, TheChosenLineOfTheNamesList) {
  std::string block(
      "Plain=Smith, Jones, Brown\0"
      "Caps=SMITH S.S.; JONES J.J.; BROWN B.B.\0"
      "Bad=Brown\0\0",
      67);
  SetNames(block, 1);
  EXPECT_EQ(FormatNames(app_, "Smith J, Jones K"), "SMITH J.; JONES K.");
  SetNames(block, 0);
  EXPECT_EQ(FormatNames(app_, "Smith J, Jones K"), "Smith, Jones");
  // A choice outside the list returns the names as stored and shows nothing, unlike a chosen line
  // that fails to parse, which reports 530 first.
  for (int chosen : {-1, 3, 100}) {
    SetNames(block, chosen);
    EXPECT_EQ(FormatNames(app_, "Smith J"), "Smith J") << chosen;
  }
  EXPECT_TRUE(Shown().empty());
  SetNames(block, 2);
  EXPECT_EQ(FormatNames(app_, "Smith J"), "Smith J");
  EXPECT_EQ(Shown(), std::vector<unsigned>{530});
  app_.word_lists.names.reset();
  app_.settings.name_format = 0;
  EXPECT_EQ(FormatNames(app_, "Smith J"), "Smith J");
}

}  // namespace
}  // namespace lexora::records
