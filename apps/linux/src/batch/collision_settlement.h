#pragma once
// Counting and settling output collisions before a batch: which predicted outputs already exist or are predicted
// twice, and the policy that answers them (the stored choice, or the user's answer to the collision dialog).
//
// Counting: candidates are walked in order; a path in `ignoring` never counts (the model's own unchanged outputs);
// the first time a path is seen it counts when something exists there (through symbolic links, so a dangling
// link counts as free); every later time it counts without looking at the disk. Candidates are the file system's
// bytes (file_path.h), so that the outputs of names that are not valid UTF-8 are counted by their own names.
//
// The survey does the counting off the UI thread, with the sizes of rows about to run again.
//
// A conversion whose output would be its own source (an image converted to the format it has, beside itself) is no
// collision with another file: it is counted apart, as a row that needs a name of its own. Under "keep both" it is
// numbered like any taken name; the engine refuses to replace a source by its own conversion. The platform codecs
// encode such an image again within its format and write that only when it is smaller: the question says so, and
// promises no file for them.
//
// In place, a source is replaced by design and never counts; but a HEIF or camera RAW source is replaced by a
// <stem>.heic beside it, another file that may exist: that output is a candidate like any copy's.

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

#include "batch/file_item.h"
#include "mirror_types.h"
#include "output/output_choice.h"
#include "seams/prompter.h"

namespace zendrel::app {

// One group of rows whose collisions are counted together, as a batch command hands them to the survey.
struct SurveyGroup {
  QList<FileItem> rows;
  // The stamps the window holds of outputs its batches wrote, by path: such an output, still unchanged, is the
  // window's own and no collision.
  QHash<FilePath, OutputStamp> ownOutputs = {};
  // Whether the rows' sizes are read again (rows about to run again).
  bool measure = false;
};

// Conversions whose output would be their own source, by what "keep both" makes of them.
struct OwnSourceConversions {
  int numbered = 0;     // written under a new numbered name
  int smallerOnly = 0;  // encoded again within their format: written under a new numbered name only when smaller
  [[nodiscard]] int total() const { return numbered + smallerOnly; }
};

// What a batch command learns of its rows' files before it asks anything.
struct CollisionSurvey {
  QList<int> collisions;                   // by group, in the order given
  QList<OwnSourceConversions> ownSources;  // by group (none but for a conversion)
  QHash<QUuid, quint64> sizes;
};

class CollisionSettlement {
  Q_DECLARE_TR_FUNCTIONS(CollisionSettlement)

 public:
  // The stored collision choice as a policy: overwrite for "replace", keepBoth for "keep both", nullopt for "ask".
  using StoredPolicy = std::function<std::optional<zendrel::CollisionPolicy>()>;
  using Answer = std::function<void(std::optional<zendrel::CollisionPolicy>)>;

  // The predicted output of each row (none for a row without one, and for an in-place row that replaces only its
  // own source).
  [[nodiscard]] static QList<std::optional<FilePath>> candidates(const QList<FileItem>& rows,
                                                                 const ResolvedOutput& resolved,
                                                                 std::optional<zendrel::Format> convertTarget);
  [[nodiscard]] static int count(const QList<std::optional<FilePath>>& candidates, const QSet<FilePath>& ignoring);
  // The collisions of each group (each counted on its own) and the sizes of the rows to measure. Looks at every
  // file: never on the UI thread. Stops early, with what it has, once `stop` is set.
  [[nodiscard]] static CollisionSurvey survey(const QList<SurveyGroup>& groups, const ResolvedOutput& resolved,
                                              std::optional<zendrel::Format> convertTarget,
                                              const std::atomic<bool>* stop = nullptr);

  // The question's kind for a batch that is no conversion: folder for a folder output, conversion in place (the
  // only collisions there are HEIC files written beside HEIF and RAW sources), else the "-min" copy's.
  [[nodiscard]] static CollisionKind kindFor(const ResolvedOutput& resolved);
  // `ownSources`: conversions onto their own source (see the banner), said apart from the `count` others.
  [[nodiscard]] static Alert collisionAlert(int count, CollisionKind kind, const OwnSourceConversions& ownSources = {});
  // "Keep both" gives keepBoth, "Replace" overwrite, anything else (Cancel, dismissed) nullopt.
  [[nodiscard]] static std::optional<zendrel::CollisionPolicy> policyFromAnswer(const AlertAnswer& answer);

  // No collision and no conversion onto its own source: overwrite at once, the stored choice not read. Otherwise
  // the stored choice, else the dialog, whose answer arrives later (and never once `context` is gone).
  static void settle(int count, CollisionKind kind, const StoredPolicy& stored, Prompter& prompter, QObject* context,
                     Answer done, const OwnSourceConversions& ownSources = {});
};

}  // namespace zendrel::app
