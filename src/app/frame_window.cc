/*
 * Keeps the main window in line with the application's model and turns what the person does into
 * commands. Menus, accelerators and input run commands against the model; Sync then creates,
 * deletes, titles and activates MDI windows to match it, and refreshes the bars. children_ maps a
 * model window's id to its MDI window and is filled and emptied by Sync alone. The status bar
 * takes another path: its model calls ModelChanged through the observer interface.
 */
#include "app/frame_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>
#include <set>

#include "app/button_bar_view.h"
#include "app/database_view.h"
#include "app/database_window_view.h"
#include "app/float_bar_view.h"
#include "app/text.h"
#include "commands/interpreter.h"
#include "program/database_windows.h"
#include "program/file_commands.h"
#include "shell/app_state.h"
#include "shell/windows/accelerators.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/layout.h"
#include "shell/windows/menu_enabling.h"

namespace lexora::app {
namespace {

// The view options' bit that hides the menu bar.
constexpr uint32_t kMenuBarHidden = 0x1000;

// A database's MDI window: closing it closes the database window of the
// model, which takes the MDI window away at the next sync.
class DatabaseSubWindow : public QMdiSubWindow {
 public:
  DatabaseSubWindow(shell::AppState& app, FrameWindow& frame,
                    shell::WindowId id)
      : app_(app), frame_(frame), id_(id) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Qt's own close is refused: the model decides, and Sync takes the window away once its id is
    // gone from there.
    event->ignore();
    if (shell::DatabaseWindow* window = app_.frame.Find(id_)) {
      program::CloseDatabaseWindow(app_, *window);
    }
    frame_.Sync();
  }

 private:
  shell::AppState& app_;
  FrameWindow& frame_;
  shell::WindowId id_;
};

}  // namespace

FrameWindow::FrameWindow(shell::AppState& app) : app_(app) {
  setWindowTitle(ToQt(app.program_title));
  setAcceptDrops(true);
  // The frame's button bar across the top, the database windows below.
  auto* inside = new QWidget(this);
  auto* column = new QVBoxLayout(inside);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  button_bar_ = new ButtonBarView(app_, shell::kFrameWindow, inside);
  button_bar_->setFixedHeight(shell::kButtonBarHeight);
  mdi_ = new QMdiArea(inside);
  float_bar_ = new FloatBarView(app_, this);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  column->addWidget(button_bar_);
  column->addWidget(mdi_, 1);
  setCentralWidget(inside);
  connect(mdi_, &QMdiArea::subWindowActivated, this,
          &FrameWindow::OnSubWindowActivated);

  for (int i = 0; i < 3; ++i) {
    status_[i] = new QLabel(this);
    status_[i]->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(status_[i], i == 0 ? 1 : 0);
  }
  // The labels must exist by now, since ModelChanged writes to them; the call after this one
  // brings in what the model already holds.
  app_.frame.status_bar.set_observer(this);
  ModelChanged();

  BuildMenus();
  AddAccelerators();
  Sync();

  const shell::WindowPos& pos = app_.settings.window_pos;
  // Size and position are each taken only as a whole: a width without a height gives 900 by 640,
  // and a left without a top leaves the placing to the window system.
  if (pos.width && pos.height) {
    resize(*pos.width, *pos.height);
  } else {
    resize(900, 640);
  }
  if (pos.left && pos.top) move(*pos.left, *pos.top);
}

FrameWindow::~FrameWindow() {
  // The MDI area activates its windows again while it is torn down, after
  // this part of the frame is gone.
  disconnect(mdi_, nullptr, this, nullptr);
  // The status bar model would otherwise go on calling an object that is gone.
  app_.frame.status_bar.set_observer(nullptr);
}

void FrameWindow::ModelChanged() {
  const shell::StatusTexts& texts = app_.frame.status_bar.texts();
  status_[0]->setText(ToQt(texts.left));
  status_[1]->setText(ToQt(texts.centre));
  status_[2]->setText(ToQt(texts.right));
}

void FrameWindow::ShowReport(const QString& text) {
  // The message goes after 8000 ms, and covers the three labels until then.
  statusBar()->showMessage(text, 8000);
}

