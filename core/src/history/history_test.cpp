/*
 * Checks the history code from its pure parts up to whole files. Date arithmetic, format names and
 * the line text are tested as plain functions first. The HistoryFile tests then record, read,
 * compact and clear real files in a temporary folder, comparing either the exact bytes or the
 * lines that read_lines returns with ones built by make_line. Tests that call compact_locked take
 * LOCK themselves, while history_record and history_clear are called without it. The last test
 * runs recorders and a reader against one file at the same time.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "history/history.h"
#include "test_support/sync_points.h"
#include "test_support/test_files.h"

namespace zendrel_core::history {
namespace {

using zendrel_test::exists;
using zendrel_test::read_text;
using zendrel_test::write_text;

using namespace std::chrono_literals;

constexpr std::int64_t I64_MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t I64_MIN = std::numeric_limits<std::int64_t>::min();
constexpr std::uint64_t U64_MAX = std::numeric_limits<std::uint64_t>::max();

// Unix seconds of a UTC date and time. It relies on days_from_civil, so the date test also pins
// values that do not come from here, such as 1710000000 falling in 2024-03 and 1970-01-01 being
// day 0.
std::int64_t at(std::int64_t year, std::uint32_t month, std::uint32_t day, std::int64_t hour = 0,
                std::int64_t minute = 0) {
  return days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60;
}

// Leaves v at its default of 1 and changes nothing else: the format is not normalised and a is not
// clamped to b. An expected line must therefore be given as it should come out of the parser.
Line make_line(std::int64_t t, std::string f, std::uint64_t n, std::uint64_t b, std::uint64_t a, bool m = false) {
  Line line;
  line.t = t;
  line.f = std::move(f);
  line.n = n;
  line.b = b;
  line.a = a;
  line.m = m;
  return line;
}

// Gives each test its own folder and the name of a history file in it. The file itself is not
// created, so a test starts with a missing file unless it writes one.
class HistoryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_tmp.ok());
    dir = m_tmp.path();
    path = dir + "/history.jsonl";
  }

  zendrel_test::TempDir m_tmp{"zendrel-history"};
  std::string dir;
  std::string path;
};

TEST(CivilDates, FloorDivisionAndSaturatedYears) {
  struct Case {
    std::int64_t t;
    std::int32_t year;
    std::uint32_t month;
  };
  // A month of 0 means the exact month is not compared. It is used for the two extreme timestamps,
  // whose real years do not fit in 32 bits: the year must stop at the limit, and the month must
  // still lie between 1 and 12.
  const Case cases[] = {
      {0, 1970, 1},
      {-1, 1969, 12},
      {-86400, 1969, 12},
      {1710000000, 2024, 3},
      {at(2000, 2, 29, 23, 59), 2000, 2},
      {at(2000, 3, 1), 2000, 3},
      {at(1900, 2, 28, 12), 1900, 2},
      {at(1900, 3, 1), 1900, 3},
      {at(-1, 12, 31), -1, 12},
      {at(-400, 1, 1), -400, 1},
      {I64_MAX, std::numeric_limits<std::int32_t>::max(), 0},
      {I64_MIN, std::numeric_limits<std::int32_t>::min(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const CivilMonth month = civil_month(c.t);
    EXPECT_EQ(month.year, c.year);
    if (c.month != 0) {
      EXPECT_EQ(month.month, c.month);
    }
    EXPECT_GE(month.month, 1u);
    EXPECT_LE(month.month, 12u);
  }
  // Division rounds towards minus infinity, where C++ would round towards zero. Second -1 thus
  // belongs to day -1 (1969-12-31) and not to day 0, and -86401 is already in day -2.
  EXPECT_EQ(floor_div(-1, 86400), -1);
  EXPECT_EQ(floor_div(-86400, 86400), -1);
  EXPECT_EQ(floor_div(-86401, 86400), -2);
  EXPECT_EQ(floor_div(86399, 86400), 0);
  EXPECT_EQ(days_from_civil(1970, 1, 1), 0);
  EXPECT_EQ(days_from_civil(1969, 12, 31), -1);
}

TEST(Format, Normalisation) {
  // Characters outside the allowed set are dropped one by one, not replaced, so "image/svg+xml"
  // becomes "imagesvg+xml". A 20-letter name is cut to its first 16, and "other" appears only when
  // nothing is left.
  const std::pair<std::string, std::string> cases[] = {
      {" JPEG ", "jpeg"},
      {"image/svg+xml", "imagesvg+xml"},
      {"JPEG XL", "jpegxl"},
      {"abcdefghijklmnopqrst", "abcdefghijklmnop"},
      {"", "other"},
      {"...", "other"},
      {"\xC3\xA9\xC3\xBC", "other"},
      {"\xC3\x89PNG_1", "png1"},
      {"\t\xE2\x80\x83heic\xE3\x80\x80", "heic"},
      {"x-icon", "x-icon"},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(normalize_format(input), expected);
  }
}

TEST(LineText, ExactForms) {
  EXPECT_EQ(line_text(make_line(1710000000, "jpeg", 3, 500000, 350000)),
            "{\"v\":1,\"t\":1710000000,\"f\":\"jpeg\",\"n\":3,\"b\":500000,\"a\":350000}\n");
  EXPECT_EQ(line_text(make_line(1710504000, "jpeg", 3, 500000, 350000, true)),
            "{\"v\":1,\"t\":1710504000,\"f\":\"jpeg\",\"n\":3,\"b\":500000,\"a\":350000,\"m\":true}\n");
  // line_text writes the format as given, without normalising it, so it has to escape the quote,
  // backslash and line feed. An unescaped line feed would split the entry into two lines.
  EXPECT_EQ(line_text(make_line(-5, "q\"\\\n", U64_MAX, 0, 0)),
            "{\"v\":1,\"t\":-5,\"f\":\"q\\\"\\\\\\n\",\"n\":18446744073709551615,\"b\":0,\"a\":0}\n");
}

TEST(ParseLine, AcceptsOnlyTheLineForm) {
  struct Case {
    std::string text;
    std::optional<Line> expected;
  };
  const Line plain = make_line(5, "png", 1, 10, 7);
  // Keys may come in any order and unknown ones are ignored, and an array holding the values in
  // the order v, t, f, n, b, a and optionally m is accepted too. An a above b is lowered to b (20
  // becomes 10). Numbers must be plain integers within range: 257 must not wrap to version 1 in
  // eight bits, and 3.0 and 1e0 are refused although their values are whole. The format is kept as
  // read, even when empty.
  const Case cases[] = {
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":7})", plain},
      {R"(  {"a":7,"b":10,"n":1,"f":"png","t":5,"v":1} )", plain},
      {"{\"v\":1,\"t\":5,\"f\":\"png\",\"n\":1,\"b\":10,\"a\":7}\r", plain},
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":7,"x":[1,{"y":null}]})", plain},
      // A key repeated inside an ignored value is no repeated key of the line.
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":7,"x":{"k":1,"k":2}})", plain},
      {R"([1,5,"png",1,10,7])", plain},
      {R"([1,5,"png",1,10,7,true])", make_line(5, "png", 1, 10, 7, true)},
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":7,"m":true})", make_line(5, "png", 1, 10, 7, true)},
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":7,"m":false})", plain},
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":20})", make_line(5, "png", 1, 10, 10)},
      {R"({"v":1,"t":-9223372036854775808,"f":"","n":18446744073709551615,"b":0,"a":0})",
       make_line(I64_MIN, "", U64_MAX, 0, 0)},
      {R"({"v":1,"t":9223372036854775807,"f":"Other Text","n":1,"b":-0,"a":0})",
       make_line(I64_MAX, "Other Text", 1, 0, 0)},
      // Refused.
      {R"({"v":2,"t":5,"f":"png","n":1,"b":10,"a":7})", std::nullopt},
      {R"({"v":0,"t":5,"f":"png","n":1,"b":10,"a":7})", std::nullopt},
      {R"({"v":257,"t":5,"f":"png","n":1,"b":10,"a":7})", std::nullopt},
      {R"({"v":1,"t":5,"f":"png","n":0,"b":10,"a":7})", std::nullopt},
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10})", std::nullopt},
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":7,"a":7})", std::nullopt},
      {R"({"v":1,"t":5,"f":"png","n":3.0,"b":10,"a":7})", std::nullopt},
      {R"({"v":1,"t":5,"f":"png","n":1e0,"b":10,"a":7})", std::nullopt},
      {R"({"v":1,"t":5,"f":"png","n":-1,"b":10,"a":7})", std::nullopt},
      {R"({"v":1,"t":5,"f":"png","n":18446744073709551616,"b":10,"a":7})", std::nullopt},
      {R"({"v":1,"t":9223372036854775808,"f":"png","n":1,"b":10,"a":7})", std::nullopt},
      {R"({"v":1,"t":5,"f":7,"n":1,"b":10,"a":7})", std::nullopt},
      {R"({"v":1,"t":null,"f":"png","n":1,"b":10,"a":7})", std::nullopt},
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":7,"m":null})", std::nullopt},
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":7,"m":1})", std::nullopt},
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":7} x)", std::nullopt},
      {R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":7}{})", std::nullopt},
      {"\xEF\xBB\xBF{\"v\":1,\"t\":5,\"f\":\"png\",\"n\":1,\"b\":10,\"a\":7}", std::nullopt},
      {"{\"v\":1,\"t\":5,\"f\":\"\xFF\",\"n\":1,\"b\":10,\"a\":7}", std::nullopt},
      {R"([1,5,"png",1,10])", std::nullopt},
      {R"([1,5,"png",1,10,7,true,8])", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"null", std::nullopt},
      {std::string(200, '['), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_line(c.text), c.expected);
  }
}

TEST_F(HistoryFile, ReaderSkipsLongAndDamagedLinesAcrossBufferEdges) {
  const std::string good = R"({"v":1,"t":5,"f":"png","n":1,"b":10,"a":7})";
  std::string text;
  std::size_t expected = 0;
  // Many lines of varying length so that the 8 KiB reads end inside lines.
  for (int i = 0; i < 500; ++i) {
    text += good + std::string(static_cast<std::size_t>(i % 37), ' ') + (i % 3 == 0 ? "\r\n" : "\n");
    ++expected;
  }
  // The valid entry at the end of this overlong line must not count. A reader that gave up at the
  // limit and started afresh from there would find it and return one line too many.
  text += std::string(5000, 'x') + good + "\n";                // too long: skipped whole, with its line feed
  text += good + std::string(4096 - good.size(), ' ') + "\n";  // exactly 4096: read
  ++expected;
  text += good + std::string(4097 - good.size(), ' ') + "\n";  // 4097: skipped
  text += std::string(1 << 20, '{') + "\n";                    // an endless line costs no memory
  text += "{\"v\":1,\"t\":5,\n";                               // damaged
  text += "\n\n";
  text += good;  // the last line needs no line feed
  ++expected;
  write_text(path, text);

  const ReadResult read = read_all_lines(path);
  EXPECT_TRUE(read.complete);
  ASSERT_EQ(read.lines.size(), expected);
  for (const Line& line : read.lines) EXPECT_EQ(line, make_line(5, "png", 1, 10, 7));
}

TEST_F(HistoryFile, UnreadablePlacesReadAsEmptyWithoutBlocking) {
  EXPECT_TRUE(read_lines(path).empty());  // missing
  EXPECT_TRUE(read_lines(dir).empty());   // a folder
  const std::string fifo = dir + "/fifo";
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here. The read
  // runs on another thread so that the wait for it has a limit.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  auto done = std::async(std::launch::async, [&] { return read_lines(fifo).size(); });
  ASSERT_EQ(done.wait_for(zendrel_test::kPatience), std::future_status::ready) << "reading a FIFO blocked";
  EXPECT_EQ(done.get(), 0u);
}

TEST_F(HistoryFile, RecordingAppendsNormalisedLines) {
  // The umask decides the mode of the folders that recording creates, so it is fixed to 022 to
  // make 0755 predictable whatever the environment. It belongs to the whole process and is put
  // back right after the call.
  const mode_t old_mask = ::umask(022);
  const std::string nested = dir + "/a/b/history.jsonl";
  // The second entry has no files and leaves no line. The third has 20 bytes after and 10 before,
  // so its a is stored as 10, which keeps a <= b in the file.
  EXPECT_TRUE(history_record(
      nested,
      {{1710000000, " JPEG ", 3, 500000, 350000}, {1710000001, "png", 0, 5, 5}, {-7, "image/svg+xml", 1, 10, 20}}));
  ::umask(old_mask);
  EXPECT_EQ(read_text(nested),
            "{\"v\":1,\"t\":1710000000,\"f\":\"jpeg\",\"n\":3,\"b\":500000,\"a\":350000}\n"
            "{\"v\":1,\"t\":-7,\"f\":\"imagesvg+xml\",\"n\":1,\"b\":10,\"a\":10}\n");
  struct stat info {};
  ASSERT_EQ(::stat(nested.c_str(), &info), 0);
  // The history file is readable and writable by its owner alone, although a umask of 022 would
  // also have let others read it.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((dir + "/a/b").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
}

TEST_F(HistoryFile, NothingToRecordTouchesNothing) {
  const std::string nested = dir + "/never/history.jsonl";
  EXPECT_TRUE(history_record(nested, {}));
  // Entries without files count as nothing to write, so the call succeeds and does not even create
  // the missing folder.
  EXPECT_TRUE(history_record(nested, {{1, "png", 0, 100, 50}, {2, "gif", 0, 0, 0}}));
  EXPECT_FALSE(exists(dir + "/never"));
}

TEST_F(HistoryFile, UnfinishedLastLineGetsItsOwnLine) {
  // The file ends inside an entry, as after an interrupted write. Recording must first end that
  // line with a line feed. Otherwise the new entry would be glued to the fragment and both would
  // be lost as one damaged line.
  write_text(path, R"({"v":1,"t":1,"f":"gif","n":1,"b":2,"a":1})"
                   "\n"
                   R"({"v":1,"t":2,"f":)");
  ASSERT_TRUE(history_record(path, {{3, "png", 1, 10, 5}}));
  EXPECT_EQ(read_text(path),
            "{\"v\":1,\"t\":1,\"f\":\"gif\",\"n\":1,\"b\":2,\"a\":1}\n"
            "{\"v\":1,\"t\":2,\"f\":\n"
            "{\"v\":1,\"t\":3,\"f\":\"png\",\"n\":1,\"b\":10,\"a\":5}\n");
  const std::vector<Line> lines = read_lines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], make_line(3, "png", 1, 10, 5));
}

TEST_F(HistoryFile, RecordingRefusesWhatIsNotAFile) {
  const std::vector<HistoryEntry> entry{{3, "png", 1, 10, 5}};
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  EXPECT_FALSE(history_record(path, entry));  // a folder in its place

  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Opening a FIFO for writing normally waits for a reader, so this call also runs on another
  // thread with a limited wait.
  auto done = std::async(std::launch::async, [&] { return history_record(fifo, entry); });
  ASSERT_EQ(done.wait_for(zendrel_test::kPatience), std::future_status::ready) << "recording into a FIFO blocked";
  EXPECT_FALSE(done.get());

  write_text(dir + "/plain", "x");
  EXPECT_FALSE(history_record(dir + "/plain/history.jsonl", entry));  // a file where the folder should be
  EXPECT_EQ(read_text(dir + "/plain"), "x");
}

// Fills the file with valid lines and one padding line so that appending `next` leaves it at `size` bytes.
void fill_to(const std::string& path, std::uint64_t size, const std::string& next) {
  std::string text;
  std::int64_t t = at(2024, 1, 10);
  // The margin of 200 bytes is more than one generated line takes, so the last line added cannot
  // push the text past the target. That keeps the unsigned subtraction for the padding from
  // wrapping, and leaves a padding line far shorter than MAX_LINE_BYTES.
  while (text.size() + next.size() + 200 < size) {
    text += line_text(make_line(t, text.size() % 2 ? "png" : "jpeg", 1, 100, 60));
    t += 86400 * 3;
  }
  const std::size_t padding = size - next.size() - text.size() - 1;
  text += std::string(padding, ' ') + "\n";
  write_text(path, text);
}

TEST_F(HistoryFile, CompactsOnlyAboveTheLimitAndOnce) {
  const HistoryEntry entry{at(2025, 6, 1), "webp", 2, 1000, 400};
  const std::string appended = line_text(make_line(entry.timestamp, "webp", 2, 1000, 400));

  // Exactly COMPACT_ABOVE bytes is still within the limit: the file keeps its size and ends with
  // the plain appended line. The second half repeats this with a single byte more, which triggers
  // compaction.
  fill_to(path, COMPACT_ABOVE, appended);
  ASSERT_TRUE(history_record(path, {entry}));
  const std::string at_limit = read_text(path);
  EXPECT_EQ(at_limit.size(), COMPACT_ABOVE);
  EXPECT_TRUE(at_limit.ends_with(appended));

  fill_to(path, COMPACT_ABOVE + 1, appended);
  const std::vector<Line> before = read_lines(path);
  ASSERT_TRUE(history_record(path, {entry}));
  const std::vector<Line> after = read_lines(path);
  // The generated lines lie three days apart, so thousands of them shrink to one aggregate per
  // month and format, far below half the limit.
  EXPECT_LT(read_text(path).size(), COMPACT_ABOVE / 2);
  std::uint64_t files_before = 0;
  for (const Line& line : before) files_before += line.n;
  std::uint64_t files_after = 0;
  for (const Line& line : after) {
    EXPECT_TRUE(line.m);
    files_after += line.n;
  }
  // Compaction must not lose or double any files. The 2 are those of the entry recorded by the
  // same call that compacted the file.
  EXPECT_EQ(files_after, files_before + 2);
  const std::string compacted = read_text(path);
  EXPECT_NE(compacted.find(line_text(make_line(at(2025, 6, 15, 12), "webp", 2, 1000, 400, true))), std::string::npos);
}

TEST_F(HistoryFile, CompactionGroupsByUtcMonthAndFormat) {
  std::string text;
  text += line_text(make_line(at(2024, 3, 31, 23, 30), "jpeg", 1, 100, 50));
  text += line_text(make_line(at(2024, 3, 1), "jpeg", 2, 200, 100));
  text += line_text(make_line(-1, "png", 1, 10, 5));
  text += line_text(make_line(at(2024, 3, 15, 12), "Z", 1, 1, 1, true));  // bytes sort before lower case
  text += line_text(make_line(at(2024, 3, 2), "jpeg", U64_MAX, U64_MAX, 1));
  text += line_text(make_line(at(2024, 2, 29), "jpeg", 1, 7, 7));
  text += "not a line\n";
  text += R"({"v":2,"t":1,"f":"png","n":1,"b":1,"a":1})"
          "\n";
  write_text(path, text);
  {
    std::lock_guard guard(LOCK);
    ASSERT_TRUE(compact_locked(path).ok());
  }
  // An aggregate is dated the 15th of its month at 12:00 UTC, which gives -1425600 for 1969-12.
  // Lines are sorted by month and then by the bytes of the format. For jpeg in 2024-03 the file
  // count and b stop at the 64-bit maximum instead of wrapping, while a is 50 + 100 + 1 = 151. The
  // two unreadable lines are gone.
  EXPECT_EQ(read_text(path),
            "{\"v\":1,\"t\":-1425600,\"f\":\"png\",\"n\":1,\"b\":10,\"a\":5,\"m\":true}\n"
            "{\"v\":1,\"t\":1707998400,\"f\":\"jpeg\",\"n\":1,\"b\":7,\"a\":7,\"m\":true}\n"
            "{\"v\":1,\"t\":1710504000,\"f\":\"Z\",\"n\":1,\"b\":1,\"a\":1,\"m\":true}\n"
            "{\"v\":1,\"t\":1710504000,\"f\":\"jpeg\",\"n\":18446744073709551615,\"b\":18446744073709551615,"
            "\"a\":151,\"m\":true}\n");

  // Aggregates keep their month when compacted again.
  const std::string once = read_text(path);
  {
    std::lock_guard guard(LOCK);
    ASSERT_TRUE(compact_locked(path).ok());
  }
  EXPECT_EQ(read_text(path), once);
}

// Compaction drops the lines it cannot read; the file as it was stays beside it, like the other stores' damaged
// files, so nothing the user had is destroyed.
TEST_F(HistoryFile, CompactionKeepsACopyOfAFileWithLinesItCouldNotRead) {
  const std::string good = line_text(make_line(at(2024, 3, 2), "jpeg", 1, 100, 50));
  struct Case {
    const char* name;
    std::string text;
    bool kept;
  };
  // Lines that were skipped although not blank call for a copy. Blank ones, even with spaces or a
  // carriage return, do not, so an otherwise valid file is compacted without leaving a copy
  // behind.
  const Case cases[] = {
      {"a damaged line", good + "{\"v\":1,\"t\":5,\n" + good, true},
      {"a line of another version",
       good + R"({"v":2,"t":1,"f":"png","n":1,"b":1,"a":1})"
              "\n",
       true},
      {"a line that is too long", good + std::string(5000, ' ') + "x\n", true},
      {"good and blank lines only", good + "\n  \r\n" + good, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a folder of its own, named by its index, so that copies kept by earlier cases
    // are not counted.
    const std::string folder = dir + "/" + std::to_string(&c - cases);
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string file = folder + "/history.jsonl";
    write_text(file, c.text);
    {
      // The guard ends with this block. LOCK is a plain std::mutex, so a thread that holds it must
      // not call anything that locks it again.
      std::lock_guard guard(LOCK);
      ASSERT_TRUE(compact_locked(file).ok());
    }
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with("history.jsonl.damaged-")) copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), c.kept ? 1u : 0u);
    if (c.kept) {
      EXPECT_EQ(read_text(copies.front()), c.text);
    }
    EXPECT_EQ(read_lines(file).size(), 1u);
    EXPECT_TRUE(read_lines(file).front().m);
  }
}

TEST_F(HistoryFile, CompactionThatCannotReadLeavesThePathAlone) {
  // A regular file whose read fails part-way: the reader says it did not reach the end.
  EXPECT_FALSE(read_all_lines("/proc/self/mem").complete);
  EXPECT_TRUE(read_all_lines(dir + "/nothing-here").lines.empty());

  std::lock_guard guard(LOCK);
  EXPECT_FALSE(compact_locked(path).ok());  // missing: no empty file is made
  EXPECT_FALSE(exists(path));
  // With a folder in the file's place, compaction must fail and leave the folder and its contents
  // as they were.
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  write_text(path + "/inner", "keep");
  EXPECT_FALSE(compact_locked(path).ok());
  EXPECT_EQ(read_text(path + "/inner"), "keep");
}

TEST_F(HistoryFile, Clearing) {
  EXPECT_TRUE(history_clear(path));  // nothing there
  ASSERT_TRUE(history_record(path, {{1, "png", 1, 2, 1}}));
  EXPECT_TRUE(history_clear(path));
  EXPECT_FALSE(exists(path));
  EXPECT_TRUE(exists(dir));
  // Clearing removes a file but not a folder. As something is still left at the path, the result
  // is false.
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  EXPECT_FALSE(history_clear(path));
  EXPECT_TRUE(exists(path));
}

TEST_F(HistoryFile, ConcurrentRecordersAndReadersSeeWholeLines) {
  // 1600 lines of 50 bytes make 80000 bytes, well below COMPACT_ABOVE. Raising these numbers past
  // the limit would start compaction, which merges lines and breaks the checks on the line count.
  constexpr int THREADS = 8;
  constexpr int EACH = 200;
  std::atomic<bool> stop{false};
  std::atomic<bool> shrank{false};
  std::thread reader([&] {
    std::size_t last = 0;
    while (!stop) {
      const std::size_t now = read_lines(path).size();
      // The file only grows here, so a read that returns fewer lines than the one before would
      // have seen the file in a broken state.
      if (now < last) shrank = true;
      last = now;
    }
  });
  std::vector<std::thread> writers;
  for (int w = 0; w < THREADS; ++w) {
    writers.emplace_back([&, w] {
      for (int i = 0; i < EACH; ++i) {
        EXPECT_TRUE(history_record(path, {{at(2024, 5, 1) + i, "w" + std::to_string(w), 1, 3, 2}}));
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  // The reader loops until this is set, so it has to come before the join.
  stop = true;
  reader.join();
  EXPECT_FALSE(shrank);
  const std::vector<Line> lines = read_lines(path);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(THREADS * EACH));
  // All lines have the same length, since the timestamps have ten digits and the formats two
  // characters. The size therefore shows that there are no stray bytes or blank lines between
  // them.
  EXPECT_EQ(read_text(path).size(), lines.size() * line_text(lines[0]).size());
}

}  // namespace
}  // namespace zendrel_core::history
