#ifndef LEXORA_TESTS_EDITOR_RECORDING_HOST_H_
#define LEXORA_TESTS_EDITOR_RECORDING_HOST_H_

#include <string>
#include <vector>

#include "editor/editor_host.h"
#include "platform/headless/memory_clipboard.h"

namespace lexora::editor {

// A container that keeps what the editor asked of it, less the requests
// every caret move makes to be kept in sight.
class RecordingHost : public EditorHost {
 public:
  void Request(EditorRequest request) override {
    if (request != EditorRequest::kKeepCaretVisible) {
      requests.push_back(request);
    }
  }
  void RunCommand(std::string_view text) override {
    commands.emplace_back(text);
  }
  void Beep(platform::Beep) override { ++beeps; }
  void ShowMessage(unsigned number) override { messages.push_back(number); }
  platform::Clipboard* clipboard() override { return &memory_clipboard; }

  std::vector<EditorRequest> requests;
  std::vector<std::string> commands;
  std::vector<unsigned> messages;
  int beeps = 0;
  platform::MemoryClipboard memory_clipboard;
};

}  // namespace lexora::editor

#endif  // LEXORA_TESTS_EDITOR_RECORDING_HOST_H_
