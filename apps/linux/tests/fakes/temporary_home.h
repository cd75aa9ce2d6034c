#pragma once
// Test helper: a home of the test's own. HOME and the XDG folders point into a new temporary folder while it lives,
// so nothing of the user's own settings, profiles, history or trash is read or written; the previous values come
// back when it goes. Both ways of testing the program through its windows use it (the assembled program and the
// test program over the fakes).

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <utility>
#include <vector>

namespace zendrel::app::testing {

// HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME and XDG_RUNTIME_DIR set to folders of a new
// temporary folder while it lives.
class TemporaryHome {
 public:
  TemporaryHome();
  ~TemporaryHome();
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  [[nodiscard]] QString path() const { return m_folder.path(); }
  [[nodiscard]] QString configHome() const;
  [[nodiscard]] QString dataHome() const;
  // <data home>/Zendrel: the profiles and history.jsonl.
  [[nodiscard]] QString appDataFolder() const;
  // <config home>/Zendrel/preferences.json.
  [[nodiscard]] QString preferencesPath() const;
  // A folder inside the home for a test's own files (made when missing).
  [[nodiscard]] QString folder(const QString& name) const;

 private:
  QTemporaryDir m_folder;
  std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

}  // namespace zendrel::app::testing
