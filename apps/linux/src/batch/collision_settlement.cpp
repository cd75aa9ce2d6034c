#include "batch/collision_settlement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "batch/intake.h"
#include "batch/output_prediction.h"
#include "batch/platform_route.h"
#include "platform/files/file_ops.h"

namespace zendrel::app {

QList<std::optional<QByteArray>> CollisionSettlement::candidates(const QList<FileItem>& rows,
                                                                 const ResolvedOutput& resolved,
                                                                 std::optional<zendrel::Format> convertTarget) {
  const auto bytes = [](const std::optional<QString>& path) -> std::optional<QByteArray> {
    if (!path) return std::nullopt;
    return QFile::encodeName(*path);
  };
  QList<std::optional<QByteArray>> out;
  out.reserve(rows.size());
  for (const FileItem& row : rows) {
    if (!row.nameIsText()) {
      const zendrel::OutputMode mode =
          convertTarget ? zendrel::OutputMode::convertTo(*convertTarget) : resolved.outputMode();
      out << nativeCandidate(row, mode, resolved.folder.value_or(QString()));
    } else if (convertTarget) {
      out << bytes(conversionCandidate(row, *convertTarget, resolved.folder.value_or(QString())));
    } else if (resolved.choice == OutputChoice::KeepCopy) {
      out << bytes(suffixedCandidate(row));
    } else if (resolved.choice == OutputChoice::Folder) {
      out << bytes(resolved.folder ? folderCandidate(row, *resolved.folder) : suffixedCandidate(row));
    } else {
      out << bytes(inPlaceCandidate(row));
    }
  }
  return out;
}

int CollisionSettlement::count(const QList<std::optional<QByteArray>>& candidates, const QSet<QByteArray>& ignored) {
  QSet<QByteArray> seen;
  int collisions = 0;
  for (const std::optional<QByteArray>& candidate : candidates) {
    if (!candidate || ignored.contains(*candidate)) continue;
    if (seen.contains(*candidate)) {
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
    if (stop && *stop) break;
    QList<std::optional<QByteArray>> predicted = candidates(group.rows, resolved, convertTarget);
    OwnSourceConversions ownSources;
    for (qsizetype i = 0; convertTarget && i < predicted.size(); ++i) {
      const FileItem& row = group.rows.at(i);
      if (predicted.at(i) && landsOnSource(row.nativePath(), *predicted.at(i))) {
        predicted[i].reset();
        ++(PlatformCodecRoute::writesOnlyWhenSmaller(row, *convertTarget) ? ownSources.smallerOnly
                                                                          : ownSources.numbered);
      }
    }
    found.collisions << count(predicted, Intake::ownOutputs(group.rows, group.ownOutputs));
    found.ownSources << ownSources;
    if (!group.measure) continue;
    for (const FileItem& row : group.rows) found.sizes.insert(row.id, FileItem::fileSize(row.url));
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
      if (count > 0) {
        alert.title = QCoreApplication::translate("Zendrel", "A file with that name already exists");
      } else {
        //: Title of the question before converting images to the format they already have.
        alert.title = QCoreApplication::translate("Zendrel", "Converting to the same format");
      }
      QStringList said;
      if (count > 0) {
        said << QCoreApplication::translate("Zendrel",
                                            "%n converted image(s) would replace a file that already exists. “Keep "
                                            "both” numbers the new files instead.",
                                            nullptr, count);
      }
      if (ownSources.numbered > 0) {
        said << QCoreApplication::translate("Zendrel",
                                            "%n image(s) already have this format, and a conversion never writes over "
                                            "its original. “Keep both” saves the converted image under a new numbered "
                                            "name.",
                                            nullptr, ownSources.numbered);
      }
      if (ownSources.smallerOnly > 0) {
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
  alert.buttons = {QCoreApplication::translate("Zendrel", "Keep both"),
                   QCoreApplication::translate("Zendrel", "Replace"), QCoreApplication::translate("Zendrel", "Cancel")};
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
                                 QObject* context, Answer done, const OwnSourceConversions& ownSources) {
  if (count == 0 && ownSources.total() == 0) {
    done(zendrel::CollisionPolicy::overwrite);
    return;
  }
  if (const std::optional<zendrel::CollisionPolicy> policy = stored ? stored() : std::nullopt) {
    done(*policy);
    return;
  }
  prompter.ask(collisionAlert(count, kind, ownSources), context,
               [done = std::move(done)](AlertAnswer answer) { done(policyFromAnswer(answer)); });
}

}  // namespace zendrel::app
