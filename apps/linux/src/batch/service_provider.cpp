#include "batch/service_provider.h"

#include <QCoreApplication>
#include <QPointer>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/files/file_names.h"
#include "platform/files/native_path.h"
#include "seams/running_jobs.h"

namespace zendrel::app {

namespace {

enum class EntryKind { File, Folder, Other };

struct Entry {
  QByteArray name;
  EntryKind kind;
  quint64 bytes = 0;  // a file's size
};

// What a folder entry is, and a file's size; links, FIFOs, sockets and devices are none of ours.
Entry entryOf(int folder, const char* name, unsigned char type) {
  Entry entry{QByteArray(name), EntryKind::Other};
  if (type == DT_DIR) {
    entry.kind = EntryKind::Folder;
    return entry;
  }
  if (type != DT_REG && type != DT_UNKNOWN) return entry;
  struct stat st {};
  if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return entry;
  if (S_ISREG(st.st_mode)) {
    entry.kind = EntryKind::File;
    entry.bytes = static_cast<quint64>(st.st_size);
  } else if (S_ISDIR(st.st_mode)) {
    entry.kind = EntryKind::Folder;
  }
  return entry;
}

// The visible entries of one folder, sorted by name; the folder is closed before the caller descends.
std::vector<Entry> readFolder(const QByteArray& folder) {
  std::vector<Entry> entries;
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return entries;
  while (const dirent* item = ::readdir(dir)) {
    if (item->d_name[0] == '.') continue;  // hidden entries, "." and ".."
    entries.push_back(entryOf(::dirfd(dir), item->d_name, item->d_type));
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

bool stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// Names keep their bytes: one that is not valid UTF-8 is found like any other.
void walk(const FilePath& folder, int level, QList<ImageFile>& found, const std::atomic<bool>* stop) {
  if (stopped(stop)) return;
  for (const Entry& entry : readFolder(folder.bytes())) {
    const FilePath path = folder.child(entry.name);
    if (entry.kind == EntryKind::Folder) {
      if (level < ServiceProvider::kMaxFolderDepth) walk(path, level + 1, found, stop);
    } else if (entry.kind == EntryKind::File && hasAcceptedExtension(path)) {
      found.append({path, entry.bytes});
    }
  }
}

}  // namespace

QList<FilePath> ImageFiles::paths() const {
  QList<FilePath> paths;
  paths.reserve(m_files.size());
  for (const ImageFile& file : m_files) paths << file.path;
  return paths;
}

QList<ImageFile> ServiceProvider::expandFolder(const FilePath& folder, const std::atomic<bool>* stop) {
  QList<ImageFile> found;
  walk(folder, 1, found, stop);
  return found;
}

ImageFiles ServiceProvider::expand(const QList<FilePath>& paths, const std::atomic<bool>* stop) {
  QList<ImageFile> result;
  QSet<FilePath> seen;
  auto take = [&](const ImageFile& file) {
    if (seen.contains(file.path)) return;
    seen.insert(file.path);
    result.append(file);
  };
  for (const FilePath& given : paths) {
    const std::optional<QByteArray> resolved = files::resolvedPath(given.bytes());
    if (!resolved) continue;
    const FilePath path(*resolved);
    struct stat st {};
    if (::stat(path.data(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      for (const ImageFile& file : expandFolder(path, stop)) take(file);
    } else if (hasAcceptedExtension(path)) {
      take({path, S_ISREG(st.st_mode) ? static_cast<quint64>(st.st_size) : 0});
    }
  }
  return ImageFiles(std::move(result));
}

void ServiceProvider::expandLater(RunningJobs& jobs, const QList<FilePath>& paths, QObject* receiver,
                                  std::function<void(ImageFiles)> done) {
  QPointer<QObject> guard(receiver);
  auto stop = std::make_shared<std::atomic<bool>>(false);
  jobs.run(
      [paths, guard, stop, done = std::move(done)] {
        ImageFiles files = expand(paths, stop.get());
        // A walk cut short found only part of the request: nobody hears of it.
        if (*stop) return;
        // The receiver is looked at on the UI thread only, when the files arrive there.
        if (QCoreApplication* app = QCoreApplication::instance())
          QMetaObject::invokeMethod(
              app,
              [guard, done, files = std::move(files)] {
                if (guard) done(files);
              },
              Qt::QueuedConnection);
      },
      [stop] { *stop = true; });
}

}  // namespace zendrel::app
