// zendrel-probe pngopt FILE... --preset N [--zopfli] [--strip safe|all|none] [--out FILE|DIR]
// Runs the lossless optimiser alone and prints one line per file with its sizes and time. With several files,
// --out names a folder (as it does when it is an existing folder) that receives each result under the input's file name
// (one process for many files keeps the start-up cost of the engine's libraries out of benchmark figures).

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "pipelines/png/pngopt/pngopt.h"
#include "probe.h"

namespace zendrel_probe {
namespace {

// Turns the arguments into one Options value and a list of paths, then reads, optimises and
// reports the files one after another. Parsing is complete before the first file is touched, so a
// flag applies to every path wherever it stands on the line. Usage mistakes end with exit code 2
// and a message on standard error; a file that fails gets its own JSON line and exit code 1, and
// the files after it are still handled.
int optimize_file(const std::string& path, const std::string& out_path, const zendrel_core::pngopt::Options& options);

int pngopt_command(const std::vector<std::string>& args) {
  std::vector<std::string> paths;
  std::string out_path;
  zendrel_core::pngopt::Options options;
  options.chunks = zendrel_core::pngopt::ChunkRule::KeepColor;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--preset" && has_value) {
      const std::string& value = args[++i];
      // Exactly one digit is accepted, so "10" and an empty value are refused; '3' - '0' then
      // gives preset 3.
      if (value.empty() || value.size() > 1 || value[0] < '0' || value[0] > '6') {
        std::cerr << "preset must be 0 to 6\n";
        return 2;
      }
      options.preset = static_cast<std::uint8_t>(value[0] - '0');
    } else if (arg == "--zopfli") {
      options.zopfli = true;
    } else if (arg == "--strip" && has_value) {
      const std::string& value = args[++i];
      if (value == "safe") {
        options.chunks = zendrel_core::pngopt::ChunkRule::KeepColor;
      } else if (value == "all") {
        options.chunks = zendrel_core::pngopt::ChunkRule::StripAll;
      } else if (value == "none") {
        options.chunks = zendrel_core::pngopt::ChunkRule::KeepAll;
      } else {
        std::cerr << "strip must be safe, all or none\n";
        return 2;
      }
    } else if (arg == "--out" && has_value) {
      out_path = args[++i];
    } else {
      paths.push_back(arg);
    }
  }
  if (paths.empty()) {
    std::cerr << "usage: zendrel-probe pngopt FILE... --preset N [--zopfli] [--strip safe|all|none] [--out FILE|DIR]\n";
    return 2;
  }
  int status = 0;
  for (const std::string& path : paths) {
    std::string target = out_path;
    std::error_code ec;
    // The error_code overload makes a missing path count as no folder instead of throwing. A
    // single file then keeps the target as its exact output name.
    if (!target.empty() && (paths.size() > 1 || std::filesystem::is_directory(target, ec))) {
      // "in/a.png" with target "out" gives "out/a.png". Without a slash find_last_of returns npos,
      // and npos + 1 wraps to 0, so the whole path is kept.
      target += "/" + path.substr(path.find_last_of('/') + 1);
    }
    // max keeps the worst result: one failed file makes the exit code 1 even if later ones
    // succeed.
    status = std::max(status, optimize_file(path, target, options));
  }
  return status;
}

int optimize_file(const std::string& path, const std::string& out_path, const zendrel_core::pngopt::Options& options) {
  const auto read = read_input(path);
  if (!read.ok()) {
    std::cout << "{\"file\":" << json_string(path) << ",\"error\":" << json_string(read.error().text()) << "}\n";
    return 1;
  }
  const std::vector<std::uint8_t>& bytes = *read;
  // The clock starts once the input is in memory, so the time covers optimize alone, without
  // reading or writing.
  const auto start = std::chrono::steady_clock::now();
  auto result = zendrel_core::pngopt::optimize(bytes, options, zendrel_core::CancelFlag::never());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!result) {
    std::cout << "{\"file\":" << json_string(path) << ",\"error\":" << json_string(result.error().text()) << "}\n";
    return 1;
  }
  // The JSON object stays open here because the write below may still add an error field; both
  // ways out have to close it.
  std::cout << "{\"file\":" << json_string(path) << ",\"in\":" << bytes.size() << ",\"out\":" << result->size()
            << ",\"seconds\":" << seconds;
  if (!out_path.empty()) {
    std::ofstream out(out_path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(result->data()), static_cast<std::streamsize>(result->size()));
    if (!out) {
      std::cout << ",\"error\":" << json_string("could not write: " + out_path) << "}\n";
      return 1;
    }
  }
  std::cout << "}\n";
  return 0;
}

ZENDREL_PROBE_COMMAND("pngopt", "FILE... --preset N [--zopfli] [--strip safe|all|none] [--out FILE|DIR]",
                      pngopt_command);

}  // namespace
}  // namespace zendrel_probe
