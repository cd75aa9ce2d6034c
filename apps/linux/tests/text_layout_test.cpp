// Every screen of the program laid out in each of its fifteen languages at the windows' default sizes (the main
// window 880 x 640 with its menu bar, the settings window 600 x 500): the empty window, the drag overlay, rows in
// every state with the summary bar while a batch runs and after it, the output popover, the profile menu, the row
// menu, the menu bar's menus, the conversion sheet, the profile manager on each format, the About sheet with its
// acknowledgements open, the savings history, the alerts, and the five settings tabs.
//
// The rule checked: a text that must be read whole is never cut (elided, or stopped by a line limit) and never runs
// past its parent, a container that clips it, the popup or sheet it is in, or the window. Texts that may be cut by
// design (a file name cut in the middle, a folder path, a name the user typed, a row's error text limited to two
// lines) carry `mayElide: true`. Inside a scrolling area, content past the visible part along the scrolling axis
// is not cut: it is scrolled to.
// Nor does a text run under its neighbours: no line of it, as laid out, lies under a control, another text's lines,
// a picture or a symbol drawn after it in the same window or popup (a note wrapped under the button beside it). And a
// wrapped text breaks its lines where the language allows a break, never inside a word ("społecznościow / e"): its
// lines are laid out again with QTextLayout from the item's own text, font, wrap mode and width, and each line start
// is checked against the line-break rules of QTextBoundaryFinder. What covers by design is no neighbour: a layer
// over the whole of the container the two share (the drag wash, a row's hit area), and what stands over a scrolling
// area the text is scrolled under.
//
// The screens are built from the real views over the real models and the fakes of the seams, with the compiled
// catalogues loaded (and the locale of the language set), so every text is the one a user of that language reads.
// English, Spanish and Japanese are also written as PNGs in both palettes under <build>/apps/linux/layout/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cfloat>
#include <functional>

#include "batch/collision_settlement.h"
#include "batch/intake.h"
#include "batch/job_recipe.h"
#include "batch/overwrite_guard.h"
#include "batch/service_provider.h"
#include "fakes/fake_engine.h"
#include "fakes/temp_tree.h"
#include "fakes/view_fixtures.h"
#include "platform/imagecodec/platform_image_codec.h"
#include "shell/program_fixture_test.h"
#include "test_support/sync_points.h"
#include "vell_appearance.h"

