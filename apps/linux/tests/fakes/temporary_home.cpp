/*
 * Redirects the process's home and XDG variables into a new temporary folder and puts them back
 * afterwards. The constructor saves each variable before overwriting it, and the destructor
 * replays that saved list. The path methods rebuild the same subfolders from m_folder, so their
 * suffixes must match the constructor's.
 */
#include "fakes/temporary_home.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace zendrel::app::testing {

namespace {

// Paired by index with `values` in the constructor: HOME is entry 0 and takes the root,
// XDG_RUNTIME_DIR is entry 5 and takes /runtime. Change both lists together.
const char* const kHomeVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                      "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};

}  // namespace

TemporaryHome::TemporaryHome() {
  const QString root = m_folder.path();
  const QStringList values = {root,
                              root + QStringLiteral("/.config"),
                              root + QStringLiteral("/.local/share"),
                              root + QStringLiteral("/.cache"),
                              root + QStringLiteral("/.local/state"),
                              root + QStringLiteral("/runtime")};
  for (qsizetype i = 0; i < values.size(); ++i) {
    const char* name = kHomeVariables[i];
    // An unset variable is saved as nullopt, a set but empty one as an empty array, so the
    // destructor can tell unsetting from restoring an empty value.
    m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    QDir().mkpath(values[i]);
    qputenv(name, QFile::encodeName(values[i]));
  }
  // Qt refuses a runtime folder that others may enter.
  QFile::setPermissions(values.last(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TemporaryHome::~TemporaryHome() {
  for (const auto& [name, value] : m_saved) {
    if (value) {
      qputenv(name.constData(), *value);
    } else {
      qunsetenv(name.constData());
    }
  }
}

QString TemporaryHome::configHome() const { return m_folder.path() + QStringLiteral("/.config"); }
QString TemporaryHome::dataHome() const { return m_folder.path() + QStringLiteral("/.local/share"); }
QString TemporaryHome::appDataFolder() const { return dataHome() + QStringLiteral("/Zendrel"); }
QString TemporaryHome::preferencesPath() const { return configHome() + QStringLiteral("/Zendrel/preferences.json"); }

QString TemporaryHome::folder(const QString& name) const {
  const QString path = m_folder.filePath(name);
  QDir().mkpath(path);
  return path;
}

}  // namespace zendrel::app::testing
