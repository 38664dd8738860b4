#ifndef LEXORA_PRINT_FORMAT_EDITOR_DIALOGS_H_
#define LEXORA_PRINT_FORMAT_EDITOR_DIALOGS_H_

#include <array>
#include <string>

#include "platform/model.h"
#include "print/print_format.h"
#include "records/value_settings.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::print {

// How the editor's dialogs show a length of editor units: in the
// measurement unit of the Units setting ("12.50mm", "1in"). ReadLength
// takes a length in any unit (the Units setting's when none is written);
// false when the text is no length.
class LengthFormat {
 public:
  explicit LengthFormat(const shell::AppState& app);
  std::string Show(int units) const;
  bool Read(const std::string& text, int* units) const;

 private:
  records::ValueSettings settings_;
  std::string unit_;
};

// The font choice of Font...: the font dialog shows it with its effects.
// Whoever runs the dialog fills in the choice.
void ChooseFormatFont(shell::AppState& app, FormatFont* font);

// The Page dialog (1800): rows and columns of cells, the three margins,
// the six header and footer texts and Font....
class PageDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 1800;

  PageDialog(shell::AppState& app, const PageSettings& page);
  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Page"; }

  int rows;
  int columns;
  std::string left_margin;  // lengths as LengthFormat shows them
  std::string top_margin;
  std::string bottom_margin;
  std::array<std::string, 3> header;  // by BandPosition, at most 40 each
  std::array<std::string, 3> footer;
  FormatFont font;

  void ChooseFont() { ChooseFormatFont(app_, &font); }
  // OK: every length reads and there is at least one cell.
  bool ok_enabled() const;
  // The page the dialog shows; only when ok_enabled().
  PageSettings Result() const;

 private:
  shell::AppState& app_;
  LengthFormat lengths_;
};

// The Record dialog (1900): the cell's width and height, the gaps to its
// right and below it, "Bor&der" and "Start On New &Page".
class RecordDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 1900;

  RecordDialog(shell::AppState& app, const RecordSection& section);
  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Record"; }

  std::string width;
  std::string height;
  std::string right_gap;
  std::string bottom_gap;
  bool border;
  bool new_page;

  bool ok_enabled() const;
  // The cell and flags the dialog shows over `section`.
  RecordSection Result(RecordSection section) const;

 private:
  LengthFormat lengths_;
};

// The Element dialog (2000): the element's text (at most 128 characters),
// its rectangle, alignment, "&Border" and Font....
class ElementDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 2000;
  static constexpr size_t kMaxText = 128;

  ElementDialog(shell::AppState& app, const FormatElement& element);
  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Element"; }

  std::string text;
  std::string x;
  std::string y;
  std::string width;
  std::string height;
  Align align;
  bool border;
  FormatFont font;

  void ChooseFont() { ChooseFormatFont(app_, &font); }
  bool ok_enabled() const;
  FormatElement Result() const;

 private:
  shell::AppState& app_;
  LengthFormat lengths_;
};

}  // namespace lexora::print

#endif  // LEXORA_PRINT_FORMAT_EDITOR_DIALOGS_H_
