/*
 * Connects the settings tabs to the preferences store. Getters read the store at each call and
 * turn unknown values into defaults, so the model keeps no copies that could go stale. Setters
 * that take a choice's text first refuse unknown ones; the setters then write the store and signal
 * the change, in that order, so a listener that reads back sees the new value. An appearance is
 * also applied at once, while a language waits for relaunch.
 */
#include "settings/settings_view_model.h"
#include <QCoreApplication>

#include <QJSEngine>
#include <QQmlEngine>
#include <QThread>
#include <QVariantMap>

#include <sched.h>

#include <limits>

#include "output/preference_choices.h"
#include "output/preference_keys.h"
#include "platform/preferences/preferences_store.h"
#include "profiles/vell_profile.h"
#include "settings/interface_choices.h"
#include "vell_appearance.h"

namespace zendrel::app {

// Keeps references only, so the five objects passed in must outlive the model. The migration runs
// once, here, so an older switch written later is not picked up by this model.
SettingsViewModel::SettingsViewModel(PreferencesStore& preferences, EngineApi& engine, Workspace& workspace,
                                     OutputSettings& outputSettings, VellAppearance& appearance, QObject* parent)
    : QObject(parent),
      m_preferences(preferences),
      m_engine(engine),
      m_workspace(workspace),
      m_outputSettings(outputSettings),
      m_appearance(appearance) {
  // The collision choice shown must be the migrated one when the older switch is still stored.
  migrateLegacyCollisionPref(m_preferences);
}

QString SettingsViewModel::defaultProfileName() const {
  return storedDefaultProfileName(m_preferences).value_or(VellProfile::presetNames().front());
}

// The old name is read before the write because the getter reads the store. Choosing the fallback
// while nothing is stored still writes the key, which makes it an explicit choice, but sends no
// signal.
void SettingsViewModel::setDefaultProfileName(const QString& name) {
  if (name.isEmpty()) return;
  const QString before = defaultProfileName();
  m_preferences.setString(PrefKey::defaultProfile, name);
  if (name != before) emit defaultProfileNameChanged();
}

QString SettingsViewModel::defaultProfileDisplayName() const { return VellProfile::displayName(defaultProfileName()); }

QVariantList SettingsViewModel::selectableProfiles() const { return profileListForQml(buildProfileList(m_engine)); }

QString SettingsViewModel::appearance() const { return rawValue(storedAppearancePref(m_preferences)); }

void SettingsViewModel::setAppearance(const QString& raw) {
  const auto choice = appearancePrefFromRawValue(raw);
  if (!choice) return;
  // This is the shown value, not the stored text. With "Dark" stored it is "system", so choosing
  // "system" replaces the bad text without a signal.
  const QString before = appearance();
  m_preferences.setString(PrefKey::appearance, raw);
  m_appearance.setChoice(raw);
  if (raw != before) emit appearanceChanged();
}

QVariantList SettingsViewModel::appearanceChoices() {
  return {QVariantMap{{"value", rawValue(AppearancePref::System)},
                      {"label", QCoreApplication::translate("Zendrel", "System")}},
          QVariantMap{{"value", rawValue(AppearancePref::Light)},
                      {"label", QCoreApplication::translate("Zendrel", "Light")}},
          QVariantMap{{"value", rawValue(AppearancePref::Dark)},
                      {"label", QCoreApplication::translate("Zendrel", "Dark")}}};
}

QString SettingsViewModel::language() const { return rawValue(storedLanguagePref(m_preferences)); }

// Unlike the other setters, this one signals every accepted choice, even the language already
// stored. Both keys are written first, so the label and the codes agree when listeners run.
void SettingsViewModel::setLanguage(const QString& raw) {
  const auto choice = languagePrefFromRawValue(raw);
  if (!choice) return;
  m_preferences.setString(PrefKey::language, raw);
  applyLanguageToDefaults(*choice, m_preferences);
  emit languageChanged();
}

QString SettingsViewModel::languageLabel() const { return label(storedLanguagePref(m_preferences)); }

QVariantList SettingsViewModel::languageChoices() {
  QVariantList list;
  for (LanguagePref choice : allLanguagePrefs())
    list.append(QVariantMap{{"value", rawValue(choice)}, {"label", label(choice)}});
  return list;
}

bool SettingsViewModel::warnOverwriteOriginals() const { return storedWarnOverwriteOriginals(m_preferences); }

void SettingsViewModel::setWarnOverwriteOriginals(bool warn) {
  const bool before = warnOverwriteOriginals();
  m_preferences.setBool(PrefKey::warnOverwriteOriginals, warn);
  if (warn != before) emit warnOverwriteOriginalsChanged();
}

bool SettingsViewModel::backupOriginalsToTrash() const { return storedBackupOriginalsToTrash(m_preferences); }

void SettingsViewModel::setBackupOriginalsToTrash(bool backup) {
  const bool before = backupOriginalsToTrash();
  m_preferences.setBool(PrefKey::backupOriginalsToTrash, backup);
  if (backup != before) emit backupOriginalsToTrashChanged();
}

QString SettingsViewModel::ifExists() const {
  // Missing and unknown texts both end as Ask; the stored text itself is left as it is.
  const auto stored = collisionPrefFromRawValue(m_preferences.stringValue(PrefKey::ifExists).value_or(QString()));
  return rawValue(stored.value_or(CollisionPref::Ask));
}

void SettingsViewModel::setIfExists(const QString& raw) {
  if (!collisionPrefFromRawValue(raw)) return;
  const QString before = ifExists();
  m_preferences.setString(PrefKey::ifExists, raw);
  if (raw != before) emit ifExistsChanged();
}

QVariantList SettingsViewModel::collisionChoices() {
  QVariantList list;
  for (CollisionPref choice : allCollisionPrefs())
    list.append(QVariantMap{{"value", rawValue(choice)}, {"title", title(choice)}, {"detail", detail(choice)}});
  return list;
}

int SettingsViewModel::threadBudget() const {
  const qint64 value = storedThreadBudgetValue(m_preferences);
  // The store holds 64 bits. Without the clamp a stored 5000000000 would wrap to 705032704; with
  // it, it reads as 2147483647.
  return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Takes any number without a range check; values below 1 are kept as given and shown as automatic.
void SettingsViewModel::setThreadBudget(int budget) {
  const int before = threadBudget();
  m_preferences.setInt(PrefKey::threadBudget, budget);
  if (budget != before) emit threadBudgetChanged();
}

// Counts the CPUs in the affinity mask, so a program limited to 2 of 8 CPUs gets 2. The call fails
// when the kernel's mask is larger than cpu_set_t, and Qt's count is used then, raised to at least
// 1.
int SettingsViewModel::processorCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return count;
  }
  return std::max(1, QThread::idealThreadCount());
}

