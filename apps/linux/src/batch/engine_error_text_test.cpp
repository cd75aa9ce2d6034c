// Failed rows read the program's own sentence in the user's language, saying what can be done, while the engine's
// text stays in the row's tooltip: each error text the engine is known to give, run through the window's model.

#include "batch/engine_error_text.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <map>

#include "batch/batch_fixture_test.h"
#include "batch/job_recipe.h"
#include "shell/translations.h"

namespace zendrel::app {
namespace {

// Adds nothing of its own to the fixture, whose scripted engine, model and helpers the test uses;
// the subclass only gives the tests their own suite name.
class EngineErrorRowsTest : public testing::BatchFixture {};

// Drops one file per known error text, plus one with an unknown text, lets the scripted engine
// fail each with its text, then reads the rows back through the model's roles. The whole path from
// engine result to role value is covered, not userErrorText alone.
TEST_F(EngineErrorRowsTest, AFrenchRowSaysInFrenchWhatToDoAndTheTooltipKeepsTheEnginesText) {
  // Declared before everything else in the test, so it is destroyed last and outlives every role
  // read below.
  QObject languageOwner;
  // Has to come before the rows are read: data() asks for the error text at each read, so the
  // language in force then is the one compared. A failure stops the test here, as no French
  // sentence could match.
  ASSERT_TRUE(installCatalogues(QStringLiteral("fr"), languageOwner));
  // Numbers in the sentences take the machine's digits, as every number the program shows.
  const auto number = [](int value) { return QLocale().toString(value); };
  // One engine text and the exact sentence expected for it. The engine side is a std::string
  // because that is what FileResult is given.
  struct Case {
    std::string engine;
    QString french;
  };
  // Sentences that several engine texts share are named once, so that the cases below show which
  // different failures are meant to read alike.
  const QString notAnImage = QString::fromUtf8(
      "Zendrel ne reconnaît pas le contenu de ce fichier comme une image qu’il sait compresser. Vérifiez que le "
      "fichier est bien une image et que son extension correspond à son contenu.");
  const QString notDecoded = QString::fromUtf8(
      "L’image n’a pas pu être décodée\u00A0: le fichier est peut-être endommagé ou incomplet. Ouvrez-le dans un autre "
      "programme et enregistrez-le à nouveau.");
  const QString notEncoded = QString::fromUtf8(
      "La nouvelle version de l’image n’a pas pu être encodée. Essayez un autre format ou un autre profil.");
  // A template: %1 is the format's name and %2 its longest side. The JPEG case fills in 65500, GIF
  // 65535 and WebP 16383, each through `number`. The GIF text carries no limit of its own, so
  // there the figure cannot have been taken from the engine's words.
  const QString tooLargeFor = QString::fromUtf8(
      "L’image est trop grande pour le format %1, qui admet au plus %2 pixels de côté. Choisissez un autre format.");
  // The order matters: case i becomes file i and is checked against row i. Several texts share a
  // beginning but need different sentences, such as the two that start with "turbojpeg failed: "
  // (too large, damaged) and the two that start with "conversion source not supported: " (Svg,
  // Unknown), so a table entry cut too short fails here.
  const Case cases[] = {
      {JobRecipe::kReplacesSourceError,
       QString::fromUtf8(
           "Une image ne peut pas être remplacée par sa propre conversion. Choisissez «\u00A0Conserver les "
           "deux\u00A0» pour l’enregistrer sous un nouveau nom, ou convertissez-la vers un autre format.")},
      {JobRecipe::kOutputIsSourceError,
       QString::fromUtf8("Le dossier de sortie est le dossier de l’image elle-même\u00A0: le résultat remplacerait "
                         "l’original. Choisissez un autre dossier pour les résultats.")},
      {"could not write: Permission denied (os error 13)",
       QString::fromUtf8("Le résultat n’a pas pu être enregistré. Vérifiez que le dossier de sortie existe, que vous "
                         "pouvez y écrire et que le disque a de la place.")},
      {"could not read: No such file or directory (os error 2)",
       QString::fromUtf8("Le fichier n’a pas pu être lu. Vérifiez qu’il existe toujours et que vous pouvez l’ouvrir.")},
      {"duplicate output filename in --out-dir; refusing to overwrite (rename the inputs or use separate folders)",
       QString::fromUtf8("Un autre fichier de ce lot porte le même nom et serait enregistré par-dessus dans le "
                         "dossier de sortie. Renommez l’un des deux, ou compressez-les séparément.")},
      {"format not supported yet: Unknown", notAnImage},
      {"conversion source not supported: Svg",
       QString::fromUtf8("Les images SVG ne peuvent pas être converties. Enregistrez l’image en PNG ou en JPEG dans "
                         "un autre programme, puis convertissez cette copie.")},
      {"conversion source not supported: Unknown", notAnImage},
      {"conversion target not supported: Jxl",
       QString::fromUtf8("La conversion en JPEG XL n’est pas encore possible. Choisissez un autre format.")},
      {"animated Gif conversion is not supported yet (would drop frames)",
       QString::fromUtf8(
           "Les images animées ne peuvent pas encore être converties\u00A0: seule la première image serait "
           "conservée. Compressez plutôt le fichier sans le convertir.")},
      {"turbojpeg failed: Maximum supported image dimension is 65500 pixels",
       tooLargeFor.arg(QStringLiteral("JPEG"), number(65'500))},
      {"image size 70000x12 not valid for GIF", tooLargeFor.arg(QStringLiteral("GIF"), number(65'535))},
      {"WebP encode failed: image 20000x12 exceeds the WebP limit of 16383x16383",
       tooLargeFor.arg(QStringLiteral("WebP"), number(16'383))},
      {"ICO supports images up to 256x256 only (got 300x300)",
       QString::fromUtf8("Une icône contient des images d’au plus 256 × 256 pixels. Réduisez d’abord l’image, ou "
                         "choisissez un autre format.")},
      {"JPEG too large to re-encode: 90000×90000 needs 23174 MiB, limit is 512 MiB",
       QString::fromUtf8("L’image est trop grande pour être traitée. Réduisez-la d’abord dans un autre programme.")},
      {"Cannot allocate memory (os error 12)",
       QString::fromUtf8("La mémoire n’a pas suffi pour cette image. Fermez d’autres programmes, ou compressez moins "
                         "de fichiers à la fois.")},
      {"could not decode image: Format error decoding Png: invalid signature", notDecoded},
      {"could not decode ICO: truncated", notDecoded},
      {"turbojpeg failed: Premature end of JPEG file", notDecoded},
      {"avifenc failed: Encoding of color planes failed", notEncoded},
      {"GIF write_frame: unexpected image data header", notEncoded},
      {"could not decode SVG: the document ends before it is complete", notDecoded},
      {"\"caf\uFFFD.png\" is not UTF-8 and cannot be handed to the engine",
       QString::fromUtf8("Le nom de ce fichier ou de l’un de ses dossiers n’est pas un texte UTF-8 valide\u00A0: "
                         "Zendrel ne peut pas le traiter. Renommez le fichier ou le dossier.")},
  };

  // Keyed by the bare file name, because the script below receives a path and looks up only its
  // last part.
  std::map<QString, std::string> errorOf;
  QList<FilePath> urls;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Names run f0.png, f1.png and so on, so no two cases share a key. Every file is a .png, so a
    // sentence about SVG or GIF comes from the engine's text and not from the extension.
    const QString name = QStringLiteral("f%1.png").arg(i);
    errorOf[name] = cases[i].engine;
    urls << file(name);
  }
  // Added last, so its row follows all the cases and has the index std::size(cases).
  errorOf[QStringLiteral("unknown.png")] = "truncated chunk";
  urls << file(QStringLiteral("unknown.png"));
  // The map is captured by value, so the script keeps its own copy and does not depend on this
  // function's local variable.
  engine.script = [errorOf](const std::string& p) {
    const auto found = errorOf.find(QFileInfo(QString::fromStdString(p)).fileName());
    // A name missing from the map would give a result without an error. Each dropped file has an
    // entry, so each row is expected to fail.
    return zendrel::FileResult(p, 1000, 1000, "", found == errorOf.end() ? std::nullopt : std::optional(found->second));
  };
  drop(urls);
  // The rows are compared only after the batch has ended; before that a row may still be queued or
  // compressing and have no error.
  ASSERT_TRUE(waitForEnd());

  const FileItemListModel* items = model->items();
  const QHash<int, QByteArray> names = items->roleNames();
  // Looks the role up by its QML name, as a delegate would. A name that roleNames() lacks gives
  // key 0, which is Qt::DisplayRole, so a misspelt role shows up as the file's name in the failed
  // comparison.
  const auto role = [&](int row, const char* name) {
    return items->data(items->index(row), names.key(name)).toString();
  };
  for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
    const Case& c = cases[row];
    // Names the engine text in each failure message, since all cases share the same expectations.
    SCOPED_TRACE(c.engine);
    // Checked first and fatally: the error roles are only worth comparing on a row that failed.
    ASSERT_EQ(model->rows().at(row).status, FileStatus::Error);
    const QString engineText = QString::fromStdString(c.engine);
    EXPECT_EQ(role(row, "errorText"), c.french);
    // The tooltip holds both texts: the translated sentence, a line break, then the engine's own
    // words.
    EXPECT_EQ(role(row, "errorHelp"), c.french + QLatin1Char('\n') + engineText);
    EXPECT_EQ(role(row, "errorMessage"), engineText);
    // Only the end is fixed, because the spoken sentence may say other things about the row first.
    EXPECT_TRUE(role(row, "spokenText").endsWith(c.french)) << role(row, "spokenText").toStdString();
  }
  // A text the table does not know is shown as the engine gave it, and the tooltip says it once.
  const int last = static_cast<int>(std::size(cases));
  EXPECT_EQ(role(last, "errorText"), QStringLiteral("truncated chunk"));
  // Sentence and engine text are the same here, so the tooltip must not join them into two equal
  // lines.
  EXPECT_EQ(role(last, "errorHelp"), QStringLiteral("truncated chunk"));
}

}  // namespace
}  // namespace zendrel::app
