#ifndef LEXORA_BENCH_BENCH_DIRECTORY_H_
#define LEXORA_BENCH_BENCH_DIRECTORY_H_

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace lexora::bench {

// A fresh directory under /tmp, removed with everything in it at the end.
class BenchDirectory {
 public:
  BenchDirectory() {
    char name[] = "/tmp/lexora-bench-XXXXXX";
    if (::mkdtemp(name) != nullptr) path_ = name;
  }
  ~BenchDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  BenchDirectory(const BenchDirectory&) = delete;
  BenchDirectory& operator=(const BenchDirectory&) = delete;

  bool ok() const { return !path_.empty(); }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace lexora::bench

#endif  // LEXORA_BENCH_BENCH_DIRECTORY_H_
