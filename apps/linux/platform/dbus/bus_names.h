#pragma once
// The program's names on the session bus: one well-known name owned by the running instance, the
// org.freedesktop.Application object that the desktop and a second `zendrel` talk to, and the file-manager
// compression service.

#include <QLatin1StringView>

namespace zendrel::dbus {

inline constexpr QLatin1StringView kServiceName{"org.zendrel.Zendrel"};
inline constexpr QLatin1StringView kApplicationPath{"/org/zendrel/Zendrel"};
inline constexpr QLatin1StringView kApplicationInterface{"org.freedesktop.Application"};
inline constexpr QLatin1StringView kServicesPath{"/ZendrelDozidu"};
inline constexpr QLatin1StringView kServicesInterface{"org.zendrel.Zendrel.Services"};
inline constexpr QLatin1StringView kNoImagesError{"org.zendrel.Zendrel.Error.NoImages"};
// A request that names something no local file can be: a web address, another machine's file, a malformed URI.
inline constexpr QLatin1StringView kInvalidArgsError{"org.freedesktop.DBus.Error.InvalidArgs"};

}  // namespace zendrel::dbus
