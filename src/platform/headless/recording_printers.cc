/*
 * Turns a print job into a list of PageOp records in place of output on a device. A successful
 * Open empties the list and hands out a surface, whose calls go through Add into the printers' own
 * ops, so the record outlives the surface and lasts until the next successful Open. The surface
 * holds a reference, so the RecordingPrinters must outlive it, and two surfaces open at once would
 * mix their calls in one list. Page size and faults are read at each call, so a change takes
 * effect in the middle of a job.
 */
#include "platform/headless/recording_printers.h"

#include <cstdlib>
#include <utility>

namespace lexora::platform {

namespace {

// Windows' usual ten points, when a font asks for no size.
constexpr int kDefaultFontHeight = 35;

class RecordingSurface : public PageSurface {
 public:
  explicit RecordingSurface(RecordingPrinters& printers)
      : printers_(printers) {}

  int page_width() const override { return printers_.page_width; }
  int page_height() const override { return printers_.page_height; }

  bool StartDocument(std::string_view name) override {
    Add(PageOp::Kind::kStartDocument).text = std::string(name);
    return true;
  }
  // The page number goes up before the op is added, so the first page's own start op already
  // carries 1.
  bool StartPage() override {
    ++page_;
    Add(PageOp::Kind::kStartPage);
    return true;
  }
  bool EndPage() override {
    Add(PageOp::Kind::kEndPage);
    ++pages_ended_;
    // The op is recorded even when the call fails. With fail_end_page at 2 only the second call
    // fails; at 0 none does, since the count is already 1 here.
    return pages_ended_ != printers_.fail_end_page;
  }
  bool EndDocument() override {
    Add(PageOp::Kind::kEndDocument);
    return !printers_.fail_end_document;
  }
  void AbortDocument() override { Add(PageOp::Kind::kAbortDocument); }

  void SetFont(const PageFont& font) override { font_ = font; }
  void SetTextColor(uint32_t rgb) override { color_ = rgb; }

  // A font height may be negative, as in Windows, so only its magnitude counts.
  int LineHeight() override {
    return font_.height == 0 ? kDefaultFontHeight : std::abs(font_.height);
  }
  int ExternalLeading() override { return 0; }
  // The division drops the half: the default height of 35 gives 17, so three bytes of text measure
  // 51.
  int AverageCharWidth() override { return LineHeight() / 2; }
  int TextWidth(std::string_view text) override {
    return static_cast<int>(text.size()) * AverageCharWidth();
  }

  void DrawText(int x, int y, std::string_view text,
                const PageRect& clip) override {
    PageOp& op = Add(PageOp::Kind::kText);
    op.rect = {x, y, TextWidth(text), LineHeight()};
    op.clip = clip;
    op.text = std::string(text);
  }
  void DrawFrame(const PageRect& rect, uint32_t rgb) override {
    PageOp& op = Add(PageOp::Kind::kFrame);
    op.rect = rect;
    op.color = rgb;
  }
  void FillRect(const PageRect& rect, uint32_t rgb) override {
    PageOp& op = Add(PageOp::Kind::kFill);
    op.rect = rect;
    op.color = rgb;
  }
  void DrawPicture(const PageRect& rect, int width, int height,
                   const std::vector<uint32_t>& pixels) override {
    PageOp& op = Add(PageOp::Kind::kPicture);
    op.rect = rect;
    op.picture_width = width;
    op.picture_height = height;
    if (!pixels.empty()) op.first_pixel = pixels.front();
  }

 private:
  // Stamps the op with the current page, font and text colour; frames and fills then put their own
  // colour over it. The reference holds only until the next op is added, as the vector may move.
  PageOp& Add(PageOp::Kind kind) {
    PageOp op;
    op.kind = kind;
    op.page = page_;
    op.font = font_;
    op.color = color_;
    printers_.ops.push_back(std::move(op));
    return printers_.ops.back();
  }

  RecordingPrinters& printers_;
  PageFont font_;
  uint32_t color_ = 0;
  int page_ = 0;
  int pages_ended_ = 0;
};

}  // namespace

// Cancelled dialogs are counted too, and leave `printer` untouched.
bool RecordingPrinters::RunSetupDialog(Printer* printer) {
  ++setup_dialogs_run;
  if (!setup_answer) return false;
  *printer = *setup_answer;
  return true;
}

// A refused open leaves the last job's printer and ops in place.
std::unique_ptr<PageSurface> RecordingPrinters::Open(const Printer& printer) {
  if (refuse_open) return nullptr;
  opened = printer;
  ops.clear();
  return std::make_unique<RecordingSurface>(*this);
}

std::vector<PageOp> RecordingPrinters::Ops(PageOp::Kind kind) const {
  std::vector<PageOp> found;
  for (const PageOp& op : ops) {
    if (op.kind == kind) found.push_back(op);
  }
  return found;
}

std::vector<PageOp> RecordingPrinters::TextsOnPage(int page) const {
  std::vector<PageOp> found;
  for (const PageOp& op : ops) {
    if (op.kind == PageOp::Kind::kText && op.page == page) found.push_back(op);
  }
  return found;
}

std::optional<PageOp> RecordingPrinters::FindText(std::string_view text) const {
  for (const PageOp& op : ops) {
    if (op.kind == PageOp::Kind::kText && op.text == text) return op;
  }
  return std::nullopt;
}

}  // namespace lexora::platform
