/*
 * Keeps the editable list of profiles, tracks which one is selected, and offers the list and the
 * selected profile to the interface through two small models. Both models hold no profiles
 * themselves: they read the drafts of the view model that owns them. An edit goes from a setter
 * through editSelected into the selected draft, then signals make the list row and the editor read
 * again. Edits stay in memory until saveSelected hands the draft to the engine, which happens
 * before the selection moves to another draft. The set of unsaved ids decides whether removing a
 * draft involves the engine and whether the button says Cancel or Delete.
 */
#include "profiles/profiles_view_model.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "profiles/vell_profile.h"
#include "seams/engine_api.h"

Q_LOGGING_CATEGORY(zrProfiles, "org.zendrel.Zendrel.profiles")

namespace zendrel::app {

namespace M = ProfileMapping;

// ---- ProfileDraftListModel ----

ProfileDraftListModel::ProfileDraftListModel(const ProfilesViewModel& owner) : m_owner(owner) {}

// The list is flat, so a valid parent, meaning a row, has no children.
int ProfileDraftListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_owner.drafts().size());
}

QVariant ProfileDraftListModel::data(const QModelIndex& index, int role) const {
  // Also checks the row against rowCount, so the at() below stays within the drafts.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const ProfileDraft& draft = m_owner.drafts().at(index.row());
  const QString name = QString::fromStdString(draft.core.name);
  switch (role) {
    case DraftIdRole: return draft.id.toString(QUuid::WithoutBraces);
    case NameRole: return name;
    case Qt::DisplayRole:
    // Only presets have a display name apart from the stored one; NameRole gives the stored name
    // for both kinds.
    case DisplayNameRole: return draft.isPreset ? VellProfile::displayName(name) : name;
    case IsPresetRole: return draft.isPreset;
    case LossyMarkRole: return M::usesLossyEncoding(draft.core);
    default: return {};
  }
}

QHash<int, QByteArray> ProfileDraftListModel::roleNames() const {
  return {{DraftIdRole, "draftId"},
          {NameRole, "name"},
          {DisplayNameRole, "displayName"},
          {IsPresetRole, "isPreset"},
          {LossyMarkRole, "lossyMark"}};
}

// ---- ProfilesViewModel ----

ProfilesViewModel::ProfilesViewModel(EngineApi& engine, QObject* parent)
    : QObject(parent),
      m_engine(engine),
      m_list(new ProfileDraftListModel(*this)),
      m_editor(new ProfileEditorModel(*this)) {
  // Makes the view model the owner of both objects, which are then deleted along with it.
  m_list->setParent(this);
  m_editor->setParent(this);
  reload();
}

// Builds the new list in a local variable, presets first and then the stored profiles, and swaps
// it in at the end, so the list model never exposes a half-filled state.
void ProfilesViewModel::reload() {
  QList<ProfileDraft> drafts;
  QSet<QString> presetNames;
  for (const VellProfile& preset : VellProfile::presets(m_engine)) {
    // Ids exist only in memory; the engine knows a profile by its name.
    drafts.append(ProfileDraft{QUuid::createUuid(), true, preset.core});
    presetNames.insert(QString::fromStdString(preset.core.name));
  }
  for (zendrel::Profile& stored : m_engine.loadProfiles()) {
    // A preset takes precedence over a stored profile of the same name, which is left out of the
    // list but not deleted.
    if (presetNames.contains(QString::fromStdString(stored.name))) continue;
    drafts.append(ProfileDraft{QUuid::createUuid(), false, std::move(stored)});
  }
  // The list model reads m_drafts directly, so the assignment has to sit between the two reset
  // calls for views to drop their old rows in time.
  m_list->beginResetModel();
  m_drafts = std::move(drafts);
  m_list->endResetModel();
  const bool keep = m_selectedId && std::any_of(m_drafts.cbegin(), m_drafts.cend(),
                                                [&](const ProfileDraft& d) { return d.id == *m_selectedId; });
  if (keep) {
    emit m_editor->changed();
  } else {
    // Presets were added first, so this selects the first preset if there is one.
    setSelectedId(m_drafts.isEmpty() ? std::nullopt : std::optional<QUuid>(m_drafts.first().id));
  }
}

// Can return nullopt although an id is set: in deleteSelected the id briefly names a draft that
// has just been removed.
std::optional<int> ProfilesViewModel::selectedIndex() const {
  if (!m_selectedId) return std::nullopt;
  for (int i = 0; i < m_drafts.size(); ++i) {
    if (m_drafts[i].id == *m_selectedId) return i;
  }
  return std::nullopt;
}

