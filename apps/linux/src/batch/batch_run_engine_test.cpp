// Batches through their runs against the real engine: one batch per route the run starts.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "batch/main_view_model.h"
#include "batch/output_prediction.h"
#include "batch/overwrite_guard.h"
#include "batch/row_text.h"
#include "batch/service_provider.h"
#include "batch/source_folder_access.h"
#include "fakes/batch_kit.h"
#include "fakes/fake_seams.h"
#include "fakes/temp_tree.h"
#include "history/history_recorder.h"
#include "output/output_settings.h"
#include "output/preference_choices.h"
#include "output/preference_keys.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/native_path.h"
#include "platform/files/own_writes.h"
#include "platform/imagecodec/codec_fixtures_test.h"
#include "platform/preferences/preferences_store.h"
#include "platform/trash/trash_writer.h"
#include "seams/bridge_engine.h"
#include "seams/running_jobs.h"

namespace zendrel::app {
namespace {

using testing::waitUntil;
using zendrel::app::testing::kUnreadable;
using zendrel::app::testing::readFile;

// Runs batches from a drop to their finished rows over a real BridgeEngine, then checks the rows,
// the questions asked and the files on disk. A test writes its images into a temporary folder,
// queues the answers for the prompter or the folder picker, hands the files over with drop() and
// waits for the end before it reads a result. Answers must be queued before the call that leads to
// their question. The model, preferences and Trash belong to the kit and are shared by the steps
// of one test, so tests with several rounds clear the list between them.
class EngineLaunchTest : public ::testing::Test {
 protected:
  // GoogleTest calls this before the fixture's members are destroyed, so work still running is
  // ended while the engine, the kit and the temporary folder it may use exist.
  void TearDown() override { kit.cancelAndWait(); }
  void drop(const QList<FilePath>& paths) { model->intake(ServiceProvider::expand(paths)); }

  QString path(const QString& name) const { return m_dir.filePath(name); }
  // A PNG stored without compression, which the engine always makes smaller without changing a pixel.
  FilePath png(const QString& name, int seed = 0) const {
    QImage image(48, 32, QImage::Format_RGB32);
    // Red depends on x and the seed, green on y, so two seeds give two different pictures of one
    // size. With seed 3, the pixel at x = 10, y = 2 is (53, 14, 90). At 48 by 32 the largest
    // values are 235 + seed and 217, so the modulo changes nothing for seeds up to 20.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb((x * 5 + seed) % 256, y * 7 % 256, 90));
    // A name may carry a subfolder, as "src/t.png" does, and QImage::save does not create folders.
    QDir().mkpath(QFileInfo(path(name)).dir().path());
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. For
    // PNG, Qt's quality 100 means the least compression, not the best picture.
    EXPECT_TRUE(image.save(path(name), "PNG", 100));
    return FilePath::fromText(path(name));
  }
  // Finished rows alone are not enough: the run and its engine jobs must have ended too before
  // files are compared or removed. It gives false on a timeout, so callers assert it. After
  // convertTo() the rows may still show their earlier results, so the tests below wait for the row
  // itself to change first.
  bool waitForEnd() {
    return waitUntil([this] { return model->allDone() && !model->isRunning() && running.count() == 0; });
  }
  // Finds the first row with this display name, so it cannot tell apart two files whose names read
  // the same. It hands out a reference, which should be read before the list changes again.
  const FileItem& row(const QString& name) const {
    for (const FileItem& item : model->rows())
      if (item.displayName == name) return item;
    // An unknown name gives a default item; being static, it outlives the call that returns the
    // reference.
    static const FileItem none;
    return none;
  }
  // QImage's comparison also looks at the pixel format, and a smaller PNG may be read back in
  // another one, so both are brought to ARGB32 first. The null check is needed because two
  // unreadable files would otherwise compare equal; if just the second is unreadable, the
  // comparison fails by itself.
  static bool samePixels(const QString& a, const QString& b) {
    const QImage first(a);
    const QImage second(b);
    return !first.isNull() &&
           first.convertToFormat(QImage::Format_ARGB32) == second.convertToFormat(QImage::Format_ARGB32);
  }

  // Declared before the kit, which takes it by reference: members are destroyed in reverse order,
  // so the engine outlives the kit.
  BridgeEngine engine;

 private:
  QTemporaryDir m_dir;

