/*
 * These tests run ProfilesViewModel against a fake engine whose stored profiles, save counter and
 * save failure switch are plain members. The model reads the store when it is constructed, so a
 * test that needs stored profiles fills them in before making the model. The tests then drive the
 * model through its commands or its editor and compare the drafts with what the engine holds. The
 * three presets take rows 0 to 2, so stored and new profiles start at row 3.
 */
#include "profiles/profiles_view_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

#include "fakes/fake_engine.h"
#include "fakes/log_capture.h"

namespace zendrel::app {
namespace {

class ProfilesViewModelTest : public ::testing::Test {
 protected:
  // Starts from the engine's defaults, so two results differ only in name and JPEG quality. The
  // quality serves as a marker that tells profiles of the same name apart.
  zendrel::Profile stored(const std::string& name, std::uint8_t jpegQuality = 82) {
    zendrel::Profile profile = engine.defaultProfile(name);
    profile.formats.jpeg.quality = jpegQuality;
    return profile;
  }

  static QStringList names(const ProfilesViewModel& model) {
    QStringList list;
    for (const ProfileDraft& draft : model.drafts()) list << QString::fromStdString(draft.core.name);
    return list;
  }

  static QStringList storedNames(const testing::FakeEngine& engine) {
    QStringList list;
    for (const zendrel::Profile& profile : engine.storedProfiles) list << QString::fromStdString(profile.name);
    return list;
  }

  // Draft ids are made fresh for each model, so a test can only find one by position. Look it up
  // again after an add or delete, because rows shift; the index must be in range.
  static QString idOf(const ProfilesViewModel& model, int index) {
    return model.drafts().at(index).id.toString(QUuid::WithoutBraces);
  }

  static QString selectedName(const ProfilesViewModel& model) {
    const auto draft = model.selected();
    return draft ? QString::fromStdString(draft->core.name) : QString();
  }

