#pragma once
// Numbers in SVG geometry: reading the grammar's numbers, lists, path data and transform lists, and writing
// them back at 8 decimals in their shortest form.

#include <optional>
#include <string>
#include <string_view>

namespace zendrel_core::pipelines::svg {

// Rounded to 8 decimals, no exponent, no trailing zeros, no leading zero before the point, "-0" as "0".
[[nodiscard]] std::string format_number(double value);

// A single number with an optional unit or percent sign ("12.500px" -> "12.5px"); nothing when the text is
// anything else, so the caller keeps it as it was.
[[nodiscard]] std::optional<std::string> normalize_length(std::string_view text);

// A list of numbers separated by whitespace and/or commas (points, viewBox).
[[nodiscard]] std::optional<std::string> normalize_number_list(std::string_view text);

// Path data, each segment written in the shorter of its absolute and relative forms (lines that keep one
// coordinate as horizontal or vertical ones); nothing when the data has an error, since a renderer draws such
// a path only up to the error.
[[nodiscard]] std::optional<std::string> normalize_path(std::string_view text);

// A transform list: matrix, translate, scale, rotate, skewX, skewY.
[[nodiscard]] std::optional<std::string> normalize_transform(std::string_view text);

}  // namespace zendrel_core::pipelines::svg
