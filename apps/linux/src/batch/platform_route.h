#pragma once
// The platform codec route: HEIC/HEIF and camera RAW inputs, and every conversion to HEIC, are decoded and encoded
// by the platform codecs (platform/imagecodec) instead of the engine, one file after the other on a batch thread.
// Conversions of such inputs to WebP, AVIF or JPEG XL go through a bridge: the codecs write a temporary PNG and a
// single-file engine run converts it. The batch run works through the items one after the other off the UI thread.
//
// Rules a reader might get wrong:
// - outputCandidate() is the one place that names a row's output: the route writes there (or, when keeping both
//   and it is numberable, at the first free numbered name from it), and the collision count and the Trash backup
//   must predict platform rows with it too, so that a stem.heic written beside a HEIF or RAW source is counted
//   and backed up before it is replaced.
// - Files are written through a staging file renamed over the destination; a failed write leaves what was there.
// - Kept dates are read from the source before anything is written (an in-place write would change them).
// - Only in-place output replaces its source: a conversion, or any other output that would be the source itself,
//   is refused with the engine's own text for it, so the row reads as the engine's rows do.
// - A cancelled batch stops before its next file; a HEIC encoding under way stops at once (its helper process is
//   killed) and the file is not written; the other codecs' steps run to their end, and the file is then not written.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

#include "batch/file_item.h"
#include "mirror_types.h"
#include "platform/imagecodec/platform_image_codec.h"
#include "seams/engine_api.h"

namespace zendrel::app {

class EngineApi;
struct RouteItem;

// How one row is processed.
struct PlatformRouteChoice {
  enum class Kind {
    codec,   // decoded and encoded by the platform codecs into `format`
    bridge,  // decoded into a temporary PNG that the engine converts into `format`
    core,    // nothing to do here (the file is no platform input any more): the row ends unchanged
  };
  Kind kind = Kind::core;
  zendrel::Format format = zendrel::Format::unknown;

  bool operator==(const PlatformRouteChoice&) const = default;
};

// One row as the batch thread receives it.
struct PlatformWorkItem {
  FilePath path;    // the row's source
  FilePath output;  // decided when the batch starts
  PlatformRouteChoice route;
  bool isRaw = false;
  bool inPlace = false;                  // the output is meant to replace the source
  std::optional<std::uint32_t> threads;  // the batch's thread budget, which the encoders keep to
  // Asked for as a conversion (to `route.format`), not as a smaller file: one not made says so.
  bool conversion = false;
};

// Where a row's output goes before any free-name numbering.
struct PlatformOutputCandidate {
  FilePath path;
  // Keeping both numbers it (stem1, stem2, ...) when taken; false for the source itself (in place).
  bool numberable = true;
};

class PlatformCodecRoute {
 public:
  PlatformCodecRoute() = delete;

  // UI thread: names the rows' outputs (recorded in `outputs` by row, reserved in `reserved` when keeping both) and
  // makes each row's work. `profile` already carries the stored metadata and kept-dates choices; `threads` is the
  // batch's thread budget.
  [[nodiscard]] static QList<RouteItem> items(EngineApi& engine, const QList<FileItem>& rows,
                                              const zendrel::OutputMode& output,
                                              const std::optional<FilePath>& convertFolder,
                                              zendrel::CollisionPolicy collision, const zendrel::Profile& profile,
                                              std::optional<std::uint32_t> threads, QSet<FilePath>& reserved,
                                              QHash<QUuid, FilePath>& outputs);

  // The route of a row: whether it is a platform input (HEIC/HEIF or RAW) and the conversion target, if any.
  [[nodiscard]] static PlatformRouteChoice routeFor(bool platformInput, std::optional<zendrel::Format> convertTarget);
  // Whether converting `row` to `target` encodes it again within the format it has (its extension, ignoring case,
  // is the target's): the route writes that only when it is smaller, and a conversion not made ends as an error
  // that says why.
  [[nodiscard]] static bool writesOnlyWhenSmaller(const FileItem& row, zendrel::Format target);

  // The output a row of this route gets in `outputFormat`, before numbering: for a conversion, <convertFolder or
  // the source's folder>/<stem>.<ext>; into a folder, <folder>/<file name> when the source already has the
  // output's extension (ignoring case), else <folder>/<stem>.<ext> (and <folder>/<stem>-min.<ext> where that would be
  // the source itself: the folder is the source's own); otherwise in place the source itself, or <stem>-min.<ext>
  // beside a source of that extension, or <stem>.<ext> beside one of another.
  [[nodiscard]] static PlatformOutputCandidate outputCandidate(const FileItem& row, zendrel::Format outputFormat,
                                                               const zendrel::OutputMode& output,
                                                               const std::optional<FilePath>& convertFolder);
  // The candidate, or with keep-both the first free numbered name from it (reserved in `reserved`).
  [[nodiscard]] static FilePath outputPath(const FileItem& row, zendrel::Format outputFormat,
                                           const zendrel::OutputMode& output,
                                           const std::optional<FilePath>& convertFolder,
                                           zendrel::CollisionPolicy collision, QSet<FilePath>& reserved);

  // Batch thread: one row. A cancelled `handle` stops its engine run, or the codecs' work before its next step (the
  // result then says "cancelled" and nothing is written); none: nothing cancels it.
  [[nodiscard]] static zendrel::FileResult processItem(EngineApi& engine, const PlatformWorkItem& item,
                                                       CarriedMetadata metadata, double heicQuality, double jpegQuality,
                                                       const zendrel::Profile& coreProfile,
                                                       const JobHandleRef& handle = {});
  // Batch thread: the input decoded into a temporary PNG, converted by one engine run, the result copied to
  // `output`.
  [[nodiscard]] static zendrel::FileResult bridgeViaCore(EngineApi& engine, const FilePath& input,
                                                         const FilePath& output, zendrel::Format target, bool isRaw,
                                                         quint64 before, const zendrel::Profile& coreProfile,
                                                         const JobHandleRef& handle = {});
  // "ImageIO:heic:q90", "ImageIO:heic→jpg:q85", "ImageIO:heif→png", "CoreImage:raw→heic:q90".
  [[nodiscard]] static QString winner(const FilePath& input, zendrel::Format target, bool isRaw,
                                      std::optional<double> quality);
  // The platform encoder of a format: JPEG, PNG, HEIC and TIFF; none for the rest.
  [[nodiscard]] static std::optional<ImageEncoding> encodingFor(zendrel::Format format);
};

}  // namespace zendrel::app