// Returns a copy, so callers can go on using it after the list changes, as duplicateSelected does.
std::optional<ProfileDraft> ProfilesViewModel::selected() const {
  const auto index = selectedIndex();
  if (!index) return std::nullopt;
  return m_drafts.at(*index);
}

// Compares with every draft, presets and unsaved ones included. With "New profile" and "New
// profile 2" taken, the base "New profile" gives "New profile 3".
QString ProfilesViewModel::uniqueName(const QString& base) const {
  QSet<QString> names;
  for (const ProfileDraft& draft : m_drafts) names.insert(QString::fromStdString(draft.core.name));
  if (!names.contains(base)) return base;
  // Needs no upper bound: the list is finite, so some number is free.
  for (qint64 n = 2;; ++n) {
    const QString candidate = base + u' ' + QString::number(n);
    if (!names.contains(candidate)) return candidate;
  }
}

// The one way the editor's setters reach a draft. It refuses presets and an empty selection before
// calling the change, and it does not store the result.
bool ProfilesViewModel::editSelected(const std::function<void(zendrel::Profile&)>& change) {
  const auto index = selectedIndex();
  if (!index || m_drafts[*index].isPreset) return false;
  change(m_drafts[*index].core);
  const QModelIndex row = m_list->index(*index);
  // Of the list's roles only the lossy mark is announced, which suits changes to format fields. A
  // change to the name would have to announce the name roles too.
  emit m_list->dataChanged(row, row, {ProfileDraftListModel::LossyMarkRole});
  emit m_editor->changed();
  return true;
}

void ProfilesViewModel::append(ProfileDraft draft) {
  const int row = static_cast<int>(m_drafts.size());
  // Copied first, because the draft is moved into the list before its id is needed again.
  const QUuid id = draft.id;
  m_list->beginInsertRows({}, row, row);
  m_drafts.append(std::move(draft));
  m_list->endInsertRows();
  // Marked before it is selected, so that setSelectedId sees the final title and announces at most
  // one change. In the other order the button could pass through "Delete" on its way to "Cancel".
  markSaved(id, false);
  setSelectedId(id);
}

void ProfilesViewModel::addProfile() {
  // The selected draft is stored first, as a row click would: its edits must not be lost with the selection.
  saveSelected();
  const QString name = uniqueName(QCoreApplication::translate("Zendrel", "New profile"));
  // The profile is not sent to the engine here: append marks it unsaved, and it lives only in
  // memory until saveSelected runs.
  zendrel::Profile profile = m_engine.defaultProfile(name.toStdString());
  profile.formats.png.lossy = true;
  profile.formats.jpeg.lossy = true;
  profile.formats.webp.lossy = true;
  append(ProfileDraft{QUuid::createUuid(), false, std::move(profile)});
}

// Works on presets too, and the copy is an ordinary draft that can be edited. For a preset the
// call to saveSelected does nothing.
void ProfilesViewModel::duplicateSelected() {
  const auto source = selected();
  if (!source) return;
  saveSelected();
  //: The name of a duplicated profile; %1 is the name of the profile it copies
  const QString base = QCoreApplication::translate("Zendrel", "%1 copy")
                           .arg(VellProfile::displayName(QString::fromStdString(source->core.name)));
  zendrel::Profile profile = source->core;
  // Made unique after the suffix is added: duplicating a profile shown as "Photo" twice gives
  // "Photo copy" and then "Photo copy 2".
  profile.name = uniqueName(base).toStdString();
  append(ProfileDraft{QUuid::createUuid(), false, std::move(profile)});
}

// Returns true only if the profile was found again after writing; false also covers presets and an
// empty selection.
bool ProfilesViewModel::saveSelected() {
  const auto draft = selected();
  if (!draft || draft->isPreset) return false;
  m_engine.saveProfile(draft->core);
  // The engine reports nothing about the write: read the file back to know whether the profile is there.
  const auto stored = m_engine.loadProfiles();
  // Takes each profile by value because the version is overwritten for the comparison. Everything
  // else must be equal, so an older profile left under the same name does not count as saved.
  const bool saved = std::any_of(stored.cbegin(), stored.cend(), [&](zendrel::Profile profile) {
    profile.version = draft->core.version;  // the engine stores its own schema version
    return profile == draft->core;
  });
  if (!saved) {
    qCCritical(zrProfiles, "profile \"%s\" could not be saved; it stays unsaved", draft->core.name.c_str());
  }
  // Runs on failure as well, which puts the draft among the unsaved ones and keeps the button's
  // title in step.
  markSaved(draft->id, saved);
  return saved;
}

