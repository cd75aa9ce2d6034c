#pragma once
// The command line: `zendrel [FILES...]` opens files (a second instance forwards them to the running one and
// exits), `zendrel --compress FILES...` and `zendrel --compress-in-place FILES...` are the file-manager actions.
// Paths are made absolute against the caller's working folder before they travel to another process. The texts are
// translated when they are made, so the catalogues are installed before the command line is read.

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace zendrel::app {

struct LaunchRequest {
  enum class Kind { Open, Compress, CompressInPlace };

  Kind kind = Kind::Open;
  QStringList paths;  // absolute, cleaned, in the order given
  bool showHelp = false;
  bool showVersion = false;
  QString error;      // a usage error; the program prints it and stops

  [[nodiscard]] QList<QUrl> fileUrls() const;
};

LaunchRequest parseLaunchRequest(const QStringList& arguments, const QString& workingFolder);
// The help, in the installed language, naming the program "zendrel" whatever path started it.
QString launchHelpText();
// A usage error as printed: "zendrel: <error>" and a line end.
QString usageErrorText(const QString& error);

// The second instance's whole run: hands the request to the running instance, writes a failure's text to standard
// error, and returns the exit status (0 on success, 1 on failure).
int forwardToRunningInstance(const QDBusConnection& bus, const LaunchRequest& request);

}  // namespace zendrel::app