 protected:
  // Must stay below m_dir, whose path its initializer reads.
  testing::BatchKit kit{engine, testing::BatchKitOptions{m_dir.path()}};
  // These are short names for the kit's own members. Where the member is a unique_ptr the
  // reference is to the pointer, so it still leads to the current object if the kit puts a new one
  // in it.
  testing::FakePrompter& prompter = kit.prompter;
  testing::FakePickers& pickers = kit.pickers;
  std::unique_ptr<PreferencesStore>& preferences = kit.preferences;
  RunningJobs& running = kit.running;
  std::unique_ptr<OutputSettings>& settings = kit.settings;
  std::unique_ptr<TrashWriter>& trash = kit.trash;
  std::unique_ptr<MainViewModel>& model = kit.model;
};

// Four files in one batch meet four ends: photo.png shrinks, optimal.png is skipped, bad.png fails
// and kept.png gets a numbered copy. One file's end must not change another's.
TEST_F(EngineLaunchTest, TheEngineRouteShrinksSkipsFailsAndKeepsBoth) {
  // An already optimal file: the engine's own output of a first run.
  drop({png(QStringLiteral("seed.png"), 3)});
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(row(QStringLiteral("seed.png")).status, FileStatus::Done);
  // The copy drops the "-min" from the name, so the engine's earlier output comes back as an
  // ordinary source.
  QFile::copy(path(QStringLiteral("seed-min.png")), path(QStringLiteral("optimal.png")));
  model->clear();

  png(QStringLiteral("kept.png"), 9);
  // The content is plain text, so a write over this file by the engine could not go unnoticed.
  QFile userCopy(path(QStringLiteral("kept-min.png")));
  ASSERT_TRUE(userCopy.open(QIODevice::WriteOnly));
  userCopy.write("the user's own file");
  userCopy.close();
  {
    // The inner scope destroys the QFile, which flushes and closes it before the batch reads the
    // file.
    QFile bad(path(QStringLiteral("bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not an image at all");
  }
  // The number is the index of the button pressed, the flag the state of the "Don't ask again"
  // box.
  prompter.answers.push_back({0, false});  // "Keep both" for the existing kept-min.png
  drop({png(QStringLiteral("photo.png")), FilePath::fromText(path(QStringLiteral("optimal.png"))),
        FilePath::fromText(path(QStringLiteral("bad.png"))), FilePath::fromText(path(QStringLiteral("kept.png")))});
  ASSERT_TRUE(waitForEnd());
  // Of the four files only kept.png has a taken copy name, so there is one question, and its
  // message counts one file. The assertion is fatal because the next line indexes the list.
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].message, QStringLiteral("1 file(s) already have a \"-min\" copy."));

  const FileItem& photo = row(QStringLiteral("photo.png"));
  EXPECT_EQ(photo.status, FileStatus::Done);
  EXPECT_LT(photo.bytesAfter, photo.bytesBefore);
  EXPECT_EQ(photo.output, FilePath::fromText(path(QStringLiteral("photo-min.png"))));
  EXPECT_TRUE(samePixels(path(QStringLiteral("photo.png")), path(QStringLiteral("photo-min.png"))));

  EXPECT_EQ(row(QStringLiteral("optimal.png")).status, FileStatus::Skipped);
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("optimal-min.png"))));

  const FileItem& bad = row(QStringLiteral("bad.png"));
  EXPECT_EQ(bad.status, FileStatus::Error);
  EXPECT_FALSE(bad.errorMessage.value_or(QString()).isEmpty());

  const FileItem& kept = row(QStringLiteral("kept.png"));
  EXPECT_EQ(kept.status, FileStatus::Done);
  // The number follows the suffix: kept-min.png is taken, so the copy becomes kept-min1.png.
  EXPECT_EQ(kept.output, FilePath::fromText(path(QStringLiteral("kept-min1.png"))));
  EXPECT_EQ(readFile(path(QStringLiteral("kept-min.png"))), "the user's own file");
  EXPECT_TRUE(samePixels(path(QStringLiteral("kept.png")), path(QStringLiteral("kept-min1.png"))));
  // The model's own unchanged outputs may be replaced without a question, so counting the user's
  // file among them would put it at risk.
  EXPECT_FALSE(model->ownOutput(FilePath::fromText(path(QStringLiteral("kept-min.png")))).has_value());

  // Processing it again: the user's kept-min.png is not the model's own output, so it is reported again.
  prompter.answers = {{0, false}, {2, false}};  // Process Again, then Cancel
  // kept.png is still listed, so this drop first asks whether to process it again and then about
  // the taken name. With the question of the first batch that makes three, and the last one is at
  // index 2. The wait is for the questions, since Cancel leaves no run to wait for.
  drop({FilePath::fromText(path(QStringLiteral("kept.png")))});
  ASSERT_TRUE(waitUntil([this] { return prompter.asked.size() == 3; }));
  EXPECT_EQ(prompter.asked[2].message, QStringLiteral("1 file(s) already have a \"-min\" copy."));
  EXPECT_EQ(readFile(path(QStringLiteral("kept-min.png"))), "the user's own file");
}

