/*
 * Drives the router with real MainViewModel objects on top of a fake engine and fake seams, first
 * with batches that arrive before any model, then with a model that is destroyed and replaced.
 * Batches come from ServiceProvider::expand() on real temporary files. The captured log is
 * compared whole and in order, so it pins the router's path as well as the message texts.
 */
#include "batch/service_router.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

#include "batch/main_view_model.h"
#include "batch/service_provider.h"
#include "fakes/batch_kit.h"
#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "fakes/log_capture.h"
#include "platform/files/own_writes.h"
#include "platform/preferences/preferences_store.h"
#include "seams/running_jobs.h"

namespace zendrel::app {
namespace {

const QString kIngest = QStringLiteral("org.zendrel.Zendrel.ingest");

class RouterTest : public ::testing::Test {
 protected:
  void SetUp() override { workspace.reduceMotionValue = true; }
  void TearDown() override {
    // Jobs use the fixture's members, so they must end before those are destroyed. The event
    // rounds then deliver what the jobs had queued, including events queued by earlier ones.
    running.cancelAllAndWait(zendrel_test::kPatience);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  }
  FilePath file(const QString& name) {
    QFile out(m_dir.filePath(name));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    // The content is no real picture: the expansion goes by the extension alone.
    out.write("png");
    return FilePath::fromText(m_dir.filePath(name));
  }
  std::unique_ptr<MainViewModel> makeModel() {
    return std::make_unique<MainViewModel>(
        MainViewModelServices{engine, prompter, pickers, workspace, preferences, running, ownWrites});
  }

  testing::FakeEngine engine;
  testing::FakePrompter prompter;
  testing::FakePickers pickers;
  testing::FakeWorkspace workspace;
  QTemporaryDir m_dir;
  // Its initialiser reads m_dir, which must therefore stay declared above it.
  PreferencesStore preferences{m_dir.filePath(QStringLiteral("preferences.json"))};
  RunningJobs running;
  OwnWrites ownWrites;
  ServiceRouter router;
};

TEST_F(RouterTest, BatchesWaitForAModelAndArriveAsSeparateIntakesInOrder) {
  testing::LogCapture log;
  router.handle(ServiceProvider::expand({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))}), false);
  router.handle(ServiceProvider::expand({file(QStringLiteral("c.png"))}), false);
  EXPECT_EQ(router.pendingCount(), 2);

  auto model = makeModel();
  router.registerModel(model.get());
  EXPECT_EQ(router.pendingCount(), 0);
  ASSERT_EQ(model->rows().size(), 3);
  EXPECT_EQ(model->rows().at(2).displayName, QStringLiteral("c.png"));
  // The engine's job list is read under its mutex. A multiset ignores which job reached the engine
  // first; two parked requests give {1, 2}, where a merged one would give {3}.
  const auto batchSizes = [this] {
    std::lock_guard lock(engine.mutex());
    std::multiset<std::size_t> sizes;
    for (const zendrel::Job& job : engine.jobs) sizes.insert(job.paths.size());
    return sizes;
  };
  EXPECT_TRUE(testing::waitUntil([&] { return batchSizes().size() >= 2; }));
  EXPECT_EQ(batchSizes(), (std::multiset<std::size_t>{1, 2})) << "one batch per parked request";
  // The second intake reports a current list of 2, the rows left by the first, which proves that
  // they ran one after the other.
  EXPECT_EQ(log.texts(kIngest, QtInfoMsg),
            (QStringList{QStringLiteral("router: aparca 2 URL(s) (aún sin ventana)"),
                         QStringLiteral("router: aparca 1 URL(s) (aún sin ventana)"),
                         QStringLiteral("router: drena 2 lote(s) aparcado(s)"),
                         QStringLiteral("modelo: ingestFromService con 2 URL(s), lista actual 0"),
                         QStringLiteral("modelo: ingestFromService con 1 URL(s), lista actual 2")}));
}

TEST_F(RouterTest, ARegisteredModelGetsBatchesAtOnceAndAGoneOneNoMore) {
  testing::LogCapture log;
  auto model = makeModel();
  router.registerModel(model.get());
  router.handle(ServiceProvider::expand({file(QStringLiteral("a.png"))}), true);
  EXPECT_EQ(model->rows().size(), 1);
  EXPECT_EQ(model->outputText(), QStringLiteral("overwrite"));

  // Nothing unregisters the model: its destruction alone clears the router's weak pointer, so the
  // next batch is parked.
  model.reset();
  router.handle(ServiceProvider::expand({file(QStringLiteral("b.png"))}), false);
  EXPECT_EQ(router.pendingCount(), 1);
  EXPECT_EQ(log.texts(kIngest, QtInfoMsg),
            (QStringList{QStringLiteral("router: entrega 1 URL(s) al modelo"),
                         QStringLiteral("modelo: ingestFromService con 1 URL(s), lista actual 0"),
                         QStringLiteral("router: aparca 1 URL(s) (aún sin ventana)")}));

  auto next = makeModel();
  router.registerModel(next.get());
  // Only b.png arrives; a.png was delivered to the first model and is not sent again.
  EXPECT_EQ(next->rows().size(), 1);
}

}  // namespace
}  // namespace zendrel::app