void ProfilesViewModel::deleteSelected() {
  const auto index = selectedIndex();
  if (!index || m_drafts[*index].isPreset) return;
  // A copy, since the id and the name are still needed after the draft has left the list.
  const ProfileDraft draft = m_drafts[*index];
  // Must be read before markSaved clears the entry on the next line.
  const bool wasUnsaved = m_unsaved.contains(draft.id);
  // Done while the draft is still in the list and selected. Once it is gone the title already
  // reads "Delete", so a change from "Cancel" would no longer be noticed or announced.
  markSaved(draft.id, true);
  m_list->beginRemoveRows({}, *index, *index);
  m_drafts.removeAt(*index);
  m_list->endRemoveRows();
  // A draft that is still unsaved is dropped from the list without asking the engine to delete
  // anything.
  if (!wasUnsaved) m_engine.deleteProfile(draft.core.name);
  if (m_drafts.isEmpty()) {
    setSelectedId(std::nullopt);
  } else {
    // The row now holds the draft that followed, so the selection moves on to it. After deleting
    // row 4 of 5 only rows 0 to 3 remain, and min(4, 3) selects the new last one.
    setSelectedId(m_drafts.at(std::min<qsizetype>(*index, m_drafts.size() - 1)).id);
  }
}

void ProfilesViewModel::selectDraft(const QString& id) {
  const QUuid target = QUuid::fromString(id);
  // Text that is not a UUID parses to the null id. Both this and an id missing from the list
  // return before anything is saved.
  if (target.isNull()) return;
  if (std::none_of(m_drafts.cbegin(), m_drafts.cend(), [&](const ProfileDraft& d) { return d.id == target; })) return;
  // The result is ignored: the selection moves even if the write failed, and the draft stays in
  // the list marked as unsaved.
  saveSelected();
  setSelectedId(target);
}

QString ProfilesViewModel::selectedIdText() const {
  return m_selectedId ? m_selectedId->toString(QUuid::WithoutBraces) : QString();
}

// Applies the same condition as deleteSelected, so the button is not offered where that method
// would return without acting.
bool ProfilesViewModel::canDelete() const {
  const auto index = selectedIndex();
  return index && !m_drafts[*index].isPreset;
}

QString ProfilesViewModel::deleteButtonTitle() const {
  if (m_selectedId && selectedIndex() && m_unsaved.contains(*m_selectedId))
    return QCoreApplication::translate("Zendrel", "Cancel");
  return QCoreApplication::translate("Zendrel", "Delete");
}

// The title depends on the selection, so it is read before and after the assignment. Its signal is
// separate because two selections can share a title. Setting the same id again emits nothing.
void ProfilesViewModel::setSelectedId(std::optional<QUuid> id) {
  const QString before = deleteButtonTitle();
  const bool changed = id != m_selectedId;
  m_selectedId = id;
  if (changed) {
    emit selectionChanged();
    // The editor model derives its values from the selected draft, so one signal is enough to
    // refresh it.
    emit m_editor->changed();
  }
  if (deleteButtonTitle() != before) emit deleteButtonTitleChanged();
}

// The id need not be the selected one. The title then stays the same and no signal is sent.
void ProfilesViewModel::markSaved(const QUuid& id, bool saved) {
  const QString before = deleteButtonTitle();
  if (saved)
    m_unsaved.remove(id);
  else
    m_unsaved.insert(id);
  if (deleteButtonTitle() != before) emit deleteButtonTitleChanged();
}

// ---- ProfileEditorModel ----

ProfileEditorModel::ProfileEditorModel(ProfilesViewModel& owner) : m_owner(owner) {}

// Points into the owner's list and is valid only until that list changes, so use it at once and do
// not keep it. Null when nothing is selected.
const zendrel::Profile* ProfileEditorModel::profile() const {
  const auto index = m_owner.selectedIndex();
  return index ? &m_owner.drafts().at(*index).core : nullptr;
}

// Drops the result: with a preset or no draft selected, a setter has no effect and sends no
// signal.
void ProfileEditorModel::edit(const std::function<void(zendrel::Profile&)>& change) { m_owner.editSelected(change); }

bool ProfileEditorModel::hasDraft() const { return profile() != nullptr; }

QString ProfileEditorModel::draftId() const { return m_owner.selectedIdText(); }

QString ProfileEditorModel::name() const {
  return read([](const zendrel::Profile& p) { return QString::fromStdString(p.name); }, QString());
}