TEST_F(EngineLaunchTest, TheTemporaryFolderRouteGivesATakenFolderNameAFreeOne) {
  const QString out = path(QStringLiteral("out"));
  QDir().mkpath(out);
  {
    QFile existing(out + QStringLiteral("/t.png"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("already there");
  }
  pickers.folderAnswers.push_back(FilePath::fromText(out));
  settings->chooseFolder();
  // The picker's answer arrives later, through the event loop; a drop made before it would not go
  // to this folder.
  ASSERT_TRUE(waitUntil([&] { return settings->folderPath() == FilePath::fromText(out); }));
  // With the choice stored, the taken name is settled without a question, so no answer is queued.
  preferences->setString(PrefKey::ifExists, rawValue(CollisionPref::KeepBoth));
  drop({png(QStringLiteral("src/t.png")), png(QStringLiteral("src/u.png"), 5)});
  ASSERT_TRUE(waitForEnd());

  const FileItem& t = row(QStringLiteral("t.png"));
  EXPECT_EQ(t.status, FileStatus::Done);
  EXPECT_EQ(t.output, FilePath::fromText(out + QStringLiteral("/t1.png")));
  EXPECT_TRUE(samePixels(path(QStringLiteral("src/t.png")), out + QStringLiteral("/t1.png")));
  EXPECT_EQ(readFile(out + QStringLiteral("/t.png")), "already there");
  EXPECT_EQ(row(QStringLiteral("u.png")).output, FilePath::fromText(out + QStringLiteral("/u.png")));
  // The exact list shows that nothing else was left in the folder, and the Hidden filter brings
  // files with a leading dot into the check.
  EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("t.png"), QStringLiteral("t1.png"), QStringLiteral("u.png")}));
}

// Every row of `count` has its result (a batch's first steps may run before the window shows it running).
bool finishedRows(const MainViewModel& model, qsizetype count) {
  return waitUntil([&] {
    const QList<FileItem>& rows = model.rows();
    // The size has to be compared first: none_of is true for an empty list, so without it the wait
    // could end before the rows are listed.
    return rows.size() == count &&
           std::none_of(rows.begin(), rows.end(), [](const FileItem& item) { return item.isOpen(); });
  });
}

// A failed row shows and speaks the engine's own text, as the real engine words it.
TEST_F(EngineLaunchTest, AFailedRowShowsAndSpeaksTheEnginesText) {
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile out(path(name));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return FilePath::fromText(path(name));
  };
  // Checks the same text in three places: the stored message, the text the row shows and the text
  // it speaks, which puts the name first, as in "bad.png, error: format not supported yet:
  // Unknown". A wrong status leaves just this lambda, so the next row is still checked.
  const auto expectRow = [&](const QString& name, const char* engineText) {
    SCOPED_TRACE(name.toStdString());
    const FileItem& failed = row(name);
    ASSERT_EQ(failed.status, FileStatus::Error);
    EXPECT_EQ(failed.errorMessage, QString::fromUtf8(engineText));
    EXPECT_EQ(rowErrorText(failed), QString::fromUtf8(engineText));
    EXPECT_EQ(rowSpokenText(failed), name + QStringLiteral(", error: ") + QString::fromUtf8(engineText));
  };
  const FilePath picture = png(QStringLiteral("p.png"));
  const FilePath drawing =
      write(QStringLiteral("d.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>");
  const FilePath bad = write(QStringLiteral("bad.png"), "not an image at all");
  drop({picture, drawing, bad});
  ASSERT_TRUE(finishedRows(*model, 3) && waitForEnd());
  expectRow(QStringLiteral("bad.png"), "format not supported yet: Unknown");

  // A conversion takes every row of the list, so bad.png has to leave it before convertTo().
  model->clear();
  drop({picture, drawing});
  ASSERT_TRUE(finishedRows(*model, 2) && waitForEnd());
  // One target brings out two refusals: for the PNG the engine names the target, for the SVG the
  // source.
  model->convertTo(static_cast<int>(zendrel::Format::jxl));
  // The conversion's first steps run off the UI thread: its rows change before the window shows it running.
  ASSERT_TRUE(waitUntil([&] {
    return row(QStringLiteral("p.png")).status == FileStatus::Error &&
           row(QStringLiteral("d.svg")).status == FileStatus::Error;
  }));
  ASSERT_TRUE(waitForEnd());
  expectRow(QStringLiteral("p.png"), "conversion target not supported: Jxl");
  expectRow(QStringLiteral("d.svg"), "conversion source not supported: Svg");
}

