/*
 * Keeps the database windows, their stacking order and the active one, and works out their places.
 * windows_ owns the windows in creation order, while z_order_ and active_ hold plain pointers to
 * them, so a change to one has to keep the others in step. Activation moves a window to the front
 * of z_order_, and that order decides who comes next and how windows are arranged. The functions
 * taking AppState also refresh app.active_database; calling SetActive or RemoveWindow directly
 * leaves it as it was.
 */
#include "shell/windows/frame_model.h"

#include <algorithm>
#include <utility>

#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::shell {
namespace {

// How far each cascaded window sits below and right of the one before: the
// height of a caption.
constexpr int kCascadeStep = 20;

}  // namespace

// Defined here, where DatabaseWindow is complete: the header only declares it, and destroying the
// owned windows needs the full type.
FrameModel::FrameModel() = default;
FrameModel::~FrameModel() = default;

DatabaseWindow& FrameModel::AddWindow(std::string path, bool read_only) {
  // Each window has its own allocation, so the pointers in z_order_ and references held by callers
  // survive when the vector grows.
  windows_.push_back(
      std::make_unique<DatabaseWindow>(next_id_++, std::move(path), read_only));
  DatabaseWindow& window = *windows_.back();
  // A new window starts at the bottom of the stack and rises only when it is activated.
  z_order_.push_back(&window);
  return window;
}

void FrameModel::RemoveWindow(DatabaseWindow& window) {
  // The plain pointers go first, since the last step destroys the window and the reference is dead
  // afterwards.
  if (active_ == &window) active_ = nullptr;
  std::erase(z_order_, &window);
  std::erase_if(windows_, [&window](const std::unique_ptr<DatabaseWindow>& w) {
    return w.get() == &window;
  });
}

DatabaseWindow* FrameModel::Find(WindowId id) const {
  for (const auto& window : windows_) {
    if (window->id() == id) return window.get();
  }
  return nullptr;
}

DatabaseWindow* FrameModel::FindByTitle(std::string_view path) const {
  for (const auto& window : windows_) {
    if (window->title() == path) return window.get();
  }
  return nullptr;
}

void FrameModel::SetActive(DatabaseWindow* window) {
  DatabaseWindow* previous = active_;
  active_ = window;
  // With no window to activate the stacking order stays as it is, so NextToActivate then returns
  // the topmost window.
  if (window == nullptr) return;
  std::erase(z_order_, window);
  z_order_.insert(z_order_.begin(), window);
  if (previous != nullptr && previous != window &&
      previous->show_state == ShowState::kMaximized) {
    previous->show_state = ShowState::kNormal;
    window->show_state = ShowState::kMaximized;
  }
}

void FrameModel::SendToBack(DatabaseWindow& window) {
  // Appends only what was really removed, so a window that is not in the stack is not added to it.
  if (std::erase(z_order_, &window) != 0) z_order_.push_back(&window);
}

DatabaseWindow* FrameModel::NextToActivate() const {
  for (DatabaseWindow* window : z_order_) {
    if (window != active_) return window;
  }
  return nullptr;
}

void FrameModel::SetShowState(DatabaseWindow& window, ShowState state) {
  // Only one child shows maximised, the active one.
  if (state == ShowState::kMaximized) {
    for (const auto& other : windows_) {
      if (other.get() != &window && other->show_state == ShowState::kMaximized)
        other->show_state = ShowState::kNormal;
    }
  }
  window.show_state = state;
}

void FrameModel::Arrange(Arrangement arrangement, uint32_t view_flags) {
  last_arrangement_ = arrangement;
  // Must come before the layout, or the active window would stay maximised while only its normal
  // rectangle changed.
  if (active_ != nullptr && active_->show_state == ShowState::kMaximized) {
    active_->show_state = ShowState::kNormal;
  }
  std::vector<DatabaseWindow*> placed;
  // The active window ends on top: cascading puts it last, tiling first.
  for (DatabaseWindow* window : z_order_) {
    if (window->show_state != ShowState::kMinimized) placed.push_back(window);
  }
  if (placed.empty()) return;
  Rect client = LayOut(view_flags).client;
  int n = static_cast<int>(placed.size());
  switch (arrangement) {
    case Arrangement::kCascade: {
      // z_order_ runs from the top down, so reversing gives the active window the last and lowest
      // step. With three windows the offsets are 0, 20 and 40, and each size starts from the
      // client area less 40, so that the last one still fits before the size limit is applied.
      std::reverse(placed.begin(), placed.end());
      Size size =
          LimitDatabaseWindowSize({client.width - (n - 1) * kCascadeStep,
                                   client.height - (n - 1) * kCascadeStep});
      for (int i = 0; i < n; ++i) {
        placed[i]->normal_rect =
            Rect{i * kCascadeStep, i * kCascadeStep, size.width, size.height};
      }
      break;
    }
    case Arrangement::kTileHorizontally:
    case Arrangement::kTileVertically: {
      bool rows = arrangement == Arrangement::kTileHorizontally;
      int extent = rows ? client.height : client.width;
      for (int i = 0; i < n; ++i) {
        // Both edges come from the full extent, so rounding leaves neither gap nor overlap between
        // the slots: 100 split in three gives 0-33, 33-66 and 66-100.
        int from = extent * i / n;
        int to = extent * (i + 1) / n;
        Rect rect = rows ? Rect{0, from, client.width, to - from}
                         : Rect{from, 0, to - from, client.height};
        Size size = LimitDatabaseWindowSize({rect.width, rect.height});
        placed[i]->normal_rect = Rect{rect.x, rect.y, size.width, size.height};
      }
      break;
    }
  }
}

FrameLayout FrameModel::LayOut(uint32_t view_flags) const {
  return LayOutFrame(frame_client, view_flags, dialog_line_height);
}

std::vector<std::string> FrameModel::WindowMenuTexts() const {
  std::vector<std::string> texts;
  for (size_t i = 0; i < windows_.size(); ++i) {
    // Numbers follow creation order, not stacking, so activating a window leaves the list
    // unchanged, while removing one renumbers those after it.
    texts.push_back("&" + std::to_string(i + 1) + " " + windows_[i]->title());
  }
  return texts;
}

engine::DatabaseState* ActiveDatabase(AppState& app) {
  return app.active_database;
}

DatabaseWindow* ActiveWindow(AppState& app) { return app.frame.active(); }

namespace {

engine::DatabaseState* DatabaseOf(DatabaseWindow* window) {
  return window != nullptr ? &window->database() : nullptr;
}

}  // namespace

void SetActiveWindow(AppState& app, DatabaseWindow* window) {
  app.frame.SetActive(window);
  app.active_database = DatabaseOf(app.frame.active());
}

void RemoveDatabaseWindow(AppState& app, DatabaseWindow& window) {
  app.frame.RemoveWindow(window);
  // Read again after the removal, because the old pointer may refer to the state just destroyed;
  // removing an inactive window yields the same database as before.
  app.active_database = DatabaseOf(app.frame.active());
}

}  // namespace lexora::shell
