/*
 * Checks printing by a record layout, the arrangement of items meant for the screen, when Print is
 * given no format. A test fills book_.items, calls UseLayout to put the layout into the database,
 * prints, and compares the recorded operations with screen places converted to tenths of a
 * millimetre. The page margin is added to those places, and what lies below the first page's
 * printable band is expected on later pages, shifted up by the height of a band. The remaining
 * tests cover records without a layout, pictures, hidden fields and a failing printer.
 */
#include <memory>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "layout/apply_layout.h"
#include "layout/layout_printout.h"
#include "print/print_fixture.h"
#include "print/print_messages.h"
#include "print/screen_units.h"
#include "records/field_def.h"
#include "records/field_id.h"

namespace lexora::print {
namespace {

using layout::ItemKind;
using layout::LayoutItem;
using records::FieldId;

constexpr int kMargin = layout::kLayoutPrintMargin;

LayoutItem Item(ItemKind kind, std::string text, int x, int y, int width,
                int height, uint8_t flags = 0) {
  LayoutItem item;
  item.kind = kind;
  item.text = std::move(text);
  item.x = x;
  item.y = y;
  item.width = width;
  item.height = height;
  item.flags = flags;
  return item;
}

// The field is identified by field_id and occurrence; the braced name is kept as the item's text
// as well.
LayoutItem FieldItem(const char* name, int occurrence, int x, int y, int width,
                     int height, uint8_t flags = 0) {
  LayoutItem item = Item(ItemKind::kField, std::string("{") + name + "}", x, y,
                         width, height, flags);
  item.field_id = FieldId(name);
  item.occurrence = occurrence;
  return item;
}

// Where a screen position lands on the first page.
int Tenths(int pixels) { return kMargin + PixelsToTenths(pixels); }
// Where a screen rectangle lands on the first page: its edges converted.
PageRect Place(int x, int y, int width, int height) {
  // The width is the distance between two converted edges, not a converted width. Conversion to
  // whole tenths can make the two differ by one, and then neighbouring items would no longer meet.
  return PageRect{Tenths(x), Tenths(y), Tenths(x + width) - Tenths(x),
                  Tenths(y + height) - Tenths(y)};
}

// Books printed by a layout for their type on the recording printers.
class LayoutPrintTest : public PrintTest {
 protected:
  LayoutPrintTest() {
    layout::InstallLayouts(app_);
    layout::InstallLayoutPrintout(app_);
    // UseLayout and the picture test write through db_.layout, so it needs a layout in place
    // before they run.
    db_.layout = layout::Layout{};
    book_.record_type = "book";  // types are matched without case
  }

  // Copies book_, so its items must be set before this call; later changes to them do not reach
  // the database. Only the record layouts are replaced, and pictures already added stay.
  void UseLayout() { db_.layout->records = {book_}; }

  layout::RecordLayout book_;
};

TEST_F(LayoutPrintTest, ItemsPrintAtTheirScreenPlacesInTenths) {
  AddBook("Melville", "Moby Dick");
  ListAll();
  LayoutItem label = Item(ItemKind::kText, "Written by", 8, 8, 80, 16);
  label.color = 0x0000FF;
  LayoutItem frame = Item(ItemKind::kFrame, "\x80", 4, 4, 320, 48);
  frame.color = 0x00FF00;
  LayoutItem fill = Item(ItemKind::kRectangle, "\x81", 4, 60, 96, 6);
  fill.color = 0xFF0000;
  book_.items = {
      label, FieldItem("Author", 0, 96, 8, 200, 16, layout::kItemBorder),
      Item(ItemKind::kButton, "\x11Go\x7FFind(x)\x10", 8, 30, 40, 20), frame,
      fill};
  UseLayout();
  ASSERT_TRUE(Print(kPrintCurrent, ""));
  EXPECT_EQ(Pages(), 1);

  std::optional<PageOp> text = printers().FindText("Written by");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rect.x, Tenths(8));
  EXPECT_EQ(text->rect.y, Tenths(8));
  EXPECT_EQ(text->color, 0x0000FFu);
  // The clip ends at the converted right edge of the item, 8 + 80 = 88 pixels, and not at the end
  // of the text.
  EXPECT_EQ(text->clip.right(), Tenths(88));