// An output folder that is the files' own: the engine refuses each file with its own text and nothing is written,
// whatever the policy, for a name the engine cannot be handed too; a HEIC is written as its "-min.heic" copy beside
// it, as its route names it.
TEST_F(EngineLaunchTest, IntoTheFilesOwnFolderTheEngineRefusesThemAndAHeicIsItsMinCopy) {
  const QString own = path(QStringLiteral("own"));
  const FilePath picture = FilePath::fromText(own + QStringLiteral("/p.png"));
  // The lone byte E9 is not valid UTF-8, so this path is built from bytes. The dot ends the hex
  // escape; a hex digit right after it would be read as part of the byte.
  const FilePath latin1(QFile::encodeName(own) + "/caf\xe9.png");
  const FilePath heic = FilePath::fromText(own + QStringLiteral("/h.heic"));
  ASSERT_TRUE(QDir().mkpath(own));
  pickers.folderAnswers.push_back(FilePath::fromText(own));
  settings->chooseFolder();
  ASSERT_TRUE(waitUntil([&] { return settings->folderPath().has_value(); }));

  for (const CollisionPref policy : {CollisionPref::Replace, CollisionPref::KeepBoth}) {
    SCOPED_TRACE(rawValue(policy).toStdString());
    ASSERT_EQ(png(QStringLiteral("own/p.png")), picture);
    // QImage::save takes a text name, so the picture is written under one and then renamed by its
    // bytes.
    ASSERT_EQ(::rename(png(QStringLiteral("own/model.png"), 6).data(), latin1.data()), 0);
    ASSERT_TRUE(testing::writeBytes(heic.text(), testing::heicOf(testing::gradientImage(32, 32))));
    const QList<FilePath> sources{picture, latin1, heic};
    QHash<FilePath, QByteArray> originals;
    for (const FilePath& file : sources) originals[file] = testing::readNative(file.bytes());
    // Taken the same way before and after the run, so however Qt lists a name it cannot decode,
    // both sides agree.
    QStringList expected = QDir(own).entryList(QDir::Files | QDir::Hidden);
    preferences->setString(PrefKey::ifExists, rawValue(policy));

    drop(sources);
    ASSERT_TRUE(finishedRows(*model, 3) && waitForEnd());
    for (const FileItem& item : model->rows()) {
      SCOPED_TRACE(item.source.bytes().toPercentEncoding().toStdString());
      EXPECT_EQ(testing::readNative(item.source.bytes()), originals.value(item.source));
      // The HEIC's original must be unchanged as well, but its result follows other rules and is
      // checked after the loop.
      if (item.source == heic) continue;
      EXPECT_EQ(item.status, FileStatus::Error);
      EXPECT_EQ(rowErrorText(item),
                QStringLiteral("could not write: output path equals the source file; refusing to overwrite the "
                               "original"));
    }
    // Nothing beside them but the HEIC's copy, written only when encoding it again makes it smaller.
    const FileItem& h = row(QStringLiteral("h.heic"));
    if (h.status == FileStatus::Done) {
      EXPECT_EQ(h.output, FilePath::fromText(own + QStringLiteral("/h-min.heic")));
      expected << QStringLiteral("h-min.heic");
    } else {
      EXPECT_EQ(h.status, FileStatus::Skipped) << h.errorMessage.value_or(QString()).toStdString();
    }
    // The copy's name was appended at the end, while entryList() sorts by name: "h-min.heic" comes
    // before "h.heic", because '-' sorts before '.'.
    expected.sort();
    EXPECT_EQ(QDir(own).entryList(QDir::Files | QDir::Hidden), expected);
    model->clear();
    for (const QString& name : QDir(own).entryList(QDir::Files | QDir::Hidden)) QFile::remove(own + u'/' + name);
    ::unlink(latin1.data());
  }
}

