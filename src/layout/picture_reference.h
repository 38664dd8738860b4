#ifndef LEXORA_LAYOUT_PICTURE_REFERENCE_H_
#define LEXORA_LAYOUT_PICTURE_REFERENCE_H_

#include <optional>
#include <string>
#include <string_view>

#include "layout/picture.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// The longest picture file name a field's text can give.
inline constexpr size_t kMaxPictureName = 259;
// The side an icon is shown at whatever its own.
inline constexpr int kIconSide = 32;

// What a graphic field's text says: the picture's file, the size to show
// it at and how the image viewer starts on it.
struct PictureReference {
  // The file name, each "%name%" replaced by that glossary entry.
  std::string file;
  // Both not zero: the display size in pixels; else the natural size.
  int width = 0;
  int height = 0;
  // The viewer's options; none where the text does not give them.
  std::optional<bool> invert;
  std::optional<int> page;    // from 1
  std::optional<int> rotate;  // degrees
  std::optional<int> x;       // the scroll position
  std::optional<int> y;
  std::optional<int> zoom;  // percent
};

// Reads a field's text: the file name (a token, quoted when it holds
// spaces, at most 259 characters), then optionally the width and height,
// then the option words Invert, Page, Rotate, X, Y and Zoom, each with a
// number (case ignored; an unknown word is passed over). Nothing when the
// text names no file.
std::optional<PictureReference> ParsePictureReference(
    const shell::AppState& app, std::string_view text);

// Replaces each "%name%" of `text` by the glossary entry `name` (case
// ignored), as the editor expands glossary references; a name the
// glossary lacks stays as written.
std::string ExpandGlossaryNames(const shell::AppState& app,
                                std::string_view text);

struct PictureSize {
  int width = 0;
  int height = 0;
};
// The size a picture is shown at: the reference's, when it gives both;
// else an icon's fixed 32 by 32, or the picture's own.
PictureSize DisplaySize(const PictureReference& reference,
                        const Picture& picture);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_PICTURE_REFERENCE_H_
