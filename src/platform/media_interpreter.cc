/*
 * Carries out media control strings on devices opened through a player backend. Send splits a
 * string into words, takes the first as the verb, and hands the rest to that verb's handler as a
 * Request, which the handler reads from front to back. The handlers share the list of open
 * devices, which Open extends and Close shrinks, and they check their words before they change a
 * device. Opening a file or waiting for a play may let another string run and alter that list, so
 * pointers into it must not be used after such a call; a shared pointer keeps the device itself
 * alive.
 */
#include "platform/media_interpreter.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/media_words.h"

namespace lexora::platform {
namespace {

// Returns false in every case, so that a caller can set the error text and give up in one return
// statement.
bool Fail(std::string* reply, std::string text) {
  *reply = std::move(text);
  return false;
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Decimal digits only, as positions are written; no sign, nothing after.
bool ParseMilliseconds(std::string_view word, uint32_t* value) {
  if (word.empty()) return false;
  uint64_t n = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<uint64_t>(c - '0');
    // Checked after each digit, so a long run of digits stops here before the 64-bit sum could
    // wrap. 4294967295 passes and 4294967296 fails; *value is written only on success.
    if (n > UINT32_MAX) return false;
  }
  *value = static_cast<uint32_t>(n);
  return true;
}

// The entry of a sorted table whose name is `word`, case-blind; null when
// none is.
template <typename Entry, size_t N>
const Entry* FindEntry(const Entry (&table)[N], std::string_view word) {
  // A binary search: the table must be sorted by CompareMediaWords, or entries that are in it will
  // not be found.
  const Entry* it =
      std::lower_bound(std::begin(table), std::end(table), word,
                       [](const Entry& entry, std::string_view key) {
                         return CompareMediaWords(entry.name, key) < 0;
                       });
  // lower_bound gives the first entry not below the word, which need not equal it: "pla" lands on
  // "play" and is turned down here.
  return it != std::end(table) && SameMediaWord(it->name, word) ? it : nullptr;
}

// A question that capability answers, with the reply text sent back as it stands. FindEntry
// searches by name, so a new item has to go in at its sorted place.
struct CapabilityItem {
  std::string_view name;
  std::string_view answer;
};

// Files are played, not recorded; video has no window to show in.
constexpr CapabilityItem kCapabilities[] = {
    {"can eject", "false"}, {"can pause", "true"},
    {"can play", "true"},   {"can record", "false"},
    {"can save", "false"},  {"compound device", "true"},
    {"has audio", "true"},  {"has video", "false"},
    {"uses files", "true"},
};

}  // namespace

// One control string being read: its verb, then the words after it.
struct MediaInterpreter::Request {
  std::string verb;
  std::vector<std::string> words;
  // Index of the first unread word; it only moves forward.
  size_t next = 0;
  bool wait = false;

  bool AtEnd() const { return next == words.size(); }
  // AtEnd() must be false before this is called. The reference stays good while a handler runs,
  // since the words do not change once Send has set them up.
  const std::string& Take() { return words[next++]; }

  // "wait" and "notify", which any string may carry.
  bool TakeFlag(const std::string& word) {
    if (SameMediaWord(word, "wait")) {
      wait = true;
      return true;
    }
    // False means that the word is no flag and the caller still has to deal with it.
    return SameMediaWord(word, "notify");
  }

  bool Unknown(const std::string& word, std::string* reply) const {
    return Fail(reply, Quoted(verb) + " does not take " + Quoted(word) + ".");
  }

  // The word after `keyword`, which must be there and not be empty.
  bool TakeValue(const std::string& keyword, std::string* value,
                 std::string* reply) {
    // The value is taken whatever it says, even a flag word: "open a.wav alias wait" names the
    // device wait and does not set the flag.
    if (AtEnd() || words[next].empty()) {
      return Fail(reply, Quoted(keyword) + " needs a value after it in " +
                             Quoted(verb) + ".");
    }
    *value = Take();
    return true;
  }

