/*
 * Implements equality and hashing for the mirror types by walking their members recursively. The
 * public operators and hashValue functions forward to two overload sets, mirrorEqual and feed,
 * which pick a rule by type: plain values, text, enums, optionals, vectors, records through
 * fields, and OutputMode by its kind. The two sets must stay in step, since values that compare
 * equal have to hash equal; this is why both treat text through its NFC form. Hashing also depends
 * on a seed drawn once per process.
 */
#include "mirror_types.h"

#include <bit>
#include <chrono>
#include <cstring>
#include <random>

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>

#include "mirror_fields.h"

namespace zendrel::bridge {
namespace {

// The cast matters where char is signed: a byte such as C3 would be negative there and pass for
// ASCII.
bool isAscii(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      return false;
    }
  }
  return true;
}

// The NFC form of a UTF-8 text; the text itself when it is ASCII or cannot be normalised.
std::string canonical(const std::string& text) {
  // ASCII text is already in NFC, so the common case needs no ICU call.
  if (isAscii(text)) {
    return text;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status) || nfc == nullptr) {
    return text;
  }
  // Text that is already normalised is returned without building a second string through the sink.
  if (nfc->isNormalizedUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())), status) &&
      U_SUCCESS(status)) {
    return text;
  }
  // ICU functions do nothing when handed a failed status, so an error from the check above must
  // not reach the normalisation.
  status = U_ZERO_ERROR;
  std::string out;
  icu::StringByteSink<std::string> sink(&out);
  // Composes the text: an e followed by the combining acute accent, bytes 65 CC 81, becomes C3 A9.
  nfc->normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())), sink, nullptr, status);
  return U_SUCCESS(status) ? out : text;
}

// Initialised once, even when several threads arrive together, and constant from then on. Hashes
// agree within one process but differ between runs, so they must not be stored or sent elsewhere.
std::uint64_t processSeed() {
  static const std::uint64_t seed = [] {
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ now;
  }();
  return seed;
}

// Feeds values in order; each feed is mixed with its width so that different layouts do not collide trivially.
class Hasher {
 public:
  Hasher() : m_state(processSeed()) {}
  void feed(std::uint64_t value, unsigned width) {
    // The state itself enters the sum, so the order of feeds matters. The width separates equal
    // numbers of different types: a 5 fed as one byte adds 1 at the end, a 5 fed as four bytes
    // adds 4.
    m_state ^= value + 0x9E3779B97F4A7C15ull + (m_state << 6) + (m_state >> 2) + width;
    m_state = mix(m_state);
  }
  // Mixes a copy, so the state is left as it was.
  [[nodiscard]] std::size_t finish() const { return static_cast<std::size_t>(mix(m_state)); }

 private:
  // Spreads each input bit over the whole word. The shifts with exclusive or and the
  // multiplications by odd numbers can all be undone, so two different states never become the
  // same one here.
  static std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t m_state;
};

// Equality: declarations first, so the templates below find every overload.
bool mirrorEqual(bool a, bool b) { return a == b; }
bool mirrorEqual(std::uint8_t a, std::uint8_t b) { return a == b; }
bool mirrorEqual(std::uint16_t a, std::uint16_t b) { return a == b; }
bool mirrorEqual(std::uint32_t a, std::uint32_t b) { return a == b; }
bool mirrorEqual(std::uint64_t a, std::uint64_t b) { return a == b; }
bool mirrorEqual(std::int32_t a, std::int32_t b) { return a == b; }
bool mirrorEqual(std::int64_t a, std::int64_t b) { return a == b; }
// Plain float comparison: 0.0 equals -0.0, and a NaN differs from itself, so a record holding one
// is not equal even to its own copy.
bool mirrorEqual(float a, float b) { return a == b; }
// Applies to every text member, paths included: two that differ only in how an accent is composed
// count as equal.
bool mirrorEqual(const std::string& a, const std::string& b) { return zendrel::canonicallyEqual(a, b); }
// Argument-dependent lookup goes by the arguments' namespaces, zendrel and std, and misses this
// one; a template below can use only the overloads declared before it.
bool mirrorEqual(const OutputMode& a, const OutputMode& b);
template <typename E>
requires std::is_enum_v<E>
bool mirrorEqual(E a, E b);
template <typename T>
bool mirrorEqual(const std::optional<T>& a, const std::optional<T>& b);
template <typename T>
bool mirrorEqual(const std::vector<T>& a, const std::vector<T>& b);
template <MirrorRecord R>
bool mirrorEqual(const R& a, const R& b);

template <typename E>
requires std::is_enum_v<E>
bool mirrorEqual(E a, E b) { return a == b; }

