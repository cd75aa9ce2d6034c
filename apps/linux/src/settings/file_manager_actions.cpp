#include "settings/file_manager_actions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <utility>

#include "platform/files/file_ops.h"
#include "platform/files/user_folders.h"

namespace zendrel::app {

namespace {

QString translated(const char* text) { return QCoreApplication::translate("Zendrel", text); }

QString scriptName(std::size_t index) { return QString::fromUtf8(kNautilusScriptNames.at(index)); }

QString menuName() { return QString::fromUtf8(kDolphinMenuName); }

// The build tree's file when there is one, else the installed one.
QString builtOrInstalled(const QString& programDir, const QString& built, const QString& installed) {
  const QString inBuild = QDir::cleanPath(programDir + u'/' + built);
  if (files::itemExists(FilePath::fromText(inBuild))) return inBuild;
  return QDir::cleanPath(programDir + QStringLiteral("/../") + installed);
}

// The whole of a small regular file; nullopt for anything else (never opened when it could block, as a FIFO can).
std::optional<QByteArray> smallFileBytes(const QString& path) {
  constexpr quint64 kLimit = 1 << 20;
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (static_cast<quint64>(info.st_size) > kLimit) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.read(kLimit + 1);
}

Placed classify(const QString& destination, const QString& source) {
  const QByteArray name = QFile::encodeName(destination);
  struct stat info {};
  // A file where one of the folders should be (ENOTDIR) leaves the name itself free: adding then fails to make the
  // folder and says so, instead of calling that file a script of the user's.
  if (::lstat(name.constData(), &info) != 0)
    return errno == ENOENT || errno == ENOTDIR ? Placed::missing : Placed::foreign;
  if (S_ISLNK(info.st_mode)) {
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(name.constData(), target.data(), static_cast<std::size_t>(target.size()));
    if (length > 0 && target.left(length) == QFile::encodeName(source)) return Placed::ours;
  }
  const std::optional<QByteArray> theirs = smallFileBytes(destination);
  const std::optional<QByteArray> mine = theirs ? smallFileBytes(source) : std::nullopt;
  return theirs && mine && *theirs == *mine ? Placed::same : Placed::foreign;
}

QString link(const QString& source, const QString& destination) {
  if (!QDir().mkpath(QFileInfo(destination).path()))
    return QCoreApplication::translate("Zendrel", "The folder could not be made.");
  if (::symlink(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()) != 0)
    return qt_error_string(errno);
  return {};
}

QString unlinkOurs(const QString& destination) {
  if (::unlink(QFile::encodeName(destination).constData()) != 0 && errno != ENOENT) return qt_error_string(errno);
  return {};
}

QString keptLine(const QString& name, const QString& folder) {
  //: %1 is a file name, %2 a folder. The file there was not made by Zendrel.
  return QCoreApplication::translate("Zendrel", "“%1” in %2 is not Zendrel’s; it was left as it is.")
      .arg(name, files::withTilde(folder));
}

}  // namespace

FileManagerPlaces FileManagerPlaces::forProgramIn(const QString& programDir) {
  FileManagerPlaces places;
  places.dataHome = files::dataHome().value_or(QString());
  places.systemDataDirs = files::dataDirs();
  places.scriptsSource = builtOrInstalled(programDir, QStringLiteral("nautilus-scripts"),
                                          QStringLiteral("share/zendrel/nautilus-scripts"));
  places.menuSource = builtOrInstalled(programDir, QStringLiteral("servicemenus/") + menuName(),
                                       QStringLiteral("share/kio/servicemenus/") + menuName());
  return places;
}

QString FileManagerPlaces::scriptsFolder() const {
  return dataHome.isEmpty() ? QString() : dataHome + QStringLiteral("/nautilus/scripts");
}

QString FileManagerPlaces::menusFolder() const {
  return dataHome.isEmpty() ? QString() : dataHome + QStringLiteral("/kio/servicemenus");
}

bool FileManagerSurvey::nautilusInPlace() const {
  return std::ranges::all_of(scripts, [](Placed placed) { return placed == Placed::ours || placed == Placed::same; });
}

bool FileManagerSurvey::nautilusPartlyInPlace() const {
  return !nautilusInPlace() &&
         std::ranges::any_of(scripts, [](Placed placed) { return placed == Placed::ours || placed == Placed::same; });
}

bool FileManagerSurvey::menuInUserFolder() const { return menu == Placed::ours || menu == Placed::same; }

bool FileManagerSurvey::canAdd() const {
  const bool scriptMissing = std::ranges::any_of(scripts, [](Placed placed) { return placed == Placed::missing; });
  return (scriptsFound && scriptMissing) || (menuFound && !menuSystemWide && menu == Placed::missing);
}

bool FileManagerSurvey::canRemove() const {
  return menu == Placed::ours || std::ranges::any_of(scripts, [](Placed placed) { return placed == Placed::ours; });
}

FileManagerSurvey surveyFileManagers(const FileManagerPlaces& places) {
  FileManagerSurvey survey;
  if (places.dataHome.isEmpty()) return survey;
  survey.scriptsFound = true;
  for (std::size_t i = 0; i < survey.scripts.size(); ++i) {
    const QString source = places.scriptsSource + u'/' + scriptName(i);
    survey.scriptsFound = survey.scriptsFound && files::itemExists(FilePath::fromText(source));
    survey.scripts.at(i) = classify(places.scriptsFolder() + u'/' + scriptName(i), source);
  }
  survey.menuFound = files::itemExists(FilePath::fromText(places.menuSource));
  survey.menuSystemWide = std::ranges::any_of(places.systemDataDirs, [](const QString& dir) {
    return files::itemExists(FilePath::fromText(dir + QStringLiteral("/kio/servicemenus/") + menuName()));
  });
  survey.menu = classify(places.menusFolder() + u'/' + menuName(), places.menuSource);
  return survey;
}

FileManagerChange addFileManagerActions(const FileManagerPlaces& places) {
  FileManagerChange change;
  QStringList& report = change.report;
  if (places.dataHome.isEmpty()) {
    report << QCoreApplication::translate("Zendrel", "There is no home folder to add them to.");
    return change;
  }
  const FileManagerSurvey before = surveyFileManagers(places);
  const QString scripts = places.scriptsFolder();
  const QString menus = places.menusFolder();

  if (!before.scriptsFound) {
    //: %1 is a folder.
    report << QCoreApplication::translate("Zendrel", "The Nautilus scripts are not in %1.")
                  .arg(files::withTilde(places.scriptsSource));
  } else {
    QStringList added;
    bool userKeepsOne = false;
    QString error;
    for (std::size_t i = 0; i < before.scripts.size() && error.isEmpty(); ++i) {
      if (before.scripts.at(i) == Placed::foreign) {
        report << keptLine(scriptName(i), scripts);
        userKeepsOne = true;
      }
      if (before.scripts.at(i) != Placed::missing) continue;
      error = link(places.scriptsSource + u'/' + scriptName(i), scripts + u'/' + scriptName(i));
      if (error.isEmpty()) added << scriptName(i);
    }
    if (!error.isEmpty()) {
      //: %1 is a folder, %2 the system's reason.
      report << QCoreApplication::translate("Zendrel", "Could not add the Nautilus scripts to %1: %2")
                    .arg(files::withTilde(scripts), error);
    } else if (!added.isEmpty() && userKeepsOne) {
      // Not the set: the line names what was added, as the tab's "Partly in place" does.
      for (const QString& name : added) {
        //: %1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.
        report << QCoreApplication::translate("Zendrel", "“%1” added to %2.").arg(name, files::withTilde(scripts));
      }
    } else if (!added.isEmpty()) {
      //: %1 is a folder.
      report << QCoreApplication::translate("Zendrel", "Nautilus scripts added to %1.").arg(files::withTilde(scripts));
    } else if (before.nautilusInPlace()) {
      report << QCoreApplication::translate("Zendrel", "The Nautilus scripts were already in place.");
    }
  }

  if (before.menuInUserFolder()) {
    report << QCoreApplication::translate("Zendrel", "The Dolphin menu was already in place.");
  } else if (before.menu == Placed::foreign) {
    report << keptLine(menuName(), menus);
  } else if (before.menuSystemWide) {
    report << QCoreApplication::translate("Zendrel", "Dolphin already has the menu system-wide.");
  } else if (!before.menuFound) {
    //: %1 is a file.
    report << QCoreApplication::translate("Zendrel", "The Dolphin menu is not at %1.")
                  .arg(files::withTilde(places.menuSource));
  } else if (const QString error = link(places.menuSource, menus + u'/' + menuName()); !error.isEmpty()) {
    //: %1 is a folder, %2 the system's reason.
    report << QCoreApplication::translate("Zendrel", "Could not add the Dolphin menu to %1: %2")
                  .arg(files::withTilde(menus), error);
  } else {
    //: %1 is a folder.
    report << QCoreApplication::translate("Zendrel", "Dolphin menu added to %1.").arg(files::withTilde(menus));
  }
  change.survey = surveyFileManagers(places);
  return change;
}

FileManagerChange removeFileManagerActions(const FileManagerPlaces& places) {
  FileManagerChange change;
  QStringList& report = change.report;
  const FileManagerSurvey before = surveyFileManagers(places);
  const QString scripts = places.scriptsFolder();
  const QString menus = places.menusFolder();
  // One line per folder: what went, or why it did not, then whatever of the user's was left there.
  const auto removeFrom = [&](const QString& folder, const QList<std::pair<QString, Placed>>& entries,
                              const char* removedText) {
    bool removed = false;
    QStringList kept;
    for (const auto& [name, placed] : entries) {
      if (placed == Placed::same || placed == Placed::foreign) kept << keptLine(name, folder);
      if (placed != Placed::ours) continue;
      if (const QString error = unlinkOurs(folder + u'/' + name); !error.isEmpty()) {
        //: %1 is a file, %2 the system's reason.
        report << QCoreApplication::translate("Zendrel", "Could not remove %1: %2")
                      .arg(files::withTilde(folder + u'/' + name), error);
      } else {
        removed = true;
      }
    }
    if (removed) report << translated(removedText).arg(files::withTilde(folder));
    report << kept;
  };
  removeFrom(scripts, {{scriptName(0), before.scripts.at(0)}, {scriptName(1), before.scripts.at(1)}},
             //: %1 is a folder.
             QT_TRANSLATE_NOOP("Zendrel", "Nautilus scripts removed from %1."));
  removeFrom(menus, {{menuName(), before.menu}},
             //: %1 is a folder.
             QT_TRANSLATE_NOOP("Zendrel", "Dolphin menu removed from %1."));
  if (report.isEmpty())
    report << QCoreApplication::translate("Zendrel", "Nothing that Zendrel added is there to remove.");
  change.survey = surveyFileManagers(places);
  return change;
}

FileManagerActions::FileManagerActions(RunningJobs& jobs, PlacesSource places, QObject* parent)
    : QObject(parent), m_jobs(jobs), m_places(std::move(places)) {
  if (!m_places) m_places = [] { return FileManagerPlaces::forProgramIn(QCoreApplication::applicationDirPath()); };
}

FileManagerActions::~FileManagerActions() {
  // Files are being changed for the user: let that end (bounded) before the object goes. A task still running then
  // finds no object to report to.
  if (m_task.valid()) m_task.wait(std::chrono::seconds(10));
}

FileManagerActions::DolphinMenu FileManagerActions::dolphinMenu() const {
  if (m_survey.menuInUserFolder()) return DolphinMenu::InYourFolder;
  if (m_survey.menuSystemWide) return DolphinMenu::SystemWide;
  return DolphinMenu::NotInPlace;
}

QString FileManagerActions::nautilusState() const {
  if (!m_surveyed) return {};
  if (nautilusInPlace()) return QCoreApplication::translate("Zendrel", "In place");
  //: The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.
  if (m_survey.nautilusPartlyInPlace()) return QCoreApplication::translate("Zendrel", "Partly in place");
  return QCoreApplication::translate("Zendrel", "Not in place");
}

QString FileManagerActions::dolphinState() const {
  if (!m_surveyed) return {};
  switch (dolphinMenu()) {
    case DolphinMenu::InYourFolder: return QCoreApplication::translate("Zendrel", "In your folder");
    case DolphinMenu::SystemWide: return QCoreApplication::translate("Zendrel", "System-wide");
    case DolphinMenu::NotInPlace: break;
  }
  return QCoreApplication::translate("Zendrel", "Not in place");
}

void FileManagerActions::refresh() {
  start([](const FileManagerPlaces& places) { return FileManagerChange{surveyFileManagers(places), {}}; }, false);
}

void FileManagerActions::add() { start(addFileManagerActions, true); }

void FileManagerActions::remove() { start(removeFileManagerActions, true); }

void FileManagerActions::start(FileManagerChange (*work)(const FileManagerPlaces&), bool reports) {
  if (m_busy) return;
  const FileManagerPlaces places = m_places();
  m_scriptsFolder = files::withTilde(places.scriptsFolder());
  m_menusFolder = files::withTilde(places.menusFolder());
  // The result goes to the application object and finds this one there, on the UI thread, if it still exists: a
  // task that outlives the wait in the destructor must not post to an object already gone.
  RunningJobs::Task task = m_jobs.run([self = QPointer(this), places, work, reports] {
    FileManagerChange change = work(places);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, change = std::move(change), reports] {
          if (self) self->apply(change, reports);
        },
        Qt::QueuedConnection);
  });
  if (!task.valid()) return;
  m_task = task;
  m_busy = true;
  emit changed();
}

void FileManagerActions::apply(const FileManagerChange& change, bool reports) {
  m_busy = false;
  m_survey = change.survey;
  m_surveyed = true;
  if (reports) m_report = change.report.join(u'\n');
  emit changed();
}

}  // namespace zendrel::app
