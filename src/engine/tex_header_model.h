#ifndef LEXORA_ENGINE_TEX_HEADER_MODEL_H_
#define LEXORA_ENGINE_TEX_HEADER_MODEL_H_

#include <string>
#include <string_view>
#include <vector>

#include "engine/tex_header.h"
#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// The Modify TEX Header dialog (4800): one edit box per field of a record
// file's header, in the order the header holds them. Texts are shown as
// stored up to their 0 byte (the password unscrambled); numbers in decimal,
// Recno Base and the Child fields signed.
class TexHeaderModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 4800;
  // Box i has control id kFirstBox + i.
  static constexpr int kFirstBox = 4801;

  enum class Kind { kText, kUnsigned, kSigned };

  struct Field {
    const char* label;
    size_t offset;  // in the 64 header bytes
    size_t size;    // bytes
    Kind kind;
    size_t max_chars;  // texts only
  };

  static const std::vector<Field>& Fields();
  static int BoxCount() { return static_cast<int>(Fields().size()); }
  // The index of the box under `label`, or -1.
  static int FindBox(std::string_view label);

  explicit TexHeaderModel(const TexHeader& header);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return Caption(); }
  static const char* Caption() { return "Modify TEX Header"; }

  const std::string& text(int box) const;
  void SetText(int box, std::string_view text);
  // Whether the box's content can go into the header: a text of at most
  // its box's characters without a 0 byte, or a decimal number in the
  // field's range (a minus sign only for the signed ones).
  bool Valid(int box) const;
  // The password box keeps its typed characters hidden, as every password
  // box does.
  static bool Hidden(int box);

  // Enter and Escape both close the dialog this way: every box whose content
  // is valid and differs from what it showed goes into the header, the
  // password scrambled again. A box left as shown keeps its bytes exactly,
  // those after a text's 0 byte included.
  TexHeader Apply() const;

 private:
  TexHeaderBytes original_;
  std::vector<std::string> shown_;
  std::vector<std::string> texts_;
};

// ModifyTexHeader on the .tex file at `path` (of a database that is not
// open): opens it (for reading only when `read_only`; failure: message
// 300), reads its header (a rejected header ends the command), runs the
// dialog and, unless read-only, writes the header back with its checksum
// (failure: message 357). False when the header was not written.
bool RunModifyTexHeader(shell::AppState& app, const std::string& path,
                        bool read_only);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_TEX_HEADER_MODEL_H_