QString ProfileEditorModel::displayName() const { return isPreset() ? VellProfile::displayName(name()) : name(); }

bool ProfileEditorModel::isPreset() const {
  const auto draft = m_owner.selected();
  return draft && draft->isPreset;
}

bool ProfileEditorModel::editable() const { return hasDraft() && !isPreset(); }

using P = zendrel::Profile;

int ProfileEditorModel::pngAction() const {
  return read([](const P& p) { return M::actionSegment(p.formats.png.action); }, 0);
}
void ProfileEditorModel::setPngAction(int s) {
  edit([s](P& p) { p.formats.png.action = M::actionFromSegment(s); });
}
int ProfileEditorModel::pngMode() const {
  return read([](const P& p) { return M::modeSegment(p.formats.png.lossy); }, 0);
}
void ProfileEditorModel::setPngMode(int s) {
  edit([s](P& p) { p.formats.png.lossy = M::lossyFromSegment(s); });
}
int ProfileEditorModel::pngColors() const {
  return read([](const P& p) { return M::colorsControlValue(p.formats.png.quantize.colors); }, 0);
}
// The stored value can differ from the one passed in: 300 is stored as 256. The changed signal
// that follows lets the control read back what was kept.
void ProfileEditorModel::setPngColors(int v) {
  edit([v](P& p) { p.formats.png.quantize.colors = M::colorsFromControl(v); });
}
double ProfileEditorModel::pngDithering() const {
  return read([](const P& p) { return M::ditheringControlValue(p.formats.png.quantize.dithering); }, 0.0);
}
void ProfileEditorModel::setPngDithering(double v) {
  // ditheringFromControl neither clamps nor checks, so NaN or an infinity would end up in the
  // profile.
  if (!std::isfinite(v)) return;
  edit([v](P& p) { p.formats.png.quantize.dithering = M::ditheringFromControl(v); });
}
QString ProfileEditorModel::pngDitheringText() const {
  return read([](const P& p) { return M::ditheringText(p.formats.png.quantize.dithering); }, QString());
}
bool ProfileEditorModel::pngZopfli() const {
  return read([](const P& p) { return p.formats.png.lossless.zopfli; }, false);
}
void ProfileEditorModel::setPngZopfli(bool on) {
  edit([on](P& p) { p.formats.png.lossless.zopfli = on; });
}
bool ProfileEditorModel::pngDetail() const {
  // Passes editable() in, so a preset's detail rows stay disabled even when its PNG mode is lossy.
  return read([this](const P& p) { return M::detailEnabled(p, ProfileFormat::Png, editable()); }, false);
}
bool ProfileEditorModel::pngSkipped() const {
  return read([](const P& p) { return M::pngSkipped(p); }, false);
}

int ProfileEditorModel::jpegAction() const {
  return read([](const P& p) { return M::actionSegment(p.formats.jpeg.action); }, 0);
}
void ProfileEditorModel::setJpegAction(int s) {
  edit([s](P& p) { p.formats.jpeg.action = M::actionFromSegment(s); });
}
int ProfileEditorModel::jpegMode() const {
  return read([](const P& p) { return M::modeSegment(p.formats.jpeg.lossy); }, 0);
}
void ProfileEditorModel::setJpegMode(int s) {
  edit([s](P& p) { p.formats.jpeg.lossy = M::lossyFromSegment(s); });
}
double ProfileEditorModel::jpegQuality() const {
  return read([](const P& p) { return M::qualityControlValue(p.formats.jpeg.quality); }, 0.0);
}
void ProfileEditorModel::setJpegQuality(double v) {
  // qualityFromControl turns NaN into 0, which would overwrite the stored quality. Infinities may
  // pass, as they clamp to 0 or 100.
  if (std::isnan(v)) return;
  edit([v](P& p) { p.formats.jpeg.quality = M::qualityFromControl(v); });
}
QString ProfileEditorModel::jpegQualityText() const {
  return read([](const P& p) { return M::qualityText(p.formats.jpeg.quality); }, QString());
}
int ProfileEditorModel::jpegSubsampling() const {
  // The fallback 2 is the 4:2:0 segment, the same one subsamplingSegment gives for an unknown
  // value.
  return read([](const P& p) { return M::subsamplingSegment(p.formats.jpeg.chromaSubsampling); }, 2);
}
void ProfileEditorModel::setJpegSubsampling(int s) {
  edit([s](P& p) { p.formats.jpeg.chromaSubsampling = M::subsamplingFromSegment(s); });
}
bool ProfileEditorModel::jpegDetail() const {
  return read([this](const P& p) { return M::detailEnabled(p, ProfileFormat::Jpeg, editable()); }, false);
}

