#ifndef LEXORA_APP_PRINT_FORMAT_EDITOR_VIEW_H_
#define LEXORA_APP_PRINT_FORMAT_EDITOR_VIEW_H_

#include <QMainWindow>
#include <QWidget>

#include "platform/model.h"

class QComboBox;
class QLabel;

namespace lexora::shell {
struct AppState;
}
namespace lexora::print {
class PrintFormatEditor;
}

namespace lexora::app {

// The page of the print format editor: one unit of the model a pixel, the
// chosen type's cell and elements drawn where the model puts them, the
// mouse handed to the model and the pointer shaped by what it grips.
class PrintFormatCanvas : public QWidget {
 public:
  explicit PrintFormatCanvas(print::PrintFormatEditor& model,
                             QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  print::PrintFormatEditor& model_;
};

// The print format editor's window: its menu, the bar with the record
// type list and the pointer's position, and the canvas in a scrolling
// background. Closing it is "Exit and Return".
class PrintFormatEditorView : public QMainWindow,
                              public platform::ModelObserver {
 public:
  PrintFormatEditorView(shell::AppState& app, print::PrintFormatEditor& model);
  // The Ui detaches the view from its model when it closes the window.

  void ModelChanged() override;
  PrintFormatCanvas* canvas() const { return canvas_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Exit();

  shell::AppState& app_;
  print::PrintFormatEditor& model_;
  QComboBox* types_;
  QLabel* pointer_;
  PrintFormatCanvas* canvas_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_PRINT_FORMAT_EDITOR_VIEW_H_
