#include "pipelines/png/pngopt/evaluate.h"

#include <algorithm>
#include <memory>
#include <new>
#include <numeric>

#include "pipelines/png/pngopt/chunks.h"
#include "pipelines/png/pngopt/deflate.h"
#include "pipelines/png/pngopt/parse.h"
#include "pipelines/png/pngopt/verify.h"
#include "pipelines/png/pngopt/write.h"
#include "thread_pool/thread_pool.h"

namespace zendrel_core::pngopt {
namespace {

constexpr int final_level = 12;
constexpr int zopfli_iterations = 15;
constexpr std::size_t brute_force_limit = 2u << 20;
constexpr std::size_t large_image = 4u << 20;

using FS = FilterStrategy;

void run_parallel(std::size_t count, const std::function<void(std::size_t)>& body) {
  if (count == 0) return;
  if (count == 1) {
    body(0);
    return;
  }
  thread_pool::ThreadPool::current_or_shared().parallel_for(count, body);
}

FilterStrategy rule_filter(const RawImage& image) {
  return (image.color == ColorType::Palette || image.depth < 8) ? FS::None : FS::MinSum;
}

struct Trial {
  std::size_t form = 0;
  FilterStrategy filter = FS::None;
  std::size_t size = 0;
};

struct Encoded {
  Bytes zlib;
  std::size_t form = 0;
  FilterStrategy filter = FS::None;
};

std::size_t raw_total(const std::vector<Reduced>& forms) {
  std::size_t total = 0;
  for (const Reduced& r : forms) total += r.image.data.size();
  return total;
}

// Large images: a quick look at every form (its usual filter at a fast level) drops the forms that are clearly
// behind before the full filter trials multiply them. Leaves the forms as they are when the run is stopped.
void screen_forms(std::vector<Reduced>& forms, const Plan& plan, const RunControl& control) {
  constexpr std::size_t screen_above = 256u << 10;
  constexpr int screen_level = 5;
  if (forms.size() < 2 || plan.filters.empty() || raw_total(forms) <= screen_above) return;
  std::vector<std::size_t> sizes(forms.size());
  run_parallel(forms.size(), [&](std::size_t i) {
    if (control.stopped()) return;
    auto filtered =
        std::make_shared<const Bytes>(filter_image(forms[i].image, rule_filter(forms[i].image), control.cancel));
    const auto zlib = deflate_zlib_stoppable(std::move(filtered), screen_level, control, StreamUse::Weighed);
    if (!zlib) return;
    sizes[i] = zlib->empty() ? static_cast<std::size_t>(-1) : zlib->size() + table_chunk_bytes(forms[i].image);
  });
  if (control.stopped()) return;
  const std::size_t best = *std::min_element(sizes.begin(), sizes.end());
  std::vector<Reduced> kept;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    if (sizes[i] <= best + best / 8) kept.push_back(std::move(forms[i]));
  }
  forms = std::move(kept);
}

}  // namespace

Plan plan_for(std::uint8_t preset, std::size_t raw_bytes) {
  Plan plan;
  const std::uint8_t p = std::min(preset, max_preset);
  plan.reduce.all_forms = p >= 2;
  plan.reduce.palette_orders = p >= 5 ? 4 : p >= 4 ? 3 : p >= 3 ? 2 : 1;
  plan.reduce.alpha_variants = p >= 4;
  switch (p) {
    case 0: break;
    case 1:
      plan.filters = {FS::None, FS::MinSum};
      plan.trial_level = 4;
      break;
    case 2:
      plan.filters = {FS::None, FS::MinSum, FS::Entropy};
      plan.trial_level = 5;
      break;
    case 3:
      plan.filters = {FS::None, FS::Sub, FS::Up, FS::Paeth, FS::MinSum, FS::Entropy, FS::Bigrams};
      plan.trial_level = 6;
      break;
    case 4:
      plan.filters = {FS::None, FS::Sub, FS::Up, FS::Average, FS::Paeth, FS::MinSum, FS::Entropy, FS::Bigrams};
      plan.trial_level = 8;
      plan.finalists = 2;
      break;
    default:
      plan.filters = {FS::None,   FS::Sub,     FS::Up,      FS::Average, FS::Paeth,
                      FS::MinSum, FS::Entropy, FS::Bigrams, FS::Brute};
      plan.trial_level = p == 5 ? 8 : 9;
      plan.finalists = p == 5 ? 2 : 3;
      if (raw_bytes > brute_force_limit) plan.filters.pop_back();
      break;
  }
  // Large images: the strongest level costs seconds per encoding, so only the best trial gets it.
  if (raw_bytes > large_image) {
    plan.finalists = 1;
    plan.trial_level = std::min(plan.trial_level, 8);
  }
  return plan;
}