  std::optional<PageOp> author = printers().FindText("Melville");
  ASSERT_TRUE(author);
  EXPECT_EQ(author->rect.x, Tenths(96));
  EXPECT_EQ(author->rect.y, Tenths(8));
  // The button prints nothing, the title has no item.
  EXPECT_FALSE(printers().FindText("Go"));
  EXPECT_FALSE(printers().FindText("Moby Dick"));

  std::vector<PageOp> frames = printers().Ops(PageOp::Kind::kFrame);
  // The field is listed before the frame item, yet its border comes second: the drawing order is
  // not simply the order of the list.
  ASSERT_EQ(frames.size(), 2u);
  // The frame item in its colour, then the field's border in black a
  // screen pixel outside its field.
  EXPECT_EQ(frames[0].rect, Place(4, 4, 320, 48));
  EXPECT_EQ(frames[0].color, 0x00FF00u);
  const int gap = PixelsToTenths(1);
  const PageRect field = Place(96, 8, 200, 16);
  // The border is moved out by the gap on all four sides, so the width and height grow by twice
  // the gap.
  EXPECT_EQ(frames[1].rect,
            (PageRect{field.x - gap, field.y - gap, field.width + 2 * gap,
                      field.height + 2 * gap}));
  EXPECT_EQ(frames[1].color, 0u);
  std::vector<PageOp> fills = printers().Ops(PageOp::Kind::kFill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].rect, Place(4, 60, 96, 6));
  EXPECT_EQ(fills[0].color, 0xFF0000u);
}

TEST_F(LayoutPrintTest, EachRecordStartsAPageAndOtherTypesPrintPlainly) {
  AddBook("Melville", "Moby Dick");
  AddBook("Austen", "Emma", "Memo");
  AddBook("Eliot", "Middlemarch");
  ListAll();
  // The layout has a Title item alone, so pages 1 and 3 show no author, while the plainly printed
  // record on page 2 shows both fields.
  book_.items = {FieldItem("Title", 0, 10, 10, 300, 16)};
  UseLayout();
  ASSERT_TRUE(Print(kPrintHitList, ""));
  ASSERT_EQ(Pages(), 3);
  EXPECT_EQ(TextsOn(1), std::vector<std::string>{"Moby Dick"});
  // The memo has no record layout: the plain printout gives its fields
  // beside their names.
  EXPECT_EQ(TextsOn(2),
            (std::vector<std::string>{"Author", "Austen", "Title", "Emma"}));
  EXPECT_EQ(TextsOn(3), std::vector<std::string>{"Middlemarch"});
}

TEST_F(LayoutPrintTest, ItemsBelowThePageContinueOnTheNextPages) {
  AddBook("Melville", "Moby Dick");
  ListAll();
  // The height that one page can show, between the top and bottom margins. The tests treat pages
  // as consecutive bands of this height cut from one long sheet.
  const int band = printers().page_height - 2 * kMargin;
  // A screen place past the first page's end, and a frame crossing it.
  const int low = 1300;
  // Guards the premise of the test: if the field still fitted on the first page, the checks below
  // would prove nothing about going on to the next.
  ASSERT_GT(PixelsToTenths(low), band);
  book_.items = {FieldItem("Title", 0, 10, low, 300, 16),
                 Item(ItemKind::kFrame, "\x80", 0, 1000, 100, 200)};
  UseLayout();
  ASSERT_TRUE(Print(kPrintCurrent, ""));
  ASSERT_EQ(Pages(), 2);
  std::optional<PageOp> title = printers().FindText("Moby Dick");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->page, 2);
  // One band is taken off because the text is on the second page. A place 100 tenths past the
  // first band would land 100 tenths below the top margin.
  EXPECT_EQ(title->rect.y, kMargin + PixelsToTenths(low) - band);

  // The frame is cut at the first page's bottom margin and goes on from
  // the second's top margin.
  std::vector<PageOp> frames = printers().Ops(PageOp::Kind::kFrame);
  // One frame item becomes two operations. Their heights add up to that of the whole frame, since
  // the first ends where the band ends and the second takes the rest.
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].page, 1);
  EXPECT_EQ(frames[0].rect.y, Tenths(1000));
  EXPECT_EQ(frames[0].rect.bottom(), kMargin + band);
  EXPECT_EQ(frames[1].page, 2);
  EXPECT_EQ(frames[1].rect.y, kMargin);
  EXPECT_EQ(frames[1].rect.bottom(), Tenths(1200) - band);
}

