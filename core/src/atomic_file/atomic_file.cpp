#include "atomic_file/atomic_file.h"

#include "util/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>

#include "atomic_file/path_rules.h"

namespace zendrel_core::atomic_file {

std::atomic<std::uint64_t> WRITE_SEQ{0};
std::atomic<std::uint64_t> SYNCED_REPLACEMENTS{0};

namespace {

constexpr int ATTEMPTS = 16;
// The longest file name the usual Linux file systems accept.
constexpr std::size_t NAME_MAX_BYTES = 255;
constexpr std::string_view FALLBACK_NAME = "salida";
// Bytes written between two looks at the cancel flag: a few milliseconds of writing into the page cache, far more
// on a slow disk or a network share.
constexpr std::size_t WRITE_PIECE = std::size_t{4} << 20;

std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  x ^= x >> 31;
  return x;
}

struct HashKey {
  std::uint64_t k0;
  std::uint64_t k1;
};

const HashKey& process_key() {
  static const HashKey key = [] {
    std::random_device device;
    const auto word = [&device] {
      return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
    };
    return HashKey{word(), word()};
  }();
  return key;
}

// A keyed hash of the clock and the sequence number: only its unpredictability matters.
std::uint64_t name_hash(std::uint64_t seq) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  // The clock's nanosecond count fits 64 bits until 2262; before the epoch it counts as 0.
  const std::uint64_t clock = nanos > 0 ? static_cast<std::uint64_t>(nanos) : 0;
  const HashKey& key = process_key();
  std::uint64_t h = mix(key.k0 ^ clock);
  h = mix(h ^ key.k1);
  h = mix(h ^ seq);
  return mix(h ^ key.k0);
}

}  // namespace

std::string temporary_name(std::uint64_t seq, std::string_view name) {
  char head[96];
  std::snprintf(head, sizeof head, ".zendrel-%ld-%llu-%016llx-", static_cast<long>(::getpid()),
                static_cast<unsigned long long>(seq), static_cast<unsigned long long>(name_hash(seq)));
  std::string out(head);
  constexpr std::string_view tail = ".tmp";
  // A long target name is shortened so that the temporary name stays a name the file system accepts.
  const std::size_t room = NAME_MAX_BYTES - out.size() - tail.size();
  out += paths::truncate_utf8(name, room);
  out += tail;
  return out;
}

