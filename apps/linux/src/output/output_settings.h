#pragma once
// The user's output preferences, one shared object made by the composition root: where results go
// (`destination`), which metadata survives (`metadata`), whether the sources' dates are kept (`preserveDates`) and
// the chosen output folder (`folderUrl`, kept as a bookmark under "zr.pref.output.folder" in the bookmark store).
// Every change is stored at once. Main thread only.
//
// The destination is stored by select() and by a successful folder choice, never by a plain assignment; choosing
// "folder" without a folder opens the chooser and changes nothing unless a folder is picked. The folder itself is
// only remembered here: a batch opens it with beginFolderAccess(), which also tells whether it can be written now.
// `folderUsable` follows the folder on disk while the program runs (watched, with its parent folder: deleted,
// renamed, made read-only, made again), so a view bound to it always tells the truth.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

#include "output/metadata_pref.h"
#include "output/output_choice.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/file_path.h"
#include "platform/files/folder_changes.h"
#include "qml_provided.h"

namespace zendrel::app {

class Pickers;
class PreferencesStore;

class OutputSettings : public QObject, public zendrel::qml::ProvidedSingleton<OutputSettings> {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  // "keepCopy", "overwrite" or "folder".
  Q_PROPERTY(QString destination READ destinationText NOTIFY destinationChanged FINAL)
  // A MetadataPref raw value ("strip_all", ...); other texts are refused.
  Q_PROPERTY(QString metadata READ metadataText WRITE setMetadataText NOTIFY metadataChanged FINAL)
  Q_PROPERTY(bool preserveDates READ preserveDates WRITE setPreserveDates NOTIFY preserveDatesChanged FINAL)
  // Empty when no folder is set.
  Q_PROPERTY(QUrl folderUrl READ folderUrl NOTIFY folderChanged FINAL)
  Q_PROPERTY(QString folderDisplayPath READ folderDisplayPath NOTIFY folderChanged FINAL)
  // Whether the chosen folder can be written now (false without one).
  Q_PROPERTY(bool folderUsable READ isFolderUsable NOTIFY folderUsableChanged FINAL)
  // [{value, title, detail, summary, chipText}] in display order.
  Q_PROPERTY(QVariantList metadataChoices READ metadataChoices CONSTANT FINAL)
  // The chosen metadata's words in the toolbar's chip ("no GPS", ...).
  Q_PROPERTY(QString metadataChipText READ metadataChipText NOTIFY metadataChanged FINAL)
  // What each output choice is called as things stand (its folder, the metadata kept, the dates): by choice
  // ("keepCopy", "overwrite", "folder"), {summary, chip, chipMinimal, full} (summaryDestination, chipDestination,
  // chipDestinationMinimal, fullSummary). A view picks the choice its window shows; bound to this, its texts follow
  // every change of what they are made of.
  Q_PROPERTY(QVariantMap choiceTexts READ choiceTexts NOTIFY choiceTextsChanged FINAL)

 public:
  OutputSettings(PreferencesStore& preferences, BookmarkStore& bookmarks, Pickers& pickers, QObject* parent = nullptr);

  // The stored values, read afresh; batches and watch jobs call them at their start.
  [[nodiscard]] static MetadataPref storedMetadata(const PreferencesStore& preferences);
  [[nodiscard]] static bool storedPreserveDates(const PreferencesStore& preferences);
  // "keepCopy", "overwrite" or "folder" under "zr.pref.general.defaultOutput"; anything else is keepCopy.
  [[nodiscard]] static OutputChoice storedDestination(const PreferencesStore& preferences);

  [[nodiscard]] OutputChoice destination() const { return m_destination; }
  [[nodiscard]] QString destinationText() const { return outputChoiceText(m_destination); }
  [[nodiscard]] MetadataPref metadata() const { return m_metadata; }
  void setMetadata(MetadataPref metadata);
  [[nodiscard]] QString metadataText() const { return rawValue(m_metadata); }
  void setMetadataText(const QString& text);
  [[nodiscard]] bool preserveDates() const { return m_preserveDates; }
  void setPreserveDates(bool preserve);
  [[nodiscard]] std::optional<FilePath> folderPath() const { return m_folderPath; }
  [[nodiscard]] QUrl folderUrl() const;
  // The folder's path with the home folder written as "~", to show; empty when no folder is set.
  [[nodiscard]] QString folderDisplayPath() const;
  [[nodiscard]] QVariantList metadataChoices() const;
  [[nodiscard]] QString metadataChipText() const { return chipText(m_metadata); }
  [[nodiscard]] QVariantMap choiceTexts() const;

  // The user picks a destination.
  void select(OutputChoice choice);
  Q_INVOKABLE void select(const QString& choice);
  // The user picks the output folder (answer later, on this thread).
  Q_INVOKABLE void chooseFolder();

  // Opens the stored folder for a batch: the folder and whether access started, or nullopt when no folder is
  // stored, it no longer resolves, or it is not a writable directory now (access is then closed again). A stale
  // bookmark is stored afresh. Pair with BookmarkStore::stopAccess.
  [[nodiscard]] std::optional<FolderAccess> beginFolderAccess();
  // Whether the stored folder can be written now, read afresh.
  Q_INVOKABLE bool isFolderUsable() const;

  // Whether originals about to be overwritten are first copied to the Trash (the popover's "Overwrite originals"
  // row words it), read afresh at every call: the settings window changes it while the popover is closed.
  Q_INVOKABLE bool backupOriginalsToTrash() const;
  [[nodiscard]] QString summaryDestination(OutputChoice choice) const;
  [[nodiscard]] QString chipDestination(OutputChoice choice) const;
  [[nodiscard]] QString chipDestinationMinimal(OutputChoice choice) const;
  [[nodiscard]] QString fullSummary(OutputChoice choice) const;

  // A directory that exists and that this process may write into.
  [[nodiscard]] static bool isUsableFolder(const FilePath& path);

 signals:
  void destinationChanged();
  void metadataChanged();
  void preserveDatesChanged();
  void folderChanged();
  void folderUsableChanged();
  void choiceTextsChanged();

 private:
  void setDestination(OutputChoice choice);
  void storeDestination(OutputChoice choice);
  [[nodiscard]] QString folderPhrase() const;
  [[nodiscard]] QString folderName() const;
  // Watches the chosen folder and its parent anew, and tells when the folder became usable or stopped being so.
  void followFolder();

  PreferencesStore& m_preferences;
  BookmarkStore& m_bookmarks;
  Pickers& m_pickers;
  OutputChoice m_destination = OutputChoice::KeepCopy;
  MetadataPref m_metadata = MetadataPref::StripAll;
  bool m_preserveDates = true;
  std::optional<FilePath> m_folderPath;
  files::FolderChanges m_folderWatcher;
  // What the folder's state was when last read: a change is told only against what readers last saw, even when
  // they read between two watch events.
  mutable bool m_folderUsable = false;
};

}  // namespace zendrel::app