void FrameWindow::BuildMenus() {
  for (const shell::TopMenu& top : shell::MainMenu()) {
    QMenu* menu = menuBar()->addMenu(ToQt(top.text));
    // A span copies no entries, so the table behind MainMenu() has to outlive the menus.
    std::span<const shell::MenuEntry> entries = top.entries;
    // Each opening shows what exists and is enabled at that moment.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, entries] {
      shell::MenuInitialisation init;
      shell::InitialiseMenu(app_, &init);
      shell::MenuContext context;
      context.has_command = [this](int number) {
        return app_.interpreter.table.FindByMenu(number) != nullptr;
      };
      context.recent_files = app_.settings.mru_files;
      context.window_menu_texts = app_.frame.WindowMenuTexts();
      // The items of the last opening go first, or they would pile up.
      menu->clear();
      FillMenu(menu, shell::ShownEntries(entries, context), init.state);
    });
    // The help line of the item last pointed at gives way to the status.
    connect(menu, &QMenu::aboutToHide, this,
            [this] { shell::RefreshStatus(app_); });
  }
}

void FrameWindow::FillMenu(QMenu* menu,
                           const std::vector<shell::ShownEntry>& entries,
                           uint32_t state) {
  for (const shell::ShownEntry& entry : entries) {
    switch (entry.kind) {
      case shell::MenuEntry::Kind::kSeparator:
        menu->addSeparator();
        break;
      case shell::MenuEntry::Kind::kSubmenu:
        FillMenu(menu->addMenu(ToQt(entry.text)), entry.submenu, state);
        break;
      default: {
        QAction* action = menu->addAction(ToQt(entry.text));
        // The lambdas hold a copy of the number, because the action outlives `entry`.
        int number = entry.menu;
        action->setEnabled(shell::MenuItemEnabled(number, state));
        // Made checkable only when checked, so that other items show no empty box.
        if (shell::MenuItemChecked(number, state)) {
          action->setCheckable(true);
          action->setChecked(true);
        }
        connect(action, &QAction::hovered, this,
                [this, number] { app_.frame.status_bar.ShowMenuHelp(number); });
        connect(action, &QAction::triggered, this,
                [this, number] { RunMenu(number); });
        break;
      }
    }
  }
}

void FrameWindow::AddAccelerators() {
  for (const shell::Accelerator& row : shell::MainAccelerators()) {
    auto* shortcut =
        new QShortcut(QKeySequence(QString::fromLatin1(
                          row.key.data(), static_cast<int>(row.key.size()))),
                      this);
    int number = row.menu;
    connect(shortcut, &QShortcut::activated, this, [this, number] {
      // A key sends what the menu would, and only what is enabled there.
      shell::MenuInitialisation init;
      // Worked out at the key press, because the menu may not have been opened since the state
      // last changed, or at all.
      shell::InitialiseMenu(app_, &init);
      if (shell::MenuItemEnabled(number, init.state)) RunMenu(number);
    });
  }
}

void FrameWindow::RunMenu(int menu) {
  const auto& windows = app_.frame.windows();
  // Window items are numbered on from kFirstWindowMenuItem in the order of windows(). With two
  // windows open, offsets 0 and 1 activate them; offset 2 or a negative one goes on as a command.
  int index = menu - shell::kFirstWindowMenuItem;
  if (index >= 0 && index < static_cast<int>(windows.size())) {
    program::ActivateDatabaseWindow(app_, *windows[index]);
  } else {
    commands::RunMenuCommand(app_, menu);
  }
  RunPosted();
}

void FrameWindow::RunPosted() {
  // Commands run first, since they may change the windows; Sync then shows the outcome, and a quit
  // asked for meanwhile closes the frame last.
  commands::RunPostedCommands(app_);
  Sync();
  if (app_.quit_requested) close();
}

ButtonBarView* FrameWindow::BarViewOf(shell::WindowId owner) const {
  if (owner == shell::kFrameWindow) return button_bar_;
  auto it = children_.find(owner);
  if (it == children_.end()) return nullptr;
  // The cast holds because Sync gives each new MDI window a DatabaseWindowView as its widget.
  return static_cast<DatabaseWindowView*>(it->second->widget())->button_bar();
}

DatabaseView* FrameWindow::ViewOf(shell::WindowId id) const {
  auto it = children_.find(id);
  if (it == children_.end()) return nullptr;
  return static_cast<DatabaseWindowView*>(it->second->widget())->record_view();
}

