#pragma once
// The JSON form of a profile: reading a parsed value back into the record tree, and writing the tree with every
// member in declaration order.
//
// Reading is strict about types and lenient about shape: integers must be written as integers and fit their
// width, bools must be true/false, enumerations are their exact text or {"text": null}; a record may be an object
// (unknown keys ignored, missing keys take the record's own defaults) or an array of its fields in order; null is
// accepted only for optional fields and means absent. Any failure fails the whole profile.

#include <optional>
#include <string>
#include <string_view>

#include "config/config.h"
#include "json/json.h"
#include "util/result.h"

namespace zendrel_core::config {

// Reads one profile; a profile without "name" gets the empty name. The error text names the failing field's
// path ("formats.png.quantize.colors: ...").
[[nodiscard]] result<Profile> read_profile(const json::Value& value);

// Writes the profile as one JSON object into writer (compact or pretty, as the writer was made).
void write_profile(json::Writer& writer, const Profile& profile);

// The profile as one compact JSON object.
[[nodiscard]] result<std::string> profile_to_json(const Profile& profile);

// The JSON text of every enumeration case, and the case of a text (nothing when no case has it).
[[nodiscard]] std::string_view enum_text(Format value);
[[nodiscard]] std::string_view enum_text(FormatAction value);
[[nodiscard]] std::string_view enum_text(MetadataPolicy value);
[[nodiscard]] std::string_view enum_text(KeepOriginals value);
[[nodiscard]] std::string_view enum_text(QualityMetric value);
[[nodiscard]] std::string_view enum_text(OptLevel value);
[[nodiscard]] std::string_view enum_text(StripPolicy value);
[[nodiscard]] std::string_view enum_text(JpegEncoder value);
[[nodiscard]] std::string_view enum_text(ChromaSubsampling value);
[[nodiscard]] std::string_view enum_text(AvifDepth value);
[[nodiscard]] std::string_view enum_text(TiffCompression value);

// Narrows a JSON number to f32, limited to the finite float range so that a value read can always be written
// back (a non-finite float would be written as null, which no f32 field accepts).
[[nodiscard]] float clamp_to_f32(double value) noexcept;

}  // namespace zendrel_core::config
