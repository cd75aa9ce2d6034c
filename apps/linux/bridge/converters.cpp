/*
 * Implements the parts of the byte form that need no template: counts, texts, the output mode with
 * its varying payload, and the owner of a buffer received from the engine. Texts pass through the
 * count functions, so the i32 limit is checked on the way in and out. Reading repairs broken text,
 * while writing refuses it.
 */
#include "converters.h"

namespace zendrel {

TextNotCarried::TextNotCarried(const std::string& text)
    : m_description("\"" + bridge::repairUtf8({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}) +
                    "\" is not UTF-8 and cannot be handed to the engine") {}

namespace bridge {

std::size_t readCount(ByteReader& reader) {
  const auto count = reader.readInt<std::int32_t>();
  if (count < 0) {
    fatalError("The engine sent a negative count (" + std::to_string(count) + ")");
  }
  return static_cast<std::size_t>(count);
}

void writeCount(std::size_t count, ByteWriter& out) {
  if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    fatalError("A value of " + std::to_string(count) + " items or bytes is too long to cross the engine interface");
  }
  writeValue(static_cast<std::int32_t>(count), out);
}

// The bytes are taken by their wire count before the repair, so a text that changes length when
// repaired does not shift what is read next.
std::string readString(ByteReader& reader) { return repairUtf8(reader.readBytes(readCount(reader))); }

void writeString(const std::string& text, ByteWriter& out) {
  // A text with its bad bytes replaced would be another text: for a file name, another file.
  if (!isUtf8(text)) throw TextNotCarried(text);
  writeCount(text.size(), out);
  out.insert(out.end(), text.begin(), text.end());
}

OutputMode readValue(ByteReader& reader, Tag<OutputMode>) {
  switch (reader.readInt<std::int32_t>()) {
    case 1: return OutputMode::inPlace();
    case 2: return OutputMode::copyWithSuffix(readString(reader));
    case 3: return OutputMode::intoFolder(readString(reader));
    case 4: return OutputMode::convertTo(readValue(reader, Tag<Format>{}));
    default: throw InterfaceError::unexpectedEnumCase();
  }
}

void writeValue(const OutputMode& value, ByteWriter& out) {
  // Adding 1 must give the numbers that readValue switches on, so the order of OutputMode::Case is
  // part of the wire form.
  writeValue(static_cast<std::int32_t>(value.kind()) + 1, out);
  switch (value.kind()) {
    case OutputMode::Case::inPlace: break;
    case OutputMode::Case::copyWithSuffix:
    case OutputMode::Case::intoFolder: writeString(value.text(), out); break;
    case OutputMode::Case::convertTo: writeValue(value.target(), out); break;
  }
}

LiftedBuffer::LiftedBuffer(EngineBuffer buffer) : m_buffer(buffer) {
  if (buffer.data == nullptr) {
    fatalError("The engine returned a result buffer without data");
  }
  // A view, not a copy: whatever is read from it must be copied out before the destructor releases
  // the buffer.
  m_bytes = {buffer.data, static_cast<std::size_t>(buffer.len)};
}

LiftedBuffer::~LiftedBuffer() { releaseBuffer(m_buffer); }

}  // namespace bridge
}  // namespace zendrel
