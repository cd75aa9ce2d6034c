// The wrappers against the real engine library, through nothing but its C interface.

#include "engine.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "converters.h"
#include "progress_listener.h"
#include "transport.h"

namespace zendrel {
namespace {

namespace fs = std::filesystem;

// A fresh directory that lives as long as its object and is removed with everything in it. The
// name joins the tag, the process id and a counter shared by all instances, so neither two tests
// in one process nor two test processes at once get the same path.
class TempDir {
 public:
  explicit TempDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    m_path = fs::temp_directory_path() /
             ("zendrel-bridge-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(m_path);
  }
  ~TempDir() {
    // The overload with an error code reports a failed removal here instead of throwing; an
    // exception leaving a destructor would end the test process.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
  }
  [[nodiscard]] const fs::path& path() const { return m_path; }

 private:
  fs::path m_path;
};

// A PNG of `size` x `size` grey pixels whose image data is stored without compression: any optimiser beats it.
std::vector<std::uint8_t> uncompressedPng(int size) {
  // Table for the reflected CRC-32 that PNG prescribes: entry n is the byte n after eight
  // single-bit steps, which lets the lambda below take a whole byte at a time.
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  // The register starts with all bits set and is inverted at the end, as the PNG format demands;
  // without either step a decoder would reject every chunk.
  auto crc = [&](const std::vector<std::uint8_t>& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
  };
  // PNG integers are big-endian, so the loop begins with the top byte: 4 is written as 00 00 00
  // 04.
  auto be32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The length counts the data alone while the checksum covers type and data together, which is
  // why the body is put together separately before it is appended.
  auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
    be32(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    be32(png, crc(body));
  };
  std::vector<std::uint8_t> header;
  be32(header, static_cast<std::uint32_t>(size));
  be32(header, static_cast<std::uint32_t>(size));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  chunk("IHDR", header);
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < size; ++y) {
    // Every row starts with a filter byte, 0 for unfiltered. With size 4 a row is 1 + 12 bytes and
    // the image 52.
    raw.push_back(0);
    for (int x = 0; x < size * 3; ++x) raw.push_back(128);
  }
  // The zlib header: read as one big-endian number, 0x7801 is 30721 = 31 * 991, and a decoder
  // requires that multiple of 31.
  std::vector<std::uint8_t> zlib{0x78, 0x01};
  // Adler-32 over the uncompressed rows, not over the blocks written below: a starts at 1, b sums
  // the successive values of a, both modulo 65521.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block has a 16-bit length, so longer data is split. Size 48 gives 48 * 145 = 6960
  // bytes and a single block.
  for (std::size_t at = 0; at < raw.size(); at += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    // The lowest bit marks the last block; the two type bits above it stay 0, which means stored.
    zlib.push_back(at + n == raw.size() ? 1 : 0);
    // The length goes out low byte first, followed by its complement, which a decoder compares
    // with it.
    zlib.push_back(static_cast<std::uint8_t>(n));
    zlib.push_back(static_cast<std::uint8_t>(n >> 8));
    zlib.push_back(static_cast<std::uint8_t>(~n));
    zlib.push_back(static_cast<std::uint8_t>(~n >> 8));
    zlib.insert(zlib.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
  }
  // Unlike the block lengths, the closing checksum is big-endian, with b in the upper half.
  be32(zlib, (b << 16) | a);
  chunk("IDAT", zlib);
  chunk("IEND", {});
  return png;
}

// Keeps every callback for later inspection. The lock allows callbacks from several threads; the
// tests read the vectors without it, so they may do so only once the batch call has returned.
class Recorder final : public ProgressListener {
 public:
  void onFileStart(const std::string& path) override {
    std::lock_guard guard(m_lock);
    started.push_back(path);
  }
  void onFileDone(const FileResult& result) override {
    std::lock_guard guard(m_lock);
    done.push_back(result);
  }
  void onAllDone(const BatchSummary& summary) override {
    std::lock_guard guard(m_lock);
    allDone.push_back(summary);
  }

  std::vector<std::string> started;
  std::vector<FileResult> done;
  std::vector<BatchSummary> allDone;

