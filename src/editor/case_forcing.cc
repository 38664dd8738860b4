/*
 * Copies the text and changes the copy by the style bits. Upper case wins over lower and lower
 * over initial capitals; with none set the copy is unchanged.
 */
#include "editor/case_forcing.h"

#include "editor/field_editor.h"
#include "editor/text_bytes.h"
#include "shell/text.h"

namespace lexora::editor {

std::string ForceCase(std::string_view text, uint16_t style, bool word_start) {
  std::string out(text);
  if (style & kStyleUpperCase) {
    for (char& c : out) c = shell::ToUpper(c);
  } else if (style & kStyleLowerCase) {
    for (char& c : out) c = shell::ToLower(c);
  } else if (style & kStyleInitialCaps) {
    for (char& c : out) {
      if (IsEditorWhite(c)) {
        word_start = true;
      } else {
        if (shell::IsAlpha(c)) {
          c = word_start ? shell::ToUpper(c) : shell::ToLower(c);
        }
        // A digit or mark also uses up the word start, so "2ND" becomes "2nd".
        word_start = false;
      }
    }
  }
  return out;
}

}  // namespace lexora::editor