namespace zendrel::app {
namespace {

using testing::yearOfSavings;

const QStringList kLanguages = {"en",    "es", "fr",    "de",    "it", "pt_PT", "nl", "ja",
                                "zh_CN", "ko", "pt_BR", "zh_TW", "ru", "tr",    "pl"};
// The languages whose screens are also written as PNGs, in both palettes.
const QStringList kPictured = {"en", "es", "ja"};

// ---- The rule ----

bool inherits(const QObject* object, const char* className) { return object && object->inherits(className); }

// Where an item stands for the check: its box in scene coordinates, and whether it scrolls along each axis.
struct Bound {
  QRectF rect;
  bool scrollsX = false;
  bool scrollsY = false;
  QString name;
};

// The object names on the way down to the item, and its own name or type.
QString describe(const QQuickItem* item) {
  QStringList path;
  for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
    if (!at->objectName().isEmpty()) path.prepend(at->objectName());
  }
  path.append(item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName());
  return path.join(u'/');
}

// The glyphs' box of a Text item within its own box, from its content size and alignment.
QRectF paintedRect(const QQuickItem* text) {
  const qreal w = text->width();
  const qreal h = text->height();
  const qreal cw = text->property("contentWidth").toReal();
  const qreal ch = text->property("contentHeight").toReal();
  const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
  const int vAlign = text->property("verticalAlignment").toInt();
  qreal x = 0;
  if (hAlign & Qt::AlignRight)
    x = w - cw;
  else if (hAlign & Qt::AlignHCenter)
    x = (w - cw) / 2;
  qreal y = 0;
  if (vAlign & Qt::AlignBottom)
    y = h - ch;
  else if (vAlign & Qt::AlignVCenter)
    y = (h - ch) / 2;
  return {x, y, cw, ch};
}

// The lines of a Text as Qt Quick lays them out, laid out again through QTextLayout, the engine Text itself uses,
// with the item's text, font, wrap mode, alignment and width: where each line starts in the text and the box of
// its glyphs in the item. Empty when the text is not plain (rich text lays out through a document), when its
// font is fitted to its box (the font drawn is not the item's), or when the lines found are not as many as the
// item shows.
struct TextLine {
  int start = 0;
  QString text;
  QRectF rect;
};

QList<TextLine> laidOutLines(const QQuickItem* item) {
  QString text = item->property("text").toString();
  const auto format = static_cast<Qt::TextFormat>(item->property("textFormat").toInt());
  const bool plain = format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text));
  constexpr int kFixedSize = 0;        // Text.FixedSize
  constexpr int kNativeRendering = 1;  // Text.NativeRendering
  if (!plain || item->property("fontSizeMode").toInt() != kFixedSize) return {};
  text.replace(u'\n', QChar::LineSeparator);

  const qreal left = item->property("leftPadding").toReal();
  const qreal top = item->property("topPadding").toReal();
  const qreal availableWidth = item->width() - left - item->property("rightPadding").toReal();
  const qreal availableHeight = item->height() - top - item->property("bottomPadding").toReal();
  const bool bounded = availableWidth > 0;
  QTextOption option;
  option.setWrapMode(static_cast<QTextOption::WrapMode>(item->property("wrapMode").toInt()));
  option.setAlignment(bounded ? Qt::Alignment(item->property("effectiveHorizontalAlignment").toInt()) : Qt::AlignLeft);
  option.setUseDesignMetrics(item->property("renderType").toInt() != kNativeRendering);
  // Text draws a size in points to the nearest half point.
  QFont font = item->property("font").value<QFont>();
  if (font.pointSizeF() > 0) font.setPointSizeF(qRound(font.pointSizeF() * 2) / 2.0);
  QTextLayout layout(text, font);
  layout.setTextOption(option);
  constexpr int kFixedHeight = 1;  // Text.FixedHeight
  const bool fixedHeight = item->property("lineHeightMode").toInt() == kFixedHeight;
  const qreal lineHeight = item->property("lineHeight").toReal();
  const int shown = item->property("lineCount").toInt();
  QList<TextLine> lines;
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(bounded ? availableWidth : qreal(FLT_MAX));
    line.setPosition(QPointF(0, height));
    height += fixedHeight ? lineHeight : line.height() * lineHeight;
    lines.append({line.textStart(), text.mid(line.textStart(), line.textLength()), line.naturalTextRect()});
  }
  layout.endLayout();
  // A text stopped by a line limit shows its first lines only.
  const bool truncated = item->property("truncated").toBool();
  if (lines.size() < shown || (lines.size() > shown && !truncated)) return {};
  lines.resize(shown);

  // The block is placed as the item places its content, by its vertical alignment within the padded box.
  const qreal contentHeight = item->property("contentHeight").toReal();
  const int vAlign = item->property("verticalAlignment").toInt();
  qreal y = top;
  if (vAlign & Qt::AlignBottom)
    y += availableHeight - contentHeight;
  else if (vAlign & Qt::AlignVCenter)
    y += (availableHeight - contentHeight) / 2;
  for (TextLine& line : lines) {
    line.rect.translate(left, y);
    // An elided line is drawn within the box, whatever the whole line would need.
    if (truncated)
      line.rect =
          line.rect.intersected(QRectF(left, line.rect.top(), std::max<qreal>(availableWidth, 0), line.rect.height()));
  }
  return lines;
}

