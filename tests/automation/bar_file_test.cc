/*
 * Checks the text form of a button bar in both directions, and the geometry that turns a pointer
 * position into a slot. Parsing walks the lines in order, giving slot lines and empty lines the
 * next slot and setting mouse lines aside. Formatting writes a line for every slot, so its output
 * can be split and parsed back to the same slots.
 */
#include "automation/bar_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/button_bar.h"

namespace lexora::automation {
namespace {

using Lines = std::vector<std::string>;

// Builds a slot line: picture number, command and description with a 0x7F between them.
std::string Slot(int picture, const std::string& command,
                 const std::string& description) {
  return std::to_string(picture) + "\x7F" + command + "\x7F" + description;
}

TEST(ParseBarFile, EachSlotLineFillsItsSlot) {
  BarFileContents bar =
      ParseBarFile({Slot(101, "Find(a)", "Find a"), Slot(200, "Next()", ""), "",
                    Slot(300, "Prev()", "Back")});
  ASSERT_TRUE(bar.slots[0]);
  EXPECT_EQ(*bar.slots[0], (BarButton{101, "Find(a)", "Find a"}));
  EXPECT_EQ(*bar.slots[1], (BarButton{200, "Next()", ""}));
  // The empty third line leaves slot 2 empty; the fourth is slot 3.
  EXPECT_FALSE(bar.slots[2]);
  EXPECT_EQ(*bar.slots[3], (BarButton{300, "Prev()", "Back"}));
  for (int k = 4; k < kBarSlots; ++k) EXPECT_FALSE(bar.slots[k]) << k;
}

// A line that cannot be read still uses up its slot, so the third line lands in slot 2 and not in
// slot 0.
TEST(ParseBarFile, LinesWithoutTwoSeparatorsLeaveTheirSlotEmpty) {
  BarFileContents bar =
      ParseBarFile({"no separator", "101\x7FNext()", Slot(102, "A()", "B"),
                    "\x7F\x7F", Slot(103, "C()", "with \x7F in it")});
  EXPECT_FALSE(bar.slots[0]);
  EXPECT_FALSE(bar.slots[1]);
  EXPECT_EQ(*bar.slots[2], (BarButton{102, "A()", "B"}));
  // Nothing before the first separator reads as picture 0.
  EXPECT_EQ(*bar.slots[3], (BarButton{0, "", ""}));
  // The description is everything after the second separator.
  EXPECT_EQ(bar.slots[4]->description, "with \x7F in it");
}

TEST(ParseBarFile, OnlyTheFirstTwentySixSlotLinesAreRead) {
  Lines lines;
  // Pictures run from 100 to 129, so slot 25 holds 125 and the last four lines find no slot.
  for (int k = 0; k < 30; ++k) lines.push_back(Slot(100 + k, "C()", ""));
  lines.push_back("!Late()");
  BarFileContents bar = ParseBarFile(lines);
  EXPECT_EQ(bar.slots[25]->picture, 125);
  // The mouse line after the 26th slot line is never reached.
  EXPECT_FALSE(bar.right_mouse);
}

TEST(ParseBarFile, MouseLinesTakeNoSlotAndTheFirstOfEachCounts) {
  BarFileContents bar =
      ParseBarFile({"!FindAll()", Slot(101, "A()", ""), "=Next()", "!Other()",
                    Slot(102, "B()", ""), "=Prev()"});
  EXPECT_EQ(bar.right_mouse, "FindAll()");
  EXPECT_EQ(bar.middle_mouse, "Next()");
  EXPECT_EQ(bar.slots[0]->picture, 101);
  EXPECT_EQ(bar.slots[1]->picture, 102);
  EXPECT_FALSE(bar.slots[2]);
}

TEST(ParseBarFile, CarriedLineBreaksBecomeRealOnes) {
  BarFileContents bar =
      ParseBarFile({Slot(101, "Find(a)\x0E\x0FNext()", "two\x0E\x0Flines"),
                    "!A()\x0E\x0F"
                    "B()"});
  EXPECT_EQ(bar.slots[0]->command, "Find(a)\r\nNext()");
  EXPECT_EQ(bar.slots[0]->description, "two\r\nlines");
  EXPECT_EQ(bar.right_mouse, "A()\r\nB()");
}

// A line break inside a command would split its slot line, so it is written as the pair 0x0E 0x0F
// and turned back when read.
TEST(FormatBarFile, TwentySixLinesThatReadBackTheSame) {
  BarSlots slots;
  slots[0] = BarButton{101, "Find(a)\r\nNext()", "Find, then next"};
  slots[3] = BarButton{305, "FileOpen()", ""};
  slots[25] = BarButton{235, "Comfort()", "Save all"};
  std::string text = FormatBarFile(slots);

  // The literals are broken after \x7F where the next letter is a hex digit, such as F or C, which
  // would otherwise be taken into the escape.
  std::string expected =
      "101\x7F"
      "Find(a)\x0E\x0FNext()\x7F"
      "Find, then next\r\n"
      "\r\n\r\n"
      "305\x7F"
      "FileOpen()\x7F\r\n";
  // Slots 4 to 24 are 21 empty lines; with slot 0, two empty ones, slot 3 and slot 25 that makes
  // 26.
  for (int k = 4; k < 25; ++k) expected += "\r\n";
  expected +=
      "235\x7F"
      "Comfort()\x7F"
      "Save all\r\n";
  EXPECT_EQ(text, expected);

  Lines lines;
  size_t start = 0;
  // Every line ends in a break, so no text is left over after the last one.
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(ParseBarFile(lines).slots, slots);
}

// Slots are 24 pixels wide from x = 4, so slot 25 starts at 4 + 24 * 25 = 604 and ends at 627. A
// button is 22 wide, but the two pixels after it still count as its slot: 27 gives slot 0.
TEST(BarSlotAt, TheSlotUnderThePointer) {
  struct Case {
    int x;
    std::optional<int> slot;
  } cases[] = {{-5, std::nullopt},
               {3, std::nullopt},
               {4, 0},
               {27, 0},
               {28, 1},
               {4 + 24 * 25, 25},
               {627, 25},
               {628, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(BarSlotAt(c.x), c.slot) << c.x;
  EXPECT_EQ(BarButtonRect(3), (shell::Rect{76, 2, 22, 22}));
}

}  // namespace
}  // namespace lexora::automation
