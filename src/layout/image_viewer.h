#ifndef LEXORA_LAYOUT_IMAGE_VIEWER_H_
#define LEXORA_LAYOUT_IMAGE_VIEWER_H_

#include <array>
#include <cstdint>
#include <string>

#include "layout/picture.h"
#include "layout/picture_reference.h"
#include "platform/model.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// The largest zoom level SetImageZoom takes, in percent.
inline constexpr int kMaxZoomPercent = 1600;

// The image viewer: one window that shows the picture of one field of the
// current record of the database that opened it, following that database
// from record to record, zoomed to one of five levels or fitted to the
// window, turned by quarter turns, inverted, page by page.
class ImageViewerModel : public platform::DialogModel {
 public:
  // Tells the viewer window from the dialogs (it has no dialog number).
  static constexpr int kWindowId = 9200;

  // The buttons of the column at the left, top to bottom.
  enum class Button {
    kZoomIn,
    kZoomOut,
    kFit,
    kRotate,
    kInvert,
    kPreviousPage,
    kNextPage,
    kPrint,
  };
  static constexpr int kButtonCount = 8;
  // The keys the canvas takes.
  enum class Key { kPageUp, kUp, kPageDown, kDown, kHome, kEnd };

  ImageViewerModel(shell::AppState& app, engine::DatabaseState& db,
                   uint16_t field_id, int occurrence);

  int dialog_id() const override { return kWindowId; }
  std::string dialog_name() const override;

  // Points the viewer at another field, or the same one of another
  // database, and shows it.
  void Show(engine::DatabaseState& db, uint16_t field_id, int occurrence);
  // Reads the field of the current record again; a new text loads its
  // picture, with the options it gives. Called whenever a record is shown.
  void Follow();
  // The zoom levels changed (SetImageZoom).
  void ZoomLevelsChanged();
  bool ShowsDatabase(const engine::DatabaseState& db) const {
    return db_ == &db;
  }

  // A button pressed, with Shift held or not; false when it could not
  // act (past the last zoom level or page), for the view to beep.
  bool Press(Button button, bool shift);
  bool PressKey(Key key);
  bool button_enabled(Button button) const;
  std::string button_tip(Button button) const;

  // The canvas's inside, which fitting fills.
  void SetCanvasSize(int width, int height);
  void SetScroll(int x, int y);

  // What the canvas shows: the page turned and inverted as asked (at its
  // own size), to be drawn at shown_width() × shown_height(); when no
  // picture could be read, no pixels and the text of string 712.
  const Picture& pixels() const { return shown_; }
  bool has_picture() const { return !file_.pages.empty(); }
  std::string error_text() const;
  int shown_width() const;
  int shown_height() const;
  int scroll_x() const { return scroll_x_; }
  int scroll_y() const { return scroll_y_; }

  int zoom_percent() const;
  int zoom_index() const { return zoom_index_; }
  bool fit() const { return fit_; }
  int rotation() const { return rotation_; }  // 0, 90, 180 or 270
  bool inverted() const { return inverted_; }
  int page() const { return page_; }  // from 0
  int page_count() const { return static_cast<int>(file_.pages.size()); }
  const std::string& file_name() const { return reference_.file; }

 private:
  // The stored text of the field the viewer shows; none when the database
  // is gone or its record lacks the field.
  std::optional<std::string> FieldText() const;
  void Load(const std::string& text);
  void Rebuild();
  bool SetPage(int page);
  // The size shown over the page's own: the zoom level's, or what fits.
  double Scale() const;
  // The zoom level of the first level at least `percent`, else the last.
  int ZoomIndexFor(int percent) const;
  const std::array<int, 5>& levels() const;

  shell::AppState& app_;
  engine::DatabaseState* db_;
  uint16_t field_id_;
  int occurrence_;
  bool loaded_ = false;
  std::optional<std::string> text_;  // the field text last loaded
  PictureReference reference_;
  PictureFile file_;
  Picture shown_;
  int zoom_index_ = 3;
  bool fit_ = false;
  int rotation_ = 0;
  bool inverted_ = false;
  int page_ = 0;
  int canvas_width_ = 0;
  int canvas_height_ = 0;
  int scroll_x_ = 0;
  int scroll_y_ = 0;
};

// The viewer of `app`, when it is open.
ImageViewerModel* OpenImageViewer(shell::AppState& app);
// Opens the viewer (or brings it to the front) for the field of db.
void ShowImageViewer(shell::AppState& app, engine::DatabaseState& db,
                     uint16_t field_id, int occurrence);
void CloseImageViewer(shell::AppState& app);

// Makes every record shown also move the viewer, when it shows that
// database, to the record's picture.
void InstallImageViewer(shell::AppState& app);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_IMAGE_VIEWER_H_
