#pragma once
// For tests of what a caller does with a helper program that misbehaves (thread_pool/helper_process.h): the test
// runs again in a copy of its own program, in a folder of its own where stand-ins take the helper programs' names,
// so the copy finds them first and no other test ever does. A stand-in answers each request as the test asks
// through files beside it: "killed" there, it ends by SIGKILL; "failed" there, the operation fails with that file's
// text; else it answers the bytes of "answer" (nothing when absent).
//
//   TEST(Suite, Name) {
//     zendrel_test::StandIns stand_ins({"zendrel-encoder"});
//     if (stand_ins.ran_in_copy()) return;  // this process: the copy ran the test, its failures are reported
//     stand_ins.answer(bytes);              // the copy: the helper programs are the stand-ins
//     ...
//   }

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "test_support/test_files.h"

extern char** environ;

namespace zendrel_test {

class StandIns {
 public:
  explicit StandIns(std::initializer_list<const char*> programs) {
    if (const char* folder = std::getenv(kFolderVariable)) {
      m_folder = folder;
      return;
    }
    m_in_copy_run = run_copy(programs);
  }
  ~StandIns() {
    std::error_code ignored;
    if (m_made_folder) std::filesystem::remove_all(m_folder, ignored);
  }
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;

  // True in the test's own process, once the copy has run the test (its result is this test's); false in the copy.
  [[nodiscard]] bool ran_in_copy() const { return m_in_copy_run; }

  // The stand-ins' next answer: these bytes, with a good end.
  void answer(std::span<const std::uint8_t> bytes) const {
    std::filesystem::remove(m_folder / "killed");
    std::filesystem::remove(m_folder / "failed");
    write_bytes(m_folder / "answer", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
  void answer(const std::string& text) const {
    answer(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }
  // The stand-ins' next end: killed by SIGKILL before any answer.
  void killed() const { write_text(m_folder / "killed", ""); }
  // The stand-ins' next end: their operation fails with `text`, as the real one's failure reaches its caller.
  void failed(const std::string& text) const {
    std::filesystem::remove(m_folder / "killed");
    write_text(m_folder / "failed", text);
  }

 private:
  static constexpr const char* kFolderVariable = "ZENDREL_TEST_STAND_INS";

  static void write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    zendrel_test::write_bytes(path.string(), bytes);
  }
  static void write_text(const std::filesystem::path& path, const std::string& text) {
    zendrel_test::write_text(path.string(), text);
  }

  bool run_copy(std::initializer_list<const char*> programs) {
    namespace fs = std::filesystem;
    const fs::path self = fs::read_symlink("/proc/self/exe");
    // Beside the program, so the copy is a link to it rather than a copy of its bytes.
    std::string pattern = (self.parent_path() / "stand-ins-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "no folder for the stand-ins: " << std::strerror(errno);
      return true;
    }
    m_folder = pattern;
    m_made_folder = true;
    const fs::path copy = m_folder / self.filename();
    std::error_code error;
    fs::create_hard_link(self, copy, error);
    if (error) fs::copy_file(self, copy, error);
    if (error) {
      ADD_FAILURE() << "no copy of the test program: " << error.message();
      return true;
    }
    for (const char* program : programs) {
      const fs::path stand_in = m_folder / program;
      write_text(stand_in,
                 "#!/bin/sh\n"
                 "here=$(dirname \"$0\")\n"
                 "while read -r request <&5; do\n"
                 "  [ -e \"$here/killed\" ] && kill -KILL $$\n"
                 "  if [ -e \"$here/failed\" ]; then cat \"$here/failed\" >&4; printf 1 >&5; continue; fi\n"
                 "  [ -e \"$here/answer\" ] && cat \"$here/answer\" >&4\n"
                 "  printf 0 >&5\n"
                 "done\n");
      fs::permissions(stand_in, fs::perms::owner_all, fs::perm_options::replace);
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::string program = copy.string();
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
    variables.push_back(std::string(kFolderVariable) + "=" + m_folder.string());
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t pid = -1;
    if (const int failed = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environment.data());
        failed != 0) {
      ADD_FAILURE() << "the copy did not start: " << std::strerror(failed);
      return true;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the test failed in the copy beside the stand-ins";
    return true;
  }

  std::filesystem::path m_folder;
  bool m_made_folder = false;
  bool m_in_copy_run = false;
};

}  // namespace zendrel_test
