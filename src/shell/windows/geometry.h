#ifndef LEXORA_SHELL_WINDOWS_GEOMETRY_H_
#define LEXORA_SHELL_WINDOWS_GEOMETRY_H_

namespace lexora::shell {

// Window geometry in pixels; a view places its widgets where a model's
// rectangles say.
enum class ShowState { kNormal, kMinimized, kMaximized };

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_GEOMETRY_H_
