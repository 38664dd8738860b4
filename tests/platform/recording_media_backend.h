#ifndef LEXORA_TESTS_PLATFORM_RECORDING_MEDIA_BACKEND_H_
#define LEXORA_TESTS_PLATFORM_RECORDING_MEDIA_BACKEND_H_

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/media_backend.h"
#include "platform/media_device.h"

namespace lexora::platform {

// A player that plays nothing: its files are what the test says, and every
// device writes what it is asked to do into the backend's log. Opening
// runs `during_open` first, as a player that lets events run while it
// reads a file would. A device does not move by itself; waiting on one that
// plays runs `during_wait` and then, unless that stopped it, lets it reach
// the end of its range.
class RecordingMediaBackend : public MediaBackend {
 public:
  struct File {
    uint32_t length = 0;
    bool playable = true;
    std::string reason;
  };

  void AddFile(const std::string& path, uint32_t length) {
    files_[path] = File{length, true, ""};
  }
  void AddUnplayable(const std::string& path, const std::string& reason) {
    files_[path] = File{0, false, reason};
  }

  MediaOpening Open(const std::string& path) override;

  std::vector<std::string> log;
  std::function<void()> during_open;
  std::function<void()> during_wait;

 private:
  std::map<std::string, File> files_;
};

class RecordingMediaDevice : public MediaDevice {
 public:
  RecordingMediaDevice(RecordingMediaBackend& backend, uint32_t length)
      : backend_(backend), length_(length) {}

  uint32_t Length() override { return length_; }
  uint32_t Position() override { return position_; }
  MediaState State() override { return state_; }

  void Play(uint32_t from, uint32_t to) override {
    backend_.log.push_back("play " + std::to_string(from) + "-" +
                           std::to_string(to));
    position_ = from;
    to_ = to;
    state_ = from < to ? MediaState::kPlaying : MediaState::kStopped;
  }
  void Pause() override {
    backend_.log.push_back("pause");
    state_ = MediaState::kPaused;
  }
  void Stop() override {
    backend_.log.push_back("stop");
    state_ = MediaState::kStopped;
  }
  void Seek(uint32_t position) override {
    backend_.log.push_back("seek " + std::to_string(position));
    position_ = position;
    state_ = MediaState::kStopped;
  }
  void WaitWhilePlaying() override {
    backend_.log.push_back("wait");
    if (state_ != MediaState::kPlaying) return;
    if (backend_.during_wait) backend_.during_wait();
    if (state_ == MediaState::kPlaying) {
      position_ = to_;
      state_ = MediaState::kStopped;
    }
  }

 private:
  RecordingMediaBackend& backend_;
  uint32_t length_;
  uint32_t position_ = 0;
  uint32_t to_ = 0;
  MediaState state_ = MediaState::kStopped;
};

inline MediaOpening RecordingMediaBackend::Open(const std::string& path) {
  log.push_back("open " + path);
  if (during_open) std::exchange(during_open, nullptr)();
  MediaOpening opening;
  auto it = files_.find(path);
  if (it == files_.end()) {
    opening.status = MediaOpening::Status::kMissing;
  } else if (!it->second.playable) {
    opening.status = MediaOpening::Status::kCannotPlay;
    opening.reason = it->second.reason;
  } else {
    opening.status = MediaOpening::Status::kOpened;
    opening.device =
        std::make_unique<RecordingMediaDevice>(*this, it->second.length);
  }
  return opening;
}

}  // namespace lexora::platform

#endif  // LEXORA_TESTS_PLATFORM_RECORDING_MEDIA_BACKEND_H_
