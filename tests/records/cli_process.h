#ifndef LEXORA_TESTS_RECORDS_CLI_PROCESS_H_
#define LEXORA_TESTS_RECORDS_CLI_PROCESS_H_

// Runs lexora-cli as a process of its own, for tests of what several
// programs, or a program that dies, do to one database.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace lexora::records {

// Starts lexora-cli with `args` in `dir`, with its settings and home there
// too, no standard input and both outputs to `output`; returns its process
// id, or -1.
inline pid_t StartProgram(const std::string& dir,
                          const std::vector<std::string>& args,
                          const std::string& output) {
  std::vector<std::string> env_strings = {"HOME=" + dir, "LEXORA_WINDIR=" + dir,
                                          "PATH=/usr/bin:/bin"};
  std::vector<char*> env;
  for (std::string& s : env_strings) env.push_back(s.data());
  env.push_back(nullptr);
  std::vector<std::string> argv_strings = {LEXORA_CLI_PATH};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : argv_strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // Databases are named relative to the program's directory.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = -1;
  int error =
      posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// The exit status of the process; -1 when it did not exit by itself.
inline int WaitFor(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Runs lexora-cli to its end; its exit status.
inline int RunProgram(const std::string& dir,
                      const std::vector<std::string>& args,
                      const std::string& output) {
  pid_t pid = StartProgram(dir, args, output);
  return pid < 0 ? -1 : WaitFor(pid);
}

}  // namespace lexora::records

#endif  // LEXORA_TESTS_RECORDS_CLI_PROCESS_H_
