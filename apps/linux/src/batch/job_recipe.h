#pragma once
// The one recipe for an engine job, shared by the main window's batches and the watched folders: the profile the
// job runs (the stored metadata choice and kept-dates switch replace the profile's own), its thread budget, where
// the engine will write each file, the paths that are the program's own writes while it does (a lease), the format
// a result is recorded under in the savings history, and which results count there at all.
//
// Rules a reader might get wrong:
// - The output is predicted from the job's own mode and collision policy, never from what a window shows later;
//   with keep-both a "-min" copy whose name is taken gets the numbered name the engine will pick.
// - What became of a file is read from its result once, here (outcome()), by the batches and the watched folders
//   alike: an error text that is not empty means it failed, whatever else the result says; the engine's winner
//   "cancelled" means it never ran; a conversion is a file written whatever its size; anything else wrote a file
//   only when the result is smaller and not empty.
// - A result counts in the history when it did not fail, was not cancelled and had a size before; a file that was
//   already optimal counts as one that saved nothing.
// - A lease holds its paths as the program's own writes from its making until it ends; ending it with a path it
//   did not hold (the result landed elsewhere) marks that path as just written, so it gets the grace period too.

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "mirror_types.h"
#include "platform/files/file_path.h"

namespace zendrel::app {

class OwnWrites;
class PreferencesStore;

// Paths the program is writing (the file system's bytes), from the lease's making until end() or its destruction.
// Movable, not copyable.
class OwnWriteLease {
 public:
  OwnWriteLease() = default;
  OwnWriteLease(OwnWrites& registry, QList<QByteArray> paths);
  OwnWriteLease(OwnWriteLease&& other) noexcept;
  OwnWriteLease& operator=(OwnWriteLease&& other) noexcept;
  OwnWriteLease(const OwnWriteLease&) = delete;
  OwnWriteLease& operator=(const OwnWriteLease&) = delete;
  ~OwnWriteLease();

  // Ends the lease (once); `endedWith`, when the write ended at a path the lease did not hold, is marked too.
  void end(const std::optional<FilePath>& endedWith = std::nullopt);
  [[nodiscard]] const QList<QByteArray>& paths() const { return m_paths; }

 private:
  OwnWrites* m_registry = nullptr;
  QList<QByteArray> m_paths;
};

// What became of one file of a job.
enum class JobOutcome {
  failed,     // an error text: nothing was written
  cancelled,  // stopped before it ran
  skipped,    // already optimal, or nothing smaller came out: the file was left as it was
  wrote,      // a smaller file, or a conversion, was written
};

class JobRecipe {
 public:
  JobRecipe() = delete;

  // `profile` as a job runs it: with the stored metadata choice and kept-dates switch.
  [[nodiscard]] static zendrel::Profile profile(zendrel::Profile profile, const PreferencesStore& preferences);
  // The job over `sources` (the paths as the engine is given them) with a profile made by profile(), the output
  // mode, the collision policy and the stored thread budget.
  [[nodiscard]] static zendrel::Job job(std::vector<std::string> sources, zendrel::Profile profile,
                                        const zendrel::OutputMode& mode, zendrel::CollisionPolicy collision,
                                        const PreferencesStore& preferences);
  // Where the engine writes `source`'s result; names in `taken` count as taken by other files of the job, and the
  // chosen one joins them.
  [[nodiscard]] static FilePath predictedOutput(const FilePath& source, const zendrel::OutputMode& mode,
                                                zendrel::CollisionPolicy collision, QSet<FilePath>& taken);
  // The lease of a job writing `output` for `source`: the output and, in place, the source itself.
  [[nodiscard]] static OwnWriteLease lease(OwnWrites& registry, const FilePath& source, const FilePath& output,
                                           const zendrel::OutputMode& mode);

  // The format a file is recorded under in the savings history: its tag in lower case, "other" for none.
  [[nodiscard]] static QString historyFormat(const QString& fileName);
  // What became of the file of `result` (see the banner).
  [[nodiscard]] static JobOutcome outcome(const zendrel::FileResult& result);
  // Whether a result goes into the savings history (see the banner).
  [[nodiscard]] static bool counts(const zendrel::FileResult& result);

  // The engine's error texts for a conversion that would write over its own source, and for a result whose output
  // would be its source (a folder output into the source's own folder). A route that refuses the same file itself
  // says the same, so the row reads the same text whichever route ran it.
  static constexpr char kReplacesSourceError[] =
      "conversion would overwrite the source file; use --out-dir or a different target format";
  static constexpr char kOutputIsSourceError[] =
      "could not write: output path equals the source file; refusing to overwrite the original";
};

}  // namespace zendrel::app
