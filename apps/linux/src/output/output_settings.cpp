/*
 * Holds the output choices in memory, loads them from the preferences and bookmark stores, and
 * writes the user's changes back. The folder is stored as a bookmark; m_folderPath is the path
 * last known for it, while the usability check and beginFolderAccess() start from the stored
 * bookmark again. Changes of folder, metadata or dates also announce new choice texts, which are
 * built from them. The folder watcher and folderChanged both lead to followFolder(), which renews
 * the watches and the usable flag.
 */
#include "output/output_settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QVariantMap>

#include <unistd.h>

#include "output/preference_keys.h"
#include "platform/bookmarks/bookmark_codec.h"
#include "platform/files/file_ops.h"
#include "platform/files/user_folders.h"
#include "platform/preferences/preferences_store.h"
#include "seams/pickers.h"

namespace zendrel::app {

OutputSettings::OutputSettings(PreferencesStore& preferences, BookmarkStore& bookmarks, Pickers& pickers,
                               QObject* parent)
    : QObject(parent), m_preferences(preferences), m_bookmarks(bookmarks), m_pickers(pickers) {
  // The members are set directly, not through the setters, so loading neither emits signals nor
  // writes defaults into the store.
  m_destination = storedDestination(preferences);
  m_metadata = storedMetadata(preferences);
  m_preserveDates = storedPreserveDates(preferences);
  // Staleness is not acted upon here and no access is opened: a batch does that.
  if (const auto data = m_bookmarks.bookmark(PrefKey::outputFolderBookmark)) {
    // A bookmark that does not resolve leaves the path empty but stays in the store.
    if (const auto resolved = resolveBookmark(*data)) m_folderPath = resolved->path;
  }
  connect(this, &OutputSettings::folderChanged, this, &OutputSettings::followFolder);
  // destinationChanged is left out because choiceTexts() covers all three destinations at once and
  // does not depend on the current one.
  for (auto change :
       {&OutputSettings::metadataChanged, &OutputSettings::preserveDatesChanged, &OutputSettings::folderChanged})
    connect(this, change, this, &OutputSettings::choiceTextsChanged);
  connect(&m_folderWatcher, &files::FolderChanges::changed, this, &OutputSettings::followFolder);
  // The first call sets up the watches and gives m_folderUsable its starting value.
  followFolder();
}

void OutputSettings::followFolder() {
  // The parent sees the folder deleted, renamed or made again; the folder itself its permissions change. Watches
  // are only changed when the folders to watch are others (a folder that went away is no longer watched).
  QList<FilePath> wanted;
  if (m_folderPath) {
    for (const FilePath& path : {*m_folderPath, m_folderPath->folder()}) {
      if (files::isDirectory(path)) wanted.append(path);
    }
  }
  m_folderWatcher.watch(wanted);
  // isFolderUsable() overwrites m_folderUsable, so the old value has to be saved before the call
  // or a change could not be noticed.
  const bool seen = m_folderUsable;
  if (isFolderUsable() != seen) emit folderUsableChanged();
}

MetadataPref OutputSettings::storedMetadata(const PreferencesStore& preferences) {
  // A missing key becomes an empty text, which is no known value, so missing and unknown entries
  // both end as StripAll.
  return metadataPrefFromRawValue(preferences.stringValue(PrefKey::outputMetadata).value_or(QString()))
      .value_or(MetadataPref::StripAll);
}

bool OutputSettings::storedPreserveDates(const PreferencesStore& preferences) {
  return preferences.boolValue(PrefKey::preserveDates).value_or(true);
}

OutputChoice OutputSettings::storedDestination(const PreferencesStore& preferences) {
  return outputChoiceFromText(preferences.stringValue(PrefKey::defaultOutput).value_or(QString()))
      .value_or(OutputChoice::KeepCopy);
}

void OutputSettings::setMetadata(MetadataPref metadata) {
  // Stored even when the value is unchanged, which makes a default explicit once the user picks
  // it. Writing comes before the signal, so a listener that reads the store finds the new value.
  m_preferences.setString(PrefKey::outputMetadata, rawValue(metadata));
  if (metadata == m_metadata) return;
  m_metadata = metadata;
  emit metadataChanged();
}

void OutputSettings::setMetadataText(const QString& text) {
  // Unknown text from QML is ignored: nothing is stored and nothing is emitted.
  if (const auto metadata = metadataPrefFromRawValue(text)) setMetadata(*metadata);
}

void OutputSettings::setPreserveDates(bool preserve) {
  m_preferences.setBool(PrefKey::preserveDates, preserve);
  if (preserve == m_preserveDates) return;
  m_preserveDates = preserve;
  emit preserveDatesChanged();
}

QUrl OutputSettings::folderUrl() const { return m_folderPath ? m_folderPath->url() : QUrl(); }

QString OutputSettings::folderDisplayPath() const {
  return m_folderPath ? files::withTilde(m_folderPath->text()) : QString();
}

QVariantList OutputSettings::metadataChoices() const {
  QVariantList list;
  for (MetadataPref value : allMetadataPrefs()) {
    list.append(QVariantMap{{QStringLiteral("value"), rawValue(value)},
                            {QStringLiteral("title"), title(value)},
                            {QStringLiteral("detail"), detail(value)},
                            {QStringLiteral("summary"), summary(value)},
                            {QStringLiteral("chipText"), chipText(value)}});
  }
  return list;
}

QVariantMap OutputSettings::choiceTexts() const {
  QVariantMap texts;
  // Texts for every choice are prepared together, so a view can look up any of them by its stored
  // text, for example "folder" and then "chip".
  for (OutputChoice choice : {OutputChoice::KeepCopy, OutputChoice::Overwrite, OutputChoice::Folder}) {
    texts.insert(outputChoiceText(choice), QVariantMap{{QStringLiteral("summary"), summaryDestination(choice)},
                                                       {QStringLiteral("chip"), chipDestination(choice)},
                                                       {QStringLiteral("chipMinimal"), chipDestinationMinimal(choice)},
                                                       {QStringLiteral("full"), fullSummary(choice)}});
  }
  return texts;
}

// Changes the current choice without touching the stored one; storeDestination() does both.
void OutputSettings::setDestination(OutputChoice choice) {
  if (choice == m_destination) return;
  m_destination = choice;
  emit destinationChanged();
}

void OutputSettings::storeDestination(OutputChoice choice) {
  // Here destinationChanged goes out before the preference is written, the reverse of
  // setMetadata(), so listeners should read the new choice from this object.
  setDestination(choice);
  m_preferences.setString(PrefKey::defaultOutput, outputChoiceText(choice));
}

void OutputSettings::select(OutputChoice choice) {
  // Without a known folder the choice is not taken yet. The chooser opens, and the destination
  // changes once a folder has been picked; cancelling leaves it as it was.
  if (choice == OutputChoice::Folder && !m_folderPath) {
    chooseFolder();
    return;
  }
  storeDestination(choice);
}

void OutputSettings::select(const QString& choice) {
  if (const auto parsed = outputChoiceFromText(choice)) select(*parsed);
}

void OutputSettings::chooseFolder() {
  FolderRequest request;
  //: The title of the chooser of the folder the results are written to.
  request.title = QCoreApplication::translate("Zendrel", "Choose the output folder");
  request.prompt = QCoreApplication::translate("Zendrel", "Choose");
  request.startFolder = m_folderPath.value_or(FilePath());
  request.canCreateFolders = true;
  // The answer may arrive after this object is gone; the guarded pointer is then null and the
  // callback returns at once.
  QPointer<OutputSettings> self(this);
  m_pickers.chooseFolder(request, this, [self](std::optional<FilePath> path) {
    if (!self || !path || path->isEmpty()) return;
    const FilePath folder = path->cleaned();
    // Bookmarks are made of directories only: a chosen file (or a folder gone meanwhile) changes nothing.
    const auto data = makeBookmark(folder);
    if (!data) return;
    // The bookmark must be stored before folderChanged is emitted: the signal runs followFolder(),
    // whose usability check reads the bookmark from the store and would otherwise test the
    // previous folder.
    self->m_bookmarks.setBookmark(*data, PrefKey::outputFolderBookmark);
    // Compared before the assignment below. Picking the same folder again renews its bookmark and
    // selects the folder destination, but emits no folderChanged.
    const bool folderChanged = self->m_folderPath != folder;
    self->m_folderPath = folder;
    if (folderChanged) emit self->folderChanged();
    self->storeDestination(OutputChoice::Folder);
  });
}

// On success the access is still open, and the returned value is what stopAccess() needs to end
// it. Every failure returns nullopt with nothing left open by this method.
std::optional<FolderAccess> OutputSettings::beginFolderAccess() {
  const auto data = m_bookmarks.bookmark(PrefKey::outputFolderBookmark);
  if (!data) return std::nullopt;
  const auto access = m_bookmarks.startAccess(*data);
  if (!access) return std::nullopt;
  if (access->refreshed) {
    // If no new bookmark can be made, the old one stays in place and the access already opened is
    // still used.
    if (const auto fresh = makeBookmark(access->path)) m_bookmarks.setBookmark(*fresh, PrefKey::outputFolderBookmark);
  }
  const FolderAccess opened{access->path, access->didStart};
  if (!isUsableFolder(access->path)) {
    m_bookmarks.stopAccess(opened);
    return std::nullopt;
  }
  // The bookmark may lead to a path other than the one shown, for example after a move. The signal
  // makes followFolder() open and close an access of its own while this one stays open.
  if (m_folderPath != access->path) {
    m_folderPath = access->path;
    emit folderChanged();
  }
  return opened;
}

bool OutputSettings::backupOriginalsToTrash() const { return storedBackupOriginalsToTrash(m_preferences); }

bool OutputSettings::isFolderUsable() const {
  // Cleared first so that the early returns also record "not usable". The method is const but
  // updates this cached flag on each call.
  m_folderUsable = false;
  const auto data = m_bookmarks.bookmark(PrefKey::outputFolderBookmark);
  if (!data) return false;
  const auto access = m_bookmarks.startAccess(*data);
  if (!access) return false;
  m_folderUsable = isUsableFolder(access->path);
  // Access is opened just for the test and ended whatever the outcome.
  m_bookmarks.stopAccess({access->path, access->didStart});
  return m_folderUsable;
}

bool OutputSettings::isUsableFolder(const FilePath& path) {
  // access() asks the kernel about this process, so a folder on a read-only file system fails even
  // if its mode bits allow writing.
  return files::isDirectory(path) && ::access(path.data(), W_OK) == 0;
}

QString OutputSettings::folderName() const {
  // Decoded for display; the path itself keeps the name's bytes.
  return m_folderPath ? QFile::decodeName(m_folderPath->name()) : QString();
}

QString OutputSettings::folderPhrase() const {
  if (!m_folderPath) return QCoreApplication::translate("Zendrel", "In a folder…");
  //: The output goes into the folder of this name
  return QCoreApplication::translate("Zendrel", "In “%1”").arg(folderName());
}

QString OutputSettings::summaryDestination(OutputChoice choice) const {
  switch (choice) {
    case OutputChoice::KeepCopy: return QCoreApplication::translate("Zendrel", "Copy with -min");
    case OutputChoice::Overwrite: return QCoreApplication::translate("Zendrel", "Replaces the originals");
    case OutputChoice::Folder: return folderPhrase();
  }
  return {};
}

QString OutputSettings::chipDestination(OutputChoice choice) const {
  switch (choice) {
    case OutputChoice::KeepCopy: return QCoreApplication::translate("Zendrel", "Copy -min");
    case OutputChoice::Overwrite: return QCoreApplication::translate("Zendrel", "Overwrite");
    case OutputChoice::Folder: return folderPhrase();
  }
  return {};
}

QString OutputSettings::chipDestinationMinimal(OutputChoice choice) const {
  switch (choice) {
    case OutputChoice::KeepCopy: return QCoreApplication::translate("Zendrel", "Copy");
    case OutputChoice::Overwrite: return QCoreApplication::translate("Zendrel", "Overwrite");
    case OutputChoice::Folder:
      // Drops the words around the name to save room: for a folder called Web the longer chip says
      // In “Web” and this one just Web.
      return m_folderPath ? folderName() : QCoreApplication::translate("Zendrel", "In a folder…");
  }
  return {};
}

QString OutputSettings::fullSummary(OutputChoice choice) const {
  QStringList pieces{summaryDestination(choice), summary(m_metadata)};
  if (m_preserveDates) pieces.append(QCoreApplication::translate("Zendrel", "Original dates"));
  return pieces.join(QStringLiteral(" · "));
}

}  // namespace zendrel::app