TEST_F(LayoutPrintTest, AnAutoSizedWrappedFieldRunsOnOverPages) {
  std::string notes;
  // The words are numbered, so a line that is lost, repeated or out of order shows up in the
  // comparison below.
  for (int i = 0; i < 200; ++i) notes += "word" + std::to_string(i) + " ";
  NewRecord("Book");
  AddField("Title", "Long");
  AddField("Notes", notes);
  ASSERT_GE(Store(), 0);
  ListAll();
  // Narrow enough for one word a line; AutoSize gives it every line.
  book_.items = {FieldItem("Notes", 0, 0, 0, 60, 16, layout::kItemAutoSize)};
  UseLayout();
  ASSERT_TRUE(Print(kPrintCurrent, ""));

  std::vector<PageOp> lines = printers().Ops(PageOp::Kind::kText);
  ASSERT_EQ(lines.size(), 200u);
  EXPECT_GT(Pages(), 1);
  const int band = printers().page_height - 2 * kMargin;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].text, "word" + std::to_string(i) + " ");
    // Every line on the page its place on the sheet falls on, inside the
    // margins.
    const int sheet_y = static_cast<int>(i) * lines[0].rect.height;
    // The quotient picks the page and the remainder the place on it. A line that begins exactly
    // one band down gives 1 and 0, so it stands at the top margin of page 2.
    EXPECT_EQ(lines[i].page, 1 + sheet_y / band);
    EXPECT_EQ(lines[i].rect.y, kMargin + sheet_y % band);
  }
}

TEST_F(LayoutPrintTest, PicturesAndHiddenFields) {
  Define("Secret", records::kTypeText, records::kAttrHidden);
  NewRecord("Book");
  AddField("Title", "Flags");
  AddField("Secret", "hush");
  ASSERT_GE(Store(), 0);
  ListAll();
  auto picture = std::make_shared<layout::Picture>();
  ASSERT_TRUE(layout::NewPicture(3, 2, 0xFF112233u, picture.get()));
  // A bitmap item finds its picture by its text, so this key must match the item's text below.
  db_.layout->pictures["logo.bmp"] = picture;
  book_.items = {Item(ItemKind::kBitmap, "logo.bmp", 20, 30, 60, 40),
                 FieldItem("Secret", 0, 0, 80, 100, 16),
                 FieldItem("Title", 0, 0, 100, 100, 16)};
  UseLayout();
  ASSERT_TRUE(Print(kPrintCurrent, ""));
  std::vector<PageOp> pictures = printers().Ops(PageOp::Kind::kPicture);
  ASSERT_EQ(pictures.size(), 1u);
  // The picture is placed in the item's rectangle, while the operation still reports the 3 pixels
  // of the source's own width.
  EXPECT_EQ(pictures[0].rect, Place(20, 30, 60, 40));
  EXPECT_EQ(pictures[0].picture_width, 3);
  EXPECT_EQ(pictures[0].first_pixel, 0xFF112233u);
  EXPECT_FALSE(printers().FindText("hush"));
  EXPECT_TRUE(printers().FindText("Flags"));
}

TEST_F(LayoutPrintTest, AFailingPrinterEndsTheJob) {
  AddBook("Melville", "Moby Dick");
  AddBook("Eliot", "Middlemarch");
  ListAll();
  book_.items = {FieldItem("Title", 0, 10, 10, 300, 16)};
  UseLayout();
  // Must be set before Print. The job fails as page 1 ends, so the second record never gets a
  // page.
  printers().fail_end_page = 1;
  EXPECT_FALSE(Print(kPrintHitList, ""));
  EXPECT_EQ(Pages(), 1);
  // A failed job is aborted once, and the user gets a single message about it.
  EXPECT_EQ(printers().Ops(PageOp::Kind::kAbortDocument).size(), 1u);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{kMsgPrinterProblem});
}

}  // namespace
}  // namespace lexora::print
