/*
 * Keeps the state of the picture viewer and answers its buttons and keys. Follow reads the field's
 * text and, when it has changed, Load parses it, reads the file and sets page, turn, inversion,
 * zoom and scroll; Rebuild then makes the picture shown from the page as read. Zoom and fit change
 * only the scale, so they need no Rebuild, while page, turn and inversion do. The application
 * holds one viewer at most, and the record display calls Follow after each record shown.
 */
#include "layout/image_viewer.h"

#include <algorithm>
#include <cmath>

#include "engine/database_state.h"
#include "layout/picture_printout.h"
#include "layout/read_picture.h"
#include "records/current_record.h"
#include "records/record_view_show.h"
#include "shell/app_state.h"
#include "shell/string_table.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::layout {

namespace {

constexpr unsigned kCannotDisplay = 712;
constexpr int kQuarterTurn = 90;
constexpr int kFullTurn = 360;

// A quarter turn clockwise.
Picture TurnRight(const Picture& in) {
  // Width and height change places. In a picture 3 wide and 2 high, the top left pixel (0, 0) goes
  // to (1, 0), the top right of the new one.
  Picture out;
  NewPicture(in.height, in.width, 0, &out);
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x)
      out.at(in.height - 1 - y, x) = in.at(x, y);
  }
  return out;
}

}  // namespace

ImageViewerModel::ImageViewerModel(shell::AppState& app,
                                   engine::DatabaseState& db, uint16_t field_id,
                                   int occurrence)
    : app_(app), db_(&db), field_id_(field_id), occurrence_(occurrence) {
  // Set before Follow, since the text loaded there may ask for a zoom of its own.
  zoom_index_ = ZoomIndexFor(100);
  Follow();
}

std::string ImageViewerModel::dialog_name() const {
  if (reference_.file.empty()) return "Image Viewer";
  return "Image Viewer - " + reference_.file;
}

const std::array<int, 5>& ImageViewerModel::levels() const {
  return app_.image_zoom_levels;
}

// The first level that is not smaller than asked, which needs the levels in rising order: if 200
// comes after 100, then 120 gives 200. Above the largest, the largest is taken.
int ImageViewerModel::ZoomIndexFor(int percent) const {
  for (int i = 0; i < static_cast<int>(levels().size()); ++i) {
    if (levels()[i] >= percent) return i;
  }
  return static_cast<int>(levels().size()) - 1;
}

double ImageViewerModel::Scale() const {
  // Until the canvas has a size there is nothing to fit to, and the chosen level holds.
  if (!fit_ || shown_.width == 0 || canvas_width_ <= 0 || canvas_height_ <= 0) {
    return levels()[zoom_index_] / 100.0;
  }
  // The tighter side decides: 800 by 300 on a canvas of 400 by 300 gives 0.5.
  return std::min(static_cast<double>(canvas_width_) / shown_.width,
                  static_cast<double>(canvas_height_) / shown_.height);
}

int ImageViewerModel::zoom_percent() const {
  return std::max(1, static_cast<int>(std::lround(Scale() * 100)));
}

// The small margin keeps a fitted side from falling a pixel short of the
// canvas by rounding.
int ImageViewerModel::shown_width() const {
  return std::max(1, static_cast<int>(shown_.width * Scale() + 1e-6));
}
int ImageViewerModel::shown_height() const {
  return std::max(1, static_cast<int>(shown_.height * Scale() + 1e-6));
}

std::string ImageViewerModel::error_text() const {
  if (has_picture()) return "";
  return std::string(shell::LoadString(kCannotDisplay).value_or(""));
}

std::optional<std::string> ImageViewerModel::FieldText() const {
  if (db_ == nullptr) return std::nullopt;
  const records::CurrentRecord& record = db_->current_record;
  int index = records::FindField(record, field_id_, occurrence_);
  // No field is told apart from a field with empty text, so Follow sees a change from one to the
  // other.
  if (index < 0) return std::nullopt;
  return record.fields[index].StoredText();
}

void ImageViewerModel::Show(engine::DatabaseState& db, uint16_t field_id,
                            int occurrence) {
  db_ = &db;
  field_id_ = field_id;
  occurrence_ = occurrence;
  // Forces a load even when the new field's text equals the old one's, which resets page and turn.
  loaded_ = false;
  Follow();
}