int ProfileEditorModel::webpAction() const {
  return read([](const P& p) { return M::actionSegment(p.formats.webp.action); }, 0);
}
void ProfileEditorModel::setWebpAction(int s) {
  edit([s](P& p) { p.formats.webp.action = M::actionFromSegment(s); });
}
int ProfileEditorModel::webpMode() const {
  return read([](const P& p) { return M::modeSegment(p.formats.webp.lossy); }, 0);
}
void ProfileEditorModel::setWebpMode(int s) {
  edit([s](P& p) { p.formats.webp.lossy = M::lossyFromSegment(s); });
}
double ProfileEditorModel::webpQuality() const {
  return read([](const P& p) { return M::qualityControlValue(p.formats.webp.quality); }, 0.0);
}
void ProfileEditorModel::setWebpQuality(double v) {
  if (std::isnan(v)) return;
  edit([v](P& p) { p.formats.webp.quality = M::qualityFromControl(v); });
}
QString ProfileEditorModel::webpQualityText() const {
  return read([](const P& p) { return M::qualityText(p.formats.webp.quality); }, QString());
}
int ProfileEditorModel::webpMethod() const {
  // The fallback 1 is the middle effort segment, covering methods 2 to 5.
  return read([](const P& p) { return M::webpMethodSegment(p.formats.webp.method); }, 1);
}
void ProfileEditorModel::setWebpMethod(int s) {
  edit([s](P& p) { p.formats.webp.method = M::webpMethodFromSegment(s); });
}
bool ProfileEditorModel::webpDetail() const {
  return read([this](const P& p) { return M::detailEnabled(p, ProfileFormat::Webp, editable()); }, false);
}

int ProfileEditorModel::avifAction() const {
  return read([](const P& p) { return M::actionSegment(p.formats.avif.action); }, 0);
}
void ProfileEditorModel::setAvifAction(int s) {
  edit([s](P& p) { p.formats.avif.action = M::actionFromSegment(s); });
}
double ProfileEditorModel::avifQuality() const {
  return read([](const P& p) { return M::qualityControlValue(p.formats.avif.quality); }, 0.0);
}
void ProfileEditorModel::setAvifQuality(double v) {
  // Leaves the stored quality alone on NaN, as the JPEG and WebP setters do.
  if (std::isnan(v)) return;
  edit([v](P& p) { p.formats.avif.quality = M::qualityFromControl(v); });
}
QString ProfileEditorModel::avifQualityText() const {
  return read([](const P& p) { return M::qualityText(p.formats.avif.quality); }, QString());
}
bool ProfileEditorModel::avifDetail() const {
  // Depends on the action and on editable() alone, which is why AVIF has no mode getter or setter
  // here.
  return read([this](const P& p) { return M::detailEnabled(p, ProfileFormat::Avif, editable()); }, false);
}

int ProfileEditorModel::gifAction() const {
  return read([](const P& p) { return M::actionSegment(p.formats.gif.action); }, 0);
}
void ProfileEditorModel::setGifAction(int s) {
  edit([s](P& p) { p.formats.gif.action = M::actionFromSegment(s); });
}
int ProfileEditorModel::gifMode() const {
  return read([](const P& p) { return M::modeSegment(p.formats.gif.lossy); }, 0);
}
void ProfileEditorModel::setGifMode(int s) {
  edit([s](P& p) { p.formats.gif.lossy = M::lossyFromSegment(s); });
}
int ProfileEditorModel::gifColors() const {
  // GIF keeps its colour count directly in its settings, while PNG has it under quantize; both use
  // the same clamp to 2...256 when written.
  return read([](const P& p) { return M::colorsControlValue(p.formats.gif.colors); }, 0);
}
void ProfileEditorModel::setGifColors(int v) {
  edit([v](P& p) { p.formats.gif.colors = M::colorsFromControl(v); });
}
bool ProfileEditorModel::gifDetail() const {
  return read([this](const P& p) { return M::detailEnabled(p, ProfileFormat::Gif, editable()); }, false);
}

int ProfileEditorModel::svgAction() const {
  // The action is the only SVG setting offered, in line with detailEnabled, which is false for
  // SVG.
  return read([](const P& p) { return M::actionSegment(p.formats.svg.action); }, 0);
}
void ProfileEditorModel::setSvgAction(int s) {
  edit([s](P& p) { p.formats.svg.action = M::actionFromSegment(s); });
}

}  // namespace zendrel::app
