/*
 * Builds a row of buttons from the layout model's table and turns clicks into posted command
 * texts. The view only posts them; running them is left to the code that runs posted commands. The
 * bar appears or goes only when Sync is called.
 */
#include "app/float_bar_view.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <string>

#include "app/text.h"
#include "commands/interpreter.h"
#include "layout/layout_editor.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::app {

FloatBarView::FloatBarView(shell::AppState& app, QWidget* frame)
    : QWidget(frame, Qt::Tool), app_(app) {
  setObjectName("KivFloatBar");
  setWindowTitle("Layout");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);
  for (const layout::FloatBarButton& button : layout::FloatBarButtons()) {
    auto* tool = new QToolButton(this);
    tool->setText(ToQt(button.label));
    tool->setToolTip(ToQt(button.description));
    tool->setStatusTip(ToQt(button.description));
    // The lambda needs its own copy, because it outlives the loop's `button`.
    const std::string command(button.command);
    connect(tool, &QToolButton::clicked, this, [this, command] {
      // Looked up at the click, so the command goes to the window active then, or to the frame
      // when there is none.
      shell::DatabaseWindow* active = app_.frame.active();
      commands::PostCommandText(
          app_, active != nullptr ? active->id() : shell::kFrameWindow,
          command);
    });
    row->addWidget(tool);
  }
}

void FloatBarView::Sync() { setVisible(layout::FloatBarShown(app_)); }

}  // namespace lexora::app