  bool TakeMilliseconds(const std::string& keyword, uint32_t* value,
                        std::string* reply) {
    std::string word;
    if (!TakeValue(keyword, &word, reply)) return false;
    if (!ParseMilliseconds(word, value)) {
      return Fail(reply, Quoted(word) + " after " + Quoted(keyword) +
                             " is not a number of milliseconds.");
    }
    return true;
  }

  // Only flags may follow.
  bool TakeFlagsToEnd(std::string* reply) {
    while (!AtEnd()) {
      const std::string& word = Take();
      if (!TakeFlag(word)) return Unknown(word, reply);
    }
    return true;
  }

  // The remaining words but the flags, joined by single spaces: the item
  // of status, set and capability, which may be more than one word.
  bool TakePhrase(std::string* phrase, std::string* reply) {
    phrase->clear();
    while (!AtEnd()) {
      const std::string& word = Take();
      // Flags drop out wherever they stand, so "time wait format" gives the phrase "time format"
      // and sets wait.
      if (TakeFlag(word)) continue;
      if (!phrase->empty()) *phrase += ' ';
      *phrase += word;
    }
    if (phrase->empty()) {
      return Fail(reply, Quoted(verb) + " needs to be told what to " +
                             (SameMediaWord(verb, "set") ? "set." : "ask."));
    }
    return true;
  }
};

// Clears the reply first, so a handler that has nothing to say just returns true and leaves it
// empty.
bool MediaInterpreter::Send(const std::string& command, std::string* reply) {
  reply->clear();
  struct Verb {
    std::string_view name;
    Handler handler;
  };
  // Sorted by name for FindEntry; a verb added out of order could hide itself or others.
  static constexpr Verb kVerbs[] = {
      {"capability", &MediaInterpreter::Capability},
      {"close", &MediaInterpreter::Close},
      {"open", &MediaInterpreter::Open},
      {"pause", &MediaInterpreter::Pause},
      {"play", &MediaInterpreter::Play},
      {"resume", &MediaInterpreter::Resume},
      {"seek", &MediaInterpreter::Seek},
      {"set", &MediaInterpreter::Set},
      {"status", &MediaInterpreter::Status},
      {"stop", &MediaInterpreter::Stop},
  };
  Request request;
  if (!SplitMediaWords(command, &request.words)) {
    return Fail(reply,
                "A double quote in " + Quoted(command) + " is not closed.");
  }
  if (request.words.empty()) return Fail(reply, "The media string is empty.");
  // The verb is moved out of the list so that next, at 0, points to the first argument: "play
  // chime to 500" leaves chime, to, 500.
  request.verb = request.words.front();
  request.words.erase(request.words.begin());
  const Verb* verb = FindEntry(kVerbs, request.verb);
  if (verb == nullptr) {
    return Fail(reply, Quoted(request.verb) +
                           " is not a media command: the commands are open, "
                           "play, pause, resume, stop, seek, close, status, "
                           "set and capability.");
  }
  return (this->*verb->handler)(request, reply);
}

// The result points into devices_, so adding or removing a device makes it invalid. Only names are
// compared; the number that open replies with does not find a device.
MediaInterpreter::OpenDevice* MediaInterpreter::Find(const std::string& name) {
  for (OpenDevice& device : devices_) {
    if (device.exact_name ? device.name == name
                          : SameMediaWord(device.name, name)) {
      return &device;
    }
  }
  return nullptr;
}

MediaInterpreter::OpenDevice* MediaInterpreter::TakeDevice(Request& request,
                                                           std::string* reply) {
  // A quoted empty word counts as a missing name.
  if (request.AtEnd() || request.words[request.next].empty()) {
    Fail(reply, Quoted(request.verb) + " needs the name of a device.");
    return nullptr;
  }
  const std::string& name = request.Take();
  OpenDevice* device = Find(name);
  if (device == nullptr) {
    Fail(reply, "No device named " + Quoted(name) + " is open.");
  }
  return device;
}

// Reads the whole string and checks the name before it asks the backend for the file, so a mistake
// in the string opens nothing.
bool MediaInterpreter::Open(Request& request, std::string* reply) {
  if (request.AtEnd() || request.words[request.next].empty()) {
    return Fail(reply, "'open' needs the name of a file.");
  }
  std::string file = request.Take();
  std::string alias;
  while (!request.AtEnd()) {
    const std::string& word = request.Take();
    if (SameMediaWord(word, "alias")) {
      if (!request.TakeValue(word, &alias, reply)) return false;
    } else if (SameMediaWord(word, "type")) {
      // The player tells the kind of a file by itself.
      std::string ignored_type;
      if (!request.TakeValue(word, &ignored_type, reply)) return false;
    } else if (!SameMediaWord(word, "shareable") && !request.TakeFlag(word)) {
      return request.Unknown(word, reply);
    }
  }
  const std::string& name = alias.empty() ? file : alias;
  // Close would take the name for its own keyword, whatever its case. A file called all can still
  // be opened under an alias.
  if (SameMediaWord(name, "all")) {
    return Fail(reply,
                "'all' stands for every open device and cannot name "
                "one.");
  }
  auto in_use = [&] {
    return Fail(reply, "The name " + Quoted(name) +
                           " is already used by an open device.");
  };
  if (Find(name) != nullptr) return in_use();
  MediaOpening opening = backend_.Open(file);
  switch (opening.status) {
    case MediaOpening::Status::kOpened:
      break;
    case MediaOpening::Status::kMissing:
      return Fail(reply, "The file " + Quoted(file) + " does not exist.");
    case MediaOpening::Status::kCannotPlay: {
      std::string reason = opening.reason;
      // The message adds its own full stop, so those at the end of the reason are cut: "no
      // decoder. " ends up as ": no decoder."
      while (!reason.empty() &&
             (reason.back() == '.' || reason.back() == ' ')) {
        reason.pop_back();
      }
      return Fail(reply, "The file " + Quoted(file) + " cannot be played" +
                             (reason.empty() ? "" : ": " + reason) + ".");
    }
  }
  // A backend that lets events run while it opens may have let another
  // string open the same name meanwhile.
  if (Find(name) != nullptr) return in_use();
  OpenDevice device;
  device.name = name;
  // Without an alias the name is a path, and Find then compares it exactly.
  device.exact_name = alias.empty();
  // Counted up only here, so a failed open uses no number, and numbers of closed devices are not
  // given out again on purpose.
  device.number = next_number_++;
  device.device = std::move(opening.device);
  device.play_to = device.device->Length();
  *reply = std::to_string(device.number);
  // May move the list in memory, which invalidates every OpenDevice pointer taken earlier.
  devices_.push_back(std::move(device));
  return true;
}

bool MediaInterpreter::Play(Request& request, std::string* reply) {
  OpenDevice* open = TakeDevice(request, reply);
  if (open == nullptr) return false;
  std::string name = open->name;
  // A second owner, so that the device outlives its entry in the list if a close arrives during
  // the wait below.
  std::shared_ptr<MediaDevice> device = open->device;
  bool has_from = false, has_to = false;
  uint32_t from = 0, to = 0;
  while (!request.AtEnd()) {
    const std::string& word = request.Take();
    if (SameMediaWord(word, "from")) {
      if (!request.TakeMilliseconds(word, &from, reply)) return false;
      has_from = true;
    } else if (SameMediaWord(word, "to")) {
      if (!request.TakeMilliseconds(word, &to, reply)) return false;
      has_to = true;
    } else if (!request.TakeFlag(word)) {
      return request.Unknown(word, reply);
    }
  }
  uint32_t length = device->Length();
  // A bound that was not given counts as 0 here and passes. A position equal to the length is
  // allowed.
  for (uint32_t position : {has_from ? from : 0, has_to ? to : 0}) {
    if (position > length) {
      return Fail(reply, "The position " + std::to_string(position) +
                             " is past the end of " + Quoted(name) +
                             ", which is " + std::to_string(length) +
                             " milliseconds long.");
    }
  }
  // With no start given, playing goes on from the current position. In a sound of 3000 ms standing
  // at 1000, "to 500" is therefore refused below as running backwards; standing at 3000, it plays
  // from 0 to 500.
  if (!has_from) {
    from = device->Position();
    // Played to its end, a sound plays again from the start.
    if (from >= length) from = 0;
  }
  if (!has_to) to = length;
  if (from > to) {
    return Fail(reply, "The range from " + std::to_string(from) + " to " +
                           std::to_string(to) + " of " + Quoted(name) +
                           " runs backwards.");
  }
  // Recorded before playing starts, while the entry is sure to exist, for Resume to read later.
  open->play_to = to;
  device->Play(from, to);
  // `open` may be gone once this returns: the string that ends the wait
  // may have closed it.
  if (request.wait) device->WaitWhilePlaying();
  return true;
}

bool MediaInterpreter::Pause(Request& request, std::string* reply) {
  OpenDevice* open = TakeDevice(request, reply);
  if (open == nullptr || !request.TakeFlagsToEnd(reply)) return false;
  // A device that is not playing is left as it is, and the string still succeeds.
  if (open->device->State() == MediaState::kPlaying) open->device->Pause();
  return true;
}

bool MediaInterpreter::Resume(Request& request, std::string* reply) {
  OpenDevice* open = TakeDevice(request, reply);
  if (open == nullptr || !request.TakeFlagsToEnd(reply)) return false;
  std::shared_ptr<MediaDevice> device = open->device;
  // Only a paused device is resumed; for a playing or stopped one this succeeds at once, even with
  // "wait".
  if (device->State() != MediaState::kPaused) return true;
  uint32_t position = device->Position();
  // Goes on to the end of the interrupted range: played from 0 to 2000 and paused at 800, it plays
  // 800 to 2000. The max keeps the start from passing the end, which MediaDevice::Play requires.
  device->Play(position, std::max(position, open->play_to));
  if (request.wait) device->WaitWhilePlaying();
  return true;
}

bool MediaInterpreter::Stop(Request& request, std::string* reply) {
  OpenDevice* open = TakeDevice(request, reply);
  if (open == nullptr || !request.TakeFlagsToEnd(reply)) return false;
  // A paused device is stopped too, so a later resume finds nothing to continue.
  if (open->device->State() != MediaState::kStopped) open->device->Stop();
  return true;
}

bool MediaInterpreter::Seek(Request& request, std::string* reply) {
  OpenDevice* open = TakeDevice(request, reply);
  if (open == nullptr) return false;
  // Read before the words, because "to end" needs it as a target.
  uint32_t length = open->device->Length();
  bool has_target = false;
  uint32_t target = 0;
  while (!request.AtEnd()) {
    const std::string& word = request.Take();
    if (SameMediaWord(word, "to")) {
      std::string where;
      if (!request.TakeValue(word, &where, reply)) return false;
      if (SameMediaWord(where, "start")) {
        target = 0;
      } else if (SameMediaWord(where, "end")) {
        target = length;
      } else if (!ParseMilliseconds(where, &target)) {
        return Fail(reply, Quoted(where) +
                               " after 'to' is neither start, end nor a "
                               "number of milliseconds.");
      }
      // When "to" is given more than once, the last one counts.
      has_target = true;
    } else if (!request.TakeFlag(word)) {
      return request.Unknown(word, reply);
    }
  }
  if (!has_target) {
    return Fail(reply,
                "'seek' needs 'to start', 'to end' or 'to' a number "
                "of milliseconds.");
  }
  if (target > length) {
    return Fail(reply, "The position " + std::to_string(target) +
                           " is past the end of " + Quoted(open->name) +
                           ", which is " + std::to_string(length) +
                           " milliseconds long.");
  }
  // This also ends playing, as the device's contract says; play_to keeps its old value.
  open->device->Seek(target);
  return true;
}

bool MediaInterpreter::Close(Request& request, std::string* reply) {
  if (request.AtEnd() || request.words[request.next].empty()) {
    return Fail(reply, "'close' needs the name of a device, or all.");
  }
  // Checked by hand instead of through TakeDevice, since "all" is no device's name and must be
  // accepted even when nothing is open.
  std::string name = request.Take();
  if (!request.TakeFlagsToEnd(reply)) return false;
  // Stopped first, so that a play waiting on the device returns; it keeps
  // the device until then.
  if (SameMediaWord(name, "all")) {
    // The list is emptied before any device is stopped, so a string that runs meanwhile finds none
    // of them open and cannot disturb the loop.
    std::vector<OpenDevice> closing = std::move(devices_);
    devices_.clear();
    for (OpenDevice& device : closing) device.device->Stop();
    return true;
  }
  OpenDevice* open = Find(name);
  if (open == nullptr) {
    return Fail(reply, "No device named " + Quoted(name) + " is open.");
  }
  // The device is taken out of the entry first: after the erase, open refers to whichever entry
  // moved into its place, or to the end of the list.
  std::shared_ptr<MediaDevice> device = std::move(open->device);
  devices_.erase(devices_.begin() + (open - devices_.data()));
  device->Stop();
  return true;
}

// The item may be several words, so it is read as one phrase and compared whole. "ready" needs no
// question to the device, since an entry exists only once its file has opened.
bool MediaInterpreter::Status(Request& request, std::string* reply) {
  OpenDevice* open = TakeDevice(request, reply);
  if (open == nullptr) return false;
  std::string item;
  if (!request.TakePhrase(&item, reply)) return false;
  MediaDevice& device = *open->device;
  if (SameMediaWord(item, "mode")) {
    switch (device.State()) {
      case MediaState::kPlaying:
        *reply = "playing";
        break;
      case MediaState::kPaused:
        *reply = "paused";
        break;
      case MediaState::kStopped:
        *reply = "stopped";
        break;
    }
  } else if (SameMediaWord(item, "length")) {
    *reply = std::to_string(device.Length());
  } else if (SameMediaWord(item, "position")) {
    *reply = std::to_string(device.Position());
  } else if (SameMediaWord(item, "ready")) {
    *reply = "true";
  } else if (SameMediaWord(item, "time format")) {
    *reply = "milliseconds";
  } else {
    return Fail(reply,
                "'status' knows mode, length, position, ready and "
                "time format, not " +
                    Quoted(item) + ".");
  }
  return true;
}

// Changes nothing: milliseconds are the sole unit, so this only checks that the string asks for
// them.
bool MediaInterpreter::Set(Request& request, std::string* reply) {
  OpenDevice* open = TakeDevice(request, reply);
  if (open == nullptr) return false;
  std::string item;
  if (!request.TakePhrase(&item, reply)) return false;
  constexpr std::string_view kTimeFormat = "time format ";
  // TakePhrase leaves no space at the end, so a missing value shows up as exactly this phrase and
  // gets its own error.
  if (SameMediaWord(item, "time format")) {
    return Fail(reply, "'time format' needs a value after it in 'set'.");
  }
  if (item.size() < kTimeFormat.size() ||
      !SameMediaWord(std::string_view(item).substr(0, kTimeFormat.size()),
                     kTimeFormat)) {
    return Fail(
        reply, "'set' can set the time format only, not " + Quoted(item) + ".");
  }
  // What follows the 12 characters of the prefix: "time format ms" leaves "ms".
  std::string_view format = std::string_view(item).substr(kTimeFormat.size());
  if (!SameMediaWord(format, "milliseconds") && !SameMediaWord(format, "ms")) {
    return Fail(reply, "Positions are counted in milliseconds only, not in " +
                           Quoted(format) + ".");
  }
  return true;
}

// The answers are the same for each device, but the name must still be that of an open one.
bool MediaInterpreter::Capability(Request& request, std::string* reply) {
  OpenDevice* open = TakeDevice(request, reply);
  if (open == nullptr) return false;
  std::string item;
  if (!request.TakePhrase(&item, reply)) return false;
  const CapabilityItem* capability = FindEntry(kCapabilities, item);
  if (capability == nullptr) {
    return Fail(reply, "'capability' does not know " + Quoted(item) + ".");
  }
  *reply = capability->answer;
  return true;
}

}  // namespace lexora::platform