 private:
  std::mutex m_lock;
};

TEST(Engine, DefaultProfileAndDetection) {
  const Profile profile = defaultProfile("Mine");
  EXPECT_EQ(profile.name, "Mine");
  EXPECT_EQ(profile.version, 1u);
  EXPECT_EQ(profile.formats.heic.convertTo, std::optional<Format>(Format::jpeg));
  EXPECT_EQ(profile.formats.png.quantize, PngQuantize(65, 85, 256, 0.8f));

  // No bytes at all is a valid input and gives unknown, not a failure.
  EXPECT_EQ(detectImageFormat({}), Format::unknown);
  const auto png = uncompressedPng(4);
  EXPECT_EQ(detectImageFormat(png), Format::png);
  // A signature and the start of a header, with no image data behind it: detection needs no
  // complete file.
  const std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
  EXPECT_EQ(detectImageFormat(gif), Format::gif);
}

TEST(Engine, JobHandlesShareOneFlag) {
  JobHandle handle;
  EXPECT_FALSE(handle.isCancelled());
  // The second object takes over the reference made by cloneHandle, so each destructor frees one
  // of its own. Passing handle() instead would free the same reference twice.
  JobHandle other(JobHandle::UnsafeFromHandle{}, handle.cloneHandle());
  handle.cancel();
  EXPECT_TRUE(handle.isCancelled());
  EXPECT_TRUE(other.isCancelled());
  handle.cancel();  // once set, stays set
  EXPECT_TRUE(other.isCancelled());
  // The handle 0 makes the destructor skip the engine, as there is no reference to give back.
  JobHandle none{JobHandle::NoHandle{}};
  EXPECT_EQ(none.handle(), 0u);
}

TEST(Engine, AStaleListenerHandleIsReportedToTheEngine) {
  // Calls the table's functions directly, as the engine would, so no batch is needed to provoke
  // the fault.
  const ProgressListenerVTable* table = bridge::progressListenerVTable();
  ByteWriter summary;
  BatchSummaryConverter::write(BatchSummary(1, 2, 3), summary);
  std::uint8_t slot = 0;
  CallStatus status{};
  table->on_all_done(2, bridge::bufferFromBytes(summary), &slot, &status);  // handles are odd: 2 is never given
  ASSERT_EQ(status.code, 2);
  // The text is copied out before the buffer is released on the next line; the message check after
  // that reads only the copy.
  const std::string message(reinterpret_cast<const char*>(status.errorBuf.data), status.errorBuf.len);
  bridge::releaseBuffer(status.errorBuf);
  EXPECT_NE(message.find("The object in the handle map has been dropped already"), std::string::npos) << message;

  // A handle missing at release is only reported.
  testing::internal::CaptureStdout();
  table->free(4);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("missing at release"), std::string::npos);
}

TEST(Engine, HandlesAreOddAndEachBatchInsertsItsListenerAnew) {
  auto listener = std::make_shared<Recorder>();
  auto& map = CallbackHandleMap::shared();
  // The map is shared by the whole process and other tests may have used it, so only the distances
  // between handles are checked, not their values. Starting at 1, this test would see 1, 3 and 5.
  const std::uint64_t first = map.insert(listener);
  const std::uint64_t second = map.insert(listener);
  EXPECT_EQ(first % 2, 1u);
  EXPECT_EQ(second, first + 2);
  const auto cloned = map.clone(first);
  ASSERT_TRUE(cloned.has_value());
  EXPECT_EQ(*cloned, second + 2);
  EXPECT_EQ(map.lookup(*cloned), listener);
  // Every handle is removed again by the end of the test, because other tests expect the shared
  // map to be empty after their batches. Removing a handle twice gives null, whereas looking it up
  // throws.
  EXPECT_EQ(map.remove(first), listener);
  EXPECT_EQ(map.remove(first), nullptr);
  (void)map.remove(second);
  (void)map.remove(*cloned);
  EXPECT_THROW((void)map.lookup(first), InterfaceError);
}

#if ZENDREL_BRIDGE_TEST_PROFILES
TEST(Engine, ProfilesAreSavedListedAndDeleted) {
  TempDir dir("profiles");
  ::setenv("ZENDREL_CONFIG_DIR", dir.path().c_str(), 1);
  EXPECT_TRUE(loadProfiles().empty());

  Profile web = defaultProfile("Web");
  web.formats.jpeg.quality = 70;
  web.formats.png.lossy = true;
  web.global.resize = ResizeSettings(1920, 1080, true);
  // The name ends in a two-byte UTF-8 character, so the round trip also covers text beyond ASCII.
  Profile archive = defaultProfile("Archiv \xC3\xA9");
  archive.formats.webp.action = FormatAction::ignore;
  saveProfile(web);
  saveProfile(archive);
  EXPECT_EQ(loadProfiles(), (std::vector<Profile>{web, archive}));

  web.formats.jpeg.quality = 71;
  saveProfile(web);  // same name: replaced in place
  EXPECT_EQ(loadProfiles(), (std::vector<Profile>{web, archive}));
  deleteProfile("Web");
  EXPECT_EQ(loadProfiles(), (std::vector<Profile>{archive}));

  // A refused profile never reaches the store, and the refusal names the argument.
  ByteWriter bytes;
  // Goes below saveProfile and builds the argument by hand, since the wrapper has no way to append
  // a stray byte. That one byte is the count of 1 in the expected message.
  ProfileConverter::write(web, bytes);
  bytes.push_back(0);
  CallStatus status{};
  zendrel_core_fn_func_save_profile(bridge::bufferFromBytes(bytes), &status);
  // checkCallStatus is called bare so that the exception can be caught; inside
  // fatalOnInterfaceError it would end the process.
  try {
    checkCallStatus(status);
    ADD_FAILURE() << "the engine took a padded profile";
  } catch (const InterfaceError& error) {
    EXPECT_EQ(error.kind(), InterfaceError::Kind::engineFault);
    EXPECT_EQ(error.description(),
              "Failed to convert arg 'profile':\njunk data left in buffer after lifting (count: 1)");
  }
  EXPECT_EQ(loadProfiles(), (std::vector<Profile>{archive}));
  ::unsetenv("ZENDREL_CONFIG_DIR");
}
#endif

#if ZENDREL_BRIDGE_TEST_HISTORY
TEST(Engine, HistoryIsRecordedAndRead) {
  TempDir dir("history");
  const std::string store = (dir.path() / "sub" / "history.jsonl").string();
  // Recording an empty list succeeds without creating the store. The folder "sub" does not exist
  // yet either, so the next call has to create it as well.
  EXPECT_TRUE(historyRecord(store, {}));
  EXPECT_FALSE(fs::exists(store));
  EXPECT_TRUE(historyRecord(
      store, {HistoryEntry(1710000000, "jpeg", 3, 500000, 350000), HistoryEntry(1710000000, "png", 2, 1000, 1500)}));

  const HistorySummary summary = historySummary(store, HistoryPeriod::month, 0);
  ASSERT_EQ(summary.buckets.size(), 1u);
  // The timestamp falls on 9 March 2024 UTC. Files are 3 + 2 = 5 and bytes before 500000 + 1000 =
  // 501000. The png entry grew from 1000 to 1500 but counts as 1000 afterwards, giving 350000 +
  // 1000 = 351000 and a saving of 150000 that the growth does not reduce.
  EXPECT_EQ(summary.buckets[0], HistoryBucket(2024, 3, 5, 501000, 351000, 150000));
  EXPECT_EQ(summary.firstTimestamp, std::optional<std::int64_t>(1710000000));

  const HistoryOverview overview = historyOverview(store, 1710000000, 0, 12);
  EXPECT_EQ(overview.thisMonth, HistoryBucket(2024, 3, 5, 501000, 351000, 150000));
  ASSERT_EQ(overview.recentMonths.size(), 12u);
  // The months run from oldest to newest and include the current one: twelve ending in March 2024
  // begin with April 2023.
  EXPECT_EQ(overview.recentMonths.front().month, 4u);
  EXPECT_EQ(overview.recentMonths.back(), overview.thisMonth);
  EXPECT_EQ(overview.since, std::optional<std::int64_t>(1710000000));

  EXPECT_TRUE(historyClear(store));
  // Clearing a store that is already gone counts as success; a path that is a directory, as on the
  // next line, gives false.
  EXPECT_TRUE(historyClear(store));
  EXPECT_FALSE(historyClear(dir.path().string()));
  EXPECT_EQ(historySummary(store, HistoryPeriod::all, 0).buckets.size(), 0u);
}
#endif

#if ZENDREL_BRIDGE_TEST_RUNNER
void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A job whose results land beside the originals: grey.png gives grey-min.png, the name the tests
// look for.
Job jobFor(std::vector<std::string> paths, std::optional<std::uint32_t> threads = std::nullopt) {
  return Job(std::move(paths), defaultProfile("Batch"), OutputMode::copyWithSuffix("-min"), threads,
             CollisionPolicy::keepBoth);
}

TEST(Engine, ARealBatchRunsWithAListener) {
  TempDir dir("batch");
  const fs::path image = dir.path() / "grey.png";
  const auto png = uncompressedPng(32);
  writeFile(image, png);
  const std::string missing = (dir.path() / "missing.png").string();

  auto listener = std::make_shared<Recorder>();
  JobHandle handle;
  runJobWithHandle(jobFor({image.string(), missing}, 2), listener, handle);

  ASSERT_EQ(listener->done.size(), 2u);
  ASSERT_EQ(listener->allDone.size(), 1u);
  const FileResult* written = nullptr;
  const FileResult* failed = nullptr;
  // Two threads work on the two files, so the results may come in either order and are told apart
  // by path.
  for (const FileResult& result : listener->done) {
    (result.path == missing ? failed : written) = &result;
  }
  ASSERT_NE(written, nullptr);
  ASSERT_NE(failed, nullptr);
  // The streamed message is evaluated only when the check fails, which is when the error exists to
  // be dereferenced.
  EXPECT_FALSE(written->error.has_value()) << *written->error;
  EXPECT_FALSE(written->winner.empty());
  EXPECT_EQ(written->bytesBefore, png.size());
  EXPECT_LT(written->bytesAfter, written->bytesBefore);
  EXPECT_TRUE(fs::exists(dir.path() / "grey-min.png"));
  ASSERT_TRUE(failed->error.has_value());
  EXPECT_EQ(failed->error->rfind("could not read: ", 0), 0u) << *failed->error;
  // The failed file counts towards the total of 2 but adds no bytes on either side.
  EXPECT_EQ(listener->allDone[0], BatchSummary(2, written->bytesBefore, written->bytesAfter));
  EXPECT_EQ(CallbackHandleMap::shared().size(), 0u);  // the engine released the listener

  // runJob: its own handle, never cancelled, and onAllDone already delivered on return.
  auto again = std::make_shared<Recorder>();
  const auto own = runJob(jobFor({missing}), again);
  EXPECT_EQ(again->allDone.size(), 1u);
  EXPECT_FALSE(own->isCancelled());
}

// A name that is not UTF-8 cannot cross the interface. Replaced by U+FFFD it would name another file, here one that
// exists: the bridge refuses the name instead, as a failed file, and the batch goes on with the others. A folder
// of the job's own that cannot cross refuses every file.
TEST(Engine, ANameThatCannotCrossIsRefusedNeverReplaced) {
  TempDir dir("names");
  // The byte E9 opens a three-byte sequence in UTF-8, and the dot after it cannot continue one.
  // The twin's name holds the encoded U+FFFD in the same place.
  const std::string latin1 = (dir.path() / "caf\xE9.png").string();
  const std::string twin = (dir.path() / "caf\xEF\xBF\xBD.png").string();
  const std::string plain = (dir.path() / "plain.png").string();
  for (const std::string& file : {latin1, twin, plain}) writeFile(file, uncompressedPng(16));
  // The message shows the refused name with the replacement character, so it reads like the
  // twin's; only the path in the result keeps the original bytes.
  const std::string refusal = "\"" + twin + "\" is not UTF-8 and cannot be handed to the engine";
  const auto written = [&](const std::string& stem) { return fs::exists(dir.path() / (stem + "-min.png")); };

  auto listener = std::make_shared<Recorder>();
  JobHandle handle;
  runJobWithHandle(jobFor({latin1, plain}), listener, handle);
  ASSERT_EQ(listener->done.size(), 2u);
  // Refusals come before the engine's own results, so the position is fixed here.
  EXPECT_EQ(listener->done[0], FileResult(latin1, 0, 0, "", refusal));
  EXPECT_EQ(listener->done[1].path, plain);
  EXPECT_FALSE(listener->done[1].error.has_value());
  EXPECT_EQ(listener->started, std::vector<std::string>{plain});
  ASSERT_EQ(listener->allDone.size(), 1u);
  EXPECT_EQ(listener->allDone[0].filesTotal, 2u);
  EXPECT_TRUE(written("plain"));
  // The twin exists on disk but was not in the job, so an output for it would mean that the
  // refused name had been replaced.
  EXPECT_FALSE(written("caf\xEF\xBF\xBD"));
  EXPECT_FALSE(written("caf\xE9"));

  // Nothing left to run: the batch ends without the engine, runJob included.
  auto alone = std::make_shared<Recorder>();
  const auto own = runJob(jobFor({latin1}), alone);
  EXPECT_EQ(alone->done, std::vector<FileResult>{FileResult(latin1, 0, 0, "", refusal)});
  EXPECT_EQ(alone->allDone, std::vector<BatchSummary>{BatchSummary(1, 0, 0)});
  EXPECT_FALSE(own->isCancelled());

  const std::string folder = (dir.path() / "out\xFF").string();
  Job intoFolder = jobFor({plain});
  intoFolder.output = OutputMode::intoFolder(folder);
  auto everyFile = std::make_shared<Recorder>();
  runJobWithHandle(intoFolder, everyFile, handle);
  ASSERT_EQ(everyFile->done.size(), 1u);
  EXPECT_EQ(everyFile->done[0].error,
            "\"" + (dir.path() / "out\xEF\xBF\xBD").string() + "\" is not UTF-8 and cannot be handed to the engine");
  EXPECT_EQ(everyFile->allDone, std::vector<BatchSummary>{BatchSummary(1, 0, 0)});
  EXPECT_FALSE(fs::exists(dir.path() / "out\xEF\xBF\xBD"));
  EXPECT_EQ(CallbackHandleMap::shared().size(), 0u);
}

TEST(Engine, ACancelledBatchReportsEveryFileCancelled) {
  TempDir dir("cancel");
  std::vector<std::string> paths;
  for (int i = 0; i < 5; ++i) {
    const fs::path file = dir.path() / ("f" + std::to_string(i) + ".png");
    writeFile(file, uncompressedPng(8));
    paths.push_back(file.string());
  }
  auto listener = std::make_shared<Recorder>();
  JobHandle handle;
  // Cancelled before the batch begins, so the outcome does not depend on timing: no file starts.
  handle.cancel();
  runJobWithHandle(jobFor(paths), listener, handle);
  EXPECT_TRUE(listener->started.empty());
  ASSERT_EQ(listener->done.size(), paths.size());
  for (const FileResult& result : listener->done) {
    // Each result is compared with one built from its own path, which leaves the order open. A
    // cancelled file has "cancelled" as its winner and no error.
    EXPECT_EQ(result, FileResult(result.path, 0, 0, "cancelled", std::nullopt));
  }
  EXPECT_EQ(listener->allDone, (std::vector<BatchSummary>{BatchSummary(paths.size(), 0, 0)}));
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(fs::exists(dir.path() / ("f" + std::to_string(i) + "-min.png")));
  }
}

