#pragma once
// org.freedesktop.Application at /org/zendrel/Zendrel: how the desktop, file managers and a second `zendrel`
// reach the running instance. Activate raises the program, Open hands it file URIs, ActivateAction runs one of the
// desktop file's actions. The object only turns D-Bus calls into plain values; the shell decides what they do.
// Calls arrive on the UI thread (Qt delivers them through the event loop).
//
// Open's URIs go through the one door for names from outside (platform/files/file_entry.h): each is the local file
// whose path is its percent-decoded bytes, or is refused; the shell hears of both and may refuse the call.
// ActivateAction's parameters go through the same door: a string (a path or a URI) or a list of strings, or a byte
// string ("ay", GLib's own type for file names, NUL-terminated as GLib writes it) or a list of them, whose bytes are
// the path as they are, never read as text. Any other shape fails the call with InvalidArgs before the action runs.

#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

#include "platform/files/file_entry.h"

namespace zendrel::dbus {

// A failed call: the D-Bus error name and its human-readable message.
struct BusError {
  QString name;
  QString message;
};

class ApplicationObject : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  explicit ApplicationObject(QObject* parent = nullptr);

  std::function<void()> onActivate;
  // The local files the URIs name, and the URIs refused; an error answers the call with it.
  std::function<std::optional<BusError>(const zendrel::app::files::LocalFiles& files)> onOpen;
  // Answers the caller through `reply`, exactly once: an error, or nullopt for success. It may answer later (the
  // compression actions walk their folders off the UI thread first).
  using ActionReply = std::function<void(const std::optional<BusError>& error)>;
  std::function<void(const QString& action, const zendrel::app::files::LocalFiles& files, ActionReply reply)> onAction;

  // The entries an action's parameters hold, each as its bytes; nullopt for a shape that holds no file names.
  [[nodiscard]] static std::optional<QList<QByteArray>> actionEntries(const QVariantList& parameters);

 public slots:
  Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
  Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
  Q_SCRIPTABLE void ActivateAction(const QString& actionName, const QVariantList& parameter,
                                   const QVariantMap& platformData);
};

}  // namespace zendrel::dbus
