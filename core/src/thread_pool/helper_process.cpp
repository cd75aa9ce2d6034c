#include "thread_pool/helper_process.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <new>
#include <system_error>
#include <thread>

#include "util/file_io.h"

extern char** environ;

namespace zendrel_core::thread_pool {
namespace {

namespace fs = std::filesystem;

// How often a waiting caller looks at its stop: short against the second a cancel may take.
constexpr std::chrono::milliseconds look_every{10};

// The descriptors a helper finds its input and output on, and the exit statuses that tell how it ended.
constexpr int input_fd = 3;
constexpr int output_fd = 4;
constexpr int exit_done = 0;
constexpr int exit_failed = 1;
constexpr int exit_broken = 2;

// The file holding the code that runs this: the engine library, or the program it is linked into.
fs::path code_image() {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(reinterpret_cast<const void*>(&code_image), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) !=
          0 &&
      map != nullptr && map->l_name != nullptr && map->l_name[0] != '\0') {
    return map->l_name;
  }
  // The main program's own entry has no name.
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error);
}

bool is_within(const fs::path& path, const fs::path& folder) {
  const auto [in_folder, in_path] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return in_folder == folder.end();
}

bool runnable(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// A memory file for a helper's input or output, placed above the descriptors the helper finds them on, so that
// moving them there never overwrites one with the other.
result<UniqueFd> memory_file(const char* name) {
  const UniqueFd made(::memfd_create(name, MFD_CLOEXEC));
  if (!made.valid()) return last_os_error();
  UniqueFd moved(::fcntl(made.get(), F_DUPFD_CLOEXEC, 10));
  if (!moved.valid()) return last_os_error();
  return moved;
}

// Copying a photograph's pixels takes a while on a busy machine: the stop is asked between pieces of this size.
constexpr std::size_t write_piece = 16u << 20;

// Writes each input after its length (8 bytes, little-endian). False when `stop` said so between two pieces.
result<bool> write_inputs(int fd, std::span<const std::span<const std::uint8_t>> inputs,
                          const std::function<bool()>& stop) {
  for (const auto& input : inputs) {
    std::uint8_t size[8];
    for (int i = 0; i < 8; ++i) size[i] = static_cast<std::uint8_t>(std::uint64_t{input.size()} >> (8 * i));
    if (auto written = write_all(fd, size); !written) return written.error();
    for (std::size_t at = 0; at < input.size(); at += write_piece) {
      if (at > 0 && stop && stop()) return false;
      if (auto written = write_all(fd, input.subspan(at, std::min(write_piece, input.size() - at))); !written) {
        return written.error();
      }
    }
  }
  return true;
}

HelperOutcome not_started(const Error& error) {
  return {HelperOutcome::End::NotStarted, {}, "helper not started: " + error.text()};
}

// Starts the helper with its input and output in place and nothing else of ours open; -1 and errno on failure.
pid_t spawn_helper(const HelperCall& call, int input, int output) {
  std::vector<std::string> words;
  words.push_back(call.program);
  words.push_back(std::to_string(::getpid()));
  words.insert(words.end(), call.arguments.begin(), call.arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (int error = ::posix_spawn_file_actions_init(&actions); error != 0) {
    errno = error;
    return -1;
  }
  if (int error = ::posix_spawnattr_init(&attributes); error != 0) {
    ::posix_spawn_file_actions_destroy(&actions);
    errno = error;
    return -1;
  }
  // The helper starts with every signal at its default and none blocked, whatever this thread has.
  sigset_t none;
  sigset_t all;
  ::sigemptyset(&none);
  ::sigfillset(&all);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  ::posix_spawnattr_setsigdefault(&attributes, &all);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  // Standard output may be a caller's channel (the probe's JSON lines); the helper's errors may go to its error
  // output, as the program's own would.
  ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_adddup2(&actions, input, input_fd);
  ::posix_spawn_file_actions_adddup2(&actions, output, output_fd);
  ::posix_spawn_file_actions_addclosefrom_np(&actions, output_fd + 1);
  pid_t pid = -1;
  const int error = ::posix_spawn(&pid, call.program.c_str(), &actions, &attributes, argv.data(), environ);
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    errno = error;
    return -1;
  }
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  return status;
}

// Waits for the helper to end, or kills it as soon as `stop` says so. The exit status, or nullopt when stopped.
std::optional<int> wait_or_stop(pid_t pid, const std::function<bool()>& stop) {
  const UniqueFd ended(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  for (;;) {
    if (ended.valid()) {
      pollfd watch{ended.get(), POLLIN, 0};
      if (::poll(&watch, 1, static_cast<int>(look_every.count())) > 0) return wait_for(pid);
    } else {
      // Kernels without process descriptors: ask now and then.
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) return status;
      std::this_thread::sleep_for(look_every);
    }
    if (stop && stop()) {
      ::kill(pid, SIGKILL);
      (void)wait_for(pid);
      return std::nullopt;
    }
  }
}

// Libraries that would move their threads onto CPUs the program was not given (x265 puts each of its workers on
// every CPU of a NUMA node) are refused that: the helper runs where its program was allowed to.
void keep_to_the_allowed_cpus() {
#if defined(__x86_64__)
  constexpr std::uint32_t own_architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  constexpr std::uint32_t own_architecture = AUDIT_ARCH_AARCH64;
#else
  return;
#endif
#if defined(__x86_64__) || defined(__aarch64__)
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, own_architecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_sched_setaffinity, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0) (void)::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
#endif
}

