/*
 * Answers each question from the environment at the moment of the call and builds the folders on
 * one another: appDataFolder extends dataHome, which goes through baseFolder to homeFolder, which
 * turns to the password database last. A missing home travels up that chain as nullopt, so a
 * caller gets no path built on an empty prefix.
 */
#include "platform/files/user_folders.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace zendrel::app::files {

namespace {

std::optional<QString> userDatabaseHome() {
  const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system states no limit, hence the fallback size. Eight doublings
  // from 16384 end with a try at 2 MiB.
  std::size_t size = hint > 0 ? static_cast<std::size_t>(hint) : 16384;
  // A buffer too small for the entry is ERANGE, not "no entry": grow it a few times before giving up.
  for (int attempt = 0; attempt < 8; ++attempt, size *= 2) {
    std::vector<char> buffer(size);
    passwd entry{};
    passwd* found = nullptr;
    const int rc = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (rc == ERANGE) continue;
    if (rc != 0 || found == nullptr || found->pw_dir == nullptr || *found->pw_dir == '\0') return std::nullopt;
    // pw_dir points into buffer, which ends with this iteration, so the text has to become a
    // QString of its own before the return.
    return QFile::decodeName(found->pw_dir);
  }
  return std::nullopt;
}

// An XDG base directory variable when set and absolute, else <home>/<fallback>.
std::optional<QString> baseFolder(const char* variable, const char* fallback) {
  const QString value = QFile::decodeName(qgetenv(variable));
  // Absolute means a leading "/", as the engine tests it (Qt would also take a ":/" resource path).
  if (value.startsWith(u'/')) return QDir::cleanPath(value);
  const std::optional<QString> home = homeFolder();
  if (!home) return std::nullopt;
  // cleanPath also folds the double slash left by a home that ends in one: "/h/ana/" gives
  // "/h/ana/.local/share".
  return QDir::cleanPath(*home + QLatin1Char('/') + QLatin1String(fallback));
}

}  // namespace

std::optional<QString> homeFolder() {
  const QByteArray home = qgetenv("HOME");
  if (!home.isEmpty()) return QFile::decodeName(home);
  return userDatabaseHome();
}

std::optional<QString> dataHome() { return baseFolder("XDG_DATA_HOME", ".local/share"); }

QStringList dataDirs() {
  QStringList dirs;
  for (const QString& entry : QFile::decodeName(qgetenv("XDG_DATA_DIRS")).split(u':', Qt::SkipEmptyParts)) {
    if (entry.startsWith(u'/')) dirs.append(QDir::cleanPath(entry));
  }
  if (dirs.isEmpty()) dirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
  return dirs;
}

std::optional<QString> configHome() { return baseFolder("XDG_CONFIG_HOME", ".config"); }

std::optional<QString> appDataFolder() {
  const std::optional<QString> data = dataHome();
  if (!data) return std::nullopt;
  return *data + QStringLiteral("/Zendrel");
}

QString withTilde(const QString& path, const QString& home) {
  const QString folder = home.size() > 1 && home.endsWith(u'/') ? home.chopped(1) : home;
  if (folder.isEmpty() || folder == QLatin1String("/")) return path;
  if (path == folder) return QStringLiteral("~");
  // Matching with the slash keeps "/home/anabel" from counting as inside "/home/ana". Cutting at
  // folder.size() leaves that slash in place: "/home/ana/x" loses 9 characters and becomes "~" +
  // "/x".
  if (path.startsWith(folder + u'/')) return u'~' + path.mid(folder.size());
  return path;
}

QString withTilde(const QString& path) { return withTilde(path, homeFolder().value_or(QString())); }

}  // namespace zendrel::app::files