template <typename T>
bool mirrorEqual(const std::optional<T>& a, const std::optional<T>& b) {
  if (a.has_value() != b.has_value()) {
    return false;
  }
  // Both sides are in the same state here, so the values are read only when both exist; two empty
  // optionals are equal.
  return !a.has_value() || mirrorEqual(*a, *b);
}

template <typename T>
bool mirrorEqual(const std::vector<T>& a, const std::vector<T>& b) {
  // The loop indexes b by a's size, so unequal lengths must leave first. The order of items
  // counts.
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!mirrorEqual(a[i], b[i])) {
      return false;
    }
  }
  return true;
}

template <MirrorRecord R>
bool mirrorEqual(const R& a, const R& b) {
  // The outer apply unpacks a and the inner one b, so the fold pairs members by position. It stops
  // at the first difference: two resize settings with unlike maxH never compare noUpscale.
  return std::apply(
      [&](const auto&... left) {
        return std::apply([&](const auto&... right) { return (mirrorEqual(left, right) && ...); }, fields(b));
      },
      fields(a));
}

bool mirrorEqual(const OutputMode& a, const OutputMode& b) {
  // Once the kinds agree, only the content belonging to that kind is read: text for a suffix or a
  // folder, the target for a conversion.
  if (a.kind() != b.kind()) {
    return false;
  }
  switch (a.kind()) {
    case OutputMode::Case::inPlace: return true;
    case OutputMode::Case::copyWithSuffix:
    case OutputMode::Case::intoFolder: return mirrorEqual(a.text(), b.text());
    case OutputMode::Case::convertTo: return a.target() == b.target();
  }
  // Reached only by a kind outside the cases above.
  return false;
}

// Hashing, in the same order.
void feed(Hasher& h, bool v) { h.feed(v ? 1 : 0, 1); }
void feed(Hasher& h, std::uint8_t v) { h.feed(v, 1); }
void feed(Hasher& h, std::uint16_t v) { h.feed(v, 2); }
void feed(Hasher& h, std::uint32_t v) { h.feed(v, 4); }
void feed(Hasher& h, std::uint64_t v) { h.feed(v, 8); }
// Going through the unsigned type of the same width avoids sign extension: -1 is fed as FFFFFFFF,
// not as 64 set bits.
void feed(Hasher& h, std::int32_t v) { h.feed(static_cast<std::uint32_t>(v), 4); }
void feed(Hasher& h, std::int64_t v) { h.feed(static_cast<std::uint64_t>(v), 8); }
// Both zeros feed 0, so that equal values hash equal.
void feed(Hasher& h, float v) { h.feed(v == 0.0f ? 0u : std::bit_cast<std::uint32_t>(v), 4); }
// Hashes the same canonical form that equality compares; hashing the raw bytes would give equal
// names different hashes.
void feed(Hasher& h, const std::string& v) { h.feed(std::hash<std::string>()(canonical(v)), sizeof(std::size_t)); }
void feed(Hasher& h, const OutputMode& v);
template <typename E>
requires std::is_enum_v<E>
void feed(Hasher& h, E v);
template <typename T>
void feed(Hasher& h, const std::optional<T>& v);
template <typename T>
void feed(Hasher& h, const std::vector<T>& v);
template <MirrorRecord R>
void feed(Hasher& h, const R& v);

template <typename E>
requires std::is_enum_v<E>
void feed(Hasher& h, E v) { h.feed(static_cast<std::size_t>(v), sizeof(std::size_t)); }

template <typename T>
void feed(Hasher& h, const std::optional<T>& v) {
  // The marker keeps an absent value apart from a present zero: the first feeds just 0, the second
  // 1 and then 0.
  if (v) {
    h.feed(1, 1);
    feed(h, *v);
  } else {
    h.feed(0, 1);
  }
}

template <typename T>
void feed(Hasher& h, const std::vector<T>& v) {
  // The length comes first so that neighbouring lists cannot run together: {a, b} then {c} feeds
  // differently from {a} then {b, c}.
  h.feed(v.size(), sizeof(std::size_t));
  for (const T& item : v) {
    feed(h, item);
  }
}

template <MirrorRecord R>
void feed(Hasher& h, const R& v) {
  // A fold over the comma operator runs from left to right, so members are fed in the order of the
  // tuple.
  std::apply([&h](const auto&... member) { (feed(h, member), ...); }, fields(v));
}

void feed(Hasher& h, const OutputMode& v) {
  // The kind goes in first, so a suffix and a folder with the same text feed different sequences.
  h.feed(static_cast<std::size_t>(v.kind()), sizeof(std::size_t));
  switch (v.kind()) {
    case OutputMode::Case::inPlace: break;
    case OutputMode::Case::copyWithSuffix:
    case OutputMode::Case::intoFolder: feed(h, v.text()); break;
    case OutputMode::Case::convertTo: feed(h, v.target()); break;
  }
}

