#pragma once
// The user's folders, found one way for the whole program: the home folder, the data and configuration folders of
// the XDG base directories, and the home folder written as "~" for display. The engine finds its profiles folder by
// the same rule on its own (it cannot call the application); a test keeps the two in step.
//
// Rules a reader would get wrong:
// - home is HOME when it is set and not empty, else the user database's entry; HOME set to "" does not count.
// - XDG_DATA_HOME and XDG_CONFIG_HOME count only when set and absolute; a relative value is ignored, not joined to
//   the working folder.
// - Everything is read afresh at every call: tests and the assembled program change the environment at run time.

#include <QString>
#include <QStringList>

#include <optional>

namespace zendrel::app::files {

// nullopt when neither HOME nor the user database gives one.
[[nodiscard]] std::optional<QString> homeFolder();
// $XDG_DATA_HOME, else <home>/.local/share; nullopt without a home folder.
[[nodiscard]] std::optional<QString> dataHome();
// The absolute entries of $XDG_DATA_DIRS, cleaned; /usr/local/share and /usr/share when it has none.
[[nodiscard]] QStringList dataDirs();
// $XDG_CONFIG_HOME, else <home>/.config; nullopt without a home folder.
[[nodiscard]] std::optional<QString> configHome();
// <data home>/Zendrel: the folder of the engine's profiles and the savings history.
[[nodiscard]] std::optional<QString> appDataFolder();

// `path` with `home` written as "~" (exactly home, or home followed by "/"); unchanged for an empty home or "/".
[[nodiscard]] QString withTilde(const QString& path, const QString& home);
// The same with the user's home folder.
[[nodiscard]] QString withTilde(const QString& path);

}  // namespace zendrel::app::files
