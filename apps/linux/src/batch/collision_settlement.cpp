#include <QCoreApplication>
#include "batch/collision_settlement.h"

#include <QFileInfo>

#include "batch/output_prediction.h"
#include "batch/platform_route.h"

namespace zendrel::app {

QList<std::optional<QString>> CollisionSettlement::candidates(const QList<FileItem>& rows,
                                                              const ResolvedOutput& resolved,
                                                              std::optional<zendrel::Format> convertTarget) {
  QList<std::optional<QString>> out;
  out.reserve(rows.size());
  for (const FileItem& row : rows) {
    if (convertTarget)
      out << conversionCandidate(row, *convertTarget, resolved.folder.value_or(QString()));
    else if (resolved.choice == OutputChoice::KeepCopy)
      out << suffixedCandidate(row);
    else if (resolved.choice == OutputChoice::Folder)
      out << (resolved.folder ? folderCandidate(row, *resolved.folder) : suffixedCandidate(row));
    else
      out << inPlaceCandidate(row);
  }
  return out;
}

CollisionKind CollisionSettlement::kindFor(const ResolvedOutput& resolved) {
  switch (resolved.choice) {
    case OutputChoice::Folder:
      return CollisionKind::Folder;
    case OutputChoice::Overwrite:
      return CollisionKind::Conversion;
    case OutputChoice::KeepCopy:
      break;
  }
  return CollisionKind::Suffix;
}

int CollisionSettlement::count(const QList<std::optional<QString>>& candidates, const QSet<QString>& ignoring) {
  QSet<QString> seen;
  int collisions = 0;
  for (const std::optional<QString>& candidate : candidates) {
    if (!candidate || ignoring.contains(*candidate)) continue;
    if (seen.contains(*candidate)) {
      ++collisions;
      continue;
    }
    seen.insert(*candidate);
    if (QFileInfo::exists(*candidate)) ++collisions;
  }
  return collisions;
}

Alert CollisionSettlement::collisionAlert(int count, CollisionKind kind) {
  Alert alert;
  switch (kind) {
    case CollisionKind::Suffix:
      alert.title = QCoreApplication::translate("Zendrel", "A \"-min\" copy already exists");
      alert.message = QCoreApplication::translate("Zendrel", "%n file(s) already have a \"-min\" copy.", nullptr, count);
      break;
    case CollisionKind::Folder:
      alert.title = QCoreApplication::translate("Zendrel", "A file with that name already exists");
      alert.message =
          QCoreApplication::translate("Zendrel", "%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.", nullptr, count);
      break;
    case CollisionKind::Conversion:
      alert.title = QCoreApplication::translate("Zendrel", "A file with that name already exists");
      alert.message = QCoreApplication::translate("Zendrel", "%n converted image(s) would replace a file that already exists. “Keep both” numbers the "
                         "new files instead.",
                         nullptr, count);
      break;
  }
  alert.buttons = {QCoreApplication::translate("Zendrel", "Keep both"), QCoreApplication::translate("Zendrel", "Replace"), QCoreApplication::translate("Zendrel", "Cancel")};
  alert.cancelButton = 2;
  alert.style = Alert::Style::Warning;
  return alert;
}

std::optional<zendrel::CollisionPolicy> CollisionSettlement::policyFromAnswer(const AlertAnswer& answer) {
  if (answer.button == 0) return zendrel::CollisionPolicy::keepBoth;
  if (answer.button == 1) return zendrel::CollisionPolicy::overwrite;
  return std::nullopt;
}

void CollisionSettlement::settle(int count, CollisionKind kind, const StoredPolicy& stored, Prompter& prompter,
                                 QObject* context, Answer done) {
  if (count == 0) {
    done(zendrel::CollisionPolicy::overwrite);
    return;
  }
  if (const std::optional<zendrel::CollisionPolicy> policy = stored ? stored() : std::nullopt) {
    done(*policy);
    return;
  }
  prompter.ask(collisionAlert(count, kind), context,
               [done = std::move(done)](AlertAnswer answer) { done(policyFromAnswer(answer)); });
}

}  // namespace zendrel::app
