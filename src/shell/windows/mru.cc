#include "shell/windows/mru.h"

#include <algorithm>

namespace lexora::shell {

void MoveToFrontOfMru(MruList& mru, std::string_view path) {
  auto same = std::find(mru.begin(), mru.end(), path);
  // The entries before the old place (or all but the last) move down one.
  auto end = same != mru.end() ? same : mru.end() - 1;
  std::move_backward(mru.begin(), end, end + 1);
  mru.front() = std::string(path);
}

void RemoveFromMru(MruList& mru, std::string_view path) {
  auto kept = std::remove(mru.begin(), mru.end(), path);
  std::fill(kept, mru.end(), std::string());
}

std::string MruMenuText(const MruList& mru, int index) {
  std::string text = "&" + std::to_string(index + 1) + " ";
  if (index >= 0 && index < static_cast<int>(mru.size())) text += mru[index];
  return text;
}

}  // namespace lexora::shell
