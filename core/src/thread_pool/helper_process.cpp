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
#include <sys/socket.h>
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

#include "util/file_io.h"

extern char** environ;

namespace zendrel_core::thread_pool {
namespace {

namespace fs = std::filesystem;

// How often a waiting caller looks at its stop: short against the second a cancel may take.
constexpr std::chrono::milliseconds look_every{10};

// The descriptors a helper finds its input, its output and its requests on. A request is a line of words (the
// operation's name, then its arguments); the helper answers it with one byte, `answer_done` or `answer_failed`,
// once the output is written. A helper ends well when its requests end; `exit_broken` says it could not serve.
constexpr int input_fd = 3;
constexpr int output_fd = 4;
constexpr int requests_fd = 5;
constexpr char answer_done = '0';
constexpr char answer_failed = '1';
constexpr int exit_done = 0;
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

// Writes each input after its length (8 bytes, little-endian) from the file's beginning, over what an earlier call
// left there (its pages are reused rather than given back and taken again), and cuts the file after the last.
// False when `stop` said so between two pieces.
result<bool> write_inputs(int fd, std::span<const std::span<const std::uint8_t>> inputs,
                          const std::function<bool()>& stop) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return last_os_error();
  std::uint64_t total = 0;
  for (const auto& input : inputs) total += 8 + input.size();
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
  if (::ftruncate(fd, static_cast<off_t>(total)) != 0) return last_os_error();
  return true;
}

HelperOutcome not_started(const Error& error) {
  return {HelperOutcome::End::NotStarted, {}, "helper not started: " + error.text()};
}

// Starts the helper with its input, output and requests in place and nothing else of ours open; -1 and errno on
// failure.
pid_t spawn_helper(const std::string& program, int input, int output, int requests) {
  std::vector<std::string> words;
  words.push_back(program);
  words.push_back(std::to_string(::getpid()));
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
  ::posix_spawn_file_actions_adddup2(&actions, requests, requests_fd);
  ::posix_spawn_file_actions_addclosefrom_np(&actions, requests_fd + 1);
  pid_t pid = -1;
  const int error = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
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

// How a request ended, as the caller waits for it.
struct Awaited {
  enum class Kind { Answered, Ended, Stopped } kind = Kind::Ended;
  char answer = 0;  // Answered: the helper's answer byte
  int status = 0;   // Ended: the helper's exit status
};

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

// The helper's input file mapped for one request: its inputs as spans into the mapping, which goes with this.
class MappedInputs {
 public:
  // Empty inputs and valid() false when the file is not one run_helper wrote.
  explicit MappedInputs(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size < 0) return;
    m_size = static_cast<std::size_t>(info.st_size);
    if (m_size == 0) {
      m_valid = true;
      return;
    }
    // Every byte of an input is read, so its pages are mapped in one go rather than a fault at a time.
    void* mapped = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (mapped == MAP_FAILED) return;
    m_mapped = mapped;
    const std::span<const std::uint8_t> file(static_cast<const std::uint8_t*>(mapped), m_size);
    std::size_t at = 0;
    while (at < file.size()) {
      if (file.size() - at < 8) return;
      std::uint64_t length = 0;
      for (int i = 0; i < 8; ++i) length |= std::uint64_t{file[at + static_cast<std::size_t>(i)]} << (8 * i);
      at += 8;
      if (length > file.size() - at) return;
      m_inputs.push_back(file.subspan(at, static_cast<std::size_t>(length)));
      at += static_cast<std::size_t>(length);
    }
    m_valid = true;
  }
  ~MappedInputs() {
    if (m_mapped != nullptr) ::munmap(m_mapped, m_size);
  }
  MappedInputs(const MappedInputs&) = delete;
  MappedInputs& operator=(const MappedInputs&) = delete;

  [[nodiscard]] bool valid() const { return m_valid; }
  [[nodiscard]] std::span<const std::span<const std::uint8_t>> inputs() const { return m_inputs; }

 private:
  void* m_mapped = nullptr;
  std::size_t m_size = 0;
  std::vector<std::span<const std::uint8_t>> m_inputs;
  bool m_valid = false;
};

// A request's word with the bytes that would end it (a space, a line's end) and the escape itself as "%XX".
std::string escaped(std::string_view word) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : word) {
    if (c == ' ' || c == '\n' || c == '%') {
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += digits[byte >> 4];
      out += digits[byte & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

std::string unescaped(std::string_view word) {
  const auto value = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
  std::string out;
  for (std::size_t at = 0; at < word.size(); ++at) {
    if (word[at] == '%' && at + 2 < word.size()) {
      out += static_cast<char>(value(word[at + 1]) * 16 + value(word[at + 2]));
      at += 2;
    } else {
      out += word[at];
    }
  }
  return out;
}

// The next request's words, read a byte at a time (nothing after its line is taken); nullopt when the requests
// have ended.
std::optional<std::vector<std::string>> next_request(int fd) {
  std::string line;
  for (;;) {
    char byte = 0;
    const ssize_t got = ::read(fd, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    if (byte == '\n') break;
    line.push_back(byte);
  }
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at <= line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    words.push_back(unescaped(std::string_view(line).substr(at, end - at)));
    at = end + 1;
  }
  return words;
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

// One helper process and what it is reached through. Ending it kills it and waits for it.
struct HelperCrew::Helper {
  std::string program;
  pid_t pid = -1;
  UniqueFd ended;     // a process descriptor: readable once the helper has ended (invalid on kernels without them)
  UniqueFd requests;  // our end of the request socket
  UniqueFd input;     // the memory files the helper shares with us
  UniqueFd output;
  bool reaped = false;
  int end_status = 0;  // once reaped

  Helper() = default;
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;
  ~Helper() {
    if (pid > 0 && !reaped) {
      ::kill(pid, SIGKILL);
      (void)wait_for(pid);
    }
  }

  // Whether it has ended (and is then waited for), without waiting.
  bool gone() {
    if (reaped) return true;
    if (::waitpid(pid, &end_status, WNOHANG) == pid) reaped = true;
    return reaped;
  }

  // Waits for the answer to the request it was sent, or its end, or `stop`, which kills it.
  Awaited await(const std::function<bool()>& stop) {
    for (;;) {
      pollfd watch[2] = {{requests.get(), POLLIN, 0}, {ended.get(), POLLIN, 0}};
      const int ready = ::poll(watch, ended.valid() ? 2 : 1, static_cast<int>(look_every.count()));
      if (ready > 0 && (watch[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        char answer = 0;
        ssize_t got = 0;
        do {
          got = ::read(requests.get(), &answer, 1);
        } while (got < 0 && errno == EINTR);
        if (got == 1) return {Awaited::Kind::Answered, answer, 0};
        return finish();
      }
      if (ready > 0 && (watch[1].revents & POLLIN) != 0) return finish();
      if (!ended.valid() && gone()) return finish();
      if (stop && stop()) {
        ::kill(pid, SIGKILL);
        (void)wait_for(pid);
        reaped = true;
        return {Awaited::Kind::Stopped, 0, 0};
      }
    }
  }

  // Its end, waited for: it has ended already, or is about to (its requests are closed), or it stopped answering.
  Awaited finish() {
    if (!reaped) {
      ::kill(pid, SIGKILL);
      end_status = wait_for(pid);
      reaped = true;
    }
    return {Awaited::Kind::Ended, 0, end_status};
  }
};

namespace {

result<std::unique_ptr<HelperCrew::Helper>> start_helper(const std::string& program) {
  auto helper = std::make_unique<HelperCrew::Helper>();
  helper->program = program;
  auto input = memory_file("zendrel-helper-input");
  if (!input) return input.error();
  auto output = memory_file("zendrel-helper-output");
  if (!output) return output.error();
  int sockets[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) return last_os_error();
  helper->requests = UniqueFd(sockets[0]);
  const UniqueFd theirs(sockets[1]);
  // Above the descriptors the helper finds it on, as the memory files are.
  const UniqueFd moved(::fcntl(theirs.get(), F_DUPFD_CLOEXEC, 10));
  if (!moved.valid()) return last_os_error();
  helper->pid = spawn_helper(program, input->get(), output->get(), moved.get());
  if (helper->pid < 0) return last_os_error();
  helper->input = std::move(*input);
  helper->output = std::move(*output);
  helper->ended = UniqueFd(static_cast<int>(::syscall(SYS_pidfd_open, helper->pid, 0)));
  return helper;
}

HelperOutcome ended_outcome(int status) {
  return {HelperOutcome::End::Broken,
          {},
          WIFSIGNALED(status) ? "helper ended by signal " + std::to_string(WTERMSIG(status))
                              : "helper ended with status " + std::to_string(WEXITSTATUS(status))};
}

// Empties a memory file for the next request: its pages go, and the next write starts at its beginning.
status empty_file(int fd) {
  if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) return last_os_error();
  return {};
}

}  // namespace

HelperCrew::HelperCrew() = default;
HelperCrew::~HelperCrew() = default;

std::unique_ptr<HelperCrew::Helper> HelperCrew::take(const std::string& program) {
  const std::lock_guard lock(m_mutex);
  for (auto it = m_idle.begin(); it != m_idle.end(); ++it) {
    if ((*it)->program != program) continue;
    std::unique_ptr<Helper> helper = std::move(*it);
    m_idle.erase(it);
    return helper;
  }
  return nullptr;
}

void HelperCrew::put_back(std::unique_ptr<Helper> helper) {
  const std::lock_guard lock(m_mutex);
  m_idle.push_back(std::move(helper));
}

HelperOutcome run_helper(const HelperCall& call, const std::function<bool()>& stop,
                         const std::function<void(int)>& started, HelperCrew* crew) {
  if (stop && stop()) return {HelperOutcome::End::Stopped, {}, {}};
  std::string request;
  for (std::size_t i = 0; i < call.arguments.size(); ++i) request += (i == 0 ? "" : " ") + escaped(call.arguments[i]);
  request += '\n';

  // A crew's idle helper, unless it ended while it waited (killed from outside): a fresh one then.
  std::unique_ptr<HelperCrew::Helper> helper = crew ? crew->take(call.program) : nullptr;
  if (helper && helper->gone()) helper.reset();
  if (!helper) {
    auto fresh = start_helper(call.program);
    if (!fresh) return not_started(fresh.error());
    helper = std::move(*fresh);
  }
  if (auto emptied = empty_file(helper->output.get()); !emptied) return not_started(emptied.error());
  const auto written = write_inputs(helper->input.get(), call.inputs, stop);
  if (!written) return not_started(written.error());
  if (!*written) return {HelperOutcome::End::Stopped, {}, {}};
  if (::send(helper->requests.get(), request.data(), request.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(request.size())) {
    // It ended before it could be asked.
    return ended_outcome(helper->finish().status);
  }
  if (started) started(static_cast<int>(helper->pid));
  const Awaited awaited = helper->await(stop);
  if (awaited.kind == Awaited::Kind::Stopped) return {HelperOutcome::End::Stopped, {}, {}};
  if (awaited.kind == Awaited::Kind::Ended) return ended_outcome(awaited.status);

  // A helper kept for the next call keeps its input file's pages for that call's input; one that is not goes with
  // its files below.
  if (::lseek(helper->output.get(), 0, SEEK_SET) != 0) return {HelperOutcome::End::Broken, {}, last_os_error().text()};
  auto bytes = read_to_end(helper->output.get());
  (void)empty_file(helper->output.get());
  if (!bytes) return {HelperOutcome::End::Broken, {}, bytes.error().text()};
  HelperOutcome outcome;
  if (awaited.answer == answer_done) {
    if (!call.answer_valid || !call.answer_valid(*bytes)) {
      return {HelperOutcome::End::Broken, {}, "the helper's answer is not " + call.answer_is};
    }
    outcome.end = HelperOutcome::End::Done;
    outcome.output = std::move(*bytes);
  } else if (awaited.answer == answer_failed) {
    outcome.end = HelperOutcome::End::Failed;
    outcome.text.assign(bytes->begin(), bytes->end());
  } else {
    return {HelperOutcome::End::Broken, {}, "the helper's answer is not " + call.answer_is};
  }
  if (crew) crew->put_back(std::move(helper));
  return outcome;
}

int helper_main(int argc, char** argv, std::span<const NamedOperation> operations) {
  // argv: the program, the caller's process id.
  if (argc < 2) return exit_broken;
  // Ends with the thread that started it; when that has already gone, there is no one to answer.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  const std::string_view caller(argv[1]);
  pid_t caller_pid = 0;
  if (std::from_chars(caller.data(), caller.data() + caller.size(), caller_pid).ec != std::errc() ||
      ::getppid() != caller_pid) {
    return exit_broken;
  }
  keep_to_the_allowed_cpus();
  while (const auto words = next_request(requests_fd)) {
    const std::string_view name = words->front();
    const auto operation = std::find_if(operations.begin(), operations.end(),
                                        [&](const NamedOperation& candidate) { return candidate.name == name; });
    if (operation == operations.end()) return exit_broken;
    const std::vector<std::string_view> arguments(words->begin() + 1, words->end());
    result<Bytes> out = make_error("out of memory", ErrorKind::OutOfMemory);
    {
      const MappedInputs mapped(input_fd);
      if (!mapped.valid()) return exit_broken;
      try {
        out = operation->run(arguments, mapped.inputs());
      } catch (const std::bad_alloc&) {
        // `out` says so already.
      }
    }
    char answer = answer_done;
    if (!out) {
      const std::string& text = out.error().text();
      if (!write_all(output_fd, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
        return exit_broken;
      }
      answer = answer_failed;
    } else if (!write_all(output_fd, *out)) {
      return exit_broken;
    }
    out = make_error("", ErrorKind::OutOfMemory);  // the output's memory goes before the next request
    if (::write(requests_fd, &answer, 1) != 1) return exit_broken;
  }
  return exit_done;
}

}  // namespace zendrel_core::thread_pool
