#pragma once
// Software updates. The update controller starts an updater only when the build carries the public key that
// update signatures are verified with; this build carries none, so the controller logs one info line in the
// "updates" category and stays without an updater for the whole run: no menu item, no settings section. An
// UpdaterBackend (the updater itself: its checks, schedule and windows) plugs in through the factory; tests use a
// fake one. `canCheck` is only ever written on the UI thread, whatever thread the backend reports from.
//
// DoziduLaunch::didStart is the last step of the launch sequence: it publishes the compression service on the bus,
// then starts the update controller.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "qml_provided.h"

namespace zendrel::app {

class UpdaterBackend {
 public:
  virtual ~UpdaterBackend() = default;
  // True while a user-initiated check may start.
  [[nodiscard]] virtual bool canCheckForUpdates() const = 0;
  // The backend stores this switch itself; the program keeps no preference of its own for it.
  [[nodiscard]] virtual bool automaticallyChecksForUpdates() const = 0;
  virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
  // Starts a user-initiated check; the backend shows its own progress and result windows.
  virtual void checkForUpdates() = 0;
  // `changed` is called, on any thread, whenever the can-check flag may have changed, and once soon after.
  virtual void observeCanCheck(std::function<void()> changed) = 0;
};

// Makes the backend's updater, started at once, for the given public key. May return null (no backend built in).
using UpdaterFactory = std::function<std::unique_ptr<UpdaterBackend>(const QString& publicKey)>;

class DoziduUpdates : public QObject, public zendrel::qml::ProvidedSingleton<DoziduUpdates> {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(bool hasController READ hasController NOTIFY controllerChanged FINAL)
  Q_PROPERTY(bool canCheck READ canCheck NOTIFY canCheckChanged FINAL)
  Q_PROPERTY(bool automaticallyChecks READ automaticallyChecks WRITE setAutomaticallyChecks NOTIFY
                 automaticallyChecksChanged FINAL)

 public:
  // `publicKey`: the build's update key, empty when it carries none.
  DoziduUpdates(QString publicKey, UpdaterFactory factory, QObject* parent = nullptr);
  ~DoziduUpdates() override;

  // The menu title shared by the menu item and the settings section.
  static QString checkForUpdatesTitle();

  // Starts the updater once (a second call does nothing); without a key it logs why and leaves everything off.
  void start();

  [[nodiscard]] bool hasController() const { return m_backend != nullptr; }
  [[nodiscard]] bool canCheck() const { return m_canCheck; }
  [[nodiscard]] bool automaticallyChecks() const;
  void setAutomaticallyChecks(bool on);

  // Brings the program forward (the activation hook), then starts a user-initiated check.
  Q_INVOKABLE void checkForUpdates();
  void setActivation(std::function<void()> activate) { m_activate = std::move(activate); }

 signals:
  void controllerChanged();
  void canCheckChanged();
  void automaticallyChecksChanged();

 private:
  void setCanCheck(bool value);

  QString m_publicKey;
  UpdaterFactory m_factory;
  std::unique_ptr<UpdaterBackend> m_backend;
  std::function<void()> m_activate;
  bool m_started = false;
  bool m_canCheck = false;
};

namespace DoziduLaunch {
// Publishes the compression service (`registerProvider`), then starts the update controller.
void didStart(const std::function<void()>& registerProvider, DoziduUpdates& updates);
}  // namespace DoziduLaunch

}  // namespace zendrel::app
