#pragma once
// Where a row's output will land, worked out before a batch runs: to count collisions with files that already
// exist, to pick the files a conversion will replace (and back them up), and to send the rows that need a free
// numbered name through the temporary folder. Paths only: nothing here looks at the disk.
//
// Rows that the platform codec route handles (HEIC/HEIF and camera RAW inputs) are re-encoded as HEIC, so their
// predictions carry the extension "heic": a "-min" copy of IMG.DNG is predicted as IMG-min.heic, like the copy
// that route writes, so an existing copy is reported before the batch starts.

#include <QString>

#include <functional>
#include <optional>

#include "mirror_types.h"

namespace zendrel::app {

// The extension of converted outputs: "jpg" for JPEG, "tiff" for TIFF, "webp", "jxl", ... ("img" for unknown).
[[nodiscard]] QString formatFileExtension(zendrel::Format format);

// A file name's extension as written (case kept): the text after its last dot, none for a name that only begins
// with a dot or ends with one.
[[nodiscard]] QString pathExtension(const QString& path);
// The last path component without its extension.
[[nodiscard]] QString pathStem(const QString& path);
// The folder of a path (no trailing slash, "/" for the root).
[[nodiscard]] QString pathFolder(const QString& path);

class OutputPredictor {
 public:
  using TypeTest = std::function<bool(const QString& path)>;

  // Type tests by extension: the camera-raw extensions and heic/heif.
  OutputPredictor();
  // The platform codec's own type tests.
  OutputPredictor(TypeTest isRaw, TypeTest isHeic);

  [[nodiscard]] bool isRaw(const QString& path) const { return m_isRaw(path); }
  [[nodiscard]] bool isHeic(const QString& path) const { return m_isHeic(path); }
  // A row the platform codec route handles: RAW, then HEIC, tested in that order.
  [[nodiscard]] bool isPlatformInput(const QString& path) const { return isRaw(path) || isHeic(path); }

  // <folder>/<stem>-min.<ext> ("-min" alone without an extension); platform inputs end in "-min.heic".
  [[nodiscard]] std::optional<QString> suffixedCandidate(const QString& path) const;
  // <outputFolder>/<file name> (platform inputs other than .heic: <stem>.heic); none when that is the source
  // itself, after lexical cleaning.
  [[nodiscard]] std::optional<QString> folderCandidate(const QString& path, const QString& outputFolder) const;
  // <convertFolder, or the source's folder when empty>/<stem>.<extension of the target>.
  [[nodiscard]] static QString conversionCandidate(const QString& path, zendrel::Format target,
                                                   const QString& convertFolder);

 private:
  TypeTest m_isRaw;
  TypeTest m_isHeic;
};

}  // namespace zendrel::app
