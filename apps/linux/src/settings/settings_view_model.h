#pragma once
// The settings window's model: the preference keys its tabs show and write (default profile, appearance,
// language, the originals switches, the collision choice, the thread budget), the shared output settings, and a
// fresh profile manager model for each presentation of the profile sheet. One per process, made by the
// composition root; QML reaches it as the singleton SettingsViewModel. Main thread only.
//
// Every getter reads the store, so the tabs show the stored values; an unknown stored text shows as the default
// case and is only replaced when the user chooses. The theme applies to every window at once; the language is
// stored for the next start.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "output/output_settings.h"
#include "profiles/profiles_view_model.h"
#include "qml_provided.h"

class VellAppearance;

namespace zendrel::app {

class EngineApi;
class PreferencesStore;
class Workspace;

class SettingsViewModel : public QObject, public zendrel::qml::ProvidedSingleton<SettingsViewModel> {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(zendrel::app::OutputSettings* outputSettings READ outputSettings CONSTANT FINAL)
  // A profile name (never its display name); "Lossless" when nothing is stored.
  Q_PROPERTY(QString defaultProfileName READ defaultProfileName WRITE setDefaultProfileName NOTIFY
                 defaultProfileNameChanged FINAL)
  Q_PROPERTY(QString defaultProfileDisplayName READ defaultProfileDisplayName NOTIFY defaultProfileNameChanged FINAL)
  // "system", "light" or "dark".
  Q_PROPERTY(QString appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged FINAL)
  Q_PROPERTY(QVariantList appearanceChoices READ appearanceChoices CONSTANT FINAL)
  // A LanguagePref raw value ("system", "en", ..., "pt-BR", ...).
  Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged FINAL)
  Q_PROPERTY(QString languageLabel READ languageLabel NOTIFY languageChanged FINAL)
  Q_PROPERTY(QVariantList languageChoices READ languageChoices CONSTANT FINAL)
  Q_PROPERTY(bool warnOverwriteOriginals READ warnOverwriteOriginals WRITE setWarnOverwriteOriginals NOTIFY
                 warnOverwriteOriginalsChanged FINAL)
  Q_PROPERTY(bool backupOriginalsToTrash READ backupOriginalsToTrash WRITE setBackupOriginalsToTrash NOTIFY
                 backupOriginalsToTrashChanged FINAL)
  // A CollisionPref raw value: "ask", "replace" or "keep_both".
  Q_PROPERTY(QString ifExists READ ifExists WRITE setIfExists NOTIFY ifExistsChanged FINAL)
  Q_PROPERTY(QVariantList collisionChoices READ collisionChoices CONSTANT FINAL)
  Q_PROPERTY(int threadBudget READ threadBudget WRITE setThreadBudget NOTIFY threadBudgetChanged FINAL)
  // The CPUs this process may run on, read at every access.
  Q_PROPERTY(int processorCount READ processorCount NOTIFY threadBudgetChanged FINAL)
  Q_PROPERTY(QString threadBudgetText READ threadBudgetText NOTIFY threadBudgetChanged FINAL)
  Q_PROPERTY(QString threadSubtitle READ threadSubtitle NOTIFY threadBudgetChanged FINAL)

 public:
  SettingsViewModel(PreferencesStore& preferences, EngineApi& engine, Workspace& workspace,
                    OutputSettings& outputSettings, VellAppearance& appearance, QObject* parent = nullptr);

  [[nodiscard]] OutputSettings* outputSettings() const { return &m_outputSettings; }

  [[nodiscard]] QString defaultProfileName() const;
  void setDefaultProfileName(const QString& name);
  [[nodiscard]] QString defaultProfileDisplayName() const;
  // The presets, then the stored profiles not named like a preset, read afresh: [{id, name, displayName}].
  Q_INVOKABLE QVariantList selectableProfiles() const;

  [[nodiscard]] QString appearance() const;
  void setAppearance(const QString& raw);
  [[nodiscard]] static QVariantList appearanceChoices();

  [[nodiscard]] QString language() const;
  void setLanguage(const QString& raw);
  [[nodiscard]] QString languageLabel() const;
  [[nodiscard]] static QVariantList languageChoices();

  [[nodiscard]] bool warnOverwriteOriginals() const;
  void setWarnOverwriteOriginals(bool warn);
  [[nodiscard]] bool backupOriginalsToTrash() const;
  void setBackupOriginalsToTrash(bool backup);

  [[nodiscard]] QString ifExists() const;
  void setIfExists(const QString& raw);
  [[nodiscard]] static QVariantList collisionChoices();

  [[nodiscard]] int threadBudget() const;
  void setThreadBudget(int budget);
  [[nodiscard]] static int processorCount();
  [[nodiscard]] QString threadBudgetText() const;
  [[nodiscard]] QString threadSubtitle() const;

  // Starts a new instance and ends this one; false (and nothing else) when the new one could not be started.
  Q_INVOKABLE bool relaunch();
  // A new profile manager model over the profiles file as it is now; QML owns it.
  Q_INVOKABLE zendrel::app::ProfilesViewModel* createProfilesModel();

 signals:
  void defaultProfileNameChanged();
  void appearanceChanged();
  void languageChanged();
  void warnOverwriteOriginalsChanged();
  void backupOriginalsToTrashChanged();
  void ifExistsChanged();
  void threadBudgetChanged();

 private:
  PreferencesStore& m_preferences;
  EngineApi& m_engine;
  Workspace& m_workspace;
  OutputSettings& m_outputSettings;
  VellAppearance& m_appearance;
};

}  // namespace zendrel::app