  // As a fixture member the engine is new for each test and outlives the model, which keeps a
  // reference to it.
  testing::FakeEngine engine;
};

TEST_F(ProfilesViewModelTest, FirstUseListsThePresetsWithLosslessSelected) {
  ProfilesViewModel model(engine);
  EXPECT_EQ(names(model), (QStringList{"Lossless", "Web light", "Social"}));
  EXPECT_EQ(model.selectedIndex(), 0);
  EXPECT_TRUE(model.selected()->isPreset);
  EXPECT_EQ(model.deleteButtonTitle(), "Delete");
  EXPECT_FALSE(model.canDelete());
  EXPECT_EQ(model.draftList()->rowCount(), 3);
  const QModelIndex webLight = model.draftList()->index(1);
  EXPECT_TRUE(webLight.data(ProfileDraftListModel::LossyMarkRole).toBool());
  EXPECT_FALSE(model.draftList()->index(0).data(ProfileDraftListModel::LossyMarkRole).toBool());
}

TEST_F(ProfilesViewModelTest, StoredProfilesNamedLikeAPresetStayHiddenAndUntouched) {
  // The comparison with preset names is case-sensitive: "Social" is hidden while "social" is
  // listed. The two "Mine" entries both get a row, which makes six drafts out of three presets and
  // four stored profiles.
  engine.storedProfiles = {stored("Social", 10), stored("social", 20), stored("Mine"), stored("Mine", 50)};
  ProfilesViewModel model(engine);
  EXPECT_EQ(names(model), (QStringList{"Lossless", "Web light", "Social", "social", "Mine", "Mine"}));
  EXPECT_TRUE(model.drafts()[2].isPreset);
  // Saving another profile must not drop the hidden "Social" from the store or change its quality
  // of 10.
  model.addProfile();
  model.saveSelected();
  EXPECT_EQ(storedNames(engine), (QStringList{"Social", "social", "Mine", "Mine", "New profile"}));
  EXPECT_EQ(engine.storedProfiles[0].formats.jpeg.quality, 10);
}

TEST_F(ProfilesViewModelTest, NewNamesTakeTheFirstFreeNumber) {
  ProfilesViewModel model(engine);
  model.addProfile();
  model.addProfile();
  EXPECT_EQ(names(model).mid(3), (QStringList{"New profile", "New profile 2"}));
  model.addProfile();
  // Rows 3 to 5 now hold "New profile", "New profile 2" and "New profile 3". Deleting row 4 frees
  // the number 2, so the next new profile takes it rather than 4, and is still appended at the
  // end.
  model.selectDraft(idOf(model, 4));  // "New profile 2"
  model.deleteSelected();
  model.addProfile();
  EXPECT_EQ(names(model).mid(3), (QStringList{"New profile", "New profile 3", "New profile 2"}));

  model.selectDraft(idOf(model, 0));
  model.duplicateSelected();
  // Duplicating selects the copy, so the preset has to be selected again for the second copy to be
  // made from it too.
  model.selectDraft(idOf(model, 0));
  model.duplicateSelected();
  EXPECT_EQ(names(model).mid(6), (QStringList{"Lossless copy", "Lossless copy 2"}));
  zendrel::Profile copy = model.drafts()[7].core;
  EXPECT_FALSE(model.drafts()[7].isPreset);
  // With the name made equal, the comparison covers all the other fields.
  copy.name = "Lossless";
  EXPECT_EQ(copy, model.drafts()[0].core) << "every setting of the preset";
}

TEST_F(ProfilesViewModelTest, ANewProfileIsLossyForPngJpegAndWebpOnly) {
  ProfilesViewModel model(engine);
  model.addProfile();
  EXPECT_EQ(selectedName(model), "New profile");
  EXPECT_EQ(model.deleteButtonTitle(), "Cancel");
  EXPECT_TRUE(model.canDelete());
  // Comparing whole profiles also proves that nothing beyond these three flags departs from the
  // engine's defaults.
  zendrel::Profile expected = engine.defaultProfile("New profile");
  expected.formats.png.lossy = true;
  expected.formats.jpeg.lossy = true;
  expected.formats.webp.lossy = true;
  EXPECT_EQ(model.selected()->core, expected);
  EXPECT_TRUE(engine.storedProfiles.empty()) << "nothing stored before a save";
}

TEST_F(ProfilesViewModelTest, NewAndDuplicateStoreTheEditsOfTheDraftTheyLeave) {
  engine.storedProfiles = {stored("A")};
  ProfilesViewModel model(engine);
  model.selectDraft(idOf(model, 3));
  // The edit lives only in the draft until addProfile saves the draft it is about to leave.
  model.editor()->setJpegQuality(55);
  model.addProfile();
  ASSERT_EQ(engine.storedProfiles.size(), 1u);
  EXPECT_EQ(engine.storedProfiles[0].formats.jpeg.quality, 55);

  model.editor()->setPngColors(64);  // the new draft
  model.duplicateSelected();
  // The copy is missing here because it is itself unsaved; only the draft it was made from was
  // stored.
  EXPECT_EQ(storedNames(engine), (QStringList{"A", "New profile"}));
  EXPECT_EQ(engine.storedProfiles[1].formats.png.quantize.colors, 64);
  EXPECT_EQ(selectedName(model), "New profile copy");
  EXPECT_EQ(model.selected()->core.formats.png.quantize.colors, 64);
}

TEST_F(ProfilesViewModelTest, CancelDropsAnUnsavedDraftDeleteRemovesEveryStoredProfileOfThatName) {
  engine.storedProfiles = {stored("Twin", 1), stored("Other"), stored("Twin", 2)};
  ProfilesViewModel model(engine);
  model.addProfile();
  // Taken after the add, so it isolates what Cancel does. The new draft is row 6, and removing it
  // moves the selection to row 5, the second "Twin".
  const int savesBefore = engine.saveCount;
  model.deleteSelected();  // "Cancel"
  EXPECT_EQ(engine.saveCount, savesBefore);
  EXPECT_EQ(storedNames(engine), (QStringList{"Twin", "Other", "Twin"}));
  EXPECT_EQ(selectedName(model), "Twin") << "the new last entry";
  EXPECT_EQ(model.selectedIndex(), 5);

  // The store loses both "Twin" profiles, but the list loses only the selected row. "Other" moves
  // from row 4 to row 3 and is selected there.
  model.selectDraft(idOf(model, 3));  // the first "Twin"
  model.deleteSelected();
  EXPECT_EQ(storedNames(engine), (QStringList{"Other"}));
  EXPECT_EQ(names(model), (QStringList{"Lossless", "Web light", "Social", "Other", "Twin"}))
      << "the other entry stays listed until the window opens again";
  EXPECT_EQ(selectedName(model), "Other") << "the entry that took the removed one's place";
}

TEST_F(ProfilesViewModelTest, ARowClickSavesTheDraftItLeavesEvenTheSameRow) {
  engine.storedProfiles = {stored("Twin", 1), stored("Twin", 2)};
  ProfilesViewModel model(engine);
  model.selectDraft(idOf(model, 4));  // the second "Twin"
  model.editor()->setJpegQuality(70);
  const int saves = engine.saveCount;
  model.selectDraft(idOf(model, 4));
  EXPECT_EQ(engine.saveCount, saves + 1);
  ASSERT_EQ(engine.storedProfiles.size(), 2u);
  EXPECT_EQ(engine.storedProfiles[0].formats.jpeg.quality, 70) << "the engine replaces the first of that name";

  model.selectDraft(idOf(model, 0));  // leaving to a preset saves; selecting a preset then saves nothing
  // Read after the click, so the save made on leaving the edited draft is already counted. What
  // follows must add none.
  const int afterLeave = engine.saveCount;
  EXPECT_FALSE(model.saveSelected());
  model.deleteSelected();
  EXPECT_EQ(engine.saveCount, afterLeave);
  EXPECT_EQ(names(model).size(), 5);
  model.selectDraft(QStringLiteral("not an id"));
  EXPECT_EQ(model.selectedIndex(), 0);
}

TEST_F(ProfilesViewModelTest, ASaveTheEngineCouldNotWriteStaysUnsaved) {
  ProfilesViewModel model(engine);
  model.addProfile();
  // Switched on only now; the add before it left a preset, which is not saved anyway.
  engine.saveFails = true;
  testing::LogCapture log;
  EXPECT_FALSE(model.saveSelected());
  EXPECT_EQ(model.deleteButtonTitle(), "Cancel");
  EXPECT_EQ(log.texts("org.zendrel.Zendrel.profiles", QtCriticalMsg),
            QStringList{"profile \"New profile\" could not be saved; it stays unsaved"});
  engine.saveFails = false;
  // The spy starts after the failed save, so the single signal it counts is the change from
  // "Cancel" to "Delete".
  QSignalSpy title(&model, &ProfilesViewModel::deleteButtonTitleChanged);
  EXPECT_TRUE(model.saveSelected());
  EXPECT_EQ(model.deleteButtonTitle(), "Delete");
  EXPECT_EQ(title.count(), 1);
}

TEST_F(ProfilesViewModelTest, HandEditedValuesAreShownAsStoredAndNotRewrittenUntilTouched) {
  zendrel::Profile odd = stored("Odd");
  odd.formats.png.quantize.colors = 300;
  odd.formats.png.quantize.dithering = std::numeric_limits<float>::max();
  odd.formats.jpeg.quality = 250;
  // Reading maps several stored values onto one segment: method 3 shows as segment 1, whose own
  // value is 4, and a PNG convert action shows as segment 0, the one for optimize. Only a setter
  // replaces the stored value.
  odd.formats.webp.method = 3;
  odd.formats.png.action = zendrel::FormatAction::convert;
  odd.formats.png.convertTo = zendrel::Format::webP;
  odd.name = std::string(500, 'n');
  engine.storedProfiles = {odd};
  ProfilesViewModel model(engine);
  model.selectDraft(idOf(model, 3));
  ProfileEditorModel& editor = *model.editor();
  EXPECT_EQ(editor.pngColors(), 300);
  EXPECT_EQ(editor.pngDitheringText(), "—");
  EXPECT_EQ(editor.jpegQualityText(), "250");
  EXPECT_EQ(editor.webpMethod(), 1);
  EXPECT_EQ(editor.pngAction(), 0);
  EXPECT_EQ(editor.name().size(), 500);

  // The draft keeps the raw values, not the ones shown, so method 3 is written back as 3.
  EXPECT_TRUE(model.saveSelected());
  EXPECT_EQ(engine.storedProfiles[0], odd) << "saving untouched writes back what was read";

  editor.setPngAction(0);  // a click on the segment that already looks selected
  EXPECT_EQ(model.selected()->core.formats.png.action, zendrel::FormatAction::optimize);
  EXPECT_EQ(model.selected()->core.formats.png.convertTo, zendrel::Format::webP) << "the target stays";
  editor.setWebpMethod(1);
  EXPECT_EQ(model.selected()->core.formats.webp.method, 4);
}

TEST_F(ProfilesViewModelTest, PresetsCannotBeEditedAndEditsReachTheList) {
  engine.storedProfiles = {stored("Mine")};
  ProfilesViewModel model(engine);
  const zendrel::Profile lossless = model.drafts()[0].core;
  // The selection starts on the Lossless preset, so this setter must have no effect.
  model.editor()->setJpegMode(1);
  EXPECT_EQ(model.drafts()[0].core, lossless);
  EXPECT_FALSE(model.editor()->editable());
  EXPECT_FALSE(model.editor()->pngDetail());

  model.selectDraft(idOf(model, 3));
  // Both spies are made after the row is selected, so signals from the selection itself are not
  // counted and one edit must give exactly one of each.
  QSignalSpy rows(model.draftList(), &QAbstractItemModel::dataChanged);
  QSignalSpy editorChanged(model.editor(), &ProfileEditorModel::changed);
  model.editor()->setJpegMode(1);
  EXPECT_TRUE(model.draftList()->index(3).data(ProfileDraftListModel::LossyMarkRole).toBool());
  EXPECT_EQ(rows.count(), 1);
  EXPECT_EQ(editorChanged.count(), 1);
  EXPECT_TRUE(model.editor()->jpegDetail());
  // Segment 1 skips JPEG. That turns jpegDetail off but leaves the lossy mode in the draft.
  model.editor()->setJpegAction(1);
  EXPECT_FALSE(model.editor()->jpegDetail()) << "skipped";
  EXPECT_EQ(model.editor()->jpegMode(), 1) << "the mode stays as set";
}

}  // namespace
}  // namespace zendrel::app
