/*
 * Reads and writes HEIC images through libheif, and recognises HEIF and AVIF files by their
 * brands. Metadata reading, decoding and the check of a helper's answer all start at
 * `openPrimary`; decoding then tests sizes before and after libheif's work and copies the rows
 * without padding. `encodeHeicStoppable` hands larger pictures to a helper process, where
 * `heicInHelper` rebuilds the image and calls the same `encodeHeic` that serves smaller ones here.
 * Both sides of that call must agree on the order of arguments and inputs.
 */
#include "platform/imagecodec/heif_codec.h"

#include <libheif/heif.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/imagecodec/heif_encoder_helper.h"
#include "platform/imagecodec/heif_structure.h"
#include "thread_pool/helper_process.h"

namespace zendrel::app {

namespace {

void ensureHeifReady() {
  // Loads the codec plugins once; never undone, as the process keeps using them.
  static std::once_flag once;
  // Threads arriving during the first call wait until it has finished, so none goes on to use
  // libheif half initialised.
  std::call_once(once, [] { (void)heif_init(nullptr); });
}

// These deleters tie libheif's C objects to unique_ptr, so every early return in the functions
// below releases what was acquired up to then.
struct ContextFree {
  void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
  void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
  void operator()(heif_image* image) const { heif_image_release(image); }
};
struct EncoderRelease {
  void operator()(heif_encoder* encoder) const { heif_encoder_release(encoder); }
};
struct DecodingOptionsFree {
  void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};
struct EncodingOptionsFree {
  void operator()(heif_encoding_options* options) const { heif_encoding_options_free(options); }
};

using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;
using Image = std::unique_ptr<heif_image, ImageRelease>;

// Big-endian, as box sizes and the Exif offset are stored: 00 00 00 18 gives 24. The casts come
// before the shifts because a byte of 0x80 or more shifted by 24 would overflow a signed int.
std::uint32_t be32(const std::uint8_t* p) noexcept {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// The brands of a leading "ftyp" box (major brand first); empty when there is none.
template <typename Visit>
void forEachBrand(std::span<const std::uint8_t> head, Visit&& visit) {
  // The smallest useful box has 16 bytes: size, "ftyp", major brand and minor version, 4 bytes
  // each.
  if (head.size() < 16 || std::memcmp(head.data() + 4, "ftyp", 4) != 0) return;
  // A box longer than the bytes at hand is read as far as they go.
  const std::size_t boxSize = std::min<std::size_t>(be32(head.data()), head.size());
  if (boxSize < 16) return;
  visit(std::string_view(reinterpret_cast<const char*>(head.data() + 8), 4));
  // Compatible brands start at 16, after the minor version at 12. A box of 24 bytes yields those
  // at 16 and 20; an incomplete brand at the end is ignored.
  for (std::size_t at = 16; at + 4 <= boxSize; at += 4)
    visit(std::string_view(reinterpret_cast<const char*>(head.data() + at), 4));
}

}  // namespace

bool hasHeifBrand(std::span<const std::uint8_t> head) noexcept {
  static constexpr std::array<std::string_view, 8> hevc = {"heic", "heix", "heim", "heis",
                                                           "hevc", "hevx", "hevm", "hevs"};
  bool heif = false;
  bool generic = false;
  bool avif = false;
  forEachBrand(head, [&](std::string_view brand) {
    if (std::find(hevc.begin(), hevc.end(), brand) != hevc.end()) heif = true;
    if (brand == "mif1" || brand == "msf1") generic = true;
    if (brand == "avif" || brand == "avis") avif = true;
  });
  // "mif1" and "msf1" name the container, not the codec, and AVIF files carry them too. So "mif1"
  // alone counts as HEIF, "mif1" with "avif" does not, and an HEVC brand counts whatever stands
  // beside it.
  return heif || (generic && !avif);
}

bool hasAvifBrand(std::span<const std::uint8_t> head) noexcept {
  bool avif = false;
  forEachBrand(head, [&](std::string_view brand) { avif = avif || brand == "avif" || brand == "avis"; });
  return avif;
}

namespace {

// The primary image of a file held in `bytes` (which must outlive it); null when libheif cannot read it.
Handle openPrimary(std::span<const std::uint8_t> bytes) {
  // Refuses empty input and anything above INT_MAX bytes before libheif sees it.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
  ensureHeifReady();
  Context context(heif_context_alloc());
  if (!context) return nullptr;
  heif_context_set_maximum_image_size_limit(context.get(), static_cast<int>(kMaxImageSide));
  if (heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(), nullptr).code !=
      heif_error_Ok)
    return nullptr;
  heif_image_handle* handle = nullptr;
  if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok) return nullptr;
  // The handle keeps the context alive.
  return Handle(handle);
}

QByteArray iccOf(const heif_image_handle* handle) {
  const heif_color_profile_type profile = heif_image_handle_get_color_profile_type(handle);
  // Only these two types hold raw ICC data; a picture described by nclx colour values gets an
  // empty profile.
  if (profile != heif_color_profile_type_prof && profile != heif_color_profile_type_rICC) return {};
  const std::size_t size = heif_image_handle_get_raw_color_profile_size(handle);
  if (size == 0 || size > static_cast<std::size_t>(INT_MAX)) return {};
  // The buffer starts uninitialised, so it is returned only after libheif reports that it filled
  // it.
  QByteArray icc(static_cast<qsizetype>(size), Qt::Uninitialized);
  if (heif_image_handle_get_raw_color_profile(handle, icc.data()).code != heif_error_Ok) return {};
  return icc;
}

// The first metadata block of `type` (and, when given, of that content type).
QByteArray metadataBlock(const heif_image_handle* handle, const char* type, const char* contentType) {
  const int count = heif_image_handle_get_number_of_metadata_blocks(handle, type);
  if (count <= 0) return {};
  std::vector<heif_item_id> ids(static_cast<std::size_t>(count));
  const int listed = heif_image_handle_get_list_of_metadata_block_IDs(handle, type, ids.data(), count);
  // Goes by the number of ids actually listed. A block that has another content type, is empty or
  // cannot be read is passed over, so a later usable one can still be returned.
  for (int i = 0; i < listed; ++i) {
    if (contentType != nullptr) {
      const char* content = heif_image_handle_get_metadata_content_type(handle, ids[i]);
      if (content == nullptr || std::strcmp(content, contentType) != 0) continue;
    }
    const std::size_t size = heif_image_handle_get_metadata_size(handle, ids[i]);
    if (size == 0 || size > static_cast<std::size_t>(INT_MAX)) continue;
    QByteArray block(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (heif_image_handle_get_metadata(handle, ids[i], block.data()).code == heif_error_Ok) return block;
  }
  return {};
}

}  // namespace

std::optional<HeifMetadataBlocks> readHeifMetadata(std::span<const std::uint8_t> bytes) {
  try {
    Handle handle = openPrimary(bytes);
    if (!handle) return std::nullopt;
    // Blocks the picture lacks stay empty; an empty result as a whole means that the file could
    // not be opened or memory ran out.
    HeifMetadataBlocks blocks;
    // An Exif item starts with the offset of the TIFF header from the end of that 4-byte field.
    const QByteArray exif = metadataBlock(handle.get(), "Exif", nullptr);
    if (exif.size() >= 4) {
      const std::uint32_t offset = be32(reinterpret_cast<const std::uint8_t*>(exif.constData()));
      // Keeps what follows the 4-byte field and the offset: in an item of 20 bytes with offset 6,
      // 6 is below 16 and the data starts at byte 10. An offset that leaves no data gives no Exif,
      // and the comparison also keeps 4 + offset from wrapping.
      if (offset < static_cast<std::uint32_t>(exif.size() - 4)) blocks.exif = exif.mid(4 + offset);
    }
    // "mime" items can hold any kind of content, so the content type picks out the XMP packet.
    blocks.xmp = metadataBlock(handle.get(), "mime", "application/rdf+xml");
    blocks.icc = iccOf(handle.get());
    return blocks;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<DecodedImage> decodeHeif(std::span<const std::uint8_t> bytes) {
  try {
    Handle handle = openPrimary(bytes);
    // The handle alone is not enough: the pictures declared in the raw bytes have to pass as well
    // before any decoding starts.
    if (!handle || !declaredPicturesAcceptable(bytes)) return std::nullopt;

    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const unsigned pixelBytes = alpha ? 4 : 3;
    // Both the stored size (ispe) and the shown size must be sane before libheif allocates anything.
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    const int storedWidth = heif_image_handle_get_ispe_width(handle.get());
    const int storedHeight = heif_image_handle_get_ispe_height(handle.get());
    // Rejects non-positive sizes while they are still signed, ahead of the casts to unsigned.
    if (width <= 0 || height <= 0 || storedWidth <= 0 || storedHeight <= 0) return std::nullopt;
    // A picture of 13,000 x 13,000 takes 507,000,000 bytes as RGB and passes, but 676,000,000 as
    // RGBA and is refused.
    if (!dimensionsAcceptable(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height), pixelBytes) ||
        !dimensionsAcceptable(static_cast<std::uint64_t>(storedWidth), static_cast<std::uint64_t>(storedHeight),
                              pixelBytes))
      return std::nullopt;

    std::unique_ptr<heif_decoding_options, DecodingOptionsFree> options(heif_decoding_options_alloc());
    if (!options) return std::nullopt;
    // Sources with more than 8 bits per channel are reduced to 8, which the bit depth check after
    // decoding insists on.
    options->convert_hdr_to_8bit = 1;
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get())
            .code != heif_error_Ok)
      return std::nullopt;
    Image image(rawImage);

    // The copy below relies on the size of the decoded image, not on the one the handle announced,
    // so the limits are applied again to it.
    const int decodedWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (decodedWidth <= 0 || decodedHeight <= 0 ||
        !dimensionsAcceptable(static_cast<std::uint64_t>(decodedWidth), static_cast<std::uint64_t>(decodedHeight),
                              pixelBytes))
      return std::nullopt;
    int stride = 0;
    const std::uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (plane == nullptr || heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved) != 8)
      return std::nullopt;