// Whether a line of `text` starting at `start` begins where a line may begin: after a line separator, or at a break
// opportunity of the language's line-breaking rules (between words; between any two CJK characters).
bool startsAtBreak(const QString& text, int start) {
  if (start <= 0 || start >= text.size()) return true;
  if (text.at(start - 1) == QChar::LineSeparator) return true;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  breaks.setPosition(start);
  return breaks.isAtBoundary();
}

constexpr qreal kSlack = 1.0;

// Whether `inner` (scene coordinates) lies within `outer` along the axes that do not scroll.
bool within(const QRectF& inner, const Bound& outer) {
  const bool x =
      outer.scrollsX || (inner.left() >= outer.rect.left() - kSlack && inner.right() <= outer.rect.right() + kSlack);
  const bool y =
      outer.scrollsY || (inner.top() >= outer.rect.top() - kSlack && inner.bottom() <= outer.rect.bottom() + kSlack);
  return x && y;
}

// Whether two scene boxes share more than the slack along both axes (touching edges and anti-aliased rims do not).
bool overlap(const QRectF& a, const QRectF& b) {
  const QRectF shared = a.intersected(b);
  return shared.width() > kSlack && shared.height() > kSlack;
}

bool isAncestor(const QQuickItem* ancestor, const QQuickItem* item) {
  for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
    if (at == ancestor) return true;
  }
  return false;
}

// Whether `over` belongs to a layer laid over the whole of the nearest container it shares with `text`.
bool coversShared(const QQuickItem* text, const QQuickItem* over) {
  const QQuickItem* layer = over;
  const QQuickItem* shared = over->parentItem();
  while (shared && !isAncestor(shared, text)) {
    layer = shared;
    shared = shared->parentItem();
  }
  if (!shared) return false;
  const QRectF whole = shared->mapRectToScene(QRectF(0, 0, shared->width(), shared->height()));
  const QRectF laid = layer->mapRectToScene(QRectF(0, 0, layer->width(), layer->height()));
  return laid.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(whole);
}

class TextAudit {
 public:
  explicit TextAudit(QQuickWindow* window) : m_window(window) {}

  QStringList run() {
    const Bound windowBound{QRectF(0, 0, m_window->width(), m_window->height()), false, false,
                            QStringLiteral("the window")};
    const QRectF all(0, 0, m_window->width(), m_window->height());
    walk(m_window->contentItem(), {windowBound}, all, m_window->contentItem(), nullptr);
    checkCovers();
    return m_problems;
  }

 private:
  // A text, or something drawn that a text must keep clear of, as the walk met it: in paint order, the part of its
  // box left visible by the containers that clip it, and the view it belongs to (the window or a popup).
  struct Drawn {
    QQuickItem* item = nullptr;
    QRectF visible;
    const QQuickItem* view = nullptr;
    QList<QRectF> lines;                   // a text's painted lines, in scene coordinates and clipped as `visible` is
    const QQuickItem* scrolled = nullptr;  // the innermost scrolling area holding it, when scrolled from its start
  };

  // What a text must not run under: a control, another text, a picture or a drawn symbol.
  static bool drawsOver(const QQuickItem* item) {
    return inherits(item, "QQuickControl") || inherits(item, "QQuickText") || inherits(item, "QQuickImage") ||
           inherits(item, "QQuickShape");
  }

