#pragma once
// An environment variable set (or removed) for the life of the object, restored as it was afterwards, for tests
// of the rules that read HOME, the XDG folders, TMPDIR or TZ. Time zone changes take effect at once (tzset).

#include <QByteArray>
#include <QtGlobal>

#include <ctime>
#include <optional>

namespace zendrel::app::testing {

class ScopedEnv {
 public:
  // `value` nullopt removes the variable; an empty value sets it empty (which is not the same).
  ScopedEnv(const char* name, std::optional<QByteArray> value)
      : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
    if (value)
      qputenv(name, *value);
    else
      qunsetenv(name);
    tzset();
  }
  ~ScopedEnv() {
    if (m_had)
      qputenv(m_name, m_old);
    else
      qunsetenv(m_name);
    tzset();
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* m_name;
  bool m_had;
  QByteArray m_old;
};

}  // namespace zendrel::app::testing
