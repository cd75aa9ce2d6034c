/*
 * Gathers the decisions around one engine job: the stored preferences are laid over the profile,
 * the output path is predicted, and a lease announces the paths to be written to the OwnWrites
 * registry. Once the engine has answered, outcome() reads the result and counts() builds on that
 * reading.
 */
#include "batch/job_recipe.h"

#include <algorithm>
#include <utility>

#include "batch/file_item.h"
#include "batch/output_prediction.h"
#include "batch/winner_description.h"
#include "output/metadata_pref.h"
#include "output/output_settings.h"
#include "output/preference_keys.h"
#include "platform/files/own_writes.h"

namespace zendrel::app {

OwnWriteLease::OwnWriteLease(OwnWrites& registry, QList<QByteArray> paths)
    : m_registry(&registry), m_paths(std::move(paths)) {
  // In place, output and source can be the same path. Sorting brings equal paths together for
  // unique(), so each path gets one begin() and later one end().
  std::sort(m_paths.begin(), m_paths.end());
  m_paths.erase(std::unique(m_paths.begin(), m_paths.end()), m_paths.end());
  for (const QByteArray& path : std::as_const(m_paths)) m_registry->begin(path);
}

// The source loses its registry pointer, so its destructor ends nothing and the paths stay held by
// the new lease.
OwnWriteLease::OwnWriteLease(OwnWriteLease&& other) noexcept
    : m_registry(std::exchange(other.m_registry, nullptr)), m_paths(std::move(other.m_paths)) {}

OwnWriteLease& OwnWriteLease::operator=(OwnWriteLease&& other) noexcept {
  if (this != &other) {
    // The lease held so far must end before its registry and paths are replaced, or its paths
    // would stay begun.
    end();
    m_registry = std::exchange(other.m_registry, nullptr);
    m_paths = std::move(other.m_paths);
  }
  return *this;
}

OwnWriteLease::~OwnWriteLease() { end(); }

void OwnWriteLease::end(const std::optional<FilePath>& endedWith) {
  // Clearing the pointer first makes a second end(), or the destructor after it, do nothing. The
  // paths themselves stay readable through paths().
  OwnWrites* registry = std::exchange(m_registry, nullptr);
  if (!registry) return;
  for (const QByteArray& path : std::as_const(m_paths)) registry->end(path);
  if (endedWith && !m_paths.contains(endedWith->bytes())) {
    registry->begin(endedWith->bytes());
    registry->end(endedWith->bytes());
  }
}

zendrel::Profile JobRecipe::profile(zendrel::Profile profile, const PreferencesStore& preferences) {
  profile.global.metadata = metadataPolicy(OutputSettings::storedMetadata(preferences));
  profile.global.preserveDates = OutputSettings::storedPreserveDates(preferences);
  return profile;
}

zendrel::Job JobRecipe::job(std::vector<std::string> sources, zendrel::Profile profile, const zendrel::OutputMode& mode,
                            zendrel::CollisionPolicy collision, const PreferencesStore& preferences) {
  return zendrel::Job(std::move(sources), std::move(profile), mode, threadBudget(preferences), collision);
}

FilePath JobRecipe::predictedOutput(const FilePath& source, const zendrel::OutputMode& mode,
                                    zendrel::CollisionPolicy collision, QSet<FilePath>& taken) {
  return expectedEngineOutput(source, mode, collision, taken);
}

OwnWriteLease JobRecipe::lease(OwnWrites& registry, const FilePath& source, const FilePath& output,
                               const zendrel::OutputMode& mode) {
  QList<QByteArray> paths{output.bytes()};
  // Writing in place touches the source too, so its cleaned path joins the lease beside the
  // output.
  if (mode.kind() == zendrel::OutputMode::Case::inPlace) paths << source.cleaned().bytes();
  return OwnWriteLease(registry, paths);
}

QString JobRecipe::historyFormat(const QString& fileName) {
  const QString label = uiFormatLabel(uiFormatFromExtension(pathExtension(fileName))).toLower();
  // The label of an unknown format, "IMG", is not used as a history name.
  return label == QLatin1String("img") ? QStringLiteral("other") : label;
}

JobOutcome JobRecipe::outcome(const zendrel::FileResult& result) {
  if (result.error && !result.error->empty()) return JobOutcome::failed;
  if (result.winner == "cancelled") return JobOutcome::cancelled;
  // This comes before the conversion check, so a conversion that produced 0 bytes is skipped,
  // while one that grew from 1000 to 1500 bytes is still written.
  if (result.bytesAfter == 0) return JobOutcome::skipped;
  if (result.bytesAfter < result.bytesBefore || WinnerDescription::isConversion(QString::fromStdString(result.winner)))
    return JobOutcome::wrote;
  return JobOutcome::skipped;
}

bool JobRecipe::counts(const zendrel::FileResult& result) {
  const JobOutcome outcome = JobRecipe::outcome(result);
  return (outcome == JobOutcome::skipped || outcome == JobOutcome::wrote) && result.bytesBefore > 0;
}

}  // namespace zendrel::app