  void walk(QQuickItem* item, QList<Bound> bounds, QRectF clipRect, const QQuickItem* view,
            const QQuickItem* scrolled) {
    if (!item->isVisible() || item->opacity() < 0.01) return;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (inherits(item, "QQuickPopupItem")) view = item;
    if (inherits(item, "QQuickText")) {
      QList<QRectF> lines = check(item, bounds, clipRect);
      // An empty text draws nothing to run under.
      if (!lines.isEmpty()) {
        m_texts.append(m_drawn.size());
        m_drawn.append({item, box.intersected(clipRect), view, std::move(lines), scrolled});
      }
    } else if (drawsOver(item)) {
      m_drawn.append({item, box.intersected(clipRect), view, {}, scrolled});
    }
    if (inherits(item, "QQuickFlickable")) {
      const QPointF at(item->property("contentX").toReal() - item->property("originX").toReal(),
                       item->property("contentY").toReal() - item->property("originY").toReal());
      if (at.manhattanLength() > 0.5) scrolled = item;
      const qreal contentWidth = item->property("contentWidth").toReal();
      const qreal contentHeight = item->property("contentHeight").toReal();
      bounds.append({box, contentWidth > item->width() + kSlack, contentHeight > item->height() + kSlack,
                     QStringLiteral("scrolling area ") + describe(item)});
    } else if (item->clip() || inherits(item, "QQuickPopupItem")) {
      bounds.append({box, false, false, QStringLiteral("container ") + describe(item)});
    }
    if (item->clip()) clipRect = clipRect.intersected(box);
    // Siblings are painted in the order of their z, and in tree order among equals.
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children) walk(child, bounds, clipRect, view, scrolled);
  }

  // The checks of one text on its own; returns its painted lines, for the check against what is drawn over it.
  QList<QRectF> check(QQuickItem* text, const QList<Bound>& bounds, const QRectF& clipRect) {
    const QString content = text->property("text").toString().trimmed();
    if (content.isEmpty()) return {};
    const QString where = QStringLiteral("“%1” (%2)").arg(content.left(80), describe(text));
    const QList<TextLine> lines = laidOutLines(text);
    QList<QRectF> painted;
    if (lines.isEmpty()) {
      painted << text->mapRectToScene(paintedRect(text)).intersected(clipRect);
    } else {
      for (const TextLine& line : lines) painted << text->mapRectToScene(line.rect).intersected(clipRect);
    }
    if (text->property("wrapMode").toInt() != QTextOption::NoWrap && text->property("lineCount").toInt() > 1) {
      // The check must not pass a wrapped plain text by failing to see its lines.
      if (lines.isEmpty() && text->property("textFormat").toInt() == Qt::PlainText)
        m_problems << where + QStringLiteral(" could not be laid out again to find its line breaks");
      const QString laidOut = text->property("text").toString().replace(u'\n', QChar::LineSeparator);
      for (int i = 1; i < lines.size(); ++i) {
        if (startsAtBreak(laidOut, lines[i].start)) continue;
        QStringList shown;
        for (const TextLine& line : lines) shown << line.text.trimmed();
        m_problems << where + QStringLiteral(" is broken inside a word: “%1”").arg(shown.join(QStringLiteral(" / ")));
        break;
      }
    }
    if (text->property("mayElide").toBool()) return painted;
    if (text->property("truncated").toBool()) {
      m_problems << where + QStringLiteral(" is cut");
      return painted;
    }
    const QRectF glyphs = paintedRect(text);
    if (glyphs.width() > text->width() + kSlack)
      m_problems << where + QStringLiteral(" is %1 wide in a box %2 wide").arg(glyphs.width()).arg(text->width());
    if (glyphs.height() > text->height() + kSlack)
      m_problems << where + QStringLiteral(" is %1 high in a box %2 high").arg(glyphs.height()).arg(text->height());
    QRectF scene = text->mapRectToScene(glyphs);
    if (QQuickItem* parent = text->parentItem(); parent && parent->width() > 0 && parent->height() > 0) {
      const Bound parentBound{parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height())), false, false,
                              QString()};
      if (!within(scene, parentBound)) m_problems << where + QStringLiteral(" runs past its parent");
    }
    // From the innermost container out; past a scrolling area only the part scrolled into view counts.
    for (auto bound = bounds.crbegin(); bound != bounds.crend(); ++bound) {
      if (!within(scene, *bound)) {
        m_problems << where + QStringLiteral(" runs past ") + bound->name;
        return painted;
      }
      if (bound->scrollsX)
        scene.setLeft(std::max(scene.left(), bound->rect.left())),
            scene.setRight(std::min(scene.right(), bound->rect.right()));
      if (bound->scrollsY)
        scene.setTop(std::max(scene.top(), bound->rect.top())),
            scene.setBottom(std::min(scene.bottom(), bound->rect.bottom()));
      if (scene.width() <= 0 || scene.height() <= 0) return painted;  // scrolled out of view
    }
    return painted;
  }

  // A text's painted lines against everything of its view drawn after it, except
  // - what holds it (a button's own label lies in the button);
  // - a layer laid over the whole of the container the two share (the drag wash over the window, a row's hit
  //   area): it covers by design, where a neighbour covers a part;
  // - while the text's scrolling area is scrolled, what stands over that area: scrolling passes content under it.
  void checkCovers() {
    for (const qsizetype t : m_texts) {
      const Drawn& text = m_drawn[t];
      for (qsizetype d = t + 1; d < m_drawn.size(); ++d) {
        const Drawn& over = m_drawn[d];
        if (over.view != text.view || isAncestor(over.item, text.item) || isAncestor(text.item, over.item)) continue;
        if (text.scrolled && !isAncestor(text.scrolled, over.item)) continue;
        if (coversShared(text.item, over.item)) continue;
        // Another text covers only where its own lines are drawn.
        const auto covered = [&](const QRectF& line) {
          if (over.lines.isEmpty()) return overlap(line, over.visible);
          return std::any_of(over.lines.cbegin(), over.lines.cend(),
                             [&](const QRectF& other) { return overlap(line, other); });
        };
        if (!std::any_of(text.lines.cbegin(), text.lines.cend(), covered)) continue;
        const QString content = text.item->property("text").toString().trimmed();
        const QString overText = over.item->property("text").toString().trimmed();
        m_problems << QStringLiteral("“%1” (%2) runs under %3%4")
                          .arg(content.left(80), describe(text.item), describe(over.item),
                               overText.isEmpty() ? QString() : QStringLiteral(" “%1”").arg(overText.left(40)));
        break;
      }
    }
  }

  QQuickWindow* m_window;
  QStringList m_problems;
  QList<Drawn> m_drawn;
  QList<qsizetype> m_texts;
};

