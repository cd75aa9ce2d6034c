/*
 * Sorts jobs by their paths: a marker on its own is answered here through the listener's usual
 * callbacks, and everything else goes to the wrapped engine. passMarker() writes the file that
 * leads to such a job, then waits for the counter to move.
 */
#include "fakes/marker_engine.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "test_support/sync_points.h"

namespace zendrel::app::testing {

bool MarkerEngine::isMarker(const std::string& path) {
  return isMarkerName(QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName());
}

void MarkerEngine::runJob(const zendrel::Job& job, std::shared_ptr<zendrel::ProgressListener> listener,
                          const JobHandleRef& handle) {
  // A marker that shares its job with other files is not picked out: the whole job goes on.
  if (job.paths.size() != 1 || !isMarker(job.paths.front())) {
    m_engine.runJob(job, std::move(listener), handle);
    return;
  }
  const std::string& path = job.paths.front();
  listener->onFileStart(path);
  listener->onFileDone(zendrel::FileResult(path, 0, 0, "cancelled", std::nullopt));
  listener->onAllDone(zendrel::BatchSummary(1, 0, 0));
  // Counted last, so whoever sees the new count knows the listener has been told everything.
  ++m_markers;
}

bool passMarker(const MarkerEngine& engine, const RunningJobs& jobs, const QString& folder) {
  const int passed = engine.markersPassed();
  // After 2 markers passed, the next is zz-marker-3.png.
  const QString marker =
      folder + QLatin1Char('/') + QLatin1String(MarkerEngine::kMarkerPrefix) + QString::number(passed + 1) + ".png";
  QFile file(marker);
  if (!file.open(QIODevice::WriteOnly) || file.write("marker") != 6) return false;
  file.close();
  const bool ended =
      QTest::qWaitFor([&] { return engine.markersPassed() > passed && jobs.count() == 0; }, zendrel_test::kPatienceMs);
  QCoreApplication::sendPostedEvents();
  QFile::remove(marker);
  return ended;
}

QList<WatchActivity> withoutMarkers(QList<WatchActivity> lines) {
  lines.removeIf([](const WatchActivity& line) { return MarkerEngine::isMarkerName(line.fileName); });
  return lines;
}

}  // namespace zendrel::app::testing
