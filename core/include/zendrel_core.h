/* The engine's only public header: the C interface of libzendrel_core.so.
 *
 * Integers, booleans (as int8_t 0/1) and handles pass directly; every other value travels serialised
 * (big-endian, unpadded) in an EngineBuffer whose storage belongs to the engine's allocator. Every call but the
 * handshake exports and the callback registration takes a CallStatus pointer last; the caller zeroes it first.
 * A buffer passed as an argument belongs to the engine from the moment of the call; a buffer returned or received
 * in a callback belongs to the receiver, who frees it with zendrel_core_buffer_free. */
#ifndef ZENDREL_CORE_H
#define ZENDREL_CORE_H

#include <stdint.h>

// Marks a symbol as exported, so it stays callable from outside the shared library even when the
// build hides symbols by default. A new entry point needs it as well as its place inside the
// extern "C" block, which keeps its name unmangled.
#define ZENDREL_CORE_API __attribute__((visibility("default")))

#ifdef __cplusplus
// No exception may unwind into a C caller. With noexcept, one that escapes an entry point ends the
// process, so failures have to be turned into a CallStatus before the function returns. C has no
// such keyword, hence the empty definition in the other branch.
#define ZENDREL_CORE_NOEXCEPT noexcept
extern "C" {
#else
#define ZENDREL_CORE_NOEXCEPT
#endif

// Passed and returned by value, so each copy of the struct points at the same storage and only one
// of them may be freed. Field order and widths are part of the binary interface and must match the
// application's own declaration.
typedef struct EngineBuffer {
  uint64_t capacity; /* bytes allocated */
  uint64_t len;      /* bytes in use, never above capacity */
  // An empty buffer may still own storage: capacity 64 with len 0 has a real pointer that must be
  // freed. Test capacity, not len, to tell whether there is anything to release.
  uint8_t* data;     /* null only when capacity and len are both 0 */
} EngineBuffer;

/* Application-owned bytes lent to the engine for one call. */
typedef struct BorrowedBytes {
  // Signed 32-bit, unlike the 64-bit lengths of EngineBuffer, so one loan covers at most
  // 2147483647 bytes.
  int32_t len;
  // Read-only and still the application's after the call, the opposite of an EngineBuffer
  // argument, which changes owner.
  const uint8_t* data;
} BorrowedBytes;

/* code: 0 success, 1 declared error (never produced), 2 unexpected failure with the message in errorBuf as raw
 * UTF-8, 3 cancelled (never produced). */
typedef struct CallStatus {
  // Holds one of the ZENDREL_CALL_ values below. A status the caller has zeroed already reads as
  // success with an empty errorBuf, which is why zeroing has to come before the call.
  int8_t code;
  EngineBuffer errorBuf;
} CallStatus;

// Success must stay 0 to agree with a zeroed CallStatus. The values cross the library boundary as
// plain numbers in an int8_t, so renumbering them on one side would change the meaning of a status
// without any compile error.
enum {
  ZENDREL_CALL_SUCCESS = 0,
  ZENDREL_CALL_ERROR = 1,
  ZENDREL_CALL_UNEXPECTED_ERROR = 2,
  ZENDREL_CALL_CANCELLED = 3
};

/* The application's progress callbacks. The engine hands each argument buffer over to the application; the return
 * slot is one byte the application leaves alone; the status is zeroed by the engine and written by the application
 * only to report a failure. */
typedef void (*ProgressListenerFreeFn)(uint64_t handle);
// Returns a handle in the application's own numbering; free and clone have no status pointer, so
// neither can report a failure to the engine.
typedef uint64_t (*ProgressListenerCloneFn)(uint64_t handle);
// Callbacks return void and give their outcome through the last two pointers.
typedef void (*ProgressListenerOnFileStartFn)(uint64_t handle, EngineBuffer path, uint8_t* return_slot,
                                              CallStatus* status);
// The result is laid out as ZENDREL_WIRE_FILE_RESULT. A file that could not be processed is told
// by its optional error field; the status is for a failure of the callback itself.
typedef void (*ProgressListenerOnFileDoneFn)(uint64_t handle, EngineBuffer result, uint8_t* return_slot,
                                             CallStatus* status);
// The summary is laid out as ZENDREL_WIRE_BATCH_SUMMARY: three u64 values with no padding, 24
// bytes. A bytes_before of 1000 arrives as 00 00 00 00 00 00 03 E8.
typedef void (*ProgressListenerOnAllDoneFn)(uint64_t handle, EngineBuffer summary, uint8_t* return_slot,
                                            CallStatus* status);

// Entries are found by position, so both sides must declare them in this order. The checksums
// below hash the callbacks' signatures, not their places in this table, so they do not change when
// two entries are swapped.
typedef struct ProgressListenerVTable {
  ProgressListenerFreeFn free;
  ProgressListenerCloneFn clone;
  ProgressListenerOnFileStartFn on_file_start;
  ProgressListenerOnFileDoneFn on_file_done;
  ProgressListenerOnAllDoneFn on_all_done;
} ProgressListenerVTable;

/* Buffers. */
ZENDREL_CORE_API EngineBuffer zendrel_core_buffer_from_bytes(BorrowedBytes bytes,
                                                             CallStatus* status) ZENDREL_CORE_NOEXCEPT;
// Takes the struct by value, so the caller's copy keeps its old pointer afterwards and must not be
// read or freed again.
ZENDREL_CORE_API void zendrel_core_buffer_free(EngineBuffer buffer, CallStatus* status) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API EngineBuffer zendrel_core_buffer_alloc(uint64_t size, CallStatus* status) ZENDREL_CORE_NOEXCEPT;
// Consumes the buffer it is given: go on with the returned one only, since the storage behind the
// old struct may be gone.
ZENDREL_CORE_API EngineBuffer zendrel_core_buffer_reserve(EngineBuffer buffer, uint64_t additional,
                                                          CallStatus* status) ZENDREL_CORE_NOEXCEPT;

/* Handshake. */
ZENDREL_CORE_API uint32_t zendrel_core_contract_version(void) ZENDREL_CORE_NOEXCEPT;
// These exports take no status and no arguments, so the application can compare them with its own
// constants before it sends the engine any serialised value.
ZENDREL_CORE_API uint16_t zendrel_core_checksum_func_default_profile(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_func_delete_profile(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_func_detect_image_format(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_func_load_profiles(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_func_run_job(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_func_run_job_with_handle(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_func_save_profile(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_func_history_clear(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_func_history_overview(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_func_history_record(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_func_history_summary(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_method_jobhandle_cancel(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_method_jobhandle_is_cancelled(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_constructor_jobhandle_new(void) ZENDREL_CORE_NOEXCEPT;
// The callbacks are checked too, although the application implements them: the engine serialises
// their arguments, so both sides must agree on those layouts as well.
ZENDREL_CORE_API uint16_t zendrel_core_checksum_method_progresslistener_on_file_start(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_method_progresslistener_on_file_done(void) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API uint16_t zendrel_core_checksum_method_progresslistener_on_all_done(void) ZENDREL_CORE_NOEXCEPT;

/* Engine operations. String arguments are raw UTF-8 without a count; the other buffers hold one serialised value. */
ZENDREL_CORE_API EngineBuffer zendrel_core_fn_func_default_profile(EngineBuffer name,
                                                                   CallStatus* status) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API EngineBuffer zendrel_core_fn_func_load_profiles(CallStatus* status) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API void zendrel_core_fn_func_save_profile(EngineBuffer profile, CallStatus* status) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API void zendrel_core_fn_func_delete_profile(EngineBuffer name, CallStatus* status) ZENDREL_CORE_NOEXCEPT;
// The image bytes are not a string argument, so they come as one serialised value and not as the
// bare file content.
ZENDREL_CORE_API EngineBuffer zendrel_core_fn_func_detect_image_format(EngineBuffer bytes,
                                                                       CallStatus* status) ZENDREL_CORE_NOEXCEPT;
// The returned u64 is a job handle that stands for one reference, and the caller has to give it up
// in the end. The listener is a handle of the application's, which the engine uses through the
// registered callback table.
ZENDREL_CORE_API uint64_t zendrel_core_fn_func_run_job(EngineBuffer job, uint64_t listener,
                                                       CallStatus* status) ZENDREL_CORE_NOEXCEPT;
// Returns no handle and consumes the one passed in. To be able to cancel the job while it runs,
// clone the handle before this call and keep the clone.
ZENDREL_CORE_API void zendrel_core_fn_func_run_job_with_handle(EngineBuffer job, uint64_t listener, uint64_t handle,
                                                               CallStatus* status) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API int8_t zendrel_core_fn_func_history_record(EngineBuffer store_path, EngineBuffer entries,
                                                            CallStatus* status) ZENDREL_CORE_NOEXCEPT;
// The store path is raw UTF-8 while the period is a serialised enumeration. The offset is signed
// and counted in seconds, so one hour is 3600.
ZENDREL_CORE_API EngineBuffer zendrel_core_fn_func_history_summary(EngineBuffer store_path, EngineBuffer period,
                                                                   int32_t utc_offset_seconds,
                                                                   CallStatus* status) ZENDREL_CORE_NOEXCEPT;
// The current time comes from the caller, as an i64 like the timestamps of the history entries.
ZENDREL_CORE_API EngineBuffer zendrel_core_fn_func_history_overview(EngineBuffer store_path, int64_t now,
                                                                    int32_t utc_offset_seconds, uint32_t months,
                                                                    CallStatus* status) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API int8_t zendrel_core_fn_func_history_clear(EngineBuffer store_path,
                                                           CallStatus* status) ZENDREL_CORE_NOEXCEPT;

/* The job handle: the u64 is the shared object's address and stands for one reference. Every handle argument
 * consumes the reference it stands for; clone first to keep one. */
ZENDREL_CORE_API uint64_t zendrel_core_fn_constructor_jobhandle_new(CallStatus* status) ZENDREL_CORE_NOEXCEPT;
// The result stands for a further reference to the same object, to be given up separately from the
// others.
ZENDREL_CORE_API uint64_t zendrel_core_fn_clone_jobhandle(uint64_t handle, CallStatus* status) ZENDREL_CORE_NOEXCEPT;
ZENDREL_CORE_API void zendrel_core_fn_free_jobhandle(uint64_t handle, CallStatus* status) ZENDREL_CORE_NOEXCEPT;
// Uses up the handle, as a free would. A caller that still wants to ask is_cancelled afterwards
// needs a clone made beforehand.
ZENDREL_CORE_API void zendrel_core_fn_method_jobhandle_cancel(uint64_t handle,
                                                              CallStatus* status) ZENDREL_CORE_NOEXCEPT;
// Polling costs one reference a call: to ask twice and still hold the job, clone twice and pass
// the clones. A handle already consumed may be the address of a destroyed object.
ZENDREL_CORE_API int8_t zendrel_core_fn_method_jobhandle_is_cancelled(uint64_t handle,
                                                                      CallStatus* status) ZENDREL_CORE_NOEXCEPT;

/* Registers the application's callback table, which must stay valid for the rest of the process. */
ZENDREL_CORE_API void zendrel_core_fn_init_callback_vtable_progresslistener(const ProgressListenerVTable* vtable)
    ZENDREL_CORE_NOEXCEPT;

#ifdef __cplusplus
} /* extern "C" */

#include <cstdint>
#include <string_view>

// What both sides compile in for the start-up handshake. Each checksum hashes the operation's signature together
// with the byte layout of every value it carries, so a change to either on one side only fails the handshake.
namespace zendrel_contract {

// Covers what the checksums cannot: the layouts of EngineBuffer, CallStatus and the callback table
// appear in none of the hashed signatures.
inline constexpr std::uint32_t kContractVersion = 30;

// 32-bit FNV-1a over the text, folded to 16 bits. Being constexpr, it turns the long signature
// strings below into plain numbers at compile time. For "a" the 32-bit hash is 0xE40C292C and the
// result is 0xE40C ^ 0x292C = 0xCD20.
[[nodiscard]] constexpr std::uint16_t signature_checksum(std::string_view signature) noexcept {
  std::uint32_t hash = 2166136261u;
  for (char c : signature) {
    // Where char is signed, a byte from 0x80 up would otherwise be sign-extended and flip the
    // upper 24 bits too, giving a different checksum from one platform to another.
    hash ^= static_cast<std::uint8_t>(c);
    // Relies on unsigned arithmetic wrapping modulo 2^32. The xor has to come before the
    // multiplication; the other order is a different hash.
    hash *= 16777619u;
  }
  // Folds the upper half into the lower one, so that all 32 bits have a part in the result.
  return static_cast<std::uint16_t>((hash >> 16) ^ (hash & 0xFFFFu));
}

// Wire layouts, fields in order. Enumerations are "enum<Name>:<case count>".
#define ZENDREL_WIRE_FORMAT "enumFormat:13"
// The two fields that open each format's settings. It has no braces or trailing comma, because it
// is spliced in right after an opening brace and the text that follows brings its own comma.
#define ZENDREL_WIRE_FORMAT_HEAD "action:enumFormatAction:3,convert_to:opt<" ZENDREL_WIRE_FORMAT ">"
// Adjacent literals join into one string, so line breaks between them are free, but each character
// inside the quotes counts. Values carry no names or tags on the wire, so the order here must be
// the order in which they are written and read. A change alters five checksums: default_profile,
// load_profiles, save_profile, run_job and run_job_with_handle.
#define ZENDREL_WIRE_PROFILE                                                                            \
  "Profile{name:string,version:u32,global:GlobalSettings{metadata:enumMetadataPolicy:4,"                \
  "resize:opt<ResizeSettings{max_w:u32,max_h:u32,no_upscale:bool}>,keep_originals:enumKeepOriginals:3," \
  "quality_guard:opt<QualityGuard{metric:enumQualityMetric:1,min:u32}>,preserve_dates:bool},"           \
  "formats:FormatSettings{"                                                                             \
  "png:PngSettings{" ZENDREL_WIRE_FORMAT_HEAD                                                           \
  ",lossy:bool,quantize:PngQuantize{quality_min:u8,quality_max:u8,"                                     \
  "colors:u16,dithering:f32},lossless:PngLossless{pngopt_level:enumOptLevel:8,zopfli:bool,"             \
  "strip:enumStripPolicy:3}},"                                                                          \
  "jpeg:JpegSettings{" ZENDREL_WIRE_FORMAT_HEAD                                                         \
  ",lossy:bool,encoder:enumJpegEncoder:2,quality:u8,"                                                   \
  "chroma_subsampling:enumChromaSubsampling:3,progressive:bool,trellis:bool},"                          \
  "gif:GifSettings{" ZENDREL_WIRE_FORMAT_HEAD                                                           \
  ",lossy:bool,lossy_level:u16,colors:u16,dithering:f32,"                                               \
  "optimize_frames:bool},"                                                                              \
  "webp:WebpSettings{" ZENDREL_WIRE_FORMAT_HEAD                                                         \
  ",lossy:bool,quality:u8,method:u8,alpha_quality:u8},"                                                 \
  "avif:AvifSettings{" ZENDREL_WIRE_FORMAT_HEAD                                                         \
  ",lossy:bool,quality:u8,speed:u8,depth:enumAvifDepth:3,"                                              \
  "subsampling:enumChromaSubsampling:3,lossless:bool},"                                                 \
  "heic:HeicSettings{" ZENDREL_WIRE_FORMAT_HEAD                                                         \
  ",quality:u8,speed:u8,depth:enumAvifDepth:3},"                                                        \
  "jxl:JxlSettings{" ZENDREL_WIRE_FORMAT_HEAD                                                           \
  ",effort:u8,distance:f32,lossless_jpeg_transcode:bool},"                                              \
  "svg:SvgSettings{" ZENDREL_WIRE_FORMAT_HEAD                                                           \
  ",precision:u8,remove_comments:bool,remove_metadata:bool,"                                            \
  "collapse_groups:bool},"                                                                              \
  "tiff:TiffSettings{" ZENDREL_WIRE_FORMAT_HEAD                                                         \
  ",compression:enumTiffCompression:4},"                                                                \
  "raw:RawSettings{" ZENDREL_WIRE_FORMAT_HEAD ",raw_quality:u8,basic_develop:bool}}}"
// The output cases are spelled out, unlike those of the other enumerations, because three of the
// four carry a value after the case: a string twice and a format once.
#define ZENDREL_WIRE_JOB                                     \
  "Job{paths:list<string>,profile:" ZENDREL_WIRE_PROFILE     \
  ",output:enumOutputMode:4{InPlace,CopyWithSuffix(string)," \
  "IntoFolder(string),ConvertTo(" ZENDREL_WIRE_FORMAT ")},threads:opt<u32>,on_collision:enumCollisionPolicy:2}"
#define ZENDREL_WIRE_FILE_RESULT \
  "FileResult{path:string,bytes_before:u64,bytes_after:u64,winner:string,error:opt<string>}"
#define ZENDREL_WIRE_BATCH_SUMMARY "BatchSummary{files_total:u64,bytes_before:u64,bytes_after:u64}"
#define ZENDREL_WIRE_HISTORY_ENTRY \
  "HistoryEntry{timestamp:i64,format:string,files:u64,bytes_before:u64,bytes_after:u64}"
// A fixed 40 bytes: two 4-byte values and four 8-byte ones. It is shared by the summary and the
// overview, so a change here alters both checksums.
#define ZENDREL_WIRE_HISTORY_BUCKET \
  "HistoryBucket{year:i32,month:u32,files:u64,bytes_before:u64,bytes_after:u64,bytes_saved:u64}"
// The total uses the same layout as a bucket, and both timestamps are optional.
#define ZENDREL_WIRE_HISTORY_SUMMARY                                                                \
  "HistorySummary{buckets:list<" ZENDREL_WIRE_HISTORY_BUCKET ">,total:" ZENDREL_WIRE_HISTORY_BUCKET \
  ",first_timestamp:opt<i64>,last_timestamp:opt<i64>}"
// The three fixed buckets come first, 120 bytes in all, and the variable parts follow.
#define ZENDREL_WIRE_HISTORY_OVERVIEW                                                                 \
  "HistoryOverview{this_month:" ZENDREL_WIRE_HISTORY_BUCKET ",this_year:" ZENDREL_WIRE_HISTORY_BUCKET \
  ",all_time:" ZENDREL_WIRE_HISTORY_BUCKET ",recent_months:list<" ZENDREL_WIRE_HISTORY_BUCKET ">,since:opt<i64>}"

// Argument names are hashed along with their types, so renaming one on a single side fails the
// handshake even though the bytes sent would be the same.
inline constexpr std::uint16_t kChecksumFuncDefaultProfile =
    signature_checksum("func default_profile(name:string)->" ZENDREL_WIRE_PROFILE);
// An operation without a result has no arrow at the end of its signature.
inline constexpr std::uint16_t kChecksumFuncDeleteProfile = signature_checksum("func delete_profile(name:string)");
inline constexpr std::uint16_t kChecksumFuncDetectImageFormat =
    signature_checksum("func detect_image_format(bytes:bytes)->" ZENDREL_WIRE_FORMAT);
inline constexpr std::uint16_t kChecksumFuncLoadProfiles =
    signature_checksum("func load_profiles()->list<" ZENDREL_WIRE_PROFILE ">");
// Listener and handle appear by type name only, as they pass as plain u64 values with no layout to
// hash.
inline constexpr std::uint16_t kChecksumFuncRunJob =
    signature_checksum("func run_job(job:" ZENDREL_WIRE_JOB ",listener:ProgressListener)->JobHandle");
inline constexpr std::uint16_t kChecksumFuncRunJobWithHandle =
    signature_checksum("func run_job_with_handle(job:" ZENDREL_WIRE_JOB ",listener:ProgressListener,handle:JobHandle)");
inline constexpr std::uint16_t kChecksumFuncSaveProfile =
    signature_checksum("func save_profile(profile:" ZENDREL_WIRE_PROFILE ")");
inline constexpr std::uint16_t kChecksumFuncHistoryClear =
    signature_checksum("func history_clear(store_path:string)->bool");
inline constexpr std::uint16_t kChecksumFuncHistoryOverview = signature_checksum(
    "func "
    "history_overview(store_path:string,now:i64,utc_offset_seconds:i32,months:u32)->" ZENDREL_WIRE_HISTORY_OVERVIEW);
inline constexpr std::uint16_t kChecksumFuncHistoryRecord =
    signature_checksum("func history_record(store_path:string,entries:list<" ZENDREL_WIRE_HISTORY_ENTRY ">)->bool");
// The arrow is split over two literals, "-" and ">". They join before hashing, so the checksum is
// that of an unbroken "->".
inline constexpr std::uint16_t kChecksumFuncHistorySummary = signature_checksum(
    "func "
    "history_summary(store_path:string,period:enumHistoryPeriod:3,utc_offset_seconds:i32)-"
    ">" ZENDREL_WIRE_HISTORY_SUMMARY);
// The kind of operation, here "method", and the owning type are part of the text, so operations of
// the same name on different types hash different strings.
inline constexpr std::uint16_t kChecksumMethodJobHandleCancel = signature_checksum("method JobHandle.cancel()");
inline constexpr std::uint16_t kChecksumMethodJobHandleIsCancelled =
    signature_checksum("method JobHandle.is_cancelled()->bool");
inline constexpr std::uint16_t kChecksumConstructorJobHandleNew = signature_checksum("constructor JobHandle.new()");
inline constexpr std::uint16_t kChecksumMethodProgressListenerOnFileStart =
    signature_checksum("method ProgressListener.on_file_start(path:string)");
inline constexpr std::uint16_t kChecksumMethodProgressListenerOnFileDone =
    signature_checksum("method ProgressListener.on_file_done(result:" ZENDREL_WIRE_FILE_RESULT ")");
inline constexpr std::uint16_t kChecksumMethodProgressListenerOnAllDone =
    signature_checksum("method ProgressListener.on_all_done(summary:" ZENDREL_WIRE_BATCH_SUMMARY ")");

}  // namespace zendrel_contract

#endif /* __cplusplus */

#endif /* ZENDREL_CORE_H */