// Cancels from one thread while the caller drops its handle and the batch still runs on a third; under the
// sanitizers this shows that the shared object's references balance.
TEST(Engine, CancellingWhileTheCallerDropsItsHandle) {
  TempDir dir("race");
  std::vector<std::string> paths;
  for (int i = 0; i < 24; ++i) {
    const fs::path file = dir.path() / ("r" + std::to_string(i) + ".png");
    writeFile(file, uncompressedPng(48));
    paths.push_back(file.string());
  }
  for (int round = 0; round < 3; ++round) {
    auto listener = std::make_shared<Recorder>();
    auto handle = std::make_shared<JobHandle>();
    // The lambda owns a copy of the job and its own share of the handle, so nothing refers to the
    // caller's variables. One engine thread for 24 files gives the cancellation a chance to land
    // midway.
    std::thread batch(
        [job = jobFor(paths, 1), listener, handle]() mutable { runJobWithHandle(job, listener, *handle); });
    std::thread canceller([handle] { handle->cancel(); });
    handle.reset();  // the caller lets go; the threads and the engine still hold references
    canceller.join();
    batch.join();
    // How many files finish before the cancellation varies, but each one is reported once, done or
    // cancelled, and the batch still closes with one summary.
    EXPECT_EQ(listener->done.size(), paths.size());
    EXPECT_EQ(listener->allDone.size(), 1u);
  }
}
#endif

}  // namespace
}  // namespace zendrel