    // `orientation` keeps its default of 1, since libheif applies the file's own rotation and
    // mirroring while decoding.
    DecodedImage out;
    out.width = static_cast<std::uint32_t>(decodedWidth);
    out.height = static_cast<std::uint32_t>(decodedHeight);
    out.hasAlpha = alpha;
    const std::size_t rowBytes = out.rowBytes();
    // libheif may pad its rows. An RGB row of 101 pixels has 303 bytes; a stride of 304 would
    // carry one more, which the row-wise copy drops. A stride below the row size would make that
    // copy read beyond the row.
    if (stride < 0 || static_cast<std::size_t>(stride) < rowBytes) return std::nullopt;
    out.pixels.resize(rowBytes * out.height);
    for (std::uint32_t y = 0; y < out.height; ++y)
      std::memcpy(out.pixels.data() + rowBytes * y, plane + static_cast<std::size_t>(stride) * y, rowBytes);

    out.iccProfile = iccOf(handle.get());
    return out;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

namespace {

// Called from within libheif's C interface, which an exception must not cross: running out of
// memory becomes an error code, and `heif_context_write` then reports the failure. Appending lets
// the output arrive in several pieces.
heif_error appendToByteArray(heif_context* /*context*/, const void* data, size_t size, void* userdata) {
  auto* out = static_cast<QByteArray*>(userdata);
  try {
    out->append(static_cast<const char*>(data), static_cast<qsizetype>(size));
  } catch (const std::bad_alloc&) {
    return heif_error{heif_error_Memory_allocation_error, heif_suberror_Unspecified, "out of memory"};
  }
  return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

}  // namespace

std::vector<std::pair<std::string, std::string>> heicThreadSettings(int threads) {
  // The "x265:" prefix passes the rest of the name on to x265. The pool size is the thread count,
  // at least 1, so 0 and negative counts become "1". A still picture has a single frame, so more
  // frame threads would bring nothing.
  return {{"x265:pools", std::to_string(std::max(threads, 1))}, {"x265:frame-threads", "1"}};
}

std::optional<QByteArray> encodeHeic(const DecodedImage& image, int quality, const QByteArray& exif,
                                     const QByteArray& xmp, int threads) {
  // The buffer must match the declared size exactly, because the row copy below reads rowBytes() x
  // height bytes from it without further checks.
  if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide || image.height > kMaxImageSide ||
      image.pixels.size() != image.rowBytes() * image.height)
    return std::nullopt;
  ensureHeifReady();
  try {
    Context context(heif_context_alloc());
    if (!context) return std::nullopt;
    heif_encoder* rawEncoder = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code != heif_error_Ok)
      return std::nullopt;
    std::unique_ptr<heif_encoder, EncoderRelease> encoder(rawEncoder);
    // Out-of-range qualities are moved to the nearest end: 120 is encoded as 100, -5 as 0.
    if (heif_encoder_set_lossy_quality(encoder.get(), std::clamp(quality, 0, 100)).code != heif_error_Ok)
      return std::nullopt;
    // An HEVC encoder that does not accept these settings fails the whole encoding; it never runs
    // with a thread count of its own choosing.
    for (const auto& [name, value] : heicThreadSettings(threads)) {
      if (heif_encoder_set_parameter_string(encoder.get(), name.c_str(), value.c_str()).code != heif_error_Ok)
        return std::nullopt;
    }