// An image converted to the format it has: the question says so (no other file would be replaced); "Keep both"
// writes the conversion under a free numbered name beside it, whatever its name's bytes; "Replace" cannot write over
// the original, and the row says so with the engine's own text. The original is never touched, nor copied to the
// Trash.
TEST_F(EngineLaunchTest, AConversionToTheFormatAnImageHasIsNumberedUnderKeepBoth) {
  const QByteArray folder = QFile::encodeName(QFileInfo(path(QStringLiteral("written.jpg"))).path());
  const auto jpeg = [&](const QByteArray& name) {
    QImage image(40, 24, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    EXPECT_TRUE(image.save(path(QStringLiteral("written.jpg")), "JPG", 95));
    const QByteArray native = folder + '/' + name;
    EXPECT_EQ(::rename(QFile::encodeName(path(QStringLiteral("written.jpg"))).constData(), native.constData()), 0);
    return native;
  };
  for (const QByteArray& name : {QByteArray("j1.jpg"), QByteArray("caf\xe9.jpg")}) {
    SCOPED_TRACE(name.toPercentEncoding().toStdString());
    const QByteArray source = jpeg(name);
    const QByteArray original = testing::readNative(source);
    // Chopping four bytes removes ".jpg" and the number goes straight after the stem: j1.jpg gives
    // j11.jpg, not j2.jpg.
    const QByteArray numbered = source.chopped(4) + "1.jpg";
    drop({FilePath(source)});
    ASSERT_TRUE(waitForEnd());

    prompter.asked.clear();
    prompter.answers.push_back({0, false});  // Keep both
    model->convertTo(static_cast<int>(zendrel::Format::jpeg));
    // The row already has a result from the first run, so a finished status would prove nothing;
    // the wait looks for the new output name. It also ends on an error, so that a failed
    // conversion reports its message instead of running into the timeout.
    EXPECT_TRUE(waitUntil([&] {
      const FileItem& row = model->rows().at(0);
      return (row.output == FilePath(numbered) || row.status == FileStatus::Error) && running.count() == 0;
    })) << model->rows().at(0).errorMessage.value_or(QString()).toStdString();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("Converting to the same format"));
    EXPECT_EQ(prompter.asked[0].message,
              QStringLiteral("1 image(s) already have this format, and a conversion never writes over its original. "
                             "“Keep both” saves the converted image under a new numbered name."));
    EXPECT_EQ(model->rows().at(0).output, FilePath(numbered));
    EXPECT_FALSE(QImage::fromData(testing::readNative(numbered)).isNull());
    EXPECT_EQ(testing::readNative(source), original);

    prompter.answers.push_back({1, false});  // Replace
    model->convertTo(static_cast<int>(zendrel::Format::jpeg));
    EXPECT_TRUE(waitUntil([&] { return model->rows().at(0).status == FileStatus::Error && running.count() == 0; }));
    // The list was cleared before the first conversion, so it now holds one question for each of
    // the two.
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(rowErrorText(model->rows().at(0)),
              QStringLiteral("conversion would overwrite the source file; use --out-dir or a different target format"));
    EXPECT_EQ(testing::readNative(source), original);
    EXPECT_TRUE(QDir(trash->homeTrash() + QStringLiteral("/files")).isEmpty()) << "nothing was replaced";
    model->clear();
    // The "-min" copy exists only if the first run made the JPEG smaller; unlink() on a missing
    // file does no harm here. The names go by their bytes, which a removal by text could not do
    // for the second one.
    for (const QByteArray& written : {source, numbered, source.chopped(4) + "-min.jpg"}) ::unlink(written.constData());
  }
}

TEST_F(EngineLaunchTest, AnInPlaceBatchLeavesTheOriginalRestorableFromTheTrash) {
  // Without this the batch would stop at the overwrite question. The Trash backup preference is
  // not set here, so the copy relies on the state the kit starts with.
  preferences->setBool(PrefKey::warnOverwriteOriginals, false);
  model->setOutputChoice(OutputChoice::Overwrite);
  const FilePath source = png(QStringLiteral("inplace.png"), 11);
  // Read before the drop, since afterwards the path holds the smaller image.
  const QByteArray original = readFile(source.text());
  drop({source});
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(row(QStringLiteral("inplace.png")).status, FileStatus::Done);
  EXPECT_LT(QFileInfo(source.text()).size(), original.size());
  EXPECT_EQ(readFile(trash->homeTrash() + QStringLiteral("/files/inplace.png")), original);
  // The copy can be put back only if its .trashinfo file records where it came from, so the
  // encoded source path is checked as well as the bytes.
  EXPECT_TRUE(readFile(trash->homeTrash() + QStringLiteral("/info/inplace.png.trashinfo"))
                  .contains("Path=" + TrashWriter::encodePath(source.bytes())));
}