void ImageViewerModel::Follow() {
  // The database may have closed since: the viewer then shows nothing.
  bool open = false;
  // The pointer is only compared here; it may be used again only once an open window is found to
  // own that database.
  for (const auto& window : app_.frame.windows()) {
    if (db_ != nullptr && &window->database() == db_) open = true;
  }
  if (!open) db_ = nullptr;
  std::optional<std::string> text = FieldText();
  // The same text keeps the page, turn and zoom the user has chosen since.
  if (loaded_ && text == text_) return;
  loaded_ = true;
  text_ = text;
  Load(text.value_or(""));
  NotifyChanged();
}

void ImageViewerModel::Load(const std::string& text) {
  std::optional<PictureReference> reference = ParsePictureReference(app_, text);
  reference_ = reference.value_or(PictureReference{});
  file_ = reference ? ReadPicture(app_, reference->file) : PictureFile{};
  page_ = 0;
  // Pages count from 1 in the text and from 0 here. SetPage needs file_ loaded, and brings a
  // number out of range to the nearest page.
  if (reference_.page) SetPage(*reference_.page - 1);
  inverted_ = reference_.invert.value_or(false);
  int turn = reference_.rotate.value_or(0);
  // A turn is a whole number of quarters, the nearest to what is asked.
  int quarters = static_cast<int>(std::lround(turn / double{kQuarterTurn}));
  // The remainder of a negative number is negative, hence the added 4: -90 gives -1 quarter, then
  // 3, so 270.
  rotation_ = ((quarters % 4 + 4) % 4) * kQuarterTurn;
  // Without a zoom in the text, the level and the fit of the picture before stay.
  if (reference_.zoom) {
    zoom_index_ = ZoomIndexFor(*reference_.zoom);
    fit_ = false;
  }
  scroll_x_ = std::max(0, reference_.x.value_or(0));
  scroll_y_ = std::max(0, reference_.y.value_or(0));
  Rebuild();
}

void ImageViewerModel::Rebuild() {
  if (file_.pages.empty()) {
    shown_ = Picture{};
    return;
  }
  // Starts from the untouched page each time, so turns and inversions do not pile up on an earlier
  // result.
  shown_ = file_.pages[page_];
  for (int turn = 0; turn < rotation_; turn += kQuarterTurn) {
    shown_ = TurnRight(shown_);
  }
  if (inverted_) {
    // Flips the three colour bytes and leaves the top byte alone.
    for (Pixel& p : shown_.pixels) p ^= 0x00FFFFFFu;
  }
}

// True when the page asked for exists, even if it is the current one; false when it had to be
// clamped. With 3 pages, 5 goes to page 2 and gives false. The caller must Rebuild.
bool ImageViewerModel::SetPage(int page) {
  if (file_.pages.empty()) return false;
  int last = page_count() - 1;
  int clamped = std::clamp(page, 0, last);
  bool moved = clamped == page;
  page_ = clamped;
  return moved;
}

void ImageViewerModel::ZoomLevelsChanged() {
  // The number of levels is fixed, so the index stays and what changes is the percentage it stands
  // for.
  zoom_index_ = std::min(zoom_index_, static_cast<int>(levels().size()) - 1);
  NotifyChanged();
}

bool ImageViewerModel::button_enabled(Button button) const {
  switch (button) {
    case Button::kPreviousPage:
      return has_picture() && page_ > 0;
    case Button::kNextPage:
      return has_picture() && page_ + 1 < page_count();
    default:
      return has_picture();
  }
}

std::string ImageViewerModel::button_tip(Button button) const {
  switch (button) {
    case Button::kZoomIn:
      return "Zoom in (Shift: the largest size)";
    case Button::kZoomOut:
      return "Zoom out (Shift: the smallest size)";
    case Button::kFit:
      return "Fit the picture to the window, or not";
    case Button::kRotate:
      return "Rotate by 90 degrees (Shift: the other way)";
    case Button::kInvert:
      return "Invert the picture";
    case Button::kPreviousPage:
      return "Previous page (Shift: the first page)";
    case Button::kNextPage:
      return "Next page (Shift: the last page)";
    case Button::kPrint:
      return "Print the picture";
  }
  return "";
}

