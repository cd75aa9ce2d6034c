// Any bytes as one history line, and as a whole history file: never a crash, and every line accepted reads
// back unchanged from the text it is written as.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "history/history.h"

namespace {

const std::string& scratch_path() {
  static const std::string path = "/tmp/zendrel-history-fuzz-" + std::to_string(::getpid()) + ".jsonl";
  return path;
}

void check_round_trip(const zendrel_core::history::Line& line) {
  if (line.a > line.b || line.n == 0) std::abort();
  std::string text = zendrel_core::history::line_text(line);
  if (text.back() != '\n' || text.find('\n') != text.size() - 1) std::abort();
  text.pop_back();
  const auto again = zendrel_core::history::parse_line(text);
  if (!again || !(*again == line)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto line = zendrel_core::history::parse_line(bytes)) check_round_trip(*line);

  if (std::FILE* file = std::fopen(scratch_path().c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    for (const auto& line : zendrel_core::history::read_lines(scratch_path())) check_round_trip(line);
  }
  return 0;
}
