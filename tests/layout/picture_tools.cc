/*
 * Helps picture tests compare decoded pictures with those of outside programs. Pictures are made
 * from a function, written as PNM files for other tools to convert, and read back by way of
 * ImageMagick's PAM output. The comparison then goes pixel by pixel. Problems met while reading or
 * comparing are reported as gtest failures, so these functions belong inside a running test.
 */
#include "layout/picture_tools.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "gtest/gtest.h"

namespace lexora::layout {

bool ToolFound(const std::string& name) {
  // The shell's own lookup exits 0 when it finds the name; its output is thrown away because the
  // status is enough.
  return RunTool("command -v " + name + " >/dev/null 2>&1");
}

bool RunTool(const std::string& command) {
  return std::system(command.c_str()) == 0;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Stream buffer iterators keep whitespace bytes, which formatted reading would skip. A file that
  // cannot be opened gives an empty vector, the same as an empty file.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void WritePnm(const std::string& path, const Picture& picture, bool bilevel) {
  std::ostringstream out;
  out << (bilevel ? "P4\n" : "P6\n") << picture.width << " " << picture.height
      << "\n";
  // P6 needs a largest sample value in its header; P4 has no such line.
  if (!bilevel) out << "255\n";
  for (int y = 0; y < picture.height; ++y) {
    // Bits start afresh on each row because P4 rows end on a byte boundary. A row of 10 pixels
    // takes 2 bytes, the second written at x = 9 with its low 6 bits zero.
    uint8_t bits = 0;
    for (int x = 0; x < picture.width; ++x) {
      Pixel p = picture.at(x, y);
      if (bilevel) {
        // A set bit is black.
        if ((p & 0xFFFFFF) == 0) bits |= static_cast<uint8_t>(0x80 >> (x % 8));
        if (x % 8 == 7 || x == picture.width - 1) {
          out.put(static_cast<char>(bits));
          bits = 0;
        }
      } else {
        // Red, green and blue go out in that order; alpha is dropped, since P6 has no place for
        // it.
        out.put(static_cast<char>(p >> 16));
        out.put(static_cast<char>(p >> 8));
        out.put(static_cast<char>(p));
      }
    }
  }
  std::string text = out.str();
  WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<Picture> ReadPam(const std::string& path) {
  std::vector<uint8_t> bytes = ReadBytes(path);
  std::vector<Picture> pictures;
  size_t at = 0;
  // Images follow one another in the stream without a separator, so each pass must leave at on the
  // first byte after the samples.
  while (at + 3 < bytes.size() && bytes[at] == 'P' && bytes[at + 1] == '7') {
    int width = 0, height = 0, depth = 0, maxval = 0;
    size_t line_start = at;
    while (true) {
      size_t end = line_start;
      while (end < bytes.size() && bytes[end] != '\n') ++end;
      std::string line(bytes.begin() + line_start, bytes.begin() + end);
      // Once the ENDHDR line has been read, this is the position of the first sample.
      line_start = end + 1;
      std::istringstream words(line);
      std::string key;
      words >> key;
      if (key == "WIDTH") words >> width;
      if (key == "HEIGHT") words >> height;
      if (key == "DEPTH") words >> depth;
      if (key == "MAXVAL") words >> maxval;
      // The end of the bytes also stops the loop, so a header without ENDHDR cannot run on for
      // ever.
      if (key == "ENDHDR" || end >= bytes.size()) break;
    }
    at = line_start;
    Picture p;
    // The sample count is checked before the pixel loop, which reads without further bounds
    // checks: 2 by 2 pixels of depth 3 need 12 bytes. Pictures read before a bad one are still
    // returned.
    if (maxval < 1 || maxval > 255 || depth < 1 || depth > 4 ||
        !NewPicture(width, height, 0, &p) ||
        at + static_cast<size_t>(width) * height * depth > bytes.size()) {
      ADD_FAILURE() << "not a PAM of 8-bit samples: " << path;
      return pictures;
    }
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        uint32_t s[4];
        // Samples are scaled to 0..255, rounding down: with a maxval of 15, 7 becomes 7 * 255 / 15
        // = 119.
        for (int i = 0; i < depth; ++i) s[i] = bytes[at++] * 255u / maxval;
        // A single sample is an opaque grey. Depth 2 adds alpha, depth 3 adds green and blue, and
        // depth 4 has both.
        uint32_t r = s[0], g = s[0], b = s[0], a = 255;
        if (depth >= 3) {
          g = s[1];
          b = s[2];
        }
        if (depth == 2) a = s[1];
        if (depth == 4) a = s[3];
        // The top byte of Rgb's result is masked off so that it cannot mix with the alpha read
        // from the file.
        p.at(x, y) = (a << 24) | (Rgb(r, g, b) & 0xFFFFFF);
      }
    }
    pictures.push_back(std::move(p));
  }
  return pictures;
}

std::vector<Picture> DecodeWithImageMagick(const std::string& path,
                                           const std::string& options) {
  std::string pam = path + ".pam";
  // The options stay unquoted so that the shell splits them into words. A depth of 8 gives the
  // byte samples that ReadPam requires.
  if (!RunTool("convert " + options + " '" + path + "' -depth 8 '" + pam +
               "' 2>/dev/null")) {
    // A multi-page file gives one PAM a page.
    ADD_FAILURE() << "convert could not read " << path;
    return {};
  }
  return ReadPam(pam);
}

Picture MakePicture(int width, int height,
                    const std::function<Pixel(int x, int y)>& colour) {
  Picture p;
  NewPicture(width, height, 0, &p);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) p.at(x, y) = colour(x, y);
  }
  return p;
}

void ExpectSamePixels(const Picture& ours, const Picture& theirs,
                      const std::string& what) {
  // ASSERT returns from this function alone, so the calling test goes on. Equal sizes are needed
  // before the same x and y may be used on both pictures.
  ASSERT_EQ(ours.width, theirs.width) << what;
  ASSERT_EQ(ours.height, theirs.height) << what;
  int differ = 0;
  std::string first;
  for (int y = 0; y < ours.height; ++y) {
    for (int x = 0; x < ours.width; ++x) {
      Pixel a = ours.at(x, y);
      Pixel b = theirs.at(x, y);
      // Two pixels with zero alpha match whatever their colours; a clear pixel against an opaque
      // one still differs.
      bool same = (a >> 24) == 0 && (b >> 24) == 0 ? true : a == b;
      if (same) continue;
      // The count is tested before it grows, so the text describes the first difference while the
      // count covers the whole picture.
      if (differ++ == 0) {
        char text[96];
        std::snprintf(text, sizeof text, "(%d, %d): ours %08X, theirs %08X", x,
                      y, a, b);
        first = text;
      }
    }
  }
  // One failure is reported for the picture, not one for each pixel.
  EXPECT_EQ(differ, 0) << what << ": first at " << first;
}

}  // namespace lexora::layout
