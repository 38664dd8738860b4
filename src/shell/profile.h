#ifndef LEXORA_SHELL_PROFILE_H_
#define LEXORA_SHELL_PROFILE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace lexora::shell {

// The text of an INI-style profile: sections "[name]" holding lines
// "key=value"; lines that begin with ";" are comments. Section names and keys
// compare without regard to case; of two sections or keys of one name the
// first counts. Every line is kept as it was read, so that writing one key
// changes that key's line and leaves the rest of the file as it was.
//
// Any bytes are accepted: lines that are neither a section, a comment nor a
// "key=value" pair are kept and otherwise ignored.
class Profile {
 public:
  Profile() = default;
  explicit Profile(std::string_view text);

  // The key's value with surrounding blanks removed, then one pair of
  // enclosing quotes (both " or both '), and cut at a NUL byte; nothing when
  // the section or the key is absent.
  std::optional<std::string> Get(std::string_view section,
                                 std::string_view key) const;
  // The keys of a section in file order, first spellings only.
  std::vector<std::string> Keys(std::string_view section) const;

  // Sets the key's value, adding the key at the end of its section and the
  // section at the end of the profile when they are absent. A value that the
  // reading rules above would change (surrounding blanks, enclosing quotes)
  // is written in double quotes so that it reads back as given. False, with
  // nothing changed, when the section, key or value cannot be written as one
  // line that reads back as the same entry (a line break or NUL in any of
  // them, a "]" in the section, a "=" in the key, ...).
  bool Set(std::string_view section, std::string_view key,
           std::string_view value);

  // Removes every line of the key in the section (the later spellings
  // too, which Get never reads, so that none comes to light); false when
  // there was none.
  bool Remove(std::string_view section, std::string_view key);

  // The whole profile, every line ended by CR LF.
  std::string Text() const;
  bool changed() const { return changed_; }

 private:
  // The index of the section's header line, or -1.
  int FindSection(std::string_view section) const;

  std::vector<std::string> lines_;
  bool changed_ = false;
};

// A profile file on disk with its writes kept in memory until Flush, the way
// the settings are written at shutdown: many writes, one replacement of the
// file.
class ProfileFile {
 public:
  ProfileFile(platform::Files& files, std::string path);

  // Reads the file. A missing file is an empty profile. False when the file
  // exists but cannot be read; then every write fails, so that a flush never
  // replaces a file whose contents it never saw.
  bool Load();
  // The file existed when loaded.
  bool found() const { return found_; }
  const std::string& path() const { return path_; }
  const Profile& profile() const { return profile_; }

  std::optional<std::string> Get(std::string_view section,
                                 std::string_view key) const {
    return profile_.Get(section, key);
  }
  // False when this one key cannot be written (see Profile::Set and Load).
  bool Write(std::string_view section, std::string_view key,
             std::string_view value);
  // False only when the file could not be read (see Load): a key that is
  // not there is removed already.
  bool Remove(std::string_view section, std::string_view key);
  // Writes the profile to disk when it changed, replacing the file whole
  // (platform::WriteWholeFile), so that a failure leaves the old file as it
  // was. False when the file could not be written or may not be written (it
  // is read-only, or could not be read).
  bool Flush();

 private:
  platform::Files& files_;
  std::string path_;
  Profile profile_;
  bool found_ = false;
  bool unreadable_ = false;
};

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_PROFILE_H_
