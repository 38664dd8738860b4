#ifndef LEXORA_APP_EXPORT_FORMAT_EDITOR_VIEW_H_
#define LEXORA_APP_EXPORT_FORMAT_EDITOR_VIEW_H_

#include <QMainWindow>
#include <functional>

#include "platform/model.h"

class QComboBox;
class QLabel;
class QScrollArea;

namespace lexora::shell {
struct AppState;
}
namespace lexora::transfer {
class ExportFormatEditor;
}

namespace lexora::app {

class FieldEditorView;

// The export format editor's window: its menu and accelerators, the bar
// with the record type list and the edit area below, placed where the
// model's layout puts them. Closing it goes through the model, which may
// ask to save.
class ExportFormatEditorView : public QMainWindow,
                               public platform::ModelObserver {
 public:
  ExportFormatEditorView(shell::AppState& app,
                         transfer::ExportFormatEditor& model);
  ~ExportFormatEditorView() override;

  void ModelChanged() override;
  FieldEditorView* edit_area() const { return edit_; }
  QComboBox* record_types() const { return types_; }

  // Sizes the edit area to its text and scrolls the caret into sight.
  void FitEditArea();
  // The model goes before the window does: from now on the window shows
  // nothing and forwards nothing.
  void Detach();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void PlaceParts();
  // Runs `action` on the model, while there is one.
  void Act(const std::function<void(transfer::ExportFormatEditor&)>& action);
  void SaveAs();
  void Close();

  shell::AppState& app_;
  // Null once detached.
  transfer::ExportFormatEditor* model_;
  class EditArea;
  EditArea* edit_area_;
  QWidget* client_;
  QWidget* bar_;
  QLabel* label_;
  QComboBox* types_;
  QScrollArea* scroll_;
  FieldEditorView* edit_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_EXPORT_FORMAT_EDITOR_VIEW_H_
