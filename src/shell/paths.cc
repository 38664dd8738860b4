/*
 * Works out where the program's files are, from environment variables, the program's directory and
 * the current directory. Most of the work is done on the text of '/'-separated paths; the file
 * system is asked only whether a candidate exists, what the current directory is, and to create
 * directories. An empty string stands for "no such place", and callers test for it before joining.
 * The settings directory has to be in AppState before ResolveHomeAndHelp runs, and that call has
 * to come before FindStartFile, which builds on the home directory.
 */
#include "shell/paths.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/output_file.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::shell {
namespace {

constexpr std::string_view kHomeVariable = "qLex";
constexpr std::string_view kHelpFileName = "help/index.html";

// The length test keeps the root: "/a//" becomes "/a", but "/" stays as it is.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool IsFile(platform::Files& files, const std::string& path) {
  platform::FileInfo info = files.Stat(path);
  return info.exists && !info.is_directory;
}

}  // namespace

// The pointer leads into `env` and holds only while its variables are left alone. A variable set
// to nothing gives a pointer to an empty string, not null, which is why callers test for both.
const std::string* FindVariable(const platform::Environment& env,
                                std::string_view name) {
  for (const auto& [key, value] : env.variables) {
    if (key == name) return &value;
  }
  return nullptr;
}

const std::string* FindVariableNoCase(const platform::Environment& env,
                                      std::string_view name) {
  for (const auto& [key, value] : env.variables) {
    if (EqualsNoCase(key, name)) return &value;
  }
  return nullptr;
}

// Splits the joined path at slashes and rebuilds it part by part. "b/./c//" against "/home/u" is
// joined to "/home/u/b/./c//" and comes out as "/home/u/b/c/". An empty `path` gives the current
// directory with a slash at its end.
std::string MakeAbsolute(std::string_view path,
                         std::string_view current_directory) {
  std::string joined;
  if (!path.empty() && path.front() == '/') {
    joined = path;
  } else {
    joined = current_directory;
    joined += '/';
    joined += path;
  }
  std::string result;
  size_t i = 0;
  while (i < joined.size()) {
    size_t end = joined.find('/', i);
    if (end == std::string::npos) end = joined.size();
    std::string_view part(joined.data() + i, end - i);
    // An empty part comes from the leading slash or from two slashes in a row.
    if (!part.empty() && part != ".") {
      result += '/';
      result += part;
    }
    i = end + 1;
  }
  // Needed for a path such as "/.", which has no parts to keep and no trailing slash, and would
  // otherwise come out empty.
  if (result.empty()) return "/";
  // A name given with a trailing slash names a directory; keep saying so.
  if (joined.back() == '/') result += '/';
  return result;
}

std::string DirectoryPart(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::string();
  return std::string(path.substr(0, slash + 1));
}

// Leading slashes of `name` are dropped even when `directory` is empty, so "" and "/a" give the
// relative path "a".
std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string result(directory);
  if (!result.empty() && result.back() != '/') result += '/';
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  result += name;
  return result;
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
  size_t name_start = path.rfind('/');
  name_start = name_start == std::string_view::npos ? 0 : name_start + 1;
  size_t dot = path.rfind('.');
  std::string result(path);
  // The dot must lie beyond the first character of the last component. In "/a.d/name" the dot is
  // at 2 and the name starts at 5, so nothing is cut; in ".rc" both are 0, and the name stays
  // whole.
  if (dot != std::string_view::npos && dot > name_start) result.resize(dot);
  if (!extension.empty()) {
    result += '.';
    result += extension;
  }
  return result;
}

std::string DataDirectory(const platform::Environment& env) {
  // A relative XDG_DATA_HOME is invalid and is to be ignored.
  const std::string* data = FindVariable(env, "XDG_DATA_HOME");
  if (data != nullptr && !data->empty() && data->front() == '/') {
    return JoinPath(WithoutTrailingSlashes(*data), "lexora");
  }
  const std::string* home = FindVariable(env, "HOME");
  if (home != nullptr && !home->empty()) {
    return JoinPath(WithoutTrailingSlashes(*home), ".local/share/lexora");
  }
  return std::string();
}

std::string SettingsDirectory(const platform::Environment& env) {
  const std::string* windir = FindVariable(env, "LEXORA_WINDIR");
  // This variable names the directory itself, so no "lexora" is added, and a relative value is
  // taken too.
  if (windir != nullptr && !windir->empty()) {
    return WithoutTrailingSlashes(*windir);
  }
  // A relative XDG_CONFIG_HOME is invalid and is to be ignored.
  const std::string* config = FindVariable(env, "XDG_CONFIG_HOME");
  if (config != nullptr && !config->empty() && config->front() == '/') {
    return JoinPath(WithoutTrailingSlashes(*config), "lexora");
  }
  const std::string* home = FindVariable(env, "HOME");
  if (home != nullptr && !home->empty()) {
    return JoinPath(WithoutTrailingSlashes(*home), ".config/lexora");
  }
  return std::string();
}

