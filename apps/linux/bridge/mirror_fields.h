/*
 * Turns each record into a tuple of references to its members, so that generic code can walk a
 * record without knowing its type. A nested record is one element of the tuple, and the walking
 * code reaches its members through that record's own overload. A member missing from its tuple
 * would silently drop out of comparison and hashing, and swapping two would change the order in
 * which they are processed.
 */
#pragma once
// Members of each mirror record in declaration order, for the code that treats them one by one (equality,
// hashing, the byte form). Internal to the bridge.

#include <tuple>

#include "mirror_types.h"

namespace zendrel::bridge {

// The tuple refers to the record's members and copies none, so it must not outlive the record; one
// made from a temporary dangles after the full expression.
inline auto fields(const zendrel::ResizeSettings& v) { return std::tie(v.maxW, v.maxH, v.noUpscale); }
inline auto fields(const zendrel::QualityGuard& v) { return std::tie(v.metric, v.min); }
inline auto fields(const zendrel::GlobalSettings& v) {
  return std::tie(v.metadata, v.resize, v.keepOriginals, v.qualityGuard, v.preserveDates);
}
inline auto fields(const zendrel::PngQuantize& v) {
  return std::tie(v.qualityMin, v.qualityMax, v.colors, v.dithering);
}
inline auto fields(const zendrel::PngLossless& v) { return std::tie(v.pngoptLevel, v.zopfli, v.strip); }
inline auto fields(const zendrel::PngSettings& v) {
  return std::tie(v.action, v.convertTo, v.lossy, v.quantize, v.lossless);
}
inline auto fields(const zendrel::JpegSettings& v) {
  return std::tie(v.action, v.convertTo, v.lossy, v.encoder, v.quality, v.chromaSubsampling, v.progressive, v.trellis);
}
inline auto fields(const zendrel::GifSettings& v) {
  return std::tie(v.action, v.convertTo, v.lossy, v.lossyLevel, v.colors, v.dithering, v.optimizeFrames);
}
inline auto fields(const zendrel::WebpSettings& v) {
  return std::tie(v.action, v.convertTo, v.lossy, v.quality, v.method, v.alphaQuality);
}
inline auto fields(const zendrel::AvifSettings& v) {
  return std::tie(v.action, v.convertTo, v.lossy, v.quality, v.speed, v.depth, v.subsampling, v.lossless);
}
inline auto fields(const zendrel::HeicSettings& v) {
  return std::tie(v.action, v.convertTo, v.quality, v.speed, v.depth);
}
inline auto fields(const zendrel::JxlSettings& v) {
  return std::tie(v.action, v.convertTo, v.effort, v.distance, v.losslessJpegTranscode);
}
inline auto fields(const zendrel::SvgSettings& v) {
  return std::tie(v.action, v.convertTo, v.precision, v.removeComments, v.removeMetadata, v.collapseGroups);
}
inline auto fields(const zendrel::TiffSettings& v) { return std::tie(v.action, v.convertTo, v.compression); }
inline auto fields(const zendrel::RawSettings& v) {
  return std::tie(v.action, v.convertTo, v.rawQuality, v.basicDevelop);
}
inline auto fields(const zendrel::FormatSettings& v) {
  return std::tie(v.png, v.jpeg, v.gif, v.webp, v.avif, v.heic, v.jxl, v.svg, v.tiff, v.raw);
}
inline auto fields(const zendrel::Profile& v) { return std::tie(v.name, v.version, v.global, v.formats); }
// The output is an OutputMode, which has no overload here because its content depends on its kind;
// code that walks a job has to handle that type itself.
inline auto fields(const zendrel::Job& v) { return std::tie(v.paths, v.profile, v.output, v.threads, v.onCollision); }
inline auto fields(const zendrel::FileResult& v) {
  return std::tie(v.path, v.bytesBefore, v.bytesAfter, v.winner, v.error);
}
inline auto fields(const zendrel::BatchSummary& v) { return std::tie(v.filesTotal, v.bytesBefore, v.bytesAfter); }
inline auto fields(const zendrel::HistoryEntry& v) {
  return std::tie(v.timestamp, v.format, v.files, v.bytesBefore, v.bytesAfter);
}
inline auto fields(const zendrel::HistoryBucket& v) {
  return std::tie(v.year, v.month, v.files, v.bytesBefore, v.bytesAfter, v.bytesSaved);
}
inline auto fields(const zendrel::HistorySummary& v) {
  return std::tie(v.buckets, v.total, v.firstTimestamp, v.lastTimestamp);
}
inline auto fields(const zendrel::HistoryOverview& v) {
  return std::tie(v.thisMonth, v.thisYear, v.allTime, v.recentMonths, v.since);
}

// Satisfied by a type that a fields overload accepts. The overloads must stand above this point:
// the records live in zendrel, so argument-dependent lookup does not search zendrel::bridge, and
// an overload added below would not be found.
template <typename R>
concept MirrorRecord = requires(const R& value) {
  fields(value);
};

}  // namespace zendrel::bridge