// Budgets below 1 leave the thread count to the engine, so they read as automatic.
QString SettingsViewModel::threadBudgetText() const {
  const int budget = threadBudget();
  return budget < 1 ? QCoreApplication::translate("Zendrel", "Auto") : QString::number(budget);
}

QString SettingsViewModel::threadSubtitle() const {
  const int budget = threadBudget();
  if (budget < 1)
    return QCoreApplication::translate("Zendrel", "Automatic — uses all %1 logical cores").arg(processorCount());
  // One thread has its own text because the plural sentence would not fit it.
  if (budget == 1) return QCoreApplication::translate("Zendrel", "Limit the batch to 1 thread");
  return QCoreApplication::translate("Zendrel", "Limit the batch to %1 threads").arg(budget);
}

bool SettingsViewModel::relaunch() { return AppRelauncher::relaunch(m_workspace); }

ProfilesViewModel* SettingsViewModel::createProfilesModel() {
  // Made without a parent on purpose: the QML engine collects a JavaScript-owned object only while
  // it has none. A C++ caller has to arrange the lifetime itself, for example by setting a parent.
  auto* model = new ProfilesViewModel(m_engine);
  QJSEngine::setObjectOwnership(model, QJSEngine::JavaScriptOwnership);
  return model;
}

}  // namespace zendrel::app
