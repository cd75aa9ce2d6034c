#pragma once
// The one door for names that come from outside the program: the bus (Open, the desktop's actions, the compression
// service), the command line, a drop, the file chooser. Each entry becomes the bytes of the absolute path of the
// local file it names, or is refused; from here on the name travels in a file URL that carries those bytes
// (native_path.h), and nothing turns it into text and back.
//
// Rules a reader would get wrong:
// - A file URI's path is percent-decoded to bytes, never through text: "%E9" is the byte 0xE9, "%EF%BF%BD" the three
//   bytes of U+FFFD (another name), "+" is a plus sign. What is written unescaped stands for its own bytes (the UTF-8
//   of a D-Bus string, the bytes of an argument).
// - A plain path is taken as it is: its bytes (a D-Bus string's are its UTF-8). Only where a working folder is given
//   (the command line) may it be relative.
// - Refused, never mended into another name: a URI of another scheme or of another machine (file://server/...; the
//   empty host, "localhost" and this machine's own name are this computer), one with a query or a fragment (a "?"
//   or "#" its sender forgot to escape would cut the name short), a bad escape, an escaped "/" or NUL (no file name
//   holds either: decoded, the first would name another file), a relative URI, an empty entry, and a relative path
//   with no working folder.
// - Paths come out cleaned ("." and ".." removed lexically, as native_path.h cleans them).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace zendrel::app::files {

// The local file `entry` names, a "file:" URI (any letter case) or a path; nullopt when it names none that can be
// carried. A relative path is taken from `workingFolder`, and refused when that is empty.
[[nodiscard]] std::optional<QByteArray> localPathOfEntry(const QByteArray& entry,
                                                         const QByteArray& workingFolder = QByteArray());
// The same for a URL Qt made (a drop, a file chooser): read from its encoded form, so no byte is lost.
[[nodiscard]] std::optional<QByteArray> localPathOfUrl(const QUrl& url);

// The entries of one request: the file URLs of the local files they name, in order, and the entries refused.
struct LocalFiles {
  QList<QUrl> urls;
  QStringList refused;
};
// D-Bus strings: each entry is text, so its bytes are its UTF-8.
[[nodiscard]] LocalFiles localFilesOfEntries(const QStringList& entries);
[[nodiscard]] LocalFiles localFilesOfUrls(const QList<QUrl>& urls);

// Whether `path`, a name that came through text (a file chooser that hands paths over as text), may have been
// another file's: its name holds U+FFFD and a name beside it that is not valid UTF-8 reads the same as text. Such a
// name is the twin of the one chosen, or no file at all; the bytes chosen are lost.
[[nodiscard]] bool mayStandForAnotherName(const QByteArray& path);

}  // namespace zendrel::app::files
