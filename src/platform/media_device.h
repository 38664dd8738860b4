#ifndef LEXORA_PLATFORM_MEDIA_DEVICE_H_
#define LEXORA_PLATFORM_MEDIA_DEVICE_H_

#include <cstdint>

namespace lexora::platform {

enum class MediaState { kStopped, kPlaying, kPaused };

// One open sound or clip, as a player backend drives it. Positions and the
// length are milliseconds from the start.
class MediaDevice {
 public:
  virtual ~MediaDevice() = default;

  virtual uint32_t Length() = 0;
  virtual uint32_t Position() = 0;
  virtual MediaState State() = 0;

  // Plays from `from` and stops by itself at `to` (from <= to <= Length()),
  // leaving the position there.
  virtual void Play(uint32_t from, uint32_t to) = 0;
  // Holds the position: playing from there continues.
  virtual void Pause() = 0;
  // Ends playing where it is.
  virtual void Stop() = 0;
  // Ends playing and moves to `position` (at most Length()).
  virtual void Seek(uint32_t position) = 0;
  // Returns once the device no longer plays: its range has ended, or a
  // Pause, Stop or Seek came meanwhile. The program's events keep running
  // while it waits, so the one that stops it can arrive.
  virtual void WaitWhilePlaying() = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_MEDIA_DEVICE_H_
