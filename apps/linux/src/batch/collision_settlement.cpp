/*
 * Finds out how many outputs of a batch would clash and which policy to apply to them. survey()
 * predicts a path for each row, sets aside conversions that would land on their own source, and
 * counts the remaining clashes. settle() takes those numbers and reaches a policy without asking,
 * from a stored choice, or from the alert built by collisionAlert(). The order of the alert's
 * buttons is the contract between collisionAlert() and policyFromAnswer().
 */
#include "batch/collision_settlement.h"

#include <QCoreApplication>

#include "batch/intake.h"
#include "batch/output_prediction.h"
#include "batch/platform_route.h"
#include "platform/files/file_ops.h"

namespace zendrel::app {

// Returns one entry per row in row order, empty where there is no prediction; survey() relies on
// this to match predictions to rows by index. A conversion target takes precedence over the output
// choice.
QList<std::optional<FilePath>> CollisionSettlement::candidates(const QList<FileItem>& rows,
                                                               const ResolvedOutput& resolved,
                                                               std::optional<zendrel::Format> convertTarget) {
  QList<std::optional<FilePath>> out;
  out.reserve(rows.size());
  for (const FileItem& row : rows) {
    if (convertTarget) {
      out << conversionCandidate(row, *convertTarget, resolved.folder);
    } else if (resolved.choice == OutputChoice::KeepCopy) {
      out << suffixedCandidate(row);
    } else if (resolved.choice == OutputChoice::Folder) {
      // The Folder choice without a folder falls back to the "-min" name.
      out << (resolved.folder ? folderCandidate(row, *resolved.folder) : suffixedCandidate(row));
    } else {
      out << inPlaceCandidate(row);
    }
  }
  return out;
}

// Counts a candidate that exists on disk or that an earlier row has already claimed. For [a, a, b]
// with only a on disk the result is 2: the first a exists, the second repeats it, and b is free.
// Ignored paths are skipped before either test, so repeats of them don't count.
int CollisionSettlement::count(const QList<std::optional<FilePath>>& candidates, const QSet<FilePath>& ignored) {
  QSet<FilePath> seen;
  int collisions = 0;
  for (const std::optional<FilePath>& candidate : candidates) {
    if (!candidate || ignored.contains(*candidate)) continue;
    if (seen.contains(*candidate)) {
      // Two rows aiming at one path clash even when nothing is there yet, because the first output
      // will be in the way of the second.
      ++collisions;
      continue;
    }
    seen.insert(*candidate);
    if (files::itemExists(*candidate)) ++collisions;
  }
  return collisions;
}

CollisionSurvey CollisionSettlement::survey(const QList<SurveyGroup>& groups, const ResolvedOutput& resolved,
                                            std::optional<zendrel::Format> convertTarget,
                                            const std::atomic<bool>* stop) {
  CollisionSurvey found;
  for (const SurveyGroup& group : groups) {
    // Checked once per group, so a stop lets the current group finish and returns the totals
    // gathered so far. A null pointer means the survey can't be stopped.
    if (stop && *stop) break;
    QList<std::optional<FilePath>> predicted = candidates(group.rows, resolved, convertTarget);
    OwnSourceConversions ownSources;
    // The condition on convertTarget makes the loop run zero times when nothing is converted,
    // which also keeps the dereference below valid.
    for (qsizetype i = 0; convertTarget && i < predicted.size(); ++i) {
      const FileItem& row = group.rows.at(i);
      if (predicted.at(i) && landsOnSource(row.source, *predicted.at(i))) {
        // Cleared so that count() doesn't report the source file itself, which is on disk, as a
        // collision; the row goes into ownSources instead.
        predicted[i].reset();
        ++(PlatformCodecRoute::writesOnlyWhenSmaller(row, *convertTarget) ? ownSources.smallerOnly
                                                                          : ownSources.numbered);
      }
    }
    // Each call starts with an empty set of seen paths, so repeats are detected within a group.
    found.collisions << count(predicted, Intake::ownOutputs(group.rows, group.ownOutputs));
    found.ownSources << ownSources;
    if (!group.measure) continue;
    // Sizes are keyed by row id and read only for groups that ask for them.
    for (const FileItem& row : group.rows) found.sizes.insert(row.id, FileItem::fileSize(row.source));
  }
  return found;
}

CollisionKind CollisionSettlement::kindFor(const ResolvedOutput& resolved) {
  switch (resolved.choice) {
    case OutputChoice::Folder: return CollisionKind::Folder;
    case OutputChoice::Overwrite: return CollisionKind::Conversion;
    case OutputChoice::KeepCopy: break;
  }
  return CollisionKind::Suffix;
}

Alert CollisionSettlement::collisionAlert(int count, CollisionKind kind, const OwnSourceConversions& ownSources) {
  Alert alert;
  switch (kind) {
    case CollisionKind::Suffix:
      // The count isn't needed in titles; in the messages it is passed to translate(), which
      // replaces %n and picks the plural form.
      alert.title = QCoreApplication::translate("Zendrel", "A \"-min\" copy already exists");
      alert.message =
          QCoreApplication::translate("Zendrel", "%n file(s) already have a \"-min\" copy.", nullptr, count);
      break;
    case CollisionKind::Folder:
      alert.title = QCoreApplication::translate("Zendrel", "A file with that name already exists");
      alert.message = QCoreApplication::translate(
          "Zendrel", "%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.",
          nullptr, count);
      break;
    case CollisionKind::Conversion: {
      // A clash with another file decides the title even when some rows also have the target
      // format already.
      if (count > 0) {
        alert.title = QCoreApplication::translate("Zendrel", "A file with that name already exists");
      } else {
        //: Title of the question before converting images to the format they already have.
        alert.title = QCoreApplication::translate("Zendrel", "Converting to the same format");
      }
      // Number of different situations to explain. With count 2, numbered 1 and smallerOnly 0 it
      // is 2, so the text is put together from separate sentences; with just one of them above
      // zero, a single complete message is used. All three at zero would leave the message empty,
      // but settle() returns before asking in that case.
      const int kinds = (count > 0 ? 1 : 0) + (ownSources.numbered > 0 ? 1 : 0) + (ownSources.smallerOnly > 0 ? 1 : 0);
      QStringList said;
      if (kinds > 1) {
        // Several kinds at once: what each is, then "Keep both" explained once for all of them.
        if (count > 0) {
          said << QCoreApplication::translate(
              "Zendrel", "%n converted image(s) would replace a file that already exists.", nullptr, count);
        }
        // Both sorts of own-source rows share this sentence; the difference between them only
        // shows in the explanation of "Keep both" that follows.
        if (ownSources.total() > 0) {
          said << QCoreApplication::translate(
              "Zendrel", "%n image(s) already have this format, and a conversion never writes over its original.",
              nullptr, ownSources.total());
        }
        if (ownSources.smallerOnly > 0) {
          //: After sentences on converted images; "its own format" is the format an image already has (HEIC to
          //: HEIC, for one).
          said << QCoreApplication::translate("Zendrel",
                                              "“Keep both” numbers the new files instead, and saves an image encoded "
                                              "again in its own format only when that makes it smaller.");
        } else {
          //: After sentences on converted images that would replace a file or have the format already.
          said << QCoreApplication::translate("Zendrel", "“Keep both” numbers the new files instead.");
        }
      } else if (count > 0) {
        said << QCoreApplication::translate("Zendrel",
                                            "%n converted image(s) would replace a file that already exists. “Keep "
                                            "both” numbers the new files instead.",
                                            nullptr, count);
      } else if (ownSources.numbered > 0) {
        said << QCoreApplication::translate("Zendrel",
                                            "%n image(s) already have this format, and a conversion never writes over "
                                            "its original. “Keep both” saves the converted image under a new numbered "
                                            "name.",
                                            nullptr, ownSources.numbered);
      } else if (ownSources.smallerOnly > 0) {
        //: Images converted to the format they have are only encoded again (HEIC to HEIC, for one).
        said << QCoreApplication::translate("Zendrel",
                                            "%n image(s) already have this format, and a conversion never writes over "
                                            "its original. “Keep both” encodes each again and saves it under a new "
                                            "numbered name only when that makes it smaller; the others are not "
                                            "converted.",
                                            nullptr, ownSources.smallerOnly);
      }
      alert.message = said.join(u' ');
      break;
    }
  }
  // policyFromAnswer() reads the answer by position, so a change of order here must be made there
  // too: 0 keeps both, 1 replaces, 2 cancels.
  alert.buttons = {QCoreApplication::translate("Zendrel", "Keep both"),
                   QCoreApplication::translate("Zendrel", "Replace"), QCoreApplication::translate("Zendrel", "Cancel")};
  alert.cancelButton = 2;
  alert.style = Alert::Style::Warning;
  return alert;
}

// Every index other than 0 and 1, the cancel button included, yields no policy.
std::optional<zendrel::CollisionPolicy> CollisionSettlement::policyFromAnswer(const AlertAnswer& answer) {
  if (answer.button == 0) return zendrel::CollisionPolicy::keepBoth;
  if (answer.button == 1) return zendrel::CollisionPolicy::overwrite;
  return std::nullopt;
}

// Hands the outcome to done, with std::nullopt when the question was cancelled. The first two
// paths call it before settle() returns, so a caller must be ready for the answer by then.
void CollisionSettlement::settle(int count, CollisionKind kind, const StoredPolicy& stored, Prompter& prompter,
                                 QObject* context, Answer done, const OwnSourceConversions& ownSources) {
  if (count == 0 && ownSources.total() == 0) {
    // With no clash there is nothing to replace, so overwrite simply lets the outputs take their
    // predicted names.
    done(zendrel::CollisionPolicy::overwrite);
    return;
  }
  // stored may be an empty function, or may return nothing; both lead on to the question.
  if (const std::optional<zendrel::CollisionPolicy> policy = stored ? stored() : std::nullopt) {
    done(*policy);
    return;
  }
  // done is moved into the callback so that it lives until the answer arrives; the paths that call
  // it directly have already returned.
  prompter.ask(collisionAlert(count, kind, ownSources), context,
               [done = std::move(done)](AlertAnswer answer) { done(policyFromAnswer(answer)); });
}

}  // namespace zendrel::app
