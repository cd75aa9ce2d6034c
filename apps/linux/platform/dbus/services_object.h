#pragma once
// The file-manager compression service at /ZendrelDozidu, interface org.zendrel.Zendrel.Services: Compress(as) keeps
// the window's output choice, CompressInPlace(as) overwrites the originals. Each call is answered once the request
// has been handed on (not when the batch ends): the handler answers later, after it walked the request's folders
// off the UI thread, so the bus and the window stay responsive meanwhile. A request with nothing usable fails with
// org.zendrel.Zendrel.Error.NoImages and the handler's message. Entries are absolute paths, or file URIs (the only
// form that carries a name that is not valid UTF-8: a D-Bus string cannot); they go through the one door for names
// from outside (platform/files/file_entry.h), and the handler hears of the entries refused there too.

#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

#include "platform/dbus/application_object.h"
#include "platform/files/file_entry.h"

namespace zendrel::dbus {

class ServicesObject : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.zendrel.Zendrel.Services")

 public:
  explicit ServicesObject(QObject* parent = nullptr);

  // The handler's answer: the error the call fails with (NoImages when nothing usable was found), else nullopt.
  using Reply = std::function<void(const std::optional<BusError>& error)>;
  // Hands the request on and answers through `reply`, exactly once.
  std::function<void(const zendrel::app::files::LocalFiles& files, bool overwriteInPlace, Reply reply)> handler;

 public slots:
  Q_SCRIPTABLE void Compress(const QStringList& paths);
  Q_SCRIPTABLE void CompressInPlace(const QStringList& paths);

 private:
  void dispatch(const QStringList& paths, bool overwriteInPlace);
};

}  // namespace zendrel::dbus