std::optional<long> temporary_name_pid(std::string_view name) {
  constexpr std::string_view head = ".zendrel-";
  constexpr std::string_view tail = ".tmp";
  if (!name.starts_with(head) || !name.ends_with(tail)) return std::nullopt;
  std::string_view rest = name.substr(head.size());
  // <pid>-<seq>-<16 hex digits>-
  const auto number = [&rest](bool hex, std::size_t exact) -> std::optional<unsigned long long> {
    std::size_t length = 0;
    unsigned long long value = 0;
    while (length < rest.size() && length < 20) {
      const char c = rest[length];
      int digit = -1;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (hex && c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      if (digit < 0) break;
      value = value * (hex ? 16 : 10) + static_cast<unsigned long long>(digit);
      ++length;
    }
    if (length == 0 || (exact != 0 && length != exact) || length >= rest.size() || rest[length] != '-') {
      return std::nullopt;
    }
    rest.remove_prefix(length + 1);
    return value;
  };
  const auto pid = number(false, 0);
  if (!pid || *pid == 0 || *pid > 0x7fffffffull || !number(false, 0) || !number(true, 16)) return std::nullopt;
  return static_cast<long>(*pid);
}

std::size_t remove_stale_temporaries(const std::string& folder, std::chrono::seconds age) {
  struct CloseDir {
    void operator()(DIR* dir) const { ::closedir(dir); }
  };
  const std::unique_ptr<DIR, CloseDir> stream(::opendir(folder.c_str()));
  if (!stream) return 0;
  const long own = static_cast<long>(::getpid());
  // The clock a file's times come from: time() reads a coarse one that can lag the time just stamped on a file.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::size_t removed = 0;
  while (const dirent* entry = ::readdir(stream.get())) {
    const std::optional<long> pid = temporary_name_pid(entry->d_name);
    if (!pid || *pid == own) continue;
    // A process that exists, ours to signal or not, may still be writing.
    if (::kill(static_cast<pid_t>(*pid), 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    if (::fstatat(::dirfd(stream.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) {
      continue;
    }
    // The status time: the modification time of a temporary is set to its source's when dates are kept.
    if (now - (std::chrono::seconds(info.st_ctim.tv_sec) + std::chrono::nanoseconds(info.st_ctim.tv_nsec)) < age) {
      continue;
    }
    if (::unlinkat(::dirfd(stream.get()), entry->d_name, 0) == 0) ++removed;
  }
  return removed;
}

void TemporarySweep::before_writing_in(const std::string& folder) {
  {
    std::lock_guard lock(lock_);
    if (!swept_.insert(folder).second) return;
  }
  (void)remove_stale_temporaries(folder.empty() ? std::string(".") : folder, age_);
}

namespace {

timespec to_timespec(const std::optional<FileTime>& time) {
  timespec out{};
  if (!time) {
    out.tv_nsec = UTIME_OMIT;
    return out;
  }
  out.tv_sec = static_cast<time_t>(time->seconds);
  out.tv_nsec = static_cast<long>(time->nanoseconds);
  return out;
}

}  // namespace

status atomic_write(const std::string& target, std::span<const std::uint8_t> bytes, const CancelFlag& cancel,
                    const std::optional<SourceTimes>& times, const std::optional<std::string>& source) {
  const std::optional<std::string_view> parent = paths::parent(target);
  const std::string folder = parent && !parent->empty() ? std::string(*parent) : std::string(".");
  const std::optional<std::string_view> target_name = paths::file_name(target);
  const std::string_view name = target_name && paths::is_valid_utf8(*target_name) ? *target_name : FALLBACK_NAME;

  std::optional<mode_t> mode;
  bool replaces_file = false;
  struct stat info {};
  if (::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    mode = info.st_mode & 07777;
    replaces_file = true;
  } else if (source && ::stat(source->c_str(), &info) == 0) {
    mode = info.st_mode & 0777;
  }

  std::string temp_path;
  int fd = -1;
  for (int attempt = 0; attempt < ATTEMPTS && fd < 0; ++attempt) {
    const std::uint64_t seq = WRITE_SEQ.fetch_add(1);
    temp_path = paths::join(folder, temporary_name(seq, name));
    fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return last_os_error();
  }
  if (fd < 0) return make_error("could not create a unique temporary file", ErrorKind::AlreadyExists);

  const auto give_up = [&](Error error) -> status {
    ::unlink(temp_path.c_str());
    return error;
  };

  for (std::size_t done = 0; done < bytes.size(); done += WRITE_PIECE) {
    status written = cancel.raised() ? status(cancelled_error())
                                     : write_all(fd, bytes.subspan(done, std::min(WRITE_PIECE, bytes.size() - done)));
    if (!written.ok()) {
      ::close(fd);
      return give_up(written.error());
    }
  }
  if (mode) (void)::fchmod(fd, *mode);
  if (times && (times->accessed || times->modified)) {
    // Creation dates cannot be set on Linux; access and modification dates are enough to keep.
    const timespec stamps[2] = {to_timespec(times->accessed), to_timespec(times->modified)};
    (void)::futimens(fd, stamps);
  }
  // The new content is on disk before the old file's name points at it. A file system that cannot sync at all
  // (EINVAL, ENOTSUP) is no reason to refuse the write; any other failure means the bytes may not be there.
  if (replaces_file) {
    if (cancel.raised()) {
      ::close(fd);
      return give_up(cancelled_error());
    }
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS) {
      const Error error = last_os_error();
      ::close(fd);
      return give_up(error);
    }
    SYNCED_REPLACEMENTS.fetch_add(1);
  }
  // A delayed write error (network file systems report them here) must not let a damaged file replace the
  // target.
  if (::close(fd) != 0 && errno != EINTR) return give_up(last_os_error());
  // The last look: a sync can take long, and nothing lands once the flag is raised.
  if (cancel.raised()) return give_up(cancelled_error());
  if (::rename(temp_path.c_str(), target.c_str()) != 0) return give_up(last_os_error());
  return {};
}

}  // namespace zendrel_core::atomic_file
