#pragma once
// One row of a batch as the run that took it keeps it, from the moment the run takes the row until the run is over:
// the row as the run last showed it (its source, size, status and result), how its group writes it, the file its
// route writes and holds as the program's own write, what stops that work, the Trash copies made of the files it
// replaces, and what it adds to the savings history. A run keeps its rows in one BatchRows, the only place it notes
// anything about a row.
//
// Rules a reader might get wrong:
// - The window lists the row while the record is kept, and shows what the run tells of it while the run holds it.
//   Once the run closed the row (it cancelled it, the row left the list, or a later batch took it) the record goes
//   on alone: a file still finishing is recorded, though its row is no longer changed.
// - A record's file is in a route's hands from the moment the route has it (it has a handle) until its result
//   arrives: until then the run may still write it, even with the row closed, and no other batch touches that file.
// - Savings are recorded at most once per record and a Trash copy is withdrawn at most once, so a run may record
//   and withdraw what has finished at any moment (before a bounded wait, for one) and again at its end for the rest.
// - A Trash copy stays only when the row's result replaced the file (it wrote); the copy of a row whose file is still
//   being written is neither kept nor withdrawn before its result arrives, or the run is over without one.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <deque>
#include <optional>

#include "batch/file_item.h"
#include "batch/job_recipe.h"
#include "history/savings_tally.h"
#include "mirror_types.h"
#include "output/output_choice.h"
#include "platform/trash/trash_writer.h"
#include "seams/engine_api.h"

namespace zendrel::app {

// What one finished file adds to the savings history.
struct SavingsShare {
  QString format;
  quint64 bytesBefore = 0;
  quint64 bytesAfter = 0;
};

struct BatchRow {
  // The row as the run last showed it.
  FileItem item;
  // How its group writes it.
  zendrel::OutputMode mode = keepCopyMode();
  // Where its route writes it (the file system's bytes), named when the batch starts; none while it is not named (or
  // the route names none).
  std::optional<FilePath> output = {};
  // Its output, and in place its source, held as the program's own writes until its result arrives.
  OwnWriteLease lease = {};
  // The copies put into the Trash of the files it replaces.
  QList<TrashWriter::Result> trashCopies = {};
  // What stops its file once its route has it: on a route that works one file after the other a handle of its own
  // (cancelled, the route passes the file over with a "cancelled" result, or stops it); on the engine the job's,
  // shared with the job's other rows, since the engine cannot pass one file over. None before its route has it.
  JobHandleRef handle = {};
  bool handleShared = false;
  // Whether its route has begun its file: from then on a cancel may come too late to stop the file's write.
  bool started = false;
  // What became of its file, once its result arrived.
  std::optional<JobOutcome> outcome = {};
  // What it adds to the savings history: a share for each of its results that counts (JobRecipe::counts), the
  // first `savingsRecorded` of them recorded already.
  QList<SavingsShare> savings = {};
  qsizetype savingsRecorded = 0;
};

class BatchRows {
 public:
  // Takes `item`: a new record, or the row's own record run again (its result forgotten; what an earlier result
  // left to record stays, and so do its Trash copies, for good when that result replaced the file).
  BatchRow& take(const FileItem& item);
  [[nodiscard]] BatchRow* find(const QUuid& id);
  [[nodiscard]] const BatchRow* find(const QUuid& id) const;
  // Room for `count` more rows.
  void reserve(qsizetype count);
  // A route will report the row's result under `source` (its path as the route was given it, in bytes: a name that
  // is not valid UTF-8 and its twin spelt with U+FFFD are two sources; worked out off the UI thread, where the route
  // was planned).
  void expectResult(const QUuid& id, const FilePath& source);
  // The record a result for `source` belongs to: the first row expecting it that still waits for its result, else
  // the first (the same file listed twice: each result goes to the next row still waiting for one).
  [[nodiscard]] BatchRow* forResult(const FilePath& source);

  [[nodiscard]] bool isEmpty() const { return m_rows.empty(); }
  // In the order the rows were taken.
  [[nodiscard]] QList<QUuid> ids() const;
  // Whether there are rows and none of them is among `listed`.
  [[nodiscard]] bool noneAmong(const QSet<QUuid>& listed) const;
  // Whether a row is still open (queued or compressing).
  [[nodiscard]] bool anyOpen() const;
  // Whether a row that `handle` stops is still open.
  [[nodiscard]] bool anyOpenOn(const JobHandleRef& handle) const;

  // The savings of the finished rows not recorded yet; from now on they count as recorded.
  [[nodiscard]] SavingsTally takeSavings();
  // Which rows still waiting for their result give their copies up too: none while results may still come; once
  // the program leaves without them (the run cancelled first), those whose file never started, since a cancelled
  // route starts no file and a started one may still be replacing its file; once the run is over, all.
  enum class Waiting { keep, unstarted, all };
  // The Trash copies nobody needs any more, from now on withdrawn: those of rows whose result did not replace their
  // file, and of the rows still waiting that `waiting` gives up.
  [[nodiscard]] QList<TrashWriter::Result> takeUnusedCopies(Waiting waiting);
  // Every lease ends (the run is over).
  void endLeases();

 private:
  // Stable addresses: a record is found once and changed in place.
  std::deque<BatchRow> m_rows;
  QHash<QUuid, std::size_t> m_byId;
  // The rows expecting a result, by the source it names, in the order taken.
  QHash<FilePath, QList<std::size_t>> m_bySource;
};

}  // namespace zendrel::app
