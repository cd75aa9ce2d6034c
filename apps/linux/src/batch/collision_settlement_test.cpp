/*
 * Tests the counting of output collisions, the policy that settles them and the wording of the
 * question. The counting cases build real files in a temporary tree and feed the predictions of
 * candidates() into count(), so the two are checked as one path. The settling cases run settle()
 * against a scripted prompter and turn the event loop until an answer arrives. The wording cases
 * compare the English text in full; for the other languages only the single mention of the button
 * is checked.
 */
#include "batch/collision_settlement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "fakes/fake_seams.h"
#include "fakes/temp_tree.h"
#include "shell/translations.h"

namespace {

using zendrel::CollisionPolicy;
using zendrel::Format;
using zendrel::app::CollisionKind;
using zendrel::app::CollisionSettlement;
using zendrel::app::FileItem;
using zendrel::app::FilePath;
using zendrel::app::OutputChoice;
using zendrel::app::ResolvedOutput;

class CollisionCount : public ::testing::Test {
 protected:
  QString path(const QString& relative) const { return m_dir.filePath(relative); }
  void touch(const QString& relative) const { zendrel::app::testing::writeFile(path(relative)); }
  // Keeps the order of the names, duplicates included: count() walks its candidates in order, and
  // a repeated row is a case of its own.
  QList<FileItem> rows(const QStringList& names) const {
    QList<FileItem> out;
    for (const QString& name : names) out << FileItem::make(FilePath::fromText(path(name)), 0);
    return out;
  }
  // `names` are relative to the fixture's folder, but `ignoring` takes full paths: they are
  // compared with the predicted outputs as they stand, so a relative one would match nothing.
  int count(const QStringList& names, const ResolvedOutput& resolved, std::optional<Format> target = std::nullopt,
            const QSet<QString>& ignoring = {}) const {
    QSet<FilePath> ignored;
    for (const QString& ignore : ignoring) ignored.insert(FilePath::fromText(ignore));
    return CollisionSettlement::count(CollisionSettlement::candidates(rows(names), resolved, target), ignored);
  }

 private:
  QTemporaryDir m_dir;
};

TEST_F(CollisionCount, CountsExistingAndRepeatedPredictions) {
  for (const char* name : {"a/x.png", "b/x.png", "a/y.png", "a/y-min.png", "a/photo.jpg", "a/photo.png", "out/y.png"})
    touch(QString::fromLatin1(name));
  // This link sits at the "-min" name of a/x.png. Its target doesn't exist, so the name counts as
  // free: the first case expects 1 (for y-min.png), not 2.
  ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("a/x-min.png"))));  // dangling
  const FilePath out = FilePath::fromText(path(QStringLiteral("out")));
  // Never created, so nothing exists in it and only a repeated prediction can count there.
  const FilePath conversions = FilePath::fromText(path(QStringLiteral("conv")));

  struct Case {
    const char* what;
    QStringList rows;
    ResolvedOutput resolved;
    std::optional<Format> target;
    QSet<QString> ignoring;
    int expected;
  };
  // Two examples: a/x.png and b/x.png both predict out/x.png. The first finds nothing there, the
  // second is a repeat and counts unseen, which makes 1. With the rows' own folder as output, each
  // result would be its own source, so there is no candidate and the count is 0 although both
  // files exist.
  const Case cases[] = {
      {"an existing -min copy", {"a/y.png", "a/x.png"}, {OutputChoice::KeepCopy, {}}, {}, {}, 1},
      {"a predicted path to ignore", {"a/y.png"}, {OutputChoice::KeepCopy, {}}, {}, {path("a/y-min.png")}, 0},
      {"in place never collides", {"a/y.png", "a/y.png"}, {OutputChoice::Overwrite, {}}, {}, {}, 0},
      {"two rows, one name in the folder, none there", {"a/x.png", "b/x.png"}, {OutputChoice::Folder, out}, {}, {}, 1},
      {"a name that exists in the folder", {"a/y.png"}, {OutputChoice::Folder, out}, {}, {}, 1},
      {"the folder is the rows' own: no prediction",
       {"a/y.png", "a/x.png"},
       {OutputChoice::Folder, FilePath::fromText(path("a"))},
       {},
       {},
       0},
      {"a folder choice without a folder counts -min copies", {"a/y.png"}, {OutputChoice::Folder, {}}, {}, {}, 1},
      {"a conversion beside its source", {"a/photo.jpg"}, {OutputChoice::KeepCopy, {}}, Format::png, {}, 1},
      {"a conversion into an empty folder",
       {"a/photo.jpg", "a/photo.png"},
       {OutputChoice::Folder, conversions},
       Format::webP,
       {},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(count(c.rows, c.resolved, c.target, c.ignoring), c.expected);
  }
}

