#pragma once
// Putting the compress actions where the user's file managers look, and taking them away again. Installing puts
// Nautilus scripts in a folder Nautilus never reads (share/zendrel/nautilus-scripts) and the Dolphin service menu
// in share/kio/servicemenus, which Dolphin reads only when that share folder is one of XDG_DATA_DIRS. The Integration
// tab's button links them into the user's own folders: <data home>/nautilus/scripts and
// <data home>/kio/servicemenus.
//
// Rules a reader would get wrong:
// - What we place is a symbolic link to the program's own file, and a link whose text is exactly that path is the
//   only thing we ever remove. A file of the same name that is anything else (the user's own script, a copy, a link
//   elsewhere) is never replaced nor removed; the report says it was left as it is. A byte-identical copy (made by
//   hand before the button existed) counts as in place, but it is still the user's and stays.
// - The program's files are found beside the program the way its catalogues are: first the build tree's
//   (<program folder>/nautilus-scripts, <program folder>/servicemenus, generated at configure time to start the
//   build's program), else the installed ones (<program folder>/../share/zendrel/nautilus-scripts and
//   <program folder>/../share/kio/servicemenus).
// - The Dolphin menu is not linked when a menu of that name is already in a folder of XDG_DATA_DIRS: Dolphin shows
//   that one, and a second would shadow it.
// - The folders are read afresh at every request (tests and the assembled program change HOME and XDG_DATA_HOME at
//   run time); the file work runs on a RunningJobs thread (a home folder may be on a slow network file system) and
//   its result is applied on the model's thread. A request while one runs is ignored.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "qml_provided.h"
#include "seams/running_jobs.h"

namespace zendrel::app {

// Where the actions come from and where they go.
struct FileManagerPlaces {
  // The user's data folder ($XDG_DATA_HOME, else ~/.local/share); empty when the user has no home folder.
  QString dataHome;
  // The folders of XDG_DATA_DIRS, where a system-wide installation puts the Dolphin menu.
  QStringList systemDataDirs;
  // The folder of the program's Nautilus scripts, and the program's Dolphin service menu.
  QString scriptsSource;
  QString menuSource;

  // The places for the program in `programDir`, with the user's folders as the environment names them now.
  [[nodiscard]] static FileManagerPlaces forProgramIn(const QString& programDir);

  [[nodiscard]] QString scriptsFolder() const;
  [[nodiscard]] QString menusFolder() const;
};

// The names Nautilus shows as its menu items, and the Dolphin menu's file name.
inline constexpr std::array<const char*, 2> kNautilusScriptNames = {"Compress with Zendrel",
                                                                    "Compress in Place with Zendrel"};
inline constexpr const char* kDolphinMenuName = "org.zendrel.Zendrel.desktop";

// What stands at one of the names in the user's folder.
enum class Placed {
  missing,  // nothing (a dangling link of someone else's counts as something)
  ours,     // a link to the program's own file
  same,     // something else with the same bytes as the program's file
  foreign,  // anything else
};

// What is where, read from the disk.
struct FileManagerSurvey {
  bool scriptsFound = false;  // every script is in the scripts source
  std::array<Placed, 2> scripts{Placed::missing, Placed::missing};
  bool menuFound = false;
  bool menuSystemWide = false;
  Placed menu = Placed::missing;

  [[nodiscard]] bool nautilusInPlace() const;
  // Some of the scripts are in place, not all (a name is taken by a file of the user's).
  [[nodiscard]] bool nautilusPartlyInPlace() const;
  [[nodiscard]] bool menuInUserFolder() const;
  // Something is missing that a request would place.
  [[nodiscard]] bool canAdd() const;
  // Something of ours is there to remove.
  [[nodiscard]] bool canRemove() const;
};

[[nodiscard]] FileManagerSurvey surveyFileManagers(const FileManagerPlaces& places);

// What a request did: the survey after it and the lines telling the user (empty for a plain survey).
struct FileManagerChange {
  FileManagerSurvey survey;
  QStringList report;
};

// Links every missing action into the user's folders, leaving every name that is taken as it is.
[[nodiscard]] FileManagerChange addFileManagerActions(const FileManagerPlaces& places);
// Removes the links `addFileManagerActions` makes, and nothing else.
[[nodiscard]] FileManagerChange removeFileManagerActions(const FileManagerPlaces& places);

// The Integration tab's view of the above. One per process, made by the composition root; QML reaches it as the
// singleton FileManagerActions. Main thread only.
class FileManagerActions : public QObject, public zendrel::qml::ProvidedSingleton<FileManagerActions> {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
  Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed FINAL)
  Q_PROPERTY(bool canRemove READ canRemove NOTIFY changed FINAL)
  Q_PROPERTY(bool nautilusInPlace READ nautilusInPlace NOTIFY changed FINAL)
  Q_PROPERTY(DolphinMenu dolphinMenu READ dolphinMenu NOTIFY changed FINAL)
  // The states as the tab shows them ("In place", "Partly in place", "System-wide", ...).
  Q_PROPERTY(QString nautilusState READ nautilusState NOTIFY changed FINAL)
  Q_PROPERTY(QString dolphinState READ dolphinState NOTIFY changed FINAL)
  // The user's folders, with the home folder as "~".
  Q_PROPERTY(QString scriptsFolder READ scriptsFolder NOTIFY changed FINAL)
  Q_PROPERTY(QString menusFolder READ menusFolder NOTIFY changed FINAL)
  // What the last add or remove did, one line per point; empty before the first.
  Q_PROPERTY(QString report READ report NOTIFY changed FINAL)

 public:
  enum class DolphinMenu { NotInPlace, SystemWide, InYourFolder };
  Q_ENUM(DolphinMenu)

  using PlacesSource = std::function<FileManagerPlaces()>;

  // `places` is asked at every request; the default is the running program's.
  explicit FileManagerActions(RunningJobs& jobs, PlacesSource places = {}, QObject* parent = nullptr);
  ~FileManagerActions() override;
  FileManagerActions(const FileManagerActions&) = delete;
  FileManagerActions& operator=(const FileManagerActions&) = delete;

  [[nodiscard]] bool busy() const { return m_busy; }
  [[nodiscard]] bool canAdd() const { return m_surveyed && m_survey.canAdd(); }
  [[nodiscard]] bool canRemove() const { return m_surveyed && m_survey.canRemove(); }
  [[nodiscard]] bool nautilusInPlace() const { return m_survey.nautilusInPlace(); }
  [[nodiscard]] DolphinMenu dolphinMenu() const;
  [[nodiscard]] QString nautilusState() const;
  [[nodiscard]] QString dolphinState() const;
  [[nodiscard]] QString scriptsFolder() const { return m_scriptsFolder; }
  [[nodiscard]] QString menusFolder() const { return m_menusFolder; }
  [[nodiscard]] QString report() const { return m_report; }

  // Reads what is where again.
  Q_INVOKABLE void refresh();
  Q_INVOKABLE void add();
  Q_INVOKABLE void remove();

 signals:
  void changed();

 private:
  void start(FileManagerChange (*work)(const FileManagerPlaces&), bool reports);
  void apply(const FileManagerChange& change, bool reports);

  RunningJobs& m_jobs;
  PlacesSource m_places;
  RunningJobs::Task m_task;
  FileManagerSurvey m_survey;
  bool m_surveyed = false;
  bool m_busy = false;
  QString m_scriptsFolder;
  QString m_menusFolder;
  QString m_report;
};

}  // namespace zendrel::app
