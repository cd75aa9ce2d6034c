#pragma once
// The file-manager compression service at /ZendrelDozidu, interface org.zendrel.Zendrel.Services: Compress(as) keeps
// the window's output choice, CompressInPlace(as) overwrites the originals. Each call returns once the request has
// been handed on (not when the batch ends); a request with nothing usable fails with
// org.zendrel.Zendrel.Error.NoImages and the handler's message. Paths must be absolute: a relative one means
// nothing to this process and is dropped.

#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace zendrel::dbus {

class ServicesObject : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.zendrel.Zendrel.Services")

 public:
  explicit ServicesObject(QObject* parent = nullptr);

  // Hands the request on; returns the text of the NoImages error when nothing usable was found, else nullopt.
  std::function<std::optional<QString>(const QList<QUrl>& files, bool overwriteInPlace)> handler;

  // The absolute paths of `paths` as file URLs, in order; other entries are left out.
  [[nodiscard]] static QList<QUrl> fileUrls(const QStringList& paths);

 public slots:
  Q_SCRIPTABLE void Compress(const QStringList& paths);
  Q_SCRIPTABLE void CompressInPlace(const QStringList& paths);

 private:
  void dispatch(const QStringList& paths, bool overwriteInPlace);
};

}  // namespace zendrel::dbus
