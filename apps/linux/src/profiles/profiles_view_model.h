#pragma once
// The profile manager's model: the presets (read-only, first) and the stored profiles as drafts, the selection,
// and the commands of the profile window. One model per presentation of the window: it reads the profiles file
// once when made and writes only through the engine (saveProfile, deleteProfile), so profiles.json is written by
// the engine alone. Main thread only.
//
// Rules a reader would get wrong:
// - Edits go straight into the selected draft (through `editor`); nothing is stored until saveSelected(), which
//   the window runs on a row click (for the draft selected before the click, also when the same row is clicked)
//   and on Done. New and Duplicate save the selected draft first too, so edits are never dropped silently.
// - A save counts only when the engine's file holds a profile equal to the draft afterwards; otherwise the draft
//   stays unsaved (its button still reads "Cancel") and an error is logged.
// - Deleting a stored draft removes every stored profile of that name; deleting an unsaved one touches no file.
// - A stored profile named like a preset is not listed and stays in the file untouched.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

#include "mirror_types.h"
#include "profiles/profile_format.h"

Q_DECLARE_LOGGING_CATEGORY(zrProfiles)

namespace zendrel::app {

class EngineApi;
class ProfilesViewModel;

// One entry of the manager's list. The id is fresh whenever a draft is made and never stored.
struct ProfileDraft {
  QUuid id;
  bool isPreset = false;
  zendrel::Profile core;

  friend bool operator==(const ProfileDraft& a, const ProfileDraft& b) {
    return a.id == b.id && a.isPreset == b.isPreset && a.core == b.core;
  }
};

// The drafts for the sidebar: one row per draft with the roles draftId, name (stored), displayName, isPreset and
// lossyMark (PNG, JPEG or WebP lossy).
class ProfileDraftListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of ProfilesViewModel")

 public:
  enum Role { DraftIdRole = Qt::UserRole + 1, NameRole, DisplayNameRole, IsPresetRole, LossyMarkRole };

  explicit ProfileDraftListModel(const ProfilesViewModel& owner);
  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

 private:
  friend class ProfilesViewModel;
  const ProfilesViewModel& m_owner;
};

