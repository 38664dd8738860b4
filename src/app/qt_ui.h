#ifndef LEXORA_APP_QT_UI_H_
#define LEXORA_APP_QT_UI_H_

#include <QObject>
#include <map>
#include <memory>

#include "platform/ui.h"

class QWidget;

namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

class FrameWindow;
class ProgressView;

// The system's Ui on the desktop: message and input boxes as Qt dialogs,
// the progress dialog with its Stop button, the frame's title and status
// bar. It draws what the models say and answers what the person chose.
class QtUi : public QObject, public platform::Ui {
 public:
  explicit QtUi(shell::AppState& app);
  ~QtUi() override;

  void set_frame(FrameWindow* frame) { frame_ = frame; }

  uint16_t RunMessageBox(const platform::MessageBoxModel& box) override;
  int RunStandardBox(const std::string& text, const std::string& caption,
                     uint32_t style) override;
  bool RunInputBox(platform::InputBoxModel* box) override;
  bool RunDialog(platform::DialogModel& dialog) override;
  void OpenModeless(platform::DialogModel& dialog) override;
  void CloseModeless(platform::DialogModel& dialog) override;
  void Beep(platform::Beep kind) override;
  bool ShiftHeld() override;
  void PumpMessages() override;
  bool EscapePending() override { return escape_pending_; }
  void Report(unsigned message_id, const std::string& text) override;
  void SetFrameTitle(const std::string& title) override;
  void SetStatusText(const std::string& text) override;

 protected:
  // Watches for Escape while an operation runs, for EscapePending.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* Parent() const;
  // The window of a modeless dialog model, or null for one without.
  std::unique_ptr<QWidget> MakeModelessView(platform::DialogModel& dialog);

  shell::AppState& app_;
  FrameWindow* frame_ = nullptr;
  std::map<platform::DialogModel*, std::unique_ptr<ProgressView>> progress_;
  std::map<platform::DialogModel*, std::unique_ptr<QWidget>> modeless_;
  bool escape_pending_ = false;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_QT_UI_H_
