#ifndef LEXORA_TRANSFER_FORMAT_MARGINS_DIALOG_H_
#define LEXORA_TRANSFER_FORMAT_MARGINS_DIALOG_H_

#include "platform/model.h"
#include "transfer/export_format.h"

namespace lexora::transfer {

// The Format Margins dialog (800) of the export format editor: the left
// margin and the text width (0: no wrapping), within the bounds a format
// file keeps. OK is refused while either is out of bounds, so that nothing
// typed is changed behind the person's back.
class FormatMarginsModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 800;

  FormatMarginsModel(unsigned left_margin, unsigned text_width)
      : left_(left_margin), text_width_(text_width) {}

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption(); }
  const char* caption() const { return "Format Margins"; }
  const char* left_label() const { return "&Left:"; }
  const char* text_width_label() const { return "&Text Width:"; }

  long left() const { return left_; }
  void SetLeft(long left) {
    left_ = left;
    NotifyChanged();
  }
  long text_width() const { return text_width_; }
  void SetTextWidth(long width) {
    text_width_ = width;
    NotifyChanged();
  }

  bool left_valid() const {
    return left_ >= 0 && left_ <= static_cast<long>(kMaxLeftMargin);
  }
  bool text_width_valid() const {
    return text_width_ >= 0 && text_width_ <= static_cast<long>(kMaxTextWidth);
  }
  bool ok_enabled() const { return left_valid() && text_width_valid(); }

 private:
  long left_;
  long text_width_;
};

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_FORMAT_MARGINS_DIALOG_H_
