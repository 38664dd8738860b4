#ifndef LEXORA_TESTS_LAYOUT_PICTURE_TOOLS_H_
#define LEXORA_TESTS_LAYOUT_PICTURE_TOOLS_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "layout/picture.h"

namespace lexora::layout {

// Whether a program of that name is on the PATH.
bool ToolFound(const std::string& name);
// Runs a command line (of names this test made); true when it exited 0.
bool RunTool(const std::string& command);

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Writes a binary PPM (or, with `bilevel`, PBM) of the picture's colours.
void WritePnm(const std::string& path, const Picture& picture, bool bilevel);

// Every picture of a PAM stream, as ImageMagick writes it (grey, grey and
// alpha, RGB or RGB and alpha; a byte a sample, of any maxval).
std::vector<Picture> ReadPam(const std::string& path);

// The picture ImageMagick decodes `path` to, page by page.
std::vector<Picture> DecodeWithImageMagick(const std::string& path,
                                           const std::string& options = "");

// A picture of `width` × `height` with the colour of each pixel.
Picture MakePicture(int width, int height,
                    const std::function<Pixel(int x, int y)>& colour);

// Fails the test at the first pixel that differs (a transparent pixel
// equals another whatever its colour), telling how many differ.
void ExpectSamePixels(const Picture& ours, const Picture& theirs,
                      const std::string& what);

}  // namespace lexora::layout

#endif  // LEXORA_TESTS_LAYOUT_PICTURE_TOOLS_H_
