#pragma once
// The command line: `zendrel [FILES...]` opens files (a second instance forwards them to the running one and
// exits), `zendrel --compress FILES...` and `zendrel --compress-in-place FILES...` are the file-manager actions.
// Paths are made absolute against the caller's working folder before they travel to another process. A file name
// keeps its bytes all the way: one that is not valid UTF-8 travels as a file URI, which carries every byte. An
// argument that names no local file (a web address, a malformed file URI: platform/files/file_entry.h), or a path
// where there is no file or folder, is a usage error, and nothing is done. The texts are translated when they are
// made, so the catalogues are installed before the command line is read.

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "platform/files/file_path.h"

namespace zendrel::app {

struct LaunchRequest {
  enum class Kind { Open, Compress, CompressInPlace };

  Kind kind = Kind::Open;
  QList<FilePath> paths;  // absolute, as written (".." is read by the expansion), in the order given
  bool showHelp = false;
  bool showVersion = false;
  QString error;  // a usage error; the program prints it and stops

  // The paths as the Services interface takes them: the path where it is text, a file URI where it is not.
  [[nodiscard]] QStringList busEntries() const;
};

// `rawArguments` are the same arguments as the bytes the program was given (argv), which keep names that are not
// valid UTF-8; without them the text arguments are taken as they are. `workingFolder` is the caller's, as bytes
// (native_path.h's workingFolder()); a relative name is refused when it is empty.
LaunchRequest parseLaunchRequest(const QStringList& arguments, const QByteArray& workingFolder,
                                 const QList<QByteArray>& rawArguments = {});
// The request as the program acts on it: a parsed request whose paths are looked up, one that names no file or
// folder (a missing name, a dangling link) making it a usage error that lists them. A path that cannot be looked up
// for another reason (a folder it may not enter) is left to the files' own checks.
[[nodiscard]] LaunchRequest checkedOnDisk(LaunchRequest request);
// The help, in the installed language, naming the program "zendrel" whatever path started it.
QString launchHelpText();
// A usage error as printed: "zendrel: <error>" and a line end.
QString usageErrorText(const QString& error);

// The second instance's whole run: hands the request to the running instance, writes a failure's text to standard
// error, and returns the exit status (0 on success, 1 on failure).
int forwardToRunningInstance(const QDBusConnection& bus, const LaunchRequest& request);

}  // namespace zendrel::app
