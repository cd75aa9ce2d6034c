#include <gtest/gtest.h>

#include "platform/dbus/application_object.h"
#include "platform/dbus/services_object.h"
#include "platform/files/native_path.h"

namespace zendrel::dbus {
namespace {

// The URIs as the one door for names from outside reads them: bytes kept, and what names no local file is told.
TEST(ApplicationObject, OpenPassesOnTheLocalFilesByTheirBytesAndWhatItRefused) {
  ApplicationObject application;
  zendrel::app::files::LocalFiles received;
  application.onOpen = [&received](const zendrel::app::files::LocalFiles& files) -> std::optional<BusError> {
    received = files;
    return std::nullopt;
  };
  application.Open({"file:///home/u/a.png", "https://example.org/b.png", "file:relative.png", "not a uri",
                    "file:///home/u/with%20space.jpg", "file:///home/u/caf%E9.png"},
                   {});
  ASSERT_EQ(received.paths.size(), 3);
  EXPECT_EQ(received.paths[0], zendrel::app::FilePath("/home/u/a.png"));
  EXPECT_EQ(received.paths[1], zendrel::app::FilePath("/home/u/with space.jpg"));
  EXPECT_EQ(received.paths[2], zendrel::app::FilePath("/home/u/caf\xe9.png"));
  EXPECT_EQ(received.refused, QStringList({"https://example.org/b.png", "file:relative.png", "not a uri"}));
}

TEST(ServicesObject, TheHandlerGetsTheEntriesAsTheOneDoorReadsThem) {
  ServicesObject services;
  zendrel::app::files::LocalFiles received;
  services.handler = [&received](const zendrel::app::files::LocalFiles& files, bool,
                                 const ServicesObject::Reply& reply) {
    received = files;
    reply(std::nullopt);
  };
  services.Compress({"/a/b.png", "b.png", "file:///d%20e/caf%E9.jpg"});
  ASSERT_EQ(received.paths.size(), 2);
  EXPECT_EQ(received.paths[0], zendrel::app::FilePath("/a/b.png"));
  EXPECT_EQ(received.paths[1], zendrel::app::FilePath("/d e/caf\xe9.jpg"));
  EXPECT_EQ(received.refused, QStringList{"b.png"});
}

// GLib carries a file name as a byte string ("ay", with its NUL): its bytes are the path, never read as text, where
// "\xE9" would turn into U+FFFD and name the twin beside the file. A parameter of any other shape names no file. (A
// list of byte strings arrives only from the bus, where the assembled program's test sends one.)
TEST(ApplicationObject, AnActionTakesStringsAndByteStringsAndRefusesAnyOtherShape) {
  struct Case {
    const char* what;
    QVariantList parameters;
    std::optional<QList<QByteArray>> entries;
  };
  const Case cases[] = {
      {"a string", {QStringLiteral("file:///p/caf%E9.png")}, QList<QByteArray>{"file:///p/caf%E9.png"}},
      {"a list of strings", {QStringList{"/p/a.png", "/p/b.png"}}, QList<QByteArray>{"/p/a.png", "/p/b.png"}},
      {"a byte string as GLib writes it", {QByteArray("/p/caf\xe9.png", 12)}, QList<QByteArray>{"/p/caf\xe9.png"}},
      {"a byte string without its NUL", {QByteArray("/p/caf\xe9.png")}, QList<QByteArray>{"/p/caf\xe9.png"}},
      {"no parameter", {}, QList<QByteArray>{}},
      {"a number", {42}, std::nullopt},
      {"a dictionary", {QVariantMap{{"path", "/p/a.png"}}}, std::nullopt},
      {"a string and a number", {QStringLiteral("/p/a.png"), true}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ApplicationObject::actionEntries(c.parameters), c.entries);
  }
  // Through the door, a byte string names its own file.
  const auto latin1 = ApplicationObject::actionEntries({QByteArray("/p/caf\xe9.png", 12)});
  ASSERT_TRUE(latin1.has_value());
  EXPECT_EQ(zendrel::app::files::localFilesOfEntries(*latin1).paths,
            QList<zendrel::app::FilePath>{zendrel::app::FilePath("/p/caf\xe9.png")});
}

TEST(ServicesObject, AHandlerSeesTheModeOfEachMethod) {
  ServicesObject services;
  std::vector<bool> modes;
  services.handler = [&modes](const zendrel::app::files::LocalFiles&, bool inPlace,
                              const ServicesObject::Reply& reply) {
    modes.push_back(inPlace);
    reply(std::nullopt);
  };
  services.Compress({"/a.png"});
  services.CompressInPlace({"/a.png"});
  EXPECT_EQ(modes, std::vector<bool>({false, true}));
}

}  // namespace
}  // namespace zendrel::dbus
