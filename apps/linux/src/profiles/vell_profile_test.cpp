/*
 * Checks, with a FakeEngine in place of the real one, how the presets are built, how stored
 * profiles are merged behind them, and when a profile counts as lossy. The list tests set the
 * fake's storedProfiles and then build the list, so a build sees what was set just before it. The
 * lossy test takes its starting profile from the engine's defaultProfile function directly and
 * needs no fake.
 */
#include "profiles/vell_profile.h"

#include <QSet>
#include <functional>

#include <gtest/gtest.h>

#include "engine.h"
#include "fakes/fake_engine.h"

namespace zendrel::app {
namespace {

// The JPEG quality serves as a mark, so that entries sharing a name can be told apart, for example
// the two called "Mine" with 60 and 61.
zendrel::Profile stored(testing::FakeEngine& engine, const std::string& name, std::uint8_t jpegQuality = 82) {
  zendrel::Profile profile = engine.defaultProfile(name);
  profile.formats.jpeg.quality = jpegQuality;
  return profile;
}

TEST(VellProfilePresets, ChangeOnlyPngJpegAndWebpOfTheEngineDefault) {
  testing::FakeEngine engine;
  const QList<VellProfile> presets = VellProfile::presets(engine);
  ASSERT_EQ(presets.size(), 3);
  const struct {
    const char* name;
    bool lossy;
    std::uint16_t colors;
    float dithering;
    std::uint8_t jpegQuality;
    std::uint8_t webpQuality;
  } cases[] = {
      {"Lossless", false, 256, 0.8f, 82, 80},
      {"Web light", true, 256, 1.0f, 82, 80},
      {"Social", true, 128, 0.8f, 72, 70},
  };
  for (int i = 0; i < 3; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    const VellProfile& preset = presets[i];
    EXPECT_EQ(preset.name, c.name);
    EXPECT_EQ(preset.core.name, c.name);
    const auto& f = preset.core.formats;
    EXPECT_EQ(f.png.lossy, c.lossy);
    EXPECT_EQ(f.png.quantize.colors, c.colors);
    EXPECT_EQ(f.png.quantize.dithering, c.dithering);
    EXPECT_EQ(f.jpeg.lossy, c.lossy);
    EXPECT_EQ(f.jpeg.quality, c.jpegQuality);
    EXPECT_EQ(f.webp.lossy, c.lossy);
    EXPECT_EQ(f.webp.quality, c.webpQuality);

    // Everything else is the engine's default for that name.
    zendrel::Profile expected = engine.defaultProfile(c.name);
    // The three sections a preset may change are copied from the preset itself, so the comparison
    // below can fail only on a difference elsewhere in the profile, such as in the GIF or AVIF
    // section.
    expected.formats.png = f.png;
    expected.formats.jpeg = f.jpeg;
    expected.formats.webp = f.webp;
    EXPECT_EQ(preset.core, expected);
  }
  // The first preset equals the engine's default as a whole, the three sections excluded above
  // included.
  EXPECT_EQ(presets[0].core, engine.defaultProfile("Lossless"));
}

TEST(VellProfileList, PresetsFirstThenStoredProfilesNotNamedLikeAPreset) {
  testing::FakeEngine engine;
  // Of these five only "Social" equals a preset name exactly and is left out; "social" differs in
  // case and "Web light " by its trailing space, so both stay. Three presets and four stored
  // entries make seven, the stored ones starting at index 3.
  engine.storedProfiles = {stored(engine, "Mine", 60), stored(engine, "Social", 10), stored(engine, "social", 20),
                           stored(engine, "Mine", 61), stored(engine, "Web light ", 30)};
  const QList<VellProfile> list = buildProfileList(engine);
  QStringList names;
  for (const VellProfile& profile : list) names << profile.name;
  EXPECT_EQ(names, (QStringList{"Lossless", "Web light", "Social", "Mine", "social", "Mine", "Web light "}));
  EXPECT_EQ(list[2].core.formats.jpeg.quality, 72) << "the preset, not the stored \"Social\"";
  EXPECT_EQ(list[4].core.formats.jpeg.quality, 20);
  EXPECT_EQ(indexOfProfileNamed(list, "Mine"), 3);
  EXPECT_EQ(list[indexOfProfileNamed(list, "Mine")].core.formats.jpeg.quality, 60) << "the first of two";
  EXPECT_EQ(indexOfProfileNamed(list, "mine"), -1);
}

TEST(VellProfileList, StoredEntriesGetFreshIdsPresetsKeepTheirs) {
  testing::FakeEngine engine;
  engine.storedProfiles = {stored(engine, "Mine")};
  const QList<VellProfile> first = buildProfileList(engine);
  const QList<VellProfile> second = buildProfileList(engine);
  // Equality covers id, name and core, so the presets must agree between the two lists down to
  // their ids.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(first[i], second[i]);
  EXPECT_NE(first[3].id, second[3].id);
  EXPECT_EQ(first[3].core, second[3].core);
  QSet<QUuid> ids;
  for (const VellProfile& profile : first) ids.insert(profile.id);
  // A set drops duplicates, so equal sizes mean that the four entries of one list carry four
  // different ids.
  EXPECT_EQ(ids.size(), first.size());

  engine.storedProfiles.clear();
  EXPECT_EQ(buildProfileList(engine).size(), 3) << "no profiles file gives the presets alone";
}

TEST(VellProfileList, DisplayNamesAndTheQmlForm) {
  EXPECT_EQ(VellProfile::displayName("Web light"), "Web light");
  // This differs from the preset in case only, so it is no preset name and comes back unchanged.
  EXPECT_EQ(VellProfile::displayName("web light"), "web light");
  EXPECT_EQ(VellProfile::displayName(""), "");
  testing::FakeEngine engine;
  engine.storedProfiles = {stored(engine, "Mine")};
  const QList<VellProfile> list = buildProfileList(engine);
  const QVariantList qml = profileListForQml(list);
  ASSERT_EQ(qml.size(), 4);
  const QVariantMap last = qml[3].toMap();
  EXPECT_EQ(last["name"].toString(), "Mine");
  EXPECT_EQ(last["displayName"].toString(), "Mine");
  // QML gets the id as text only; parsing that text must lead back to the same entry of the list.
  EXPECT_EQ(QUuid::fromString(last["id"].toString()), list[3].id);
}

TEST(VellProfileLossy, LossyWhenPngJpegGifOrWebpIs) {
  struct Case {
    const char* what;
    std::function<void(zendrel::Profile&)> change;
    bool lossy;
  };
  const Case cases[] = {
      {"all lossless", [](zendrel::Profile&) {}, false},
      {"only AVIF lossy", [](zendrel::Profile& p) { p.formats.avif.lossy = true; }, false},
      {"GIF lossy", [](zendrel::Profile& p) { p.formats.gif.lossy = true; }, true},
      {"WebP lossy", [](zendrel::Profile& p) { p.formats.webp.lossy = true; }, true},
      {"PNG lossy but ignored",
       [](zendrel::Profile& p) {
         p.formats.png.lossy = true;
         p.formats.png.action = zendrel::FormatAction::ignore;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zendrel::Profile profile = zendrel::defaultProfile("Test");
    // All five switches are turned off first, whatever the engine's default sets, so a true result
    // can come only from the switch the case turns on.
    for (auto* lossy : {&profile.formats.png.lossy, &profile.formats.jpeg.lossy, &profile.formats.gif.lossy,
                        &profile.formats.webp.lossy, &profile.formats.avif.lossy})
      *lossy = false;
    c.change(profile);
    EXPECT_EQ(profileIsLossy(profile), c.lossy);
  }
}

}  // namespace
}  // namespace zendrel::app
