#pragma once
// What the savings history sheet shows: the engine's overview of the history (this month, this year, all time and
// the last twelve months) turned into card values, month labels in the user's locale, one chart unit for all bars
// and the axis ticks, plus the recording switch and the clearing command behind a confirmation.
//
// The sheet makes one model each time it is shown. A model made by QML takes its services from the QML engine
// (provide()) and loads the overview when it is complete; it reloads at every change of the history. Without
// services (no history location) it has no overview: zero cards, the empty chart text, nothing to clear.
// `overview` is writable so that the sheet can be shown on given figures (tests, previews).

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <optional>

#include "mirror_types.h"

class QQmlEngine;

namespace zendrel::app {

class PreferencesStore;
class Prompter;
class SavingsHistory;

class SavingsHistoryModel : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  // The overview as plain values: {thisMonth, thisYear, allTime: {files, bytesSaved}, recentMonths: [{year, month,
  // bytesSaved}], since (seconds since 1970, absent when none)}; an empty map for no overview.
  Q_PROPERTY(QVariantMap overview READ overviewMap WRITE setOverviewMap NOTIFY overviewChanged FINAL)
  Q_PROPERTY(bool hasOverview READ hasOverview NOTIFY overviewChanged FINAL)
  // Whether anything was ever recorded: the chart and "Clear History…" depend on it.
  Q_PROPERTY(bool hasHistory READ hasHistory NOTIFY overviewChanged FINAL)
  // [{title, bytesSaved, amount (the bytes as text), files, caption, spoken (what a screen reader says after the
  // title)}] for "This month", "This year" and "All time".
  Q_PROPERTY(QVariantList cards READ cards NOTIFY overviewChanged FINAL)
  // [{label, bytes, value}] oldest first; value is bytes in the chart unit.
  Q_PROPERTY(QVariantList months READ months NOTIFY overviewChanged FINAL)
  Q_PROPERTY(QString chartUnit READ chartUnitLabel NOTIFY overviewChanged FINAL)
  // [{value, text}] from 0 up to axisTop, in the chart unit.
  Q_PROPERTY(QVariantList axisTicks READ axisTicks NOTIFY overviewChanged FINAL)
  Q_PROPERTY(double axisTop READ axisTop NOTIFY overviewChanged FINAL)
  Q_PROPERTY(QString sinceText READ sinceText NOTIFY overviewChanged FINAL)
  Q_PROPERTY(bool recordingEnabled READ recordingEnabled WRITE setRecordingEnabled NOTIFY recordingEnabledChanged FINAL)

 public:
  struct Services {
    SavingsHistory& history;
    PreferencesStore& preferences;
    Prompter& prompter;
  };

  struct ChartUnit {
    QString label;
    std::uint64_t divisor = 1000;
    bool operator==(const ChartUnit&) const = default;
  };

  // For QML: the services of the engine the model is made in, found when the model is complete.
  explicit SavingsHistoryModel(QObject* parent = nullptr);
  explicit SavingsHistoryModel(Services services, QObject* parent = nullptr);
  ~SavingsHistoryModel() override;

  // Provides the services to the models that QML makes in `engine` (as SavingsHistoryServices, which the engine
  // owns); the services must outlive it.
  static void provide(QQmlEngine& engine, Services services);

  void classBegin() override {}
  void componentComplete() override;

  // Reads the overview for the current date and twelve months; no overview without a history location.
  Q_INVOKABLE void reload();
  // Asks for confirmation, then clears the history; the sheet reloads on the history's change.
  Q_INVOKABLE void requestClear();

  void setOverview(std::optional<zendrel::HistoryOverview> overview);
  [[nodiscard]] const std::optional<zendrel::HistoryOverview>& overview() const { return m_overview; }
  // For tests: the current date.
  void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

  // KB below 1,000,000 bytes, MB below 10^9, else GB; decimal units, named in the installed language.
  [[nodiscard]] static ChartUnit chartUnitFor(std::uint64_t largestMonth);
  // The abbreviated name of the month that holds day 15 of that year and month; the current month when no such day.
  [[nodiscard]] static QString monthLabel(int year, unsigned month, const QLocale& locale);
  // "Since <month> <year>" for an instant, in the local time zone.
  [[nodiscard]] static QString sinceTextFor(std::int64_t since, const QLocale& locale);
  // Rounded steps from 0 past `largest`: about four intervals of 1, 2, 2.5 or 5 times a power of ten.
  [[nodiscard]] static QList<double> axisTicksFor(double largest);

  QVariantMap overviewMap() const;
  void setOverviewMap(const QVariantMap& map);
  bool hasOverview() const { return m_overview.has_value(); }
  bool hasHistory() const { return m_overview && m_overview->allTime.files != 0; }
  QVariantList cards() const;
  QVariantList months() const;
  QString chartUnitLabel() const;
  QVariantList axisTicks() const;
  double axisTop() const;
  QString sinceText() const;
  bool recordingEnabled() const;
  void setRecordingEnabled(bool enabled);

 signals:
  void overviewChanged();
  void recordingEnabledChanged();

 private:
  void attach(Services services);
  ChartUnit chartUnit() const;
  double largestMonthInUnit() const;

  std::optional<Services> m_services;
  std::optional<zendrel::HistoryOverview> m_overview;
  std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};

// The services provided to one QML engine, for the models QML makes there.
class SavingsHistoryServices : public QObject {
  Q_OBJECT

 public:
  SavingsHistoryServices(SavingsHistoryModel::Services services, QObject* parent)
      : QObject(parent), services(services) {}
  SavingsHistoryModel::Services services;
};

}  // namespace zendrel::app