// Each call starts a new Hasher from the same seed, so within a process the result depends on the
// value alone.
template <typename T>
std::size_t hashOf(const T& value) {
  Hasher h;
  feed(h, value);
  return h.finish();
}

}  // namespace
}  // namespace zendrel::bridge

namespace zendrel {

// Identical bytes need no normalisation. Otherwise both sides are normalised, and where that fails
// the raw text stands in, so the comparison falls back to bytes.
bool canonicallyEqual(const std::string& a, const std::string& b) {
  if (a == b) {
    return true;
  }
  return bridge::canonical(a) == bridge::canonical(b);
}

// These operators need no change when a record gains a member, provided its fields overload lists
// it. Nested records and lists are compared by mirrorEqual itself, not by coming back through
// here.
bool operator==(const ResizeSettings& a, const ResizeSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const QualityGuard& a, const QualityGuard& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const GlobalSettings& a, const GlobalSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const PngQuantize& a, const PngQuantize& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const PngLossless& a, const PngLossless& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const PngSettings& a, const PngSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const JpegSettings& a, const JpegSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const GifSettings& a, const GifSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const WebpSettings& a, const WebpSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const AvifSettings& a, const AvifSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const HeicSettings& a, const HeicSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const JxlSettings& a, const JxlSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const SvgSettings& a, const SvgSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const TiffSettings& a, const TiffSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const RawSettings& a, const RawSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const FormatSettings& a, const FormatSettings& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const Profile& a, const Profile& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const Job& a, const Job& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const FileResult& a, const FileResult& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const BatchSummary& a, const BatchSummary& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const HistoryEntry& a, const HistoryEntry& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const HistoryBucket& a, const HistoryBucket& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const HistorySummary& a, const HistorySummary& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const HistoryOverview& a, const HistoryOverview& b) { return bridge::mirrorEqual(a, b); }
bool operator==(const OutputMode& a, const OutputMode& b) { return bridge::mirrorEqual(a, b); }

// Must agree with the operators above: a rule changed in mirrorEqual needs the matching change in
// feed, or unordered containers would miss equal keys.
std::size_t hashValue(const ResizeSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const QualityGuard& value) { return bridge::hashOf(value); }
std::size_t hashValue(const GlobalSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const PngQuantize& value) { return bridge::hashOf(value); }
std::size_t hashValue(const PngLossless& value) { return bridge::hashOf(value); }
std::size_t hashValue(const PngSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const JpegSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const GifSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const WebpSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const AvifSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const HeicSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const JxlSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const SvgSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const TiffSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const RawSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const FormatSettings& value) { return bridge::hashOf(value); }
std::size_t hashValue(const Profile& value) { return bridge::hashOf(value); }
std::size_t hashValue(const Job& value) { return bridge::hashOf(value); }
std::size_t hashValue(const FileResult& value) { return bridge::hashOf(value); }
std::size_t hashValue(const BatchSummary& value) { return bridge::hashOf(value); }
std::size_t hashValue(const HistoryEntry& value) { return bridge::hashOf(value); }
std::size_t hashValue(const HistoryBucket& value) { return bridge::hashOf(value); }
std::size_t hashValue(const HistorySummary& value) { return bridge::hashOf(value); }
std::size_t hashValue(const HistoryOverview& value) { return bridge::hashOf(value); }
std::size_t hashValue(const OutputMode& value) { return bridge::hashOf(value); }
// An enum feeds only its number, so enumerators of different enums with the same number hash
// alike.
std::size_t hashValue(const Format& value) { return bridge::hashOf(value); }
std::size_t hashValue(const FormatAction& value) { return bridge::hashOf(value); }
std::size_t hashValue(const MetadataPolicy& value) { return bridge::hashOf(value); }
std::size_t hashValue(const KeepOriginals& value) { return bridge::hashOf(value); }
std::size_t hashValue(const QualityMetric& value) { return bridge::hashOf(value); }
std::size_t hashValue(const OptLevel& value) { return bridge::hashOf(value); }
std::size_t hashValue(const StripPolicy& value) { return bridge::hashOf(value); }
std::size_t hashValue(const JpegEncoder& value) { return bridge::hashOf(value); }
std::size_t hashValue(const ChromaSubsampling& value) { return bridge::hashOf(value); }
std::size_t hashValue(const AvifDepth& value) { return bridge::hashOf(value); }
std::size_t hashValue(const TiffCompression& value) { return bridge::hashOf(value); }
std::size_t hashValue(const CollisionPolicy& value) { return bridge::hashOf(value); }
std::size_t hashValue(const HistoryPeriod& value) { return bridge::hashOf(value); }

}  // namespace zendrel