// Names that are not UTF-8 never reach the engine by name; the file the whole chain writes must still be the one
// the application predicts from the name's bytes.
TEST_F(EngineLaunchTest, ANameThatIsNotUtf8LandsWhereItsBytesPredict) {
  const QByteArray bytes = readFile(png(QStringLiteral("model.png"), 4).text());
  ASSERT_FALSE(bytes.isEmpty() || bytes == kUnreadable);
  const QByteArray folder = QFile::encodeName(path(QStringLiteral("odd")));
  ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("odd"))));
  // The second name has a dot at the end of its stem, so the suffix must go before the last dot
  // and leave the other in place.
  for (const QByteArray& name : {QByteArray("caf\xe9.png"), QByteArray("d\xe9j\xe0..png")}) {
    SCOPED_TRACE(name.toHex().toStdString());
    const QByteArray source = folder + '/' + name;
    {
      const int fd = ::open(source.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
      ::close(fd);
    }
    model->clear();
    drop({FilePath(source)});
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(model->rows().size(), 1);
    const FileItem& only = model->rows().at(0);
    EXPECT_EQ(only.status, FileStatus::Done);
    const std::optional<FilePath> predicted = suffixedCandidate(only);
    ASSERT_TRUE(predicted.has_value());
    struct stat info {};
    // The stat call proves that a file with exactly these bytes in its name exists; the next check
    // proves that the row reports the same path. Either could hold without the other.
    EXPECT_EQ(::stat(predicted->data(), &info), 0) << predicted->bytes().toHex().toStdString();
    EXPECT_EQ(only.output, predicted);
    ::unlink(predicted->data());
    ::unlink(source.constData());
  }
}

// A name that is not valid UTF-8 and its twin spelt with U+FFFD, in one batch: two files, two rows, and each row
// gets its own file's result and output, never its twin's.
TEST_F(EngineLaunchTest, TwinsWhoseNamesReadTheSameAsTextKeepTheirOwnResults) {
  const QByteArray folder = QFile::encodeName(path(QStringLiteral("twins")));
  ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("twins"))));
  const QByteArray latin1 = folder + "/caf\xe9.png";
  // EF BF BD is the UTF-8 form of U+FFFD, the character a decoder puts in place of a lone E9, so
  // both names read the same as text.
  const QByteArray twin = folder + "/caf\xef\xbf\xbd.png";
  // Two pictures of different sizes, so a result given to the wrong row shows.
  ASSERT_EQ(::rename(png(QStringLiteral("twins/a.png"), 1).data(), latin1.constData()), 0);
  QImage larger(96, 64, QImage::Format_RGB32);
  larger.fill(qRgb(10, 200, 30));
  ASSERT_TRUE(larger.save(path(QStringLiteral("twins/b.png")), "PNG", 100));
  ASSERT_EQ(::rename(QFile::encodeName(path(QStringLiteral("twins/b.png"))).constData(), twin.constData()), 0);
  const quint64 latin1Size = testing::readNative(latin1).size();
  const quint64 twinSize = testing::readNative(twin).size();
  // With equal sizes, the bytesBefore check below could not show a swapped result.
  ASSERT_NE(latin1Size, twinSize);

  drop({FilePath(latin1), FilePath(twin)});
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(model->rows().size(), 2);
  // The rows are told apart by the bytes of their source, because a lookup by display name would
  // find the first twin both times.
  for (const FileItem& row : model->rows()) {
    SCOPED_TRACE(row.source.bytes().toPercentEncoding().toStdString());
    EXPECT_EQ(row.status, FileStatus::Done);
    EXPECT_EQ(row.bytesBefore, row.source.bytes() == latin1 ? latin1Size : twinSize);
    EXPECT_EQ(row.output, FilePath(row.source.bytes().chopped(4) + "-min.png"));
    EXPECT_FALSE(QImage::fromData(testing::readNative(row.output->bytes())).isNull());
    EXPECT_TRUE(model->ownOutput(*row.output).has_value());
  }
  for (const QByteArray& written : {latin1, twin, latin1.chopped(4) + "-min.png", twin.chopped(4) + "-min.png"})
    ::unlink(written.constData());
}

}  // namespace
}  // namespace zendrel::app