namespace {

// The preset's plan for this source, narrowed by its ICC profile's colour space.
Plan plan_for_source(const Options& options, const RawImage& source, const std::vector<Chunk>& chunks) {
  Plan plan = plan_for(options.preset, source.data.size());
  plan.reduce.optimize_alpha = options.optimize_alpha;
  switch (icc_space(chunks)) {
    case IccSpace::Rgb: plan.reduce.allow_gray = false; break;
    case IccSpace::Gray: plan.reduce.allow_color = false; break;
    default: break;
  }
  return plan;
}

// Every form under every filter strategy at the preset's trial level, best first, cut to the finalists. A plan
// without filters ranks nothing: every form goes on with its rule filter. Trials not run because the run was
// stopped rank last; the caller looks at the flag before it uses the ranking.
std::vector<Trial> rank_trials(const std::vector<Reduced>& forms, const Plan& plan, const RunControl& control) {
  std::vector<Trial> ranked;
  if (plan.filters.empty()) {
    for (std::size_t f = 0; f < forms.size(); ++f) ranked.push_back({f, rule_filter(forms[f].image), 0});
  } else {
    std::vector<Trial> trials;
    for (std::size_t f = 0; f < forms.size(); ++f) {
      for (FilterStrategy s : plan.filters) trials.push_back({f, s, 0});
    }
    run_parallel(trials.size(), [&](std::size_t i) {
      trials[i].size = static_cast<std::size_t>(-1);
      if (control.stopped()) return;
      const RawImage& image = forms[trials[i].form].image;
      auto filtered = std::make_shared<const Bytes>(filter_image(image, trials[i].filter, control.cancel));
      const auto zlib = deflate_zlib_stoppable(std::move(filtered), plan.trial_level, control, StreamUse::Weighed);
      if (zlib && !zlib->empty()) trials[i].size = zlib->size() + table_chunk_bytes(image);
    });
    ranked = trials;
    std::stable_sort(ranked.begin(), ranked.end(), [](const Trial& a, const Trial& b) { return a.size < b.size; });
  }
  ranked.resize(
      std::min(ranked.size(), std::max<std::size_t>(plan.finalists, plan.filters.empty() ? ranked.size() : 1)));
  return ranked;
}

// The finalists at the final level; the smallest wins (the first on a tie). Its zlib stream is empty when
// every encoding ran out of memory or the run was stopped.
Encoded encode_finalists(const std::vector<Reduced>& forms, const std::vector<Trial>& ranked, const Hooks& hooks,
                         const RunControl& control) {
  std::vector<Encoded> finals(ranked.size());
  run_parallel(ranked.size(), [&](std::size_t i) {
    if (control.stopped()) return;
    RawImage image = forms[ranked[i].form].image;
    if (hooks.before_encode) hooks.before_encode(image);
    auto filtered = std::make_shared<const Bytes>(filter_image(image, ranked[i].filter, control.cancel));
    if (auto zlib = deflate_zlib_stoppable(std::move(filtered), final_level, control, StreamUse::Written)) {
      finals[i] = {std::move(*zlib), ranked[i].form, ranked[i].filter};
    }
  });
  std::size_t best = 0;
  auto total = [&](const Encoded& e) { return e.zlib.size() + table_chunk_bytes(forms[e.form].image); };
  for (std::size_t i = 0; i < finals.size(); ++i) {
    if (finals[i].zlib.empty()) continue;
    if (finals[best].zlib.empty() || total(finals[i]) < total(finals[best])) best = i;
  }
  return std::move(finals[best]);
}

// Zopfli's encoding of the chosen raster replaces the winner's stream when smaller.
void try_zopfli(const RawImage& chosen, Encoded& winner, const RunControl& control) {
  auto filtered = std::make_shared<const Bytes>(filter_image(chosen, winner.filter, control.cancel));
  if (control.stopped()) return;
  Bytes z = zopfli_zlib(std::move(filtered), zopfli_iterations, control);
  if (!z.empty() && z.size() < winner.zlib.size()) winner.zlib = std::move(z);
}

}  // namespace

result<Bytes> optimize_with_hooks(std::span<const std::uint8_t> png, const Options& options, const CancelFlag& cancel,
                                  const Hooks& hooks) {
  const RunControl control{cancel, hooks.compressing};
  try {
    auto decoded = decode(png, control.cancel);
    if (!decoded) return decoded.error();
    Decoded& d = *decoded;
    std::vector<Chunk> chunks = apply_chunk_rule(std::move(d.ancillary), options.chunks);

    if (control.stopped()) return control.stop_error();
    auto pixels = to_pixels(d.image, control.cancel);
    if (!pixels) return pixels.error();
    if (control.stopped()) return control.stop_error();
    const Plan plan = plan_for_source(options, d.image, chunks);
    std::vector<Reduced> forms = reduce(*pixels, d.image, plan.reduce);
    if (forms.empty()) forms.push_back({d.image, "source"});
    if (control.stopped()) return control.stop_error();
    screen_forms(forms, plan, control);
    if (control.stopped()) return control.stop_error();

    const std::vector<Trial> ranked = rank_trials(forms, plan, control);
    if (control.stopped()) return control.stop_error();
    Encoded winner = encode_finalists(forms, ranked, hooks, control);
    if (control.stopped()) return control.stop_error();
    if (winner.zlib.empty()) return make_error("out of memory compressing the image", ErrorKind::OutOfMemory);
    RawImage chosen = forms[winner.form].image;
    if (hooks.before_encode) hooks.before_encode(chosen);
    if (options.zopfli) try_zopfli(chosen, winner, control);
    if (control.stopped()) return control.stop_error();

    // The source's own image data, when not interlaced, is a valid encoding too: keep it when still smaller.
    std::span<const std::uint8_t> zlib = winner.zlib;
    if (!d.interlaced && d.idat.size() + table_chunk_bytes(d.image) < zlib.size() + table_chunk_bytes(chosen)) {
      chosen = d.image;
      zlib = d.idat;
    }
    const Bytes out = write_png(chosen, zlib, adapt_chunks(chunks, d.image, chosen));
    // The check decodes the whole result again: on a photograph, a stretch worth one more look.
    if (control.stopped()) return control.stop_error();
    if (auto st = verify_pixels(out, *pixels, options.optimize_alpha); !st) return st.error();
    return out;
  } catch (const std::bad_alloc&) {
    return make_error("out of memory optimising the image", ErrorKind::OutOfMemory);
  }
}

}  // namespace zendrel_core::pngopt
