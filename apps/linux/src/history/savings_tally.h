#pragma once
// What a run of files saved, summed per format text ("png", "jpeg", "other", ...). A file counts as saving nothing
// when its result grew or has size 0: the after size counted is never above the before size. Sums saturate
// instead of wrapping.

#include <QString>

#include <map>
#include <vector>

namespace zendrel::app {

class SavingsTally {
 public:
  struct Row {
    QString format;
    quint64 files = 0;
    quint64 bytesBefore = 0;
    quint64 bytesAfter = 0;

    bool operator==(const Row&) const = default;
  };

  void add(const QString& format, quint64 bytesBefore, quint64 bytesAfter);

  [[nodiscard]] bool isEmpty() const { return m_rows.empty(); }
  [[nodiscard]] const std::map<QString, Row>& rows() const { return m_rows; }
  // Ascending by format text (plain comparison: "gif" < "jpeg" < "other" < "png" < "webp").
  [[nodiscard]] std::vector<Row> sortedRows() const;

  bool operator==(const SavingsTally&) const = default;

 private:
  std::map<QString, Row> m_rows;
};

}  // namespace zendrel::app