// Lays the window out as it stands, checks every text, and writes PNGs for the pictured languages.
void audit(testing::TestProgram& program, QQuickWindow* window, const QString& scene) {
  testing::TestProgram::settle();
  const QStringList problems = TextAudit(window).run();
  for (const QString& problem : problems) {
    ADD_FAILURE() << program.language().toStdString() << ", " << scene.toStdString() << ": " << problem.toStdString();
  }
  if (!kPictured.contains(program.language())) return;
  QDir().mkpath(QStringLiteral(ZENDREL_APP_BINARY_DIR "/layout"));
  for (const char* palette : {"light", "dark"}) {
    program.services().appearance->setChoice(QLatin1String(palette));
    testing::TestProgram::settle();
    window->grabWindow().save(QStringLiteral(ZENDREL_APP_BINARY_DIR "/layout/%1-%2-%3.png")
                                  .arg(program.language(), QLatin1String(palette), scene));
  }
  program.services().appearance->setChoice(QStringLiteral("light"));
  testing::TestProgram::settle();
}

// ---- The screens ----

FileItem row(const QString& name, FileStatus status, quint64 before, quint64 after, const QString& winner = {},
             std::optional<QString> error = std::nullopt) {
  FileItem item;
  item.id = QUuid::createUuid();
  item.source = FilePath::fromText(QStringLiteral("/home/ann/Pictures/") + name);
  item.displayName = name;
  item.uiFormat = uiFormatFromExtension(pathExtension(name));
  item.status = status;
  item.bytesBefore = before;
  item.bytesAfter = after;
  item.winner = winner;
  item.errorMessage = std::move(error);
  if (status == FileStatus::Done) item.output = item.source;
  return item;
}