    heif_image* rawImage = nullptr;
    const auto width = static_cast<int>(image.width);
    const auto height = static_cast<int>(image.height);
    if (heif_image_create(width, height, heif_colorspace_RGB,
                          image.hasAlpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawImage)
            .code != heif_error_Ok)
      return std::nullopt;
    Image pixels(rawImage);
    if (heif_image_add_plane(pixels.get(), heif_channel_interleaved, width, height, 8).code != heif_error_Ok)
      return std::nullopt;
    // libheif chooses the stride of the new plane, so the packed rows are copied one at a time to
    // where each begins.
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(pixels.get(), heif_channel_interleaved, &stride);
    const std::size_t rowBytes = image.rowBytes();
    if (plane == nullptr || stride < 0 || static_cast<std::size_t>(stride) < rowBytes) return std::nullopt;
    for (std::uint32_t y = 0; y < image.height; ++y)
      std::memcpy(plane + static_cast<std::size_t>(stride) * y, image.pixels.data() + rowBytes * y, rowBytes);
    // The profile belongs to the pixel image and has to be attached before encoding to end up with
    // the encoded picture.
    if (!image.iccProfile.isEmpty() &&
        heif_image_set_raw_color_profile(pixels.get(), "prof", image.iccProfile.constData(),
                                         static_cast<size_t>(image.iccProfile.size()))
                .code != heif_error_Ok)
      return std::nullopt;