// The inputs of the helper's input file, as spans into its mapping; nullopt when the file is not one run_helper
// wrote.
std::optional<std::vector<std::span<const std::uint8_t>>> map_inputs(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_size < 0) return std::nullopt;
  std::vector<std::span<const std::uint8_t>> inputs;
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size == 0) return inputs;
  void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapped == MAP_FAILED) return std::nullopt;
  // The mapping lasts as long as the process, which ends with the operation.
  const std::span<const std::uint8_t> file(static_cast<const std::uint8_t*>(mapped), size);
  std::size_t at = 0;
  while (at < file.size()) {
    if (file.size() - at < 8) return std::nullopt;
    std::uint64_t length = 0;
    for (int i = 0; i < 8; ++i) length |= std::uint64_t{file[at + static_cast<std::size_t>(i)]} << (8 * i);
    at += 8;
    if (length > file.size() - at) return std::nullopt;
    inputs.push_back(file.subspan(at, static_cast<std::size_t>(length)));
    at += static_cast<std::size_t>(length);
  }
  return inputs;
}

}  // namespace

std::optional<std::string> helper_program(std::string_view name) {
  static const fs::path image = [] {
    std::error_code error;
    fs::path found = fs::weakly_canonical(code_image(), error);
    return error ? fs::path() : found;
  }();
  if (image.empty()) return std::nullopt;
  const fs::path folder = image.parent_path();
  std::vector<fs::path> candidates{folder / name, (folder / ZENDREL_HELPERS_FROM_BINDIR / name).lexically_normal()};
  std::error_code error;
  const fs::path build_root = fs::weakly_canonical(ZENDREL_BUILD_ROOT, error);
  if (!error && is_within(image, build_root)) candidates.push_back(fs::path(ZENDREL_BUILD_HELPERS) / name);
  for (const fs::path& candidate : candidates) {
    if (runnable(candidate)) return candidate.string();
  }
  return std::nullopt;
}

HelperOutcome run_helper(const HelperCall& call, const std::function<bool()>& stop,
                         const std::function<void(int)>& started) {
  if (stop && stop()) return {HelperOutcome::End::Stopped, {}, {}};
  auto input = memory_file("zendrel-helper-input");
  if (!input) return not_started(input.error());
  auto output = memory_file("zendrel-helper-output");
  if (!output) return not_started(output.error());
  const auto written = write_inputs(input->get(), call.inputs, stop);
  if (!written) return not_started(written.error());
  if (!*written) return {HelperOutcome::End::Stopped, {}, {}};
  const pid_t pid = spawn_helper(call, input->get(), output->get());
  if (pid < 0) return not_started(last_os_error());
  // The helper has its own copies of the descriptors; the input's memory goes as soon as it ends.
  *input = UniqueFd();
  if (started) started(static_cast<int>(pid));
  const std::optional<int> status = wait_or_stop(pid, stop);
  if (!status) return {HelperOutcome::End::Stopped, {}, {}};

  HelperOutcome outcome;
  if (!WIFEXITED(*status) || (WEXITSTATUS(*status) != exit_done && WEXITSTATUS(*status) != exit_failed)) {
    outcome.end = HelperOutcome::End::Broken;
    outcome.text = WIFSIGNALED(*status) ? "helper ended by signal " + std::to_string(WTERMSIG(*status))
                                        : "helper ended with status " + std::to_string(WEXITSTATUS(*status));
    return outcome;
  }
  if (::lseek(output->get(), 0, SEEK_SET) != 0) return {HelperOutcome::End::Broken, {}, last_os_error().text()};
  auto bytes = read_to_end(output->get());
  if (!bytes) return {HelperOutcome::End::Broken, {}, bytes.error().text()};
  if (WEXITSTATUS(*status) == exit_done) {
    if (!call.answer_valid || !call.answer_valid(*bytes)) {
      return {HelperOutcome::End::Broken, {}, "the helper's answer is not " + call.answer_is};
    }
    outcome.end = HelperOutcome::End::Done;
    outcome.output = std::move(*bytes);
  } else {
    outcome.end = HelperOutcome::End::Failed;
    outcome.text.assign(bytes->begin(), bytes->end());
  }
  return outcome;
}

int helper_main(int argc, char** argv, std::span<const NamedOperation> operations) {
  // argv: the program, the caller's process id, the operation's name, its arguments.
  if (argc < 3) return exit_broken;
  // Ends with the thread that started it; when that has already gone, there is no one to answer.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  const std::string_view caller(argv[1]);
  pid_t caller_pid = 0;
  if (std::from_chars(caller.data(), caller.data() + caller.size(), caller_pid).ec != std::errc() ||
      ::getppid() != caller_pid) {
    return exit_broken;
  }
  keep_to_the_allowed_cpus();
  const std::string_view name(argv[2]);
  const auto operation = std::find_if(operations.begin(), operations.end(),
                                      [&](const NamedOperation& candidate) { return candidate.name == name; });
  if (operation == operations.end()) return exit_broken;
  const std::vector<std::string_view> arguments(argv + 3, argv + argc);
  const auto inputs = map_inputs(input_fd);
  if (!inputs) return exit_broken;

  result<Bytes> out = make_error("out of memory", ErrorKind::OutOfMemory);
  try {
    out = operation->run(arguments, *inputs);
  } catch (const std::bad_alloc&) {
    // `out` says so already.
  }
  if (!out) {
    const std::string& text = out.error().text();
    (void)write_all(output_fd, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return exit_failed;
  }
  return write_all(output_fd, *out) ? exit_done : exit_broken;
}

}  // namespace zendrel_core::thread_pool
