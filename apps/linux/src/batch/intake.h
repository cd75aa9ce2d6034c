#pragma once
// The pure rules of adding files to a list that already holds rows: which dropped files are new, which are listed
// already (to be asked about and processed again) and which a batch is working on right now (left to it, never
// asked about); and which outputs of rows processed again are still the model's own (written by it and unchanged
// since: same file number, size and modification time), so they do not count as collisions.

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>

#include <functional>

#include "batch/file_item.h"
#include "batch/service_provider.h"
#include "seams/prompter.h"

namespace zendrel::app {

struct IntakeSort {
  QList<ImageFile> fresh;     // no listed row has the path
  QList<FilePath> reprocess;  // a listed row has it and no batch is working on its file
};

class Intake {
  Q_DECLARE_TR_FUNCTIONS(Intake)

 public:
  // Each URL goes by the first listed row with the same path (its bytes, compared as written, not cleaned): none
  // makes it new, a row left to the batch working on its file (`inWork`: a compressing one, at least) drops it,
  // any other makes it one to process again.
  [[nodiscard]] static IntakeSort sort(const QList<ImageFile>& expanded, const QList<FileItem>& rows,
                                       const std::function<bool(const FileItem&)>& inWork);

  // The output paths of `rows` that the model wrote and that nobody changed since.
  [[nodiscard]] static QSet<FilePath> ownOutputs(const QList<FileItem>& rows,
                                                 const QHash<FilePath, OutputStamp>& stamps);

  // "Process these files again?": "Process Again" (Return) or "Skip" (Escape).
  [[nodiscard]] static Alert reprocessAlert(int count);
};

}  // namespace zendrel::app
