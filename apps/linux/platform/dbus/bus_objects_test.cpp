#include <gtest/gtest.h>

#include "platform/dbus/application_object.h"
#include "platform/dbus/services_object.h"

namespace zendrel::dbus {
namespace {

TEST(ApplicationObject, OpenPassesOnAbsoluteLocalFilesOnly) {
  ApplicationObject application;
  QList<QUrl> received;
  application.onOpen = [&received](const QList<QUrl>& files) { received = files; };
  application.Open({"file:///home/u/a.png", "https://example.org/b.png", "file:relative.png", "not a uri",
                    "file:///home/u/with%20space.jpg"},
                   {});
  EXPECT_EQ(received,
            QList<QUrl>({QUrl::fromLocalFile("/home/u/a.png"), QUrl::fromLocalFile("/home/u/with space.jpg")}));
}

TEST(ServicesObject, OnlyAbsolutePathsBecomeFiles) {
  EXPECT_EQ(ServicesObject::fileUrls({"/a/b.png", "b.png", "", "../c.png", "/d e/f.jpg"}),
            QList<QUrl>({QUrl::fromLocalFile("/a/b.png"), QUrl::fromLocalFile("/d e/f.jpg")}));
}

TEST(ServicesObject, AHandlerSeesTheModeOfEachMethod) {
  ServicesObject services;
  std::vector<bool> modes;
  services.handler = [&modes](const QList<QUrl>&, bool inPlace, const ServicesObject::Reply& reply) {
    modes.push_back(inPlace);
    reply(std::nullopt);
  };
  services.Compress({"/a.png"});
  services.CompressInPlace({"/a.png"});
  EXPECT_EQ(modes, std::vector<bool>({false, true}));
}

}  // namespace
}  // namespace zendrel::dbus
