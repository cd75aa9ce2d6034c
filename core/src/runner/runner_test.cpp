/*
 * Runs real files in temporary folders through the batch entry or straight through the per-file
 * road, then checks the reported results, the summary and what is left on disk. A recording
 * listener collects the callbacks under a lock, and its hooks let a test cancel or throw at a
 * chosen moment. The Road tests look at what becomes of a single file: refused, ignored, resized,
 * turned, cancelled or cleaned up around. The Runner tests look at the batch as a whole: duplicate
 * names, cancellation, faults in the listener, threads and totals.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "metadata/metadata.h"
#include "pipelines/candidate.h"
#include "raster/raster.h"
#include "runner/road.h"
#include "runner/runner.h"
#include "test_support/test_files.h"

namespace zendrel_core {
namespace {

namespace fs = std::filesystem;

using zendrel_test::TempDir;

using zendrel_test::read_bytes;
using zendrel_test::write_bytes;

// The samples are a ramp that wraps at 256, so equal sizes give identical files. With the default
// profile the road reports such a file as "original" and leaves it alone, which makes it a cheap
// input for tests about the batch itself.
Bytes bmp_of(std::uint32_t width, std::uint32_t height) {
  auto image = raster::make_image(width, height, raster::PixelKind::RGB8);
  for (std::size_t i = 0; i < image->pixels.size(); ++i) image->pixels[i] = static_cast<std::uint8_t>(i * 7);
  return raster::encode_bmp(*image, CancelFlag::never()).value();
}

// A JPEG of a pattern carrying an EXIF APP1 segment with the given orientation.
Bytes jpeg_with_orientation(std::uint32_t width, std::uint32_t height, std::uint8_t orientation) {
  auto image = raster::make_image(width, height, raster::PixelKind::RGB8).value();
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 31 + 3);
  Bytes jpeg = raster::encode_jpeg(image, {}, CancelFlag::never()).value();
  // The two bytes after the marker are the segment's length, 0x0022 = 34: the 36 bytes of the
  // array less the two of the marker. A change to the array's size has to change them too.
  const Bytes app1 = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0, 'I',         'I', 0x2A, 0, 8, 0, 0, 0,
                      1,    0,    0x12, 0x01, 3,   0,   1,   0,   0, 0, orientation, 0,   0,    0, 0, 0, 0, 0};
  // The first two bytes of a JPEG are its start marker, so the segment goes in right behind them,
  // ahead of every other segment.
  jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
  return jpeg;
}

// Records every callback; safe for the concurrent calls of a batch.
class RecordingListener final : public ProgressListener {
 public:
  // The hook runs while the lock is held. Hooks of concurrent files therefore take turns, but a
  // hook that called back into this listener would deadlock.
  void on_file_start(const std::string& path) override {
    std::lock_guard lock(m_mutex);
    starts.push_back(path);
    if (on_start) on_start(path);
  }
  // The result is stored and counted before the hook runs, so a hook that throws still leaves its
  // call on record. The lock guard frees the mutex on the way out.
  void on_file_done(const FileResult& result) override {
    std::lock_guard lock(m_mutex);
    done[result.path] = result;
    ++done_calls;
    if (on_done) on_done(result);
  }
  // Takes no lock: the runner calls this once the parallel loop has returned, when no worker is
  // reporting any more.
  void on_all_done(const BatchSummary& s) override {
    summary = s;
    ++all_done_calls;
  }

  std::vector<std::string> starts;
  // Keyed by path, so a second report for a path replaces the first. done_calls counts both, and
  // comparing it with the map's size exposes a double report.
  std::map<std::string, FileResult> done;
  int done_calls = 0;
  // Stays empty until on_all_done arrives, which sets a missing summary apart from one full of
  // zeros.
  std::optional<BatchSummary> summary;
  int all_done_calls = 0;
  std::function<void(const FileResult&)> on_done;
  std::function<void(const std::string&)> on_start;

 private:
  std::mutex m_mutex;
};

// The default output is in place, so a job made without a second argument may overwrite its own
// inputs.
Job job_of(std::vector<std::string> paths, OutputMode output = InPlace{}) {
  Job job;
  job.paths = std::move(paths);
  job.profile = default_profile("test");
  job.output = std::move(output);
  return job;
}

// Ten paths that each end without a write, in one batch. The batch itself still succeeds: a file
// that fails is reported through its own result and does not become the status of the call.
TEST(Road, OutcomesOfFilesThatAreNotWritten) {
  TempDir dir;
  const std::string unknown = dir.file("notes.txt");
  const std::string empty = dir.file("empty.png");
  const std::string bmp = dir.file("picture.bmp");
  const std::string heic_like = dir.file("a.heic");
  const std::string missing = dir.file("missing.png");
  const std::string folder = dir.file("folder.png");
  const std::string fifo = dir.file("pipe.png");
  const std::string half_svg = dir.file("half.svg");  // a writer paused halfway
  // Neither the g element nor the svg element is closed. The text is recognised as SVG but must
  // not be optimised as if it were whole.
  const std::string svg_text = "<svg xmlns=\"http://www.w3.org/2000/svg\"><g><rect width=\"1\" height=\"1\"/>";
  write_bytes(half_svg, Bytes(svg_text.begin(), svg_text.end()));
  write_bytes(unknown, Bytes{'h', 'e', 'l', 'l', 'o'});
  write_bytes(empty, Bytes{});
  write_bytes(bmp, bmp_of(8, 8));
  write_bytes(heic_like, Bytes{0, 0, 0, 24, 'f', 't', 'y', 'p', 'h', 'e', 'i', 'c', 0, 0, 0, 0, 'm', 'i', 'f', '1'});
  fs::create_directory(folder);
  // No writer opens this pipe, so a blocking open for reading would hang the test. The road has to
  // turn it down without waiting for data.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socket_path = dir.file("socket.png");
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The struct starts zeroed and at most all but one byte of sun_path is filled, so the path stays
  // terminated.
  socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
  // Binding is what creates the socket's entry in the folder; no connection is needed for the road
  // to meet it.
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::string device = "/dev/null";

  RecordingListener listener;
  const auto status = run_job_with_handle(
      job_of({unknown, empty, bmp, heic_like, missing, folder, fifo, socket_path, device, half_svg}), listener,
      JobHandle::make());
  ASSERT_TRUE(status.ok());
  const auto bmp_size = fs::file_size(bmp);
  struct Expected {
    std::string path;
    std::string winner;
    std::optional<std::string> error;
    std::uint64_t before, after;
  };
  // Paths that cannot be read report 0 bytes on both sides. Files that were read and then failed
  // report their size twice, so a failure does not count as a saving in the totals.
  const Expected expected[] = {
      {unknown, "", "format not supported yet: Unknown", 5, 5},
      {empty, "", "format not supported yet: Unknown", 0, 0},
      {bmp, "original", std::nullopt, bmp_size, bmp_size},
      {heic_like, "", "format not supported yet: Unknown", 20, 20},
      {missing, "", "could not read: No such file or directory (os error 2)", 0, 0},
      {folder, "", "could not read: Is a directory (os error 21)", 0, 0},
      {fifo, "", "could not read: not a regular file", 0, 0},
      {socket_path, "", "could not read: not a regular file", 0, 0},
      {device, "", "could not read: not a regular file", 0, 0},
      {half_svg, "", "could not decode SVG: the document ends before it is complete", svg_text.size(), svg_text.size()},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.path);
    const FileResult& r = listener.done.at(e.path);
    EXPECT_EQ(r.winner, e.winner);
    EXPECT_EQ(r.error, e.error);
    EXPECT_EQ(r.bytes_before, e.before);
    EXPECT_EQ(r.bytes_after, e.after);
  }
  ::close(listening);
  // The start is reported before the read, so even the missing file and the folder have one.
  EXPECT_EQ(listener.starts.size(), 10u);
  ASSERT_TRUE(listener.summary.has_value());
  EXPECT_EQ(listener.summary->files_total, 10u);
  // The five unreadable paths and the empty file add nothing, which leaves the text, the BMP, the
  // 20-byte file and the SVG.
  EXPECT_EQ(listener.summary->bytes_before, 5 + bmp_size + 20 + svg_text.size());
}

TEST(Road, IgnoredFormatIsNeverTouchedAndResizedBmpIsWritten) {
  TempDir dir;
  const std::string big = dir.file("big.bmp");
  const std::string small = dir.file("small.bmp");
  write_bytes(big, bmp_of(64, 32));
  write_bytes(small, bmp_of(16, 8));
  auto job = job_of({big, small});
  // Fitting 64 by 32 into 32 by 32 halves both sides and gives 32 by 16, while 16 by 8 is already
  // inside the limits.
  job.profile.global.resize = config::ResizeSettings{32, 32, true};
  RecordingListener listener;
  ASSERT_TRUE(run_job_with_handle(job, listener, JobHandle::make()).ok());
  // When the pipeline offers no candidate, the road puts forward the resized bytes under this
  // name. They still have to be smaller than the file: at three bytes a pixel, 1536 bytes of
  // pixels against 6144.
  EXPECT_EQ(listener.done.at(big).winner, "resized");
  EXPECT_EQ(listener.done.at(small).winner, "original");  // already fits: nothing to do
  const auto decoded = raster::decode(read_bytes(big));
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded->width, 32u);
  EXPECT_EQ(decoded->height, 16u);
  EXPECT_EQ(listener.done.at(big).bytes_after, fs::file_size(big));
}

// A temporary that a killed process left beside the user's file goes when a batch next writes in that folder, once
// it is no longer fresh; one that is fresh stays (its writer may be alive where this host cannot see it).
TEST(Road, AWriteRemovesTheOldTemporariesOfDeadProcessesFromItsFolder) {
  TempDir dir;
  // The child exits at once and is reaped, which yields a process id that belongs to no running
  // process. It leaves through _exit so that the exit handlers and buffered output inherited from
  // the test program do not run a second time.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string leftover = dir.file(".zendrel-" + std::to_string(child) + "-3-0123456789abcdef-big.bmp.tmp");
  const std::string big = dir.file("big.bmp");
  const std::optional<config::ResizeSettings> resize = config::ResizeSettings{32, 32, true};
  const config::Profile profile = default_profile("test");
  const OutputMode output = InPlace{};
  const std::set<std::string> none;
  const auto handle = JobHandle::make();

  struct Case {
    const char* name;
    std::chrono::seconds age;
    bool removed;
  };
  // The age limit moves instead of the file's time. With a limit of 0 the leftover written a
  // moment ago is already old; with the regular limit the same file is still fresh.
  const Case cases[] = {{"old", std::chrono::seconds(0), true}, {"fresh", atomic_file::STALE_TEMPORARY_AGE, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are written anew for each case, because the first pass shrinks the picture in
    // place and removes the leftover.
    write_bytes(big, bmp_of(64, 32));
    write_bytes(leftover, Bytes(131072, 0x5A));
    RecordingListener listener;
    // Each case needs its own sweep, since a sweep looks through a folder before the batch's first
    // write there.
    atomic_file::TemporarySweep sweep(c.age);
    // The context keeps references to the listener, the name set, the formats, the resize
    // settings, the output and the sweep, so all of them must outlive the call.
    const runner::RoadContext context{handle->flag(),
                                      listener,
                                      none,
                                      profile.formats,
                                      profile.global.metadata,
                                      resize,
                                      false,
                                      output,
                                      CollisionPolicy::Overwrite,
                                      sweep};
    // The sweep is asked for just before a write, so this result also shows that the road got far
    // enough to sweep at all.
    EXPECT_EQ(runner::process_file(big, context).winner, "resized");
    EXPECT_EQ(fs::exists(leftover), !c.removed);
  }
}

// A file whose cancel comes before its write writes nothing, whichever road it takes: a conversion cancelled in the
// middle of its encoder or at the last look of its write, an optimised PNG or JPEG (its orientation baked in, its
// lossy candidate made) cancelled inside its pipeline or at the last look of its write. The road reports it
// cancelled, once.
TEST(Road, AFileCancelledBeforeItsWriteWritesNothing) {
  TempDir dir;
  auto image = raster::make_image(160, 120, raster::PixelKind::RGB8).value();
  std::uint32_t state = 1;
  for (std::uint8_t& sample : image.pixels) {
    state = state * 1664525u + 1013904223u;
    // Keeping the upper four bits leaves 16 levels, 0 to 240 in steps of 16. The picture is noisy
    // enough to give the encoders work, yet still compressible.
    sample = static_cast<std::uint8_t>((state >> 24) & 0xF0);
  }
  const Bytes png = raster::encode_png(image, CancelFlag::never()).value();
  const Bytes turned = jpeg_with_orientation(160, 120, 6);
  config::Profile profile = default_profile("test");
  profile.formats.jpeg.lossy = true;
  const std::set<std::string> none;
  const std::optional<config::ResizeSettings> no_resize;
  struct Case {
    const char* name;
    const char* source;
    // Refers to one of the two buffers above, which live as long as the table does.
    const Bytes& original;
    OutputMode output;
    const char* written;
  };
  const Case cases[] = {{"to WebP", "photo.png", png, ConvertTo{Format::WebP}, "photo.webp"},
                        {"to GIF", "photo.png", png, ConvertTo{Format::Gif}, "photo.gif"},
                        {"to TIFF", "turned.jpg", turned, ConvertTo{Format::Tiff}, "turned.tiff"},
                        {"optimised PNG", "photo.png", png, CopyWithSuffix{"-min"}, "photo-min.png"},
                        {"optimised JPEG", "turned.jpg", turned, CopyWithSuffix{"-min"}, "turned-min.jpg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file(c.source);
    const std::string written = dir.file(c.written);
    write_bytes(path, c.original);
    // Every run gets a fresh listener and sweep, so the count of one report holds for each run by
    // itself.
    const auto run = [&](ScriptedCancel& script) {
      RecordingListener listener;
      atomic_file::TemporarySweep sweep;
      const runner::RoadContext context{script.flag(),
                                        listener,
                                        none,
                                        profile.formats,
                                        profile.global.metadata,
                                        no_resize,
                                        false,
                                        c.output,
                                        CollisionPolicy::Overwrite,
                                        sweep};
      const FileResult result = runner::process_file(path, context);
      EXPECT_EQ(listener.done_calls, 1);
      return result;
    };
    // The first run goes through uncancelled and counts the looks at the flag. It must write its
    // output, since otherwise the absence of a file in the later runs would prove nothing.
    ScriptedCancel counting;
    const FileResult whole = run(counting);
    ASSERT_FALSE(whole.error.has_value()) << *whole.error;
    ASSERT_TRUE(zendrel_test::exists(written)) << whole.winner;
    fs::remove(written);
    const std::uint64_t looks = counting.looks();
    ASSERT_GE(looks, 4u);
    // Cancels halfway, at the look before the last, and at the last one. With 40 looks these are
    // 20, 39 and 40; the minimum of 4 demanded above gives 2, 3 and 4, so the places differ.
    for (const std::uint64_t at : {looks / 2, looks - 1, looks}) {
      SCOPED_TRACE(at);
      ScriptedCancel script(at);
      // Compares the whole result, so an encoder error or a leftover size in place of the plain
      // cancelled result would fail here.
      EXPECT_EQ(run(script), orchestrator::cancelled(path));
      EXPECT_FALSE(zendrel_test::exists(written));
      EXPECT_EQ(read_bytes(path), c.original);
    }
    fs::remove(path);
    // With the source gone the folder has to be empty, which catches a temporary file under
    // whatever name.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0) << "debris was left";
  }
}

TEST(Road, IgnoreEndsBeforeAnyWork) {
  TempDir dir;
  const std::string svg = dir.file("a.svg");
  write_bytes(svg, Bytes{'<', 's', 'v', 'g', '/', '>'});
  auto job = job_of({svg});
  job.profile.formats.svg.action = config::FormatAction::Ignore;
  RecordingListener listener;
  ASSERT_TRUE(run_job_with_handle(job, listener, JobHandle::make()).ok());
  // The sizes are 6 and not 0 because the file is read before it is ignored: its format comes from
  // its bytes, and the action is looked up by format.
  EXPECT_EQ(listener.done.at(svg), (FileResult{svg, 6, 6, "ignored", std::nullopt}));
}

TEST(Road, JpegOrientationIsBakedInWhenExactElseCarried) {
  TempDir dir;
  struct Case {
    const char* name;
    std::uint32_t width, height;
    std::uint32_t written_width, written_height;
    std::optional<std::uint16_t> written_orientation;
  };
  // A 90-degree turn is exact only when the height is whole MCUs (8 rows at 4:4:4).
  const Case cases[] = {
      {"exact", 24, 16, 16, 24, std::nullopt},
      {"inexact", 24, 13, 24, 13, std::uint16_t{6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string source = dir.file(std::string(c.name) + ".jpg");
    write_bytes(source, jpeg_with_orientation(c.width, c.height, 6));
    auto job = job_of({source}, CopyWithSuffix{"-min"});
    // Keeping the metadata puts the exact case to the test: the tag must not survive as 6 once the
    // pixels are turned, or a viewer would turn them again.
    job.profile.global.metadata = config::MetadataPolicy::KeepAll;
    RecordingListener listener;
    ASSERT_TRUE(run_job_with_handle(job, listener, JobHandle::make()).ok());
    const FileResult& r = listener.done.at(source);
    ASSERT_FALSE(r.error.has_value()) << *r.error;
    ASSERT_NE(r.winner, "original") << "nothing smaller was found; the fixture shows nothing";
    const Bytes written = read_bytes(dir.file(std::string(c.name) + "-min.jpg"));
    const auto image = raster::decode(written).value();
    // The decoder gives the stored size without applying the tag, which is why the carried case
    // expects 24 by 13 together with orientation 6.
    EXPECT_EQ(image.width, c.written_width);
    EXPECT_EQ(image.height, c.written_height);
    const auto orientation = metadata::jpeg_exif_orientation(written);
    if (c.written_orientation) {
      EXPECT_EQ(orientation, c.written_orientation);
    } else {
      // Either no orientation at all or a neutral one will do, as long as the old turn is not
      // asked for again.
      EXPECT_NE(orientation, std::optional<std::uint16_t>(6));
    }
  }
}

// Both x.bmp files would land on out/x.bmp, so both are refused instead of letting the first one
// win. X.bmp differs in case and goes through.
TEST(Runner, DuplicateNamesAreRefusedOnlyIntoAFolder) {
  TempDir dir;
  fs::create_directories(dir.file("a"));
  fs::create_directories(dir.file("b"));
  const std::string a = dir.file("a/x.bmp");
  const std::string b = dir.file("b/x.bmp");
  const std::string c = dir.file("b/X.bmp");
  for (const auto& p : {a, b, c}) write_bytes(p, bmp_of(4, 4));

  RecordingListener folder_listener;
  ASSERT_TRUE(
      run_job_with_handle(job_of({a, b, c}, IntoFolder{dir.file("out")}), folder_listener, JobHandle::make()).ok());
  for (const auto& p : {a, b}) {
    const FileResult& r = folder_listener.done.at(p);
    EXPECT_EQ(r.error,
              "duplicate output filename in --out-dir; refusing to overwrite (rename the inputs or use "
              "separate folders)");
    // The refusal comes before the read, so no size is known.
    EXPECT_EQ(r.bytes_before, 0u);
  }
  EXPECT_EQ(folder_listener.done.at(c).winner, "original");

  RecordingListener suffix_listener;
  // With a suffix each result stays beside its own source, and equal names in different folders
  // cannot meet.
  ASSERT_TRUE(run_job_with_handle(job_of({a, b}, CopyWithSuffix{"-min"}), suffix_listener, JobHandle::make()).ok());
  EXPECT_EQ(suffix_listener.done.at(a).winner, "original");
  EXPECT_EQ(suffix_listener.done.at(b).winner, "original");
}

TEST(Runner, DuplicateNamesCompareFileNamesByteForByte) {
  // "a/b/" and "c/b/." both name "b"; paths without a file name ("/", "a/..") never count.
  EXPECT_EQ(duplicate_file_names({"a/b/", "c/b/.", "x.png", "y/X.png", "/", "a/..", "", "./z", "q/z"}),
            (std::set<std::string>{"b", "z"}));
  // These paths come in pairs because a single one could not show up as a duplicate. If ".." were
  // taken for a name, "a/.." and "b/.." would be reported here.
  EXPECT_TRUE(duplicate_file_names({"/", "/", "a/..", "b/.."}).empty());
}

TEST(Runner, CancelledBeforeTheCallReportsEveryFileCancelled) {
  TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 5; ++i) {
    paths.push_back(dir.file("f" + std::to_string(i) + ".bmp"));
    write_bytes(paths.back(), bmp_of(4, 4));
  }
  auto handle = JobHandle::make();
  handle->cancel();
  RecordingListener listener;
  auto job = job_of(paths);
  job.threads = 2;
  ASSERT_TRUE(run_job_with_handle(job, listener, handle).ok());
  // The flag is looked at before the start is reported, so these files have an end without a
  // start. A listener cannot count on the two coming in pairs.
  EXPECT_TRUE(listener.starts.empty());
  EXPECT_EQ(listener.done_calls, 5);
  for (const auto& p : paths) EXPECT_EQ(listener.done.at(p), orchestrator::cancelled(p));
  EXPECT_EQ(listener.summary, (BatchSummary{5, 0, 0}));
}

// A cancel that arrives while a file's PNG optimiser runs (Zopfli makes it a long one) ends the file as cancelled,
// not as a failure of the optimiser, and nothing is written.
TEST(Runner, ACancelDuringALongPngEndsItCancelledWithNothingWritten) {
  TempDir dir;
  const std::string path = dir.file("photo.png");
  auto image = raster::make_image(640, 480, raster::PixelKind::RGB8).value();
  std::uint32_t state = 1;
  for (std::uint8_t& sample : image.pixels) {
    state = state * 1664525u + 1013904223u;
    // All eight bits of noise are kept here, so there is little redundancy for the optimiser to
    // settle on quickly.
    sample = static_cast<std::uint8_t>(state >> 24);
  }
  const Bytes original = raster::encode_png(image, CancelFlag::never()).value();
  write_bytes(path, original);

  auto handle = JobHandle::make();
  RecordingListener listener;
  std::thread canceller;
  auto job = job_of({path}, CopyWithSuffix{"-min"});
  job.profile.formats.png.lossless.zopfli = true;
  // The file's start is the earliest moment: the cancel lands in its read, its decode or its optimiser, whichever
  // runs 0.3 s later (the optimiser, on any machine: Zopfli takes seconds here). No step tells when it begins, so
  // the pause only aims the cancel; the outcome is the same wherever in the file's work it lands.
  listener.on_start = [&](const std::string&) {
    // The job has one path, so this assignment happens once. Assigning to a std::thread that is
    // still joinable would end the program.
    canceller = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      handle->cancel();
    });
  };
  ASSERT_TRUE(run_job_with_handle(job, listener, handle).ok());
  // Joined before the checks, and before the handle that the thread uses by reference goes away.
  canceller.join();
  EXPECT_EQ(listener.done.at(path), orchestrator::cancelled(path));
  EXPECT_FALSE(zendrel_test::exists(dir.file("photo-min.png")));
  EXPECT_EQ(read_bytes(path), original);
}

// With no files the batch still closes with its summary, all zeros.
TEST(Runner, EmptyBatchAndRunJobHandle) {
  RecordingListener listener;
  const auto handle = run_job(job_of({}), listener);
  ASSERT_TRUE(handle.ok());
  EXPECT_FALSE((*handle)->is_cancelled());
  EXPECT_EQ(listener.summary, (BatchSummary{0, 0, 0}));
  EXPECT_EQ(listener.all_done_calls, 1);
}

TEST(Runner, CancellationUnderLoadGivesEveryPathOneResult) {
  TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 200; ++i) {
    paths.push_back(dir.file("f" + std::to_string(i) + ".bmp"));
    write_bytes(paths.back(), bmp_of(16, 16));
  }
  // A thread count of 0 does not make a private pool, so that pass runs on the shared one; 1 and 3
  // get pools of their own.
  for (std::uint32_t threads : {0u, 1u, 3u}) {
    SCOPED_TRACE(threads);
    auto handle = JobHandle::make();
    RecordingListener listener;
    std::atomic<int> seen{0};
    listener.on_done = [&](const FileResult&) {
      // The count equals 20 for exactly one report, so the cancel is sent once, from inside a
      // callback on a worker.
      if (++seen == 20) handle->cancel();
    };
    auto job = job_of(paths);
    job.threads = threads;
    ASSERT_TRUE(run_job_with_handle(job, listener, handle).ok());
    EXPECT_EQ(listener.done_calls, 200);
    // 200 calls and 200 different paths together mean that each path was reported exactly once.
    EXPECT_EQ(listener.done.size(), 200u);
    std::uint64_t before = 0;
    for (const auto& [path, r] : listener.done) before += r.bytes_before;
    EXPECT_EQ(listener.summary->bytes_before, before);
    // How many files were already under way at the cancel depends on timing, so the test asks for
    // at least one cancelled file and not for a number.
    EXPECT_GT(std::count_if(listener.done.begin(), listener.done.end(),
                            [](const auto& e) { return e.second.winner == "cancelled"; }),
              0);
  }
}

TEST(Runner, AThrowingListenerEndsTheBatchWithoutAllDone) {
  TempDir dir;
  const std::string p = dir.file("a.bmp");
  write_bytes(p, bmp_of(4, 4));
  RecordingListener listener;
  listener.on_done = [](const FileResult&) { throw std::runtime_error("listener failed"); };
  // The number of reports is left unchecked, because other copies of the file may or may not have
  // started before the fault ends the batch.
  const auto outcome = run_job_with_handle(job_of({p, p, p}), listener, JobHandle::make());
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.error().text(), "listener failed");
  EXPECT_EQ(listener.all_done_calls, 0);
}

TEST(Runner, AListenerOutOfMemoryIsAFaultNotASecondResult) {
  TempDir dir;
  const std::string p = dir.file("a.bmp");
  write_bytes(p, bmp_of(4, 4));
  // The two outputs take the two branches of the road that turn running out of memory into a
  // failed file. A report made inside either guarded part would have its exception caught there
  // and be followed by a second report.
  for (auto output : {OutputMode{InPlace{}}, OutputMode{ConvertTo{Format::Png}}}) {
    SCOPED_TRACE(output.index());
    RecordingListener listener;
    listener.on_done = [](const FileResult&) { throw std::bad_alloc(); };
    auto job = job_of({p}, output);
    job.threads = 1;
    const auto outcome = run_job_with_handle(job, listener, JobHandle::make());
    EXPECT_FALSE(outcome.ok());
    // The call is counted before the hook throws, so a second report would make this 2.
    EXPECT_EQ(listener.done_calls, 1);
    EXPECT_EQ(listener.all_done_calls, 0);
  }
}

TEST(Runner, AllDoneArrivesOnTheCallersThreadAfterEveryFile) {
  TempDir dir;
  std::vector<std::string> paths;
  // Half PNGs: their optimiser runs nested parallel trials on the batch's pool, which must not deadlock a
  // pool of one worker.
  auto opaque = raster::make_image(8, 8, raster::PixelKind::RGBA8).value();
  // Every fourth byte is an opaque alpha, and the pixels alternate between grey 0 and grey 90.
  for (std::size_t i = 0; i < opaque.pixels.size(); ++i) opaque.pixels[i] = i % 4 == 3 ? 255 : (i / 4) % 2 * 90;
  const Bytes png = raster::encode_png(opaque, CancelFlag::never()).value();
  for (int i = 0; i < 16; ++i) {
    paths.push_back(dir.file("f" + std::to_string(i) + (i % 2 ? ".bmp" : ".png")));
    write_bytes(paths.back(), i % 2 ? bmp_of(8, 8) : png);
  }
  class ThreadListener final : public ProgressListener {
   public:
    void on_file_start(const std::string&) override {}
    void on_file_done(const FileResult&) override {
      std::lock_guard lock(mutex);
      ++done;
      if (std::this_thread::get_id() == caller) ++done_on_caller;
    }
    void on_all_done(const BatchSummary&) override {
      std::lock_guard lock(mutex);
      all_done_thread = std::this_thread::get_id();
      done_before_all_done = done;
    }
    std::mutex mutex;
    // Filled in when the listener is constructed, so the listener has to be built on the thread
    // that calls the runner.
    std::thread::id caller = std::this_thread::get_id();
    int done = 0;
    int done_on_caller = 0;
    // Starts at -1, a value no count can take, so a summary that did not arrive is not mistaken
    // for one that came after 0 files.
    int done_before_all_done = -1;
    std::thread::id all_done_thread;
  };
  for (std::uint32_t threads : {0u, 1u, 4u}) {
    SCOPED_TRACE(threads);
    ThreadListener listener;
    // The job works in place, so later passes start from whatever the earlier ones left. The
    // checks concern counts and threads, which do not depend on file sizes.
    auto job = job_of(paths);
    job.threads = threads;
    ASSERT_TRUE(run_job_with_handle(job, listener, JobHandle::make()).ok());
    EXPECT_EQ(listener.all_done_thread, std::this_thread::get_id());
    EXPECT_EQ(listener.done_before_all_done, 16);
    EXPECT_EQ(listener.done_on_caller, 0);  // the caller waits; it processes no file
  }
}

TEST(Runner, AThousandMixedFilesGetOneResultEachAndLeaveNoTemporaryFile) {
  TempDir dir;
  // A PNG header that claims 100000 x 100000 pixels: a decompression bomb without the data.
  Bytes bomb = {0x89, 'P',  'N',  'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                1,    0x86, 0xA0, 0,   1,    0x86, 0xA0, 8,    6, 0, 0, 0,  0,   0,   0,   0};
  const Bytes bmp = bmp_of(24, 24);
  auto image = raster::make_image(24, 24, raster::PixelKind::RGBA8).value();
  // The pixels cycle through greys 0, 60 and 120 with opaque alpha.
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % 4 == 3 ? 255 : (i / 4) % 3 * 60;
  const Bytes png = raster::encode_png(image, CancelFlag::never()).value();  // opaque, three colours: pngopt shrinks it
  std::vector<std::string> paths;
  for (int i = 0; i < 1000; ++i) {
    const std::string p = dir.file("f" + std::to_string(i));
    // Gives 200 files of each kind. None has an extension, so only their bytes can tell the road
    // what they are.
    switch (i % 5) {
      case 0: write_bytes(p, png); break;
      case 1: write_bytes(p, bmp); break;
      case 2: write_bytes(p, bomb); break;
      case 3: write_bytes(p, Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}); break;
      default: break;  // never created: unreadable
    }
    paths.push_back(p);
  }
  RecordingListener listener;
  auto job = job_of(paths);
  job.profile.formats.png.lossless.pngopt_level = config::OptLevel::One;
  ASSERT_TRUE(run_job_with_handle(job, listener, JobHandle::make()).ok());
  EXPECT_EQ(listener.done_calls, 1000);
  ASSERT_EQ(listener.done.size(), 1000u);
  std::uint64_t before = 0;
  std::uint64_t after = 0;
  for (const auto& [path, r] : listener.done) {
    before += r.bytes_before;
    after += r.bytes_after;
    // A result has either an error or a winner's name, not both and not neither.
    EXPECT_EQ(r.error.has_value(), r.winner.empty()) << path;
  }
  EXPECT_EQ(listener.summary, (BatchSummary{1000, before, after}));
  EXPECT_EQ(listener.done.at(paths[0]).winner, "pngopt");
  // At four bytes a pixel the claimed picture would need 40,000,000,000 bytes. It has to end as an
  // error of this one file while the others get their results.
  EXPECT_TRUE(listener.done.at(paths[2]).error.has_value());
  EXPECT_EQ(*listener.done.at(paths[4]).error, "could not read: No such file or directory (os error 2)");
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    // Searching backwards from position 0 can match at the start of the name alone, so this
    // rejects names that begin with the prefix of the temporaries.
    EXPECT_EQ(entry.path().filename().string().rfind(".zendrel-", 0), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace zendrel_core
