#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/dbus/session_instance.h"
#include "platform/files/file_entry.h"
#include "shell/app_delegate.h"

namespace zendrel::app {

namespace {

QCommandLineOption compressOption() {
  return QCommandLineOption(
      QStringLiteral("compress"),
      QCoreApplication::translate("Zendrel", "Compress the files with the current output setting."));
}

QCommandLineOption inPlaceOption() {
  return QCommandLineOption(QStringLiteral("compress-in-place"),
                            QCoreApplication::translate("Zendrel", "Compress the files, replacing the originals."));
}

void prepare(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QCoreApplication::translate("Zendrel", "Makes image files smaller and converts them between formats.") +
      QStringLiteral("\n\n") +
      //: In the command-line help. TERM, INT and HUP are the names of signals; keep them, and --compress and
      //: --compress-in-place, as they are.
      QCoreApplication::translate("Zendrel",
                                  "Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and "
                                  "waits up to five seconds for it; a second signal ends the wait at once. The exit "
                                  "status is 1 when work was still running as the wait ended, whatever ended it, or "
                                  "when --compress or --compress-in-place found no images; otherwise 0.") +
      QStringLiteral("\n\n") +
      //: In the command-line help, the paragraph after the one on the exit statuses 0 and 1. Keep --compress and
      //: --compress-in-place as they are.
      QCoreApplication::translate("Zendrel",
                                  "The exit status is 2, and nothing is done, when the command line cannot be used: "
                                  "an unknown option, --compress together with --compress-in-place, or an argument "
                                  "that is not a local file or folder."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(compressOption());
  parser.addOption(inPlaceOption());
  parser.addPositionalArgument(
      //: The name of the files given on the command line, as the help lists it under "Arguments:".
      QCoreApplication::translate("Zendrel", "files"),
      QCoreApplication::translate("Zendrel", "Image files or folders."),
      //: The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and
      //: the dots.
      QCoreApplication::translate("Zendrel", "[FILES...]"));
}

// The positional arguments among the raw ones, in order: what is no option, and everything after "--".
QList<QByteArray> rawPositionals(const QList<QByteArray>& rawArguments) {
  QList<QByteArray> found;
  bool optionsOver = false;
  for (qsizetype i = 1; i < rawArguments.size(); ++i) {
    const QByteArray& argument = rawArguments.at(i);
    if (!optionsOver && argument == "--") {
      optionsOver = true;
    } else if (optionsOver || !argument.startsWith('-') || argument == "-") {
      found << argument;
    }
  }
  return found;
}

void printLine(const QString& text) { std::fprintf(stderr, "%s\n", qUtf8Printable(text)); }

}  // namespace

QStringList LaunchRequest::busEntries() const {
  QStringList entries;
  for (const FilePath& path : paths)
    entries << (path.isText() ? QString::fromUtf8(path.bytes()) : QString::fromLatin1(path.url().toEncoded()));
  return entries;
}

LaunchRequest parseLaunchRequest(const QStringList& arguments, const QByteArray& workingFolder,
                                 const QList<QByteArray>& rawArguments) {
  LaunchRequest request;
  QCommandLineParser parser;
  prepare(parser);
  if (!parser.parse(arguments)) {
    request.error = parser.errorText();
    return request;
  }
  // "--help-all" comes with Qt's help option; the display's options it would add are unknown without a display, so
  // it prints the same help rather than starting the program.
  request.showHelp = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
  request.showVersion = parser.isSet(QStringLiteral("version"));
  const bool compress = parser.isSet(compressOption());
  const bool inPlace = parser.isSet(inPlaceOption());
  if (compress && inPlace) {
    request.error = QCoreApplication::translate("Zendrel", "--compress and --compress-in-place exclude each other.");
    return request;
  }
  request.kind = inPlace    ? LaunchRequest::Kind::CompressInPlace
                 : compress ? LaunchRequest::Kind::Compress
                            : LaunchRequest::Kind::Open;
  QList<QByteArray> positionals = rawPositionals(rawArguments);
  if (positionals.size() != parser.positionalArguments().size()) {
    positionals.clear();
    for (const QString& argument : parser.positionalArguments()) positionals << QFile::encodeName(argument);
  }
  // A file URI gives its path's bytes, a relative path is taken from the working folder; anything else stops the
  // program before it acts on any file.
  QStringList refused;
  for (const QByteArray& argument : positionals) {
    const std::optional<QByteArray> path = files::localPathOfEntry(argument, workingFolder);
    if (!path) {
      refused << QString::fromUtf8(argument);
      continue;
    }
    request.paths.append(FilePath(*path));
  }
  if (!refused.isEmpty()) request.error = AppDelegate::notAFileText(refused);
  return request;
}

LaunchRequest checkedOnDisk(LaunchRequest request) {
  if (!request.error.isEmpty()) return request;
  QStringList missing;
  for (const FilePath& path : request.paths) {
    struct stat st {};
    if (::stat(path.data(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
      //: A command-line argument names no file or folder; %1 is its path.
      missing << QCoreApplication::translate("Zendrel", "No such file or folder: %1").arg(path.text());
    }
  }
  request.error = missing.join(QLatin1Char('\n'));
  return request;
}

QString launchHelpText() {
  QCommandLineParser parser;
  prepare(parser);
  QString text = parser.helpText();
  // Qt names the program by the path it was started with ("./build/apps/linux/zendrel"); users type its name.
  const QStringList arguments = QCoreApplication::arguments();
  const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
  if (!arguments.isEmpty() && !arguments.constFirst().isEmpty() && lineEnd > 0) {
    QString usage = text.left(lineEnd);
    usage.replace(arguments.constFirst(), QStringLiteral("zendrel"));
    text.replace(0, lineEnd, usage);
  }
  return text;
}

QString usageErrorText(const QString& error) { return QStringLiteral("zendrel: %1\n").arg(error); }

int forwardToRunningInstance(const QDBusConnection& bus, const LaunchRequest& request) {
  std::optional<dbus::BusError> error;
  switch (request.kind) {
    case LaunchRequest::Kind::Open:
      error = request.paths.isEmpty() ? dbus::forwardActivate(bus) : dbus::forwardOpen(bus, request.paths);
      break;
    case LaunchRequest::Kind::Compress:
    case LaunchRequest::Kind::CompressInPlace:
      error = dbus::forwardCompress(bus, request.busEntries(), request.kind == LaunchRequest::Kind::CompressInPlace);
      break;
  }
  if (!error) return 0;
  printLine(error->message.isEmpty() ? error->name : error->message);
  return 1;
}

}  // namespace zendrel::app
