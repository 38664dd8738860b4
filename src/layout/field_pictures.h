#ifndef LEXORA_LAYOUT_FIELD_PICTURES_H_
#define LEXORA_LAYOUT_FIELD_PICTURES_H_

#include <cstdint>
#include <vector>

#include "layout/picture.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::layout {

// `picture` drawn at width x height, each pixel taken from the nearest one
// of the source. Both sides must be positive and allowed.
std::vector<Pixel> ScaledPixels(const Picture& picture, int width, int height);

// Gives each graphic field of db's current record the picture its text
// names (the page it asks for, at its display size); a field whose text
// names no picture that can be read keeps showing its text, the reason
// logged by the reader.
void LoadFieldPictures(shell::AppState& app, engine::DatabaseState& db);

// Makes LoadFieldPictures the record loader's (AppState's
// load_field_pictures).
void InstallFieldPictures(shell::AppState& app);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_FIELD_PICTURES_H_