void FrameWindow::Sync() {
  // Adding, showing and activating windows below can raise subWindowActivated. The flag makes
  // OnSubWindowActivated ignore it, or a half-finished pass would activate windows in the model.
  syncing_ = true;
  std::set<shell::WindowId> present;
  for (const auto& window : app_.frame.windows()) {
    present.insert(window->id());
    // A reference into the map: an unknown id gets a null entry here, and the assignment below
    // fills it.
    QMdiSubWindow*& sub = children_[window->id()];
    if (sub == nullptr) {
      sub = new DatabaseSubWindow(app_, *this, window->id());
      auto* view = new DatabaseWindowView(app_, window->id());
      view->record_view()->set_after_input([this] {
        commands::RunPostedCommands(app_);
        Sync();
        if (app_.quit_requested) close();
      });
      sub->setWidget(view);
      // children_ keeps the pointer, so deletion is left to the loop below.
      sub->setAttribute(Qt::WA_DeleteOnClose, false);
      mdi_->addSubWindow(sub);
      // Three quarters of the area, multiplied before dividing: 800 by 600 gives 600 by 450.
      sub->resize(mdi_->width() * 3 / 4, mdi_->height() * 3 / 4);
      sub->show();
    }
    sub->setWindowTitle(ToQt(window->title()));
  }
  // erase() returns the next entry, so the iterator is stepped on only when nothing was removed.
  for (auto it = children_.begin(); it != children_.end();) {
    if (present.count(it->first) == 0) {
      mdi_->removeSubWindow(it->second);
      delete it->second;
      it = children_.erase(it);
    } else {
      ++it;
    }
  }
  if (shell::DatabaseWindow* active = app_.frame.active()) {
    // Relies on the active window being one of windows(), so that its entry was filled above.
    QMdiSubWindow* sub = children_[active->id()];
    if (mdi_->activeSubWindow() != sub) mdi_->setActiveSubWindow(sub);
  }
  for (auto& [id, sub] : children_) {
    static_cast<DatabaseWindowView*>(sub->widget())->Sync();
  }
  float_bar_->Sync();
  // A set bit hides the bar: flags 0x1001 hide it, 0x0001 show it.
  menuBar()->setVisible((app_.settings.view_flags & kMenuBarHidden) == 0);
  button_bar_->setVisible(
      app_.frame.LayOut(app_.settings.view_flags).button_bar.height > 0);
  button_bar_->Sync();
  // The status bar follows its model alone: what changes it asks for its
  // refresh, so that a text put there on purpose (the title and version of
  // a fresh frame, a dialog's caption) stays until then.
  syncing_ = false;
}

void FrameWindow::OnSubWindowActivated(QMdiSubWindow* sub) {
  // Qt reports null when no subwindow is active; the model's active window then stays as it is.
  if (syncing_ || sub == nullptr) return;
  for (const auto& [id, child] : children_) {
    if (child != sub) continue;
    shell::DatabaseWindow* window = app_.frame.Find(id);
    if (window != nullptr && window != app_.frame.active()) {
      program::ActivateDatabaseWindow(app_, *window);
      Sync();
    }
    return;
  }
}

std::vector<std::string> FrameWindow::DroppedDatabases(
    const QMimeData* data) const {
  std::vector<std::string> paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.push_back(FromQt(url.toLocalFile()));
  }
  return program::DroppedDatabases(paths);
}

void FrameWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Left unaccepted, the drag is refused and no drop follows.
  if (!DroppedDatabases(event->mimeData()).empty()) {
    event->acceptProposedAction();
  }
}

void FrameWindow::dropEvent(QDropEvent* event) {
  for (const std::string& path : DroppedDatabases(event->mimeData())) {
    program::OpenDatabaseFile(app_, path, false);
  }
  event->acceptProposedAction();
  // One sync serves the whole drop, after the last file.
  Sync();
}

// Both the window's close button and the close() after a quit request end up here.
void FrameWindow::closeEvent(QCloseEvent* event) {
  // Shutdown runs when the event loop has ended; it cannot be refused, and
  // windows of the frame's own (the log) end with it.
  event->accept();
  QCoreApplication::quit();
}

}  // namespace lexora::app
