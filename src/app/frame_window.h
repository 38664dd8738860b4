#ifndef LEXORA_APP_FRAME_WINDOW_H_
#define LEXORA_APP_FRAME_WINDOW_H_

#include <QMainWindow>
#include <map>
#include <span>

#include "platform/model.h"
#include "shell/messages.h"
#include "shell/windows/main_menu.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMimeData;

namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

class ButtonBarView;
class DatabaseView;
class FloatBarView;

// The frame: the main menu, the MDI area with a window for each database
// window of the frame's model, and the status bar's three texts. After
// anything the person does it runs the command and brings its windows in
// line with the model (Sync).
class FrameWindow : public QMainWindow, public platform::ModelObserver {
 public:
  explicit FrameWindow(shell::AppState& app);
  ~FrameWindow() override;

  // Makes the MDI windows match the frame's model: one per database
  // window, titled with its path, the model's active one active, each
  // showing its current record.
  void Sync();
  // A line that asks nothing, on the status bar until the next one.
  void ShowReport(const QString& text);
  // Runs the command of menu number `menu` (or activates the window of a
  // Window menu item) and syncs.
  void RunMenu(int menu);
  // Runs the command text posted meanwhile (a button's) and syncs.
  void RunPosted();

  // The status bar model changed.
  void ModelChanged() override;

  QMdiArea* mdi_area() const { return mdi_; }
  FloatBarView* float_bar() const { return float_bar_; }
  DatabaseView* ViewOf(shell::WindowId id) const;
  // The button bar of the frame (kFrameWindow) or of a database window.
  ButtonBarView* BarViewOf(shell::WindowId owner) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Databases dragged from a file manager open in windows of their own.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus();
  void FillMenu(QMenu* menu, const std::vector<shell::ShownEntry>& entries,
                uint32_t state);
  void AddAccelerators();
  void OnSubWindowActivated(QMdiSubWindow* sub);
  // The dropped databases of a drag's data.
  std::vector<std::string> DroppedDatabases(const QMimeData* data) const;

  shell::AppState& app_;
  QMdiArea* mdi_;
  ButtonBarView* button_bar_;
  FloatBarView* float_bar_;
  QLabel* status_[3];
  std::map<shell::WindowId, QMdiSubWindow*> children_;
  bool syncing_ = false;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_FRAME_WINDOW_H_