// Tells whether the button had an effect; at the last level or page it returns false but still
// notifies.
bool ImageViewerModel::Press(Button button, bool shift) {
  if (!has_picture()) return false;
  const int last_level = static_cast<int>(levels().size()) - 1;
  bool done = true;
  switch (button) {
    case Button::kZoomIn:
      // From a fitted view the first press only leaves the fit and goes back to the level chosen
      // before; the next one steps.
      done = fit_ || zoom_index_ < last_level;
      if (!fit_)
        zoom_index_ =
            shift ? last_level : std::min(zoom_index_ + 1, last_level);
      fit_ = false;
      break;
    case Button::kZoomOut:
      done = fit_ || zoom_index_ > 0;
      if (!fit_) zoom_index_ = shift ? 0 : std::max(zoom_index_ - 1, 0);
      fit_ = false;
      break;
    case Button::kFit:
      fit_ = !fit_;
      break;
    case Button::kRotate:
      // Turning back is three quarters forward, which keeps the angle from going below 0: from 0
      // it gives 270.
      rotation_ =
          (rotation_ + (shift ? kFullTurn - kQuarterTurn : kQuarterTurn)) %
          kFullTurn;
      Rebuild();
      break;
    case Button::kInvert:
      inverted_ = !inverted_;
      Rebuild();
      break;
    case Button::kPreviousPage:
      // SetPage(0) succeeds on the first page too, so the test before it is what reports that
      // nothing moved.
      done = shift ? page_ > 0 && SetPage(0) : SetPage(page_ - 1);
      Rebuild();
      break;
    case Button::kNextPage:
      done = shift ? page_ < page_count() - 1 && SetPage(page_count() - 1)
                   : SetPage(page_ + 1);
      Rebuild();
      break;
    case Button::kPrint:
      // As the viewer shows it, turned and inverted, at its own size. A
      // printer that fails has said so: no beep on top of that.
      PrintPicture(app_, shown_);
      // Printing changes nothing in the view, so nobody is notified.
      return true;
  }
  NotifyChanged();
  return done;
}

bool ImageViewerModel::PressKey(Key key) {
  switch (key) {
    case Key::kPageUp:
    case Key::kUp:
      return Press(Button::kPreviousPage, false);
    case Key::kPageDown:
    case Key::kDown:
      return Press(Button::kNextPage, false);
    case Key::kHome:
      return Press(Button::kPreviousPage, true);
    case Key::kEnd:
      return Press(Button::kNextPage, true);
  }
  return false;
}

void ImageViewerModel::SetCanvasSize(int width, int height) {
  if (width == canvas_width_ && height == canvas_height_) return;
  canvas_width_ = width;
  canvas_height_ = height;
  // The canvas size affects the scale only while fitted.
  if (fit_) NotifyChanged();
}

void ImageViewerModel::SetScroll(int x, int y) {
  // Only the lower bound is kept here.
  scroll_x_ = std::max(0, x);
  scroll_y_ = std::max(0, y);
}

ImageViewerModel* OpenImageViewer(shell::AppState& app) {
  // The cast relies on image_viewer holding nothing but an ImageViewerModel, as ShowImageViewer
  // puts there. Null stays null.
  return static_cast<ImageViewerModel*>(app.image_viewer.get());
}

void ShowImageViewer(shell::AppState& app, engine::DatabaseState& db,
                     uint16_t field_id, int occurrence) {
  if (ImageViewerModel* viewer = OpenImageViewer(app)) {
    viewer->Show(db, field_id, occurrence);
  } else {
    app.image_viewer =
        std::make_unique<ImageViewerModel>(app, db, field_id, occurrence);
  }
  if (app.platform.ui != nullptr)
    app.platform.ui->OpenModeless(*app.image_viewer);
}

void CloseImageViewer(shell::AppState& app) {
  if (app.image_viewer == nullptr) return;
  // Taken out first, so the application has no viewer while the window closes; the model itself
  // lives until the end of this function, after the user interface is done with it.
  std::unique_ptr<platform::DialogModel> viewer = std::move(app.image_viewer);
  if (app.platform.ui != nullptr) app.platform.ui->CloseModeless(*viewer);
}

namespace {

bool ShowRecordAndPicture(shell::AppState& app, engine::DatabaseState& db) {
  // The record must be shown first, so that Follow reads the text of the new one.
  bool shown = records::ShowRecord(app, db);
  ImageViewerModel* viewer = OpenImageViewer(app);
  if (viewer != nullptr && viewer->ShowsDatabase(db)) viewer->Follow();
  return shown;
}

}  // namespace

void InstallImageViewer(shell::AppState& app) {
  app.show_record = ShowRecordAndPicture;
}

}  // namespace lexora::layout
