/*
 * Checks the functions that treat one string as a list of names separated by white space, without
 * needing a database. AddKinName and RemoveKinName edit the string in place and return whether it
 * changed, while KinNames and HasKinName only read it. Names are compared whole and without regard
 * to case.
 */
#include "records/kin_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexora::records {
namespace {

TEST(KinListsTest, AddAppendsUnlessPresent) {
  struct Case {
    std::string list;
    std::string name;
    std::string expected;
    bool added;
  };
  const Case cases[] = {
      {"", "Alpha", "Alpha", true},
      {"Alpha", "Beta", "Alpha Beta", true},
      {"Alpha Beta", "beta", "Alpha Beta", false},  // case-blind
      {"Alpha\r\nBeta", "BETA", "Alpha\r\nBeta", false},
      {"Alpha ", "Beta", "Alpha Beta", true},  // no second blank
      {"Alpha", "Alph", "Alpha Alph", true},   // a prefix is another name
      {"Alpha", "", "Alpha", false},
  };
  for (const Case& c : cases) {
    // The functions edit their argument, so each case works on a copy.
    std::string list = c.list;
    EXPECT_EQ(AddKinName(&list, c.name), c.added) << c.list << " + " << c.name;
    EXPECT_EQ(list, c.expected) << c.list << " + " << c.name;
  }
}

TEST(KinListsTest, RemoveTakesTheFollowingSpace) {
  struct Case {
    std::string list;
    std::string name;
    std::string expected;
    bool removed;
  };
  // White space after the removed name goes with it, so taking Beta out of "Alpha\tBeta\r\nGamma"
  // also takes the whole line break but keeps the tab. Every occurrence is removed, as "Beta Alpha
  // Beta" shows.
  const Case cases[] = {
      {"Alpha Beta Gamma", "Beta", "Alpha Gamma", true},
      {"Alpha Beta", "alpha", "Beta", true},
      {"Alpha Beta", "Beta", "Alpha ", true},
      {"Alpha\tBeta\r\nGamma", "Beta", "Alpha\tGamma", true},
      {"Alpha Beta", "Delta", "Alpha Beta", false},
      {"Alphabet Alpha", "Alpha", "Alphabet ", true},
      {"Beta Alpha Beta", "Beta", "Alpha ", true},
      {"", "Beta", "", false},
  };
  for (const Case& c : cases) {
    std::string list = c.list;
    EXPECT_EQ(RemoveKinName(&list, c.name), c.removed) << c.list;
    EXPECT_EQ(list, c.expected) << c.list;
  }
}

TEST(KinListsTest, NamesAreSplitAtAnyWhiteSpace) {
  // A run of white space counts as one break, so no empty names appear.
  EXPECT_EQ(KinNames(" Alpha\tBeta\r\n\r\nGamma  "),
            (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_TRUE(KinNames(" \t\r\n").empty());
  EXPECT_TRUE(HasKinName("Alpha Beta", "BETA"));
  EXPECT_FALSE(HasKinName("Alpha Beta", "Bet"));
}

}  // namespace
}  // namespace lexora::records
