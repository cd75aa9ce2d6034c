/*
 * Reads and writes OutputMode by hand, since its cases carry different payloads; the numbers in
 * read must follow the variant's own order, from which write takes them.
 */
#include "ffi/codec.h"

#include <variant>

namespace zendrel_core::ffi {

void read(wire_reader& r, OutputMode& v) {
  const std::int32_t index = r.i32();
  switch (index) {
    case 1: v = InPlace{}; return;
    case 2: v = CopyWithSuffix{r.string()}; return;
    case 3: v = IntoFolder{r.string()}; return;
    case 4: {
      Format target{};
      read(r, target);
      v = ConvertTo{target};
      return;
    }
    default: throw lift_failure("Invalid OutputMode enum value: " + std::to_string(index));
  }
}

void write(wire_writer& w, const OutputMode& v) {
  // The variant counts from 0: ConvertTo at index 3 is written as 4, then its Format.
  w.i32(static_cast<std::int32_t>(v.index()) + 1);
  if (const auto* copy = std::get_if<CopyWithSuffix>(&v)) {
    w.string(copy->suffix);
  } else if (const auto* folder = std::get_if<IntoFolder>(&v)) {
    w.string(folder->folder);
  } else if (const auto* convert = std::get_if<ConvertTo>(&v)) {
    write(w, convert->target);
  }
}

}  // namespace zendrel_core::ffi