// Rows in every state, put straight into the window's list.
void addRowsInEveryState(MainViewModel& model) {
  testing::listedForViews(model).append(QList<FileItem>{
      row(QStringLiteral("holiday-beach-sunset.jpg"), FileStatus::Queued, 2'400'000, 0),
      row(QStringLiteral("logo@2x.png"), FileStatus::Compressing, 86'000, 0),
      row(QStringLiteral("poster.png"), FileStatus::Done, 1'000'000, 370'000, QStringLiteral("pngopt:o4")),
      row(QStringLiteral("banner.webp"), FileStatus::Done, 1000, 556, QStringLiteral("libwebp:lossy:q80")),
      row(QStringLiteral("icon.svg"), FileStatus::Skipped, 2'000, 2'000, QStringLiteral("original")),
      row(QStringLiteral("broken.heic"), FileStatus::Error, 5'000, 5'000, {},
          describe(PlatformCodecError::decodeFailed)),
      // The engine's errors, which the rows show in the program's own (longer) words.
      row(QStringLiteral("drawing.svg"), FileStatus::Error, 3'000, 3'000, {},
          QStringLiteral("conversion source not supported: Svg")),
      row(QStringLiteral("photo.jpg"), FileStatus::Error, 90'000, 90'000, {},
          QString::fromLatin1(JobRecipe::kOutputIsSourceError)),
      row(QStringLiteral("scan.dng"), FileStatus::Cancelled, 30'000'000, 0),
  });
}

void showAlert(testing::TestProgram& program, const Alert& alert) {
  program.services().prompter->ask(alert, program.main(), [](AlertAnswer) {});
}

void pressEscape(QQuickWindow* window) { testing::TestProgram::press(window, Qt::Key_Escape); }

class TextLayout : public ::testing::TestWithParam<QString> {};

TEST_P(TextLayout, MainWindowScreens) {
  testing::TestProgram program(GetParam());
  program.services().appearance->setChoice(QStringLiteral("light"));
  QQuickWindow* window = program.main();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->size(), QSize(880, 640));
  MainViewModel& model = program.model();
  audit(program, window, QStringLiteral("empty"));

  model.setDragCount(3);
  model.setDragging(true);
  audit(program, window, QStringLiteral("drag"));
  model.setDragging(false);

  // The output popover with a chosen folder whose path is long.
  const QString folder = program.filesFolder() + QStringLiteral("/Pictures/Exports for the client/2025");
  ASSERT_TRUE(QDir().mkpath(folder));
  program.pickers().folderAnswers.push_back(FilePath::fromText(folder));
  program.services().outputSettings->select(OutputChoice::Folder);
  ASSERT_TRUE(QTest::qWaitFor([&] { return program.services().outputSettings->folderPath().has_value(); },
                              zendrel_test::kPatienceMs));
  model.setShowOutputPanel(true);
  audit(program, window, QStringLiteral("popover"));
  // The folder's path is cut only where the line has no room left for it.
  if (QQuickItem* path = testing::TestProgram::find(window, QStringLiteral("folderPath"))) {
    QQuickItem* line = path->parentItem();
    QQuickItem* change = testing::TestProgram::find(window, QStringLiteral("changeFolder"));
    ASSERT_TRUE(change);
    if (path->property("truncated").toBool()) {
      EXPECT_NEAR(change->x() + change->width(), line->width(), 1.0) << "cut with room to spare";
    }
  } else {
    ADD_FAILURE() << "no folder path in the popover";
  }
  model.setShowOutputPanel(false);
  program.services().outputSettings->select(OutputChoice::KeepCopy);
  model.setShowOutputPanel(true);
  audit(program, window, QStringLiteral("popover-copy"));
  model.setShowOutputPanel(false);
  // The folder goes: the batch below falls back to copies and says so.
  ASSERT_TRUE(QDir(folder).removeRecursively());

  QObject* profileMenu =
      program.find(window, QStringLiteral("toolbar"))->findChild<QObject*>(QStringLiteral("profileMenu"));
  ASSERT_TRUE(profileMenu);
  QMetaObject::invokeMethod(profileMenu, "open");
  audit(program, window, QStringLiteral("profile-menu"));
  QMetaObject::invokeMethod(profileMenu, "close");

  // A batch runs (the engine holds it) into the folder that is gone, with the rows in every state listed before it.
  addRowsInEveryState(model);
  auto& engine = static_cast<testing::FakeEngine&>(*program.services().engine);
  engine.holdBatches = true;
  const QString running = program.filesFolder() + QStringLiteral("/running.png");
  testing::writeFile(running, QByteArray(64'000, 'x'));
  model.setOutputChoice(OutputChoice::Folder);
  model.intake(ServiceProvider::expand({FilePath::fromText(running)}));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return model.isRunning() && model.rows().size() == 10; }, zendrel_test::kPatienceMs));
  ASSERT_EQ(model.outputNotice(), QCoreApplication::translate("Zendrel",
                                                              "The output folder isn’t available. Saving a "
                                                              "copy next to each original instead."));
  audit(program, window, QStringLiteral("rows-running"));
  // The total meter keeps a readable width whatever the commands beside it need.
  QQuickItem* meter = testing::TestProgram::find(window, QStringLiteral("totalMeter"));
  ASSERT_TRUE(meter);
  EXPECT_GE(meter->width(), 140.0);
  // The batch ends: its open rows finish.
  QList<FileItem> finished;
  for (FileItem item : model.rows()) {
    if (!item.isOpen()) continue;
    item.status = FileStatus::Done;
    item.bytesAfter = item.bytesBefore / 2;
    item.winner = QStringLiteral("mozjpeg:q82");
    item.output = item.source;
    finished << item;
  }
  testing::listedForViews(model).update(finished);
  engine.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !model.isRunning() && model.allDone(); }, zendrel_test::kPatienceMs));
  audit(program, window, QStringLiteral("rows-done"));

  // The row menu, opened on the done row.
  QQuickItem* list = program.find(window, QStringLiteral("resultsList"));
  ASSERT_TRUE(list);
  QQuickItem* poster = nullptr;
  QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, poster), Q_ARG(int, 2));
  ASSERT_TRUE(poster);
  QTest::mouseClick(window, Qt::RightButton, {}, poster->mapToScene(QPointF(300, 20)).toPoint());
  audit(program, window, QStringLiteral("row-menu"));
  pressEscape(window);

  // The menu bar's menus.
  QObject* bar = window->property("menuBar").value<QObject*>();
  ASSERT_TRUE(bar);
  int opened = 0;
  for (QObject* menu : bar->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!menu->inherits("QQuickMenu")) continue;
    QMetaObject::invokeMethod(menu, "open");
    audit(program, window, QStringLiteral("menu-%1").arg(++opened));
    QMetaObject::invokeMethod(menu, "close");
  }
  EXPECT_EQ(opened, 3);

  testing::ProgramFrame::get().notifications.convert();
  audit(program, window, QStringLiteral("convert"));
  pressEscape(window);
  program.services().outputSettings->select(OutputChoice::Folder);
  model.setOutputText(QStringLiteral("folder"));
  ASSERT_TRUE(QDir(folder).removeRecursively());
  testing::ProgramFrame::get().notifications.convert();
  audit(program, window, QStringLiteral("convert-folder-missing"));
  pressEscape(window);

  testing::ProgramFrame::get().notifications.profiles();
  QQuickItem* editor = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (editor = program.find(window, QStringLiteral("editor"))); },
                              zendrel_test::kPatienceMs));
  for (const char* format : {"PNG", "JPEG", "WebP", "AVIF", "GIF", "SVG"}) {
    editor->setProperty("format", QLatin1String(format));
    audit(program, window, QStringLiteral("profiles-") + QLatin1String(format));
  }
  // The last preset chosen: its name drawn in the heavier weight of a selected row.
  QQuickItem* sidebar = program.find(window, QStringLiteral("sidebar"));
  ASSERT_TRUE(sidebar);
  QQuickItem* lastPreset = nullptr;
  std::function<void(QQuickItem*)> findPresets = [&](QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
      if (child->objectName().startsWith(QLatin1String("row.")) && child->property("isPreset").toBool())
        lastPreset = child;
      findPresets(child);
    }
  };
  findPresets(sidebar);
  ASSERT_TRUE(lastPreset);
  QTest::mouseClick(window, Qt::LeftButton, {}, lastPreset->mapToScene(QPointF(20, 10)).toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return lastPreset->property("selected").toBool(); }, zendrel_test::kPatienceMs));
  audit(program, window, QStringLiteral("profiles-last-preset"));
  pressEscape(window);

  testing::ProgramFrame::get().notifications.about();
  audit(program, window, QStringLiteral("about"));
  QQuickItem* fold = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (fold = program.find(window, QStringLiteral("foldButton"))); },
                              zendrel_test::kPatienceMs));
  QTest::mouseClick(window, Qt::LeftButton, {}, fold->mapToScene(QPointF(fold->width() / 2, 5)).toPoint());
  audit(program, window, QStringLiteral("about-credits"));
  pressEscape(window);

  testing::ProgramFrame::get().notifications.savingsHistory();
  audit(program, window, QStringLiteral("history"));
  // With a year of savings: cards, the chart and its month labels.
  auto* historySheet = window->findChild<QObject*>(QStringLiteral("savingsHistorySheet"));
  ASSERT_TRUE(historySheet);
  auto* historyView = historySheet->property("content").value<QQuickItem*>();
  ASSERT_TRUE(historyView);
  QObject* history = historyView->property("model").value<QObject*>();
  ASSERT_TRUE(history);
  history->setProperty("overview", yearOfSavings());
  audit(program, window, QStringLiteral("history-year"));
  pressEscape(window);

  showAlert(program, OverwriteGuard::overwriteAlert(true));
  audit(program, window, QStringLiteral("alert-overwrite"));
  pressEscape(window);
  showAlert(program, CollisionSettlement::collisionAlert(3, CollisionKind::Conversion));
  audit(program, window, QStringLiteral("alert-collision"));
  pressEscape(window);
  showAlert(program, Intake::reprocessAlert(12));
  audit(program, window, QStringLiteral("alert-reprocess"));
  pressEscape(window);
  showAlert(program, MainViewModel::revealFailedAlert(
                         {FilePath::fromText(program.filesFolder() +
                                             QStringLiteral("/Pictures/Exports for the client/2025/poster-min.png")),
                          FilePath("/media/ann/USB-STICK/DCIM/100CANON/IMG_0001.jpg")}));
  audit(program, window, QStringLiteral("alert-reveal"));
  pressEscape(window);
}

