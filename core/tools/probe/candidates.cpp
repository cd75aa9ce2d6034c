// zendrel-probe candidates FILE [--policy P] [--lossy] [--quality N] [--out DIR]
// Runs the file's pipeline on its bytes as a batch would and prints one line per candidate.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "format/format.h"
#include "orchestrator/dispatch.h"
#include "orchestrator/options.h"
#include "probe.h"

namespace zendrel_probe {
namespace {

using namespace zendrel_core;

// Matches the exact lower-case spellings only; anything else is nullopt, which the caller reports
// as an unknown policy.
std::optional<config::MetadataPolicy> parse_policy(const std::string& text) {
  if (text == "strip_all") return config::MetadataPolicy::StripAll;
  if (text == "keep_color") return config::MetadataPolicy::KeepColor;
  if (text == "keep_copyright") return config::MetadataPolicy::KeepCopyright;
  if (text == "keep_all") return config::MetadataPolicy::KeepAll;
  return std::nullopt;
}

// Turns a candidate's name into one path component: "a/b c" becomes "a_b_c", so no slash can point
// into another folder. The cast matters because isalnum is undefined for negative char values.
std::string file_name_safe(const std::string& name) {
  std::string out;
  for (char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
  return out;
}

// Returns 2 for bad arguments, with the message on stderr, and 1 when reading or the pipeline
// fails, with a JSON error on stdout. The options first change a default profile, and the
// pipeline's input is then derived from it.
int candidates_command(const std::vector<std::string>& args) {
  std::string path;
  std::string out_dir;
  bool lossy = false;
  std::optional<int> quality;
  auto profile = default_profile("probe");
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--policy" && has_value) {
      // The increment consumes the value, so the loop does not take it for FILE, and args[i] below
      // names the value.
      const auto policy = parse_policy(args[++i]);
      if (!policy) {
        std::cerr << "unknown policy: " << args[i] << "\n";
        return 2;
      }
      profile.global.metadata = *policy;
    } else if (arg == "--lossy") {
      lossy = true;
    } else if (arg == "--quality" && has_value) {
      quality = std::stoi(args[++i]);
    } else if (arg == "--out" && has_value) {
      out_dir = args[++i];
    } else if (path.empty()) {
      // The first argument that no option claims is FILE; a second one is refused.
      path = arg;
    } else {
      std::cerr << "unexpected argument: " << arg << "\n";
      return 2;
    }
  }
  if (path.empty()) {
    std::cerr << "usage: zendrel-probe candidates FILE [--policy P] [--lossy] [--quality N] [--out DIR]\n";
    return 2;
  }
  const auto read = read_input(path);
  if (!read.ok()) {
    std::cout << "{\"error\":" << json_string(read.error().text()) << "}\n";
    return 1;
  }
  const std::vector<std::uint8_t>& bytes = *read;

  auto& formats = profile.formats;
  // One switch sets all four formats, since the file's format is not known until detect has run.
  formats.jpeg.lossy = formats.png.lossy = formats.gif.lossy = formats.webp.lossy = lossy;
  // Without --quality the profile's own defaults stay in force.
  if (quality) {
    formats.jpeg.quality = static_cast<std::uint8_t>(*quality);
    formats.webp.quality = static_cast<std::uint8_t>(*quality);
  }
  const Format format = format::detect(bytes);
  orchestrator::PipelineInput input;
  input.working = bytes;
  input.original = bytes;
  // Must come after the overrides above, because the options are worked out from formats as it
  // stands at this call.
  input.lossy = orchestrator::lossy_options(formats, format);
  input.png = orchestrator::png_lossless_opts(formats, profile.global.metadata);
  input.metadata = profile.global.metadata;
  const auto result = orchestrator::run_pipeline(format, input, CancelFlag::never());
  // Two layers to check in this order: an empty result means there is no pipeline for the format,
  // while a present one may still hold an Error.
  if (!result) {
    std::cout << "{\"error\":" << json_string("format not supported yet: " + std::string(format::display_name(format)))
              << "}\n";
    return 1;
  }
  if (!result->ok()) {
    std::cout << "{\"error\":" << json_string(result->error().text()) << "}\n";
    return 1;
  }
  // A path without a slash gives npos, and npos + 1 wraps to 0, so the whole path is the stem.
  const std::string stem = path.substr(path.find_last_of('/') + 1);
  for (const Candidate& candidate : result->value()) {
    // The object stays open until the end of the loop body so that "file" can still join the same
    // line.
    std::cout << "{\"name\":" << json_string(candidate.name) << ",\"size\":" << candidate.bytes.size();
    if (!out_dir.empty()) {
      // With --out out, the input photos/cat.jpg and a candidate named "a b" give out/cat.jpg.a_b.
      const std::string file = out_dir + "/" + stem + "." + file_name_safe(candidate.name);
      // ofstream creates no folders: if out_dir does not exist, the open fails and the line is
      // printed without "file".
      std::ofstream out(file, std::ios::binary);
      out.write(reinterpret_cast<const char*>(candidate.bytes.data()),
                static_cast<std::streamsize>(candidate.bytes.size()));
      if (out) std::cout << ",\"file\":" << json_string(file);
    }
    std::cout << "}\n";
  }
  return 0;
}

ZENDREL_PROBE_COMMAND("candidates",
                      "FILE [--policy strip_all|keep_color|keep_copyright|keep_all] [--lossy] "
                      "[--quality N] [--out DIR]",
                      candidates_command);

}  // namespace
}  // namespace zendrel_probe
