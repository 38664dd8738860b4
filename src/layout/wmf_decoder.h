#ifndef LEXORA_LAYOUT_WMF_DECODER_H_
#define LEXORA_LAYOUT_WMF_DECODER_H_

#include <cstdint>
#include <span>

#include "layout/picture.h"

namespace lexora::layout {

// The largest side a metafile is drawn at; a larger one is scaled down.
inline constexpr int kMaxMetafileSide = 2048;
// The resolution of the picture a metafile is drawn into.
inline constexpr int kMetafileDotsPerInch = 96;
// The most drawing one metafile may ask for (edges passed over rows,
// pixels set): about 32 fills of the largest picture, a fraction of a
// second. A file that asks more is kTooLarge, so that a small file of huge
// shapes cannot hold the program up.
inline constexpr int64_t kMaxMetafileWork = int64_t{1} << 27;

// A Windows metafile (extension WMF), with or without the placeable header,
// drawn into pixels: at 96 dots an inch by the placeable header's frame,
// else at one pixel a unit of its window. The records drawings are made of
// are drawn: lines, rectangles, rounded rectangles, ellipses, arcs, pies,
// chords, polygons and polylines with pens (solid, of any width) and
// brushes (solid, hatched or none), pixels, pattern fills of the brush and
// bitmaps; state records (window, viewport, map mode, modes and colours,
// saved states) are followed. Text and the other drawing records are not
// drawn, and a file that holds one is kBadHeader, so that a picture that
// would show wrongly is not shown.
// A drawing that asks for more than `most_work` is kTooLarge.
PictureFile DecodeWmf(std::span<const uint8_t> bytes,
                      int64_t most_work = kMaxMetafileWork);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_WMF_DECODER_H_