TEST(CollisionSettle, TheStoredChoiceOrTheDialogDecides) {
  zendrel::app::testing::FakePrompter prompter;
  QObject context;
  struct Case {
    const char* what;
    int count;
    std::optional<CollisionPolicy> stored;
    // An index into the alert's buttons: 0 Keep both, 1 Replace, 2 Cancel; -1 is a dialog closed
    // without a choice.
    std::optional<int> button;  // the dialog's answer; none: no dialog expected
    std::optional<CollisionPolicy> expected;
    // How often settle() may ask for the stored choice: not at all when nothing collides,
    // otherwise once.
    int storedReads;
  };
  // The first case stores keepBoth but expects overwrite, so it would fail if the stored choice
  // had any say when nothing collides.
  const Case cases[] = {
      {"nothing collides", 0, CollisionPolicy::keepBoth, {}, CollisionPolicy::overwrite, 0},
      {"stored replace", 2, CollisionPolicy::overwrite, {}, CollisionPolicy::overwrite, 1},
      {"stored keep both", 2, CollisionPolicy::keepBoth, {}, CollisionPolicy::keepBoth, 1},
      {"ask, Keep both", 2, {}, 0, CollisionPolicy::keepBoth, 1},
      {"ask, Replace", 2, {}, 1, CollisionPolicy::overwrite, 1},
      {"ask, Cancel", 2, {}, 2, {}, 1},
      {"ask, dismissed", 2, {}, -1, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The prompter is shared by the cases; without this, the number of dialogs checked below would
    // include those of earlier cases.
    prompter.asked.clear();
    if (c.button) prompter.answers.push_back({*c.button, false});
    int reads = 0;
    // The outer optional tells whether the callback ran at all, the inner one is the policy it was
    // given. After Cancel the outer is set and the inner is empty.
    std::optional<std::optional<CollisionPolicy>> answer;
    CollisionSettlement::settle(
        c.count, CollisionKind::Suffix,
        [&] {
          ++reads;
          return c.stored;
        },
        prompter, &context, [&](std::optional<CollisionPolicy> policy) { answer = policy; });
    // A dialog's answer comes through the event loop. The five rounds are a limit, so that an
    // answer that never comes fails the assertion below instead of hanging the test.
    for (int i = 0; i < 5 && !answer; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, c.expected);
    EXPECT_EQ(reads, c.storedReads);
    EXPECT_EQ(prompter.asked.size(), c.button ? 1u : 0u);
  }
}

TEST(CollisionSettle, TheDialogNamesTheKindAndTheCount) {
  using zendrel::app::OwnSourceConversions;
  struct Case {
    CollisionKind kind;
    int count;
    QString title;
    QString message;
    OwnSourceConversions ownSources = {};
  };
  // The title follows the kind as long as something collides. With a count of 0 and only
  // conversions onto their own source, it speaks of the same format instead. In the pairs at the
  // end of a case the first number is `numbered`, the second `smallerOnly`: {0, 3} gives "3
  // image(s)" and adds the clause about saving only what gets smaller.
  const Case cases[] = {
      {CollisionKind::Suffix, 3, QStringLiteral("A \"-min\" copy already exists"),
       QStringLiteral("3 file(s) already have a \"-min\" copy.")},
      {CollisionKind::Folder, 1, QStringLiteral("A file with that name already exists"),
       QStringLiteral("1 file(s) already exist in the output folder. “Keep both” numbers the new files instead.")},
      {CollisionKind::Conversion, 2, QStringLiteral("A file with that name already exists"),
       QStringLiteral("2 converted image(s) would replace a file that already exists. “Keep both” numbers the new "
                      "files instead.")},
      {CollisionKind::Conversion,
       0,
       QStringLiteral("Converting to the same format"),
       QStringLiteral("1 image(s) already have this format, and a conversion never writes over its original. “Keep "
                      "both” saves the converted image under a new numbered name."),
       {1, 0}},
      // Several kinds at once: each said, "Keep both" explained once.
      {CollisionKind::Conversion,
       2,
       QStringLiteral("A file with that name already exists"),
       QStringLiteral("2 converted image(s) would replace a file that already exists. 1 image(s) already have this "
                      "format, and a conversion never writes over its original. “Keep both” numbers the new files "
                      "instead."),
       {1, 0}},
      {CollisionKind::Conversion,
       1,
       QStringLiteral("A file with that name already exists"),
       QStringLiteral("1 converted image(s) would replace a file that already exists. 3 image(s) already have this "
                      "format, and a conversion never writes over its original. “Keep both” numbers the new files "
                      "instead, and saves an image encoded again in its own format only when that makes it "
                      "smaller."),
       {0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    const zendrel::app::Alert alert = CollisionSettlement::collisionAlert(c.count, c.kind, c.ownSources);
    EXPECT_EQ(alert.title, c.title);
    EXPECT_EQ(alert.message, c.message);
    // The order is part of the contract: the settling test answers by position, 0 for keepBoth and
    // 1 for overwrite.
    EXPECT_EQ(alert.buttons,
              (QStringList{QStringLiteral("Keep both"), QStringLiteral("Replace"), QStringLiteral("Cancel")}));
    EXPECT_EQ(alert.cancelButton, 2);
    EXPECT_EQ(alert.style, zendrel::app::Alert::Style::Warning);
  }
}

// In every language, a question about several kinds of collision names the "Keep both" button once.
TEST(CollisionSettle, EveryLanguageExplainsKeepBothOnceInACombinedQuestion) {
  for (const char* code :
       {"es", "fr", "de", "it", "pt_PT", "nl", "ja", "zh_CN", "ko", "pt_BR", "zh_TW", "ru", "tr", "pl"}) {
    SCOPED_TRACE(code);
    // Made anew for each language and destroyed at the end of its round, before the next catalogue
    // is installed.
    QObject owner;
    // Has to stop the test: without a catalogue, translate() returns the English source text, and
    // the check below would say nothing about this language.
    ASSERT_TRUE(zendrel::app::installCatalogues(QString::fromLatin1(code), owner));
    const QString keepBoth = QCoreApplication::translate("Zendrel", "Keep both");
    // Both wordings of the own-source part, each joined with 2 ordinary collisions so that the
    // message has to combine them.
    for (const zendrel::app::OwnSourceConversions own : {zendrel::app::OwnSourceConversions{2, 0}, {0, 2}}) {
      const QString message = CollisionSettlement::collisionAlert(2, CollisionKind::Conversion, own).message;
      // Zero fails as well as two: the message must quote the button exactly as this language
      // labels it.
      EXPECT_EQ(message.count(keepBoth), 1) << message.toStdString();
    }
  }
}

}  // namespace