TEST_P(TextLayout, SettingsWindowTabs) {
  testing::TestProgram program(GetParam());
  program.services().appearance->setChoice(QStringLiteral("light"));
  QQuickWindow* window = program.settingsWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->size(), QSize(600, 500));
  // Two watched folders, one of them deep.
  WatchFolderManager& watch = *program.services().watchFolders;
  for (const QString& name : {QStringLiteral("Screenshots"),
                              QStringLiteral("Client work/2024/Campaign assets with a very long name/exports")}) {
    const QString path = program.filesFolder() + u'/' + name;
    ASSERT_TRUE(QDir().mkpath(path));
    watch.addFolder(FilePath::fromText(path));
  }
  QQuickItem* content = program.find(window, QStringLiteral("content"));
  ASSERT_TRUE(content);
  const char* const tabs[] = {"general", "originals", "integration", "watch", "advanced"};
  for (int tab = 0; tab < 5; ++tab) {
    content->setProperty("selection", tab);
    audit(program, window, QStringLiteral("settings-") + QLatin1String(tabs[tab]));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextLayout, ::testing::ValuesIn(kLanguages.begin(), kLanguages.end()),
                         [](const ::testing::TestParamInfo<QString>& param) { return param.param.toStdString(); });

}  // namespace
}  // namespace zendrel::app