    std::unique_ptr<heif_encoding_options, EncodingOptionsFree> options(heif_encoding_options_alloc());
    if (!options) return std::nullopt;
    options->save_alpha_channel = image.hasAlpha ? 1 : 0;
    // Exif and XMP are linked to the encoded picture through this handle, so they can be added
    // only after encoding and before the context is written.
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_encode_image(context.get(), pixels.get(), encoder.get(), options.get(), &rawHandle).code !=
        heif_error_Ok)
      return std::nullopt;
    Handle handle(rawHandle);
    // Takes the Exif data without the leading offset field, the form `readHeifMetadata` returns;
    // libheif writes that field itself.
    if (!exif.isEmpty() &&
        heif_context_add_exif_metadata(context.get(), handle.get(), exif.constData(), static_cast<int>(exif.size()))
                .code != heif_error_Ok)
      return std::nullopt;
    if (!xmp.isEmpty() &&
        heif_context_add_XMP_metadata(context.get(), handle.get(), xmp.constData(), static_cast<int>(xmp.size()))
                .code != heif_error_Ok)
      return std::nullopt;

    QByteArray out;
    // The 1 is the version of the writer structure; `out` reaches the callback as its user data.
    heif_writer writer{1, &appendToByteArray};
    if (heif_context_write(context.get(), &writer, &out).code != heif_error_Ok) return std::nullopt;
    return out;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

namespace {

// Pictures from this size on take x265 a tenth of a second or more: they are encoded in a helper process.
constexpr std::uint64_t kEncodesLong = 65'536;

// A view without ownership: the byte array must outlive it and stay unchanged while it is used.
std::span<const std::uint8_t> bytesOf(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

QByteArray byteArrayOf(std::span<const std::uint8_t> bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Whether `bytes` are a HEIC file whose primary image has the size asked for: the check of a helper's answer.
bool isHeicOfSize(std::span<const std::uint8_t> bytes, std::uint32_t width, std::uint32_t height) {
  // The brand test comes first, as it needs only the head of the answer. After it the container is
  // opened for the size of its primary image, but no pixels are decoded.
  if (!hasHeifBrand(bytes)) return false;
  try {
    const Handle handle = openPrimary(bytes);
    return handle && heif_image_handle_get_width(handle.get()) == static_cast<int>(width) &&
           heif_image_handle_get_height(handle.get()) == static_cast<int>(height);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

int heicEncoderThreads(std::optional<std::uint32_t> budget) {
  // A budget above 0 wins over the processor count; a budget of 0 counts as none. The cap keeps
  // the value well within int.
  if (budget && *budget > 0) return static_cast<int>(std::min<std::uint32_t>(*budget, 65'535));
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // Counts the processors this process may run on, not those installed: pinned to 2 of 16 it gives
  // 2. If the call fails, for instance because the kernel's mask does not fit `cpu_set_t`, one
  // thread is used.
  return ::sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? std::max(CPU_COUNT(&allowed), 1) : 1;
}

std::optional<QByteArray> encodeHeicStoppable(const DecodedImage& image, int quality, const QByteArray& exif,
                                              const QByteArray& xmp, std::optional<std::uint32_t> budget,
                                              const std::function<bool()>& stop) {
  namespace pool = zendrel_core::thread_pool;
  // An empty `stop` means that nobody can stop the work. After this check only the helper run
  // looks at it; an encoding in this process runs to its end.
  if (stop && stop()) return std::nullopt;
  const int threads = heicEncoderThreads(budget);
  // 256 x 256 is exactly 65,536 and goes to the helper, while 255 x 256 stays here. The product is
  // formed in 64 bits so that large sides cannot wrap it to a small number.
  if (std::uint64_t{image.width} * image.height >= kEncodesLong) {
    if (auto program = pool::helper_program(pool::heif_encoder_helper)) {
      // The numbers after "heic" are read by position in `heicInHelper`, with the width at index
      // 0, and the four inputs are pixels, ICC profile, Exif and XMP. A change of order here must
      // be made there too. The inputs are views into the caller's buffers, which have to stay
      // alive until the helper has ended.
      const pool::HelperCall call{
          *program,
          {"heic", std::to_string(image.width), std::to_string(image.height), image.hasAlpha ? "1" : "0",
           std::to_string(quality), std::to_string(threads)},
          {image.pixels, bytesOf(image.iccProfile), bytesOf(exif), bytesOf(xmp)},
          [&image](std::span<const std::uint8_t> answer) { return isHeicOfSize(answer, image.width, image.height); },
          "a valid HEIC image"};
      auto outcome = pool::run_helper(call, stop);
      // Only a helper that never started leads on to encoding in this process. Once it has run, a
      // failure, stop or rejected answer is final and is not tried again here.
      switch (outcome.end) {
        case pool::HelperOutcome::End::Done: return byteArrayOf(outcome.output);
        case pool::HelperOutcome::End::Failed:
        case pool::HelperOutcome::End::Stopped:
        case pool::HelperOutcome::End::Broken: return std::nullopt;  // a bad answer among them: never an output
        case pool::HelperOutcome::End::NotStarted: break;
      }
    }
  }
  return encodeHeic(image, quality, exif, xmp, threads);
}

zendrel_core::result<zendrel_core::Bytes> heicInHelper(std::span<const std::string_view> arguments,
                                                       std::span<const std::span<const std::uint8_t>> inputs) {
  namespace pool = zendrel_core::thread_pool;
  const auto width = pool::number_argument<std::uint32_t>(arguments, 0);
  const auto height = pool::number_argument<std::uint32_t>(arguments, 1);
  const auto alpha = pool::number_argument<int>(arguments, 2);
  const auto quality = pool::number_argument<int>(arguments, 3);
  const auto threads = pool::number_argument<int>(arguments, 4);
  // An empty XMP, Exif or profile still arrives as an input of zero bytes, so there are four in
  // every proper call.
  if (!width || !height || !alpha || !quality || !threads || inputs.size() != 4)
    return zendrel_core::make_error("heic: bad call");
  DecodedImage image;
  image.width = *width;
  image.height = *height;
  image.hasAlpha = *alpha != 0;
  // The pixel count is not compared with the size here; `encodeHeic` does that, and a mismatch
  // comes back as "encoding failed".
  image.pixels.assign(inputs[0].begin(), inputs[0].end());
  image.iccProfile = byteArrayOf(inputs[1]);
  const auto heic = encodeHeic(image, *quality, byteArrayOf(inputs[2]), byteArrayOf(inputs[3]), *threads);
  if (!heic) return zendrel_core::make_error("heic: encoding failed");
  return zendrel_core::Bytes(heic->begin(), heic->end());
}

}  // namespace zendrel::app
