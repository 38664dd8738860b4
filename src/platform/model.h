#ifndef LEXORA_PLATFORM_MODEL_H_
#define LEXORA_PLATFORM_MODEL_H_

#include <string>

namespace lexora::platform {

// A view watches its model through this and repaints or lays out again when
// told; the model never knows what kind of view it has.
class ModelObserver {
 public:
  virtual ~ModelObserver() = default;
  virtual void ModelChanged() = 0;
};

// Where a dialog's Help button leads: a context number of the system's help
// and, in a dialog that lists commands or functions, the keyword of the
// line chosen there. An empty topic: the dialog has no Help button.
struct HelpTopic {
  int context = 0;
  std::string keyword;

  bool empty() const { return context == 0 && keyword.empty(); }
};

// The state and behaviour of a dialog or window, without its drawing.
class DialogModel {
 public:
  virtual ~DialogModel() = default;
  // The resource number of the dialog (600, 1100, 6100, ...).
  virtual int dialog_id() const = 0;
  // What a person calls it: its title ("Import Records From File").
  virtual std::string dialog_name() const = 0;
  // What its Help button opens; empty when it has none.
  virtual HelpTopic help_topic() const { return {}; }

  void set_observer(ModelObserver* observer) { observer_ = observer; }

 protected:
  void NotifyChanged() {
    if (observer_ != nullptr) observer_->ModelChanged();
  }

 private:
  ModelObserver* observer_ = nullptr;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_MODEL_H_
