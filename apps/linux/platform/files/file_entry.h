#pragma once
// The one door for names that come from outside the program: the bus (Open, the desktop's actions, the compression
// service), the command line, a drop, the file chooser. Each entry becomes the bytes of the absolute path of the
// local file it names, or is refused; from here on the name travels in a file URL that carries those bytes
// (file_path.h), and nothing turns it into text and back.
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
// - Paths come out as written: "..", "." and a trailing "/" are left for the expansion, which reads them as the
//   kernel does (native_path.h's resolvedPath()). Cleaned here, "E/ldir/../ok.png" would lose the link that leads
//   elsewhere, and "ok.png/" (no file at all) would name "ok.png".

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

#include "platform/files/file_path.h"

namespace zendrel::app::files {

using zendrel::app::FilePath;

// The local file `entry` names, a "file:" URI (any letter case) or a path; nullopt when it names none that can be
// carried. A relative path is taken from `workingFolder`, and refused when that is empty.
[[nodiscard]] std::optional<QByteArray> localPathOfEntry(const QByteArray& entry,
                                                         const QByteArray& workingFolder = QByteArray());
// The same for a URL Qt made (a drop, a file chooser): read from its encoded form, so no byte is lost.
[[nodiscard]] std::optional<QByteArray> localPathOfUrl(const QUrl& url);

// The entries of one request: the local files they name, in order, and the entries refused (as text, to show).
struct LocalFiles {
  QList<FilePath> paths;
  QStringList refused;
};
// Entries as bytes (a D-Bus byte string: a name as GLib carries it).
[[nodiscard]] LocalFiles localFilesOfEntries(const QList<QByteArray>& entries);
// D-Bus strings: each entry is text, so its bytes are its UTF-8.
[[nodiscard]] LocalFiles localFilesOfEntries(const QStringList& entries);
[[nodiscard]] LocalFiles localFilesOfUrls(const QList<QUrl>& urls);

// The file a chooser that hands names over as text (Qt's own file dialog, GTK's) meant by `path`. Such a chooser
// lists a name that is not valid UTF-8 spelt with U+FFFD, which is another name (a twin's, or none). Each component
// that holds U+FFFD is read against its folder: the entries that are that text, or whose bytes read as it, are what
// the chooser may have listed under it. One such entry is the one chosen; none leaves the component as it is (it
// names nothing, and nothing is found there later); two are a choice that cannot be told apart: nullopt. Looks at
// the disk for such components only.
[[nodiscard]] std::optional<QByteArray> chosenPath(const QByteArray& path);

}  // namespace zendrel::app::files