// The selected draft's fields as the editor's controls show them, with setters that map back (see
// profile_format.h). Setters change nothing while no draft or a preset is selected.
class ProfileEditorModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of ProfilesViewModel")

  Q_PROPERTY(bool hasDraft READ hasDraft NOTIFY changed FINAL)
  Q_PROPERTY(QString draftId READ draftId NOTIFY changed FINAL)
  Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
  Q_PROPERTY(QString displayName READ displayName NOTIFY changed FINAL)
  Q_PROPERTY(bool isPreset READ isPreset NOTIFY changed FINAL)
  Q_PROPERTY(bool editable READ editable NOTIFY changed FINAL)

  Q_PROPERTY(int pngAction READ pngAction WRITE setPngAction NOTIFY changed FINAL)
  Q_PROPERTY(int pngMode READ pngMode WRITE setPngMode NOTIFY changed FINAL)
  Q_PROPERTY(int pngColors READ pngColors WRITE setPngColors NOTIFY changed FINAL)
  Q_PROPERTY(double pngDithering READ pngDithering WRITE setPngDithering NOTIFY changed FINAL)
  Q_PROPERTY(QString pngDitheringText READ pngDitheringText NOTIFY changed FINAL)
  Q_PROPERTY(bool pngZopfli READ pngZopfli WRITE setPngZopfli NOTIFY changed FINAL)
  Q_PROPERTY(bool pngDetail READ pngDetail NOTIFY changed FINAL)
  Q_PROPERTY(bool pngSkipped READ pngSkipped NOTIFY changed FINAL)

  Q_PROPERTY(int jpegAction READ jpegAction WRITE setJpegAction NOTIFY changed FINAL)
  Q_PROPERTY(int jpegMode READ jpegMode WRITE setJpegMode NOTIFY changed FINAL)
  Q_PROPERTY(double jpegQuality READ jpegQuality WRITE setJpegQuality NOTIFY changed FINAL)
  Q_PROPERTY(QString jpegQualityText READ jpegQualityText NOTIFY changed FINAL)
  Q_PROPERTY(int jpegSubsampling READ jpegSubsampling WRITE setJpegSubsampling NOTIFY changed FINAL)
  Q_PROPERTY(bool jpegDetail READ jpegDetail NOTIFY changed FINAL)

  Q_PROPERTY(int webpAction READ webpAction WRITE setWebpAction NOTIFY changed FINAL)
  Q_PROPERTY(int webpMode READ webpMode WRITE setWebpMode NOTIFY changed FINAL)
  Q_PROPERTY(double webpQuality READ webpQuality WRITE setWebpQuality NOTIFY changed FINAL)
  Q_PROPERTY(QString webpQualityText READ webpQualityText NOTIFY changed FINAL)
  Q_PROPERTY(int webpMethod READ webpMethod WRITE setWebpMethod NOTIFY changed FINAL)
  Q_PROPERTY(bool webpDetail READ webpDetail NOTIFY changed FINAL)

  Q_PROPERTY(int avifAction READ avifAction WRITE setAvifAction NOTIFY changed FINAL)
  Q_PROPERTY(double avifQuality READ avifQuality WRITE setAvifQuality NOTIFY changed FINAL)
  Q_PROPERTY(QString avifQualityText READ avifQualityText NOTIFY changed FINAL)
  Q_PROPERTY(bool avifDetail READ avifDetail NOTIFY changed FINAL)

  Q_PROPERTY(int gifAction READ gifAction WRITE setGifAction NOTIFY changed FINAL)
  Q_PROPERTY(int gifMode READ gifMode WRITE setGifMode NOTIFY changed FINAL)
  Q_PROPERTY(int gifColors READ gifColors WRITE setGifColors NOTIFY changed FINAL)
  Q_PROPERTY(bool gifDetail READ gifDetail NOTIFY changed FINAL)

  Q_PROPERTY(int svgAction READ svgAction WRITE setSvgAction NOTIFY changed FINAL)

 public:
  explicit ProfileEditorModel(ProfilesViewModel& owner);

  [[nodiscard]] bool hasDraft() const;
  [[nodiscard]] QString draftId() const;
  [[nodiscard]] QString name() const;
  [[nodiscard]] QString displayName() const;
  [[nodiscard]] bool isPreset() const;
  [[nodiscard]] bool editable() const;

  [[nodiscard]] int pngAction() const;
  void setPngAction(int segment);
  [[nodiscard]] int pngMode() const;
  void setPngMode(int segment);
  [[nodiscard]] int pngColors() const;
  void setPngColors(int value);
  [[nodiscard]] double pngDithering() const;
  void setPngDithering(double value);
  [[nodiscard]] QString pngDitheringText() const;
  [[nodiscard]] bool pngZopfli() const;
  void setPngZopfli(bool on);
  [[nodiscard]] bool pngDetail() const;
  [[nodiscard]] bool pngSkipped() const;

  [[nodiscard]] int jpegAction() const;
  void setJpegAction(int segment);
  [[nodiscard]] int jpegMode() const;
  void setJpegMode(int segment);
  [[nodiscard]] double jpegQuality() const;
  void setJpegQuality(double value);
  [[nodiscard]] QString jpegQualityText() const;
  [[nodiscard]] int jpegSubsampling() const;
  void setJpegSubsampling(int segment);
  [[nodiscard]] bool jpegDetail() const;

  [[nodiscard]] int webpAction() const;
  void setWebpAction(int segment);
  [[nodiscard]] int webpMode() const;
  void setWebpMode(int segment);
  [[nodiscard]] double webpQuality() const;
  void setWebpQuality(double value);
  [[nodiscard]] QString webpQualityText() const;
  [[nodiscard]] int webpMethod() const;
  void setWebpMethod(int segment);
  [[nodiscard]] bool webpDetail() const;

  [[nodiscard]] int avifAction() const;
  void setAvifAction(int segment);
  [[nodiscard]] double avifQuality() const;
  void setAvifQuality(double value);
  [[nodiscard]] QString avifQualityText() const;
  [[nodiscard]] bool avifDetail() const;

  [[nodiscard]] int gifAction() const;
  void setGifAction(int segment);
  [[nodiscard]] int gifMode() const;
  void setGifMode(int segment);
  [[nodiscard]] int gifColors() const;
  void setGifColors(int value);
  [[nodiscard]] bool gifDetail() const;

  [[nodiscard]] int svgAction() const;
  void setSvgAction(int segment);

 signals:
  // Any field of the selected draft, or the selection itself, changed.
  void changed();

 private:
  [[nodiscard]] const zendrel::Profile* profile() const;
  template <class T, class Read>
  T read(Read read, T fallback) const {
    const zendrel::Profile* p = profile();
    return p ? read(*p) : fallback;
  }
  void edit(const std::function<void(zendrel::Profile&)>& change);

  ProfilesViewModel& m_owner;
};

class ProfilesViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application for each presentation of the profile window")

  Q_PROPERTY(zendrel::app::ProfileDraftListModel* drafts READ draftList CONSTANT FINAL)
  Q_PROPERTY(zendrel::app::ProfileEditorModel* editor READ editor CONSTANT FINAL)
  // Text form of the selected draft's id; empty for none.
  Q_PROPERTY(QString selectedId READ selectedIdText NOTIFY selectionChanged FINAL)
  Q_PROPERTY(int selectedIndex READ selectedIndexValue NOTIFY selectionChanged FINAL)
  // A draft is selected and it is not a preset: the Delete/Cancel button is shown.
  Q_PROPERTY(bool canDelete READ canDelete NOTIFY selectionChanged FINAL)
  Q_PROPERTY(QString deleteButtonTitle READ deleteButtonTitle NOTIFY deleteButtonTitleChanged FINAL)

 public:
  explicit ProfilesViewModel(EngineApi& engine, QObject* parent = nullptr);

  // Rebuilds the drafts from the presets and the stored profiles; the selection falls back to the first draft.
  void reload();

  [[nodiscard]] const QList<ProfileDraft>& drafts() const { return m_drafts; }
  [[nodiscard]] std::optional<QUuid> selectedID() const { return m_selectedId; }
  [[nodiscard]] std::optional<int> selectedIndex() const;
  [[nodiscard]] std::optional<ProfileDraft> selected() const;
  [[nodiscard]] bool isUnsaved(const QUuid& id) const { return m_unsaved.contains(id); }
  [[nodiscard]] QString uniqueName(const QString& base) const;

  // Changes the selected draft when it is editable; false otherwise.
  bool editSelected(const std::function<void(zendrel::Profile&)>& change);

  Q_INVOKABLE void addProfile();
  Q_INVOKABLE void duplicateSelected();
  // Stores the selected draft unless it is a preset; true when the engine's file holds it afterwards.
  Q_INVOKABLE bool saveSelected();
  Q_INVOKABLE void deleteSelected();
  // A click on a row: saves the draft selected so far, then selects the row's draft (by its id text).
  Q_INVOKABLE void selectDraft(const QString& id);

  [[nodiscard]] ProfileDraftListModel* draftList() const { return m_list; }
  [[nodiscard]] ProfileEditorModel* editor() const { return m_editor; }
  [[nodiscard]] QString selectedIdText() const;
  [[nodiscard]] int selectedIndexValue() const { return selectedIndex().value_or(-1); }
  [[nodiscard]] bool canDelete() const;
  [[nodiscard]] QString deleteButtonTitle() const;

 signals:
  void selectionChanged();
  void deleteButtonTitleChanged();

 private:
  void setSelectedId(std::optional<QUuid> id);
  void append(ProfileDraft draft);
  void markSaved(const QUuid& id, bool saved);

  EngineApi& m_engine;
  QList<ProfileDraft> m_drafts;
  std::optional<QUuid> m_selectedId;
  QSet<QUuid> m_unsaved;
  ProfileDraftListModel* m_list;
  ProfileEditorModel* m_editor;
};

}  // namespace zendrel::app