bool EnsureDirectory(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // The outcome is judged by what is there now, not by the call above, which also returns false
  // when the directory existed already.
  return std::filesystem::is_directory(path, error);
}

std::string ResolveHomeDirectory(std::string_view at_argument,
                                 const platform::Environment& env,
                                 std::string_view current_directory) {
  std::vector<std::string_view> candidates;
  candidates.push_back(at_argument);
  if (const std::string* value = FindVariableNoCase(env, kHomeVariable)) {
    candidates.push_back(*value);
  }
  candidates.push_back(env.program_directory);
  for (std::string_view candidate : candidates) {
    // MakeAbsolute would turn an empty candidate into the current directory, and the later
    // candidates would never get their turn.
    if (candidate.empty()) continue;
    std::string home = MakeAbsolute(candidate, current_directory);
    // The slash is added before the length is tested, so it counts: a path of 260 characters
    // without one grows to 261 and is passed over, while one of 259 just fits.
    if (home.back() != '/') home += '/';
    // Cutting a longer path would name some other directory.
    if (home.size() > kMaxPath) continue;
    return home;
  }
  return std::string();
}

std::vector<std::string> ResourceDirectories(const AppState& app) {
  const std::string& program = app.environment.program_directory;
  // Joined to an empty directory, "../share/lexora" would be looked for relative to the current
  // directory.
  if (program.empty()) return {};
  return {program, JoinPath(program, "../share/lexora")};
}

std::string ResolveHelpFile(AppState& app) {
  platform::Files& files = *app.platform.files;
  std::vector<std::string> places;
  for (const std::string& directory : ResourceDirectories(app)) {
    places.push_back(JoinPath(directory, kHelpFileName));
  }
  // The same holds here: an empty home would make this "help/index.html" under the current
  // directory.
  if (!app.home_directory.empty()) {
    places.push_back(JoinPath(app.home_directory, kHelpFileName));
  }
  if (!app.settings_directory.empty()) {
    places.push_back(JoinPath(app.settings_directory, kHelpFileName));
  }
  for (const std::string& place : places) {
    if (IsFile(files, place)) return place;
  }
  return std::string();
}

void ResolveHomeAndHelp(AppState& app, std::string_view at_argument) {
  // The home directory is set first because ResolveHelpFile reads it from `app`.
  app.home_directory = ResolveHomeDirectory(
      at_argument, app.environment, app.platform.files->CurrentDirectory());
  app.help_file = ResolveHelpFile(app);
}

std::string FindStartFile(AppState& app, std::string_view name) {
  platform::Files& files = *app.platform.files;
  std::string here = MakeAbsolute(name, files.CurrentDirectory());
  // An absolute name is returned even when no file is there, since the search through other
  // directories is meant for relative names.
  if (IsFile(files, here) || (!name.empty() && name.front() == '/')) {
    return here;
  }
  // Plain concatenation will do because ResolveHomeDirectory ends its result in "/". This path is
  // also the answer when the search finds nothing.
  std::string at_home = app.home_directory + std::string(name);
  std::vector<std::string> places = {at_home};
  // What the program would have written into its own directory is in the
  // settings directory (WritableStartFile), ahead of what it ships.
  std::string at_home_written = WritableStartFile(app, at_home);
  // The two differ only when the file would lie directly in the program's own directory.
  if (at_home_written != at_home) places.push_back(at_home_written);
  for (const std::string& directory : ResourceDirectories(app)) {
    places.push_back(JoinPath(directory, name));
  }
  for (const std::string& place : places) {
    if (IsFile(files, place)) return place;
  }
  return at_home;
}

std::string UserFilePath(AppState& app, std::string_view name) {
  if (name == platform::kStandardOutputName || app.platform.files == nullptr) {
    return std::string(name);
  }
  return MakeAbsolute(name, app.platform.files->CurrentDirectory());
}

// Compares the directory as text, without its trailing slash. With the program in "/opt/lex/" and
// settings in "/home/u/cfg", "/opt/lex/a.ini" becomes "/home/u/cfg/a.ini"; "/opt/lex/help/a.ini"
// stays, because only files directly in the directory are moved.
std::string WritableStartFile(const AppState& app, const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return path;
  std::string_view directory(path.data(), slash);
  std::string_view program = app.environment.program_directory;
  while (program.size() > 1 && program.back() == '/') program.remove_suffix(1);
  if (directory != program || app.settings_directory.empty()) return path;
  return JoinPath(app.settings_directory, path.substr(slash + 1));
}

}  // namespace lexora::shell
