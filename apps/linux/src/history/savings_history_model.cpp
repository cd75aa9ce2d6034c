/*
 * Turns the engine's history overview into the values a QML sheet binds to. Services arrive
 * through the constructor or, for a model made by QML, at componentComplete(); attach() then
 * subscribes to the history and loads the first overview. Everything shown is computed on demand
 * from m_overview, so setOverview() is the one place that replaces it and announces the change.
 * Clearing takes a round trip: the prompt's answer clears the history, whose didChange triggers
 * reload().
 */
#include "history/savings_history_model.h"
#include <QCoreApplication>

#include <QDate>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

#include "history/history_recorder.h"
#include "output/preference_keys.h"
#include "platform/format/text_format.h"
#include "platform/preferences/preferences_store.h"
#include "qml_provided.h"
#include "seams/prompter.h"

namespace zendrel::app {

namespace {

constexpr quint32 kMonths = 12;

// Reads a count that crossed QML as a double. Negative, infinite, NaN or non-numeric values become
// 0, and fractions are rounded: 2.6 gives 3.
std::uint64_t toCount(const QVariant& value) {
  const double number = value.toDouble();
  return std::isfinite(number) && number > 0 ? static_cast<std::uint64_t>(std::llround(number)) : 0;
}

// The map carries only the saving, not the sizes before and after, so the bucket gets the saving
// and 0 in their place, whose difference is the same saving.
zendrel::HistoryBucket bucketFrom(const QVariant& value) {
  const QVariantMap map = value.toMap();
  const std::uint64_t saved = toCount(map.value(QStringLiteral("bytesSaved")));
  return zendrel::HistoryBucket(map.value(QStringLiteral("year")).toInt(), map.value(QStringLiteral("month")).toUInt(),
                                toCount(map.value(QStringLiteral("files"))), saved, 0, saved);
}

// Counts go out as doubles, the number type of JavaScript, which holds whole numbers exactly up to
// 2^53.
QVariantMap mapFrom(const zendrel::HistoryBucket& bucket) {
  return {{QStringLiteral("year"), bucket.year},
          {QStringLiteral("month"), bucket.month},
          {QStringLiteral("files"), static_cast<double>(bucket.files)},
          {QStringLiteral("bytesSaved"), static_cast<double>(bucket.bytesSaved)}};
}

// Enough decimals to write every tick of the step exactly.
int decimalsFor(double step) {
  int decimals = 0;
  while (decimals < 6) {
    // A step of 0.25 gives 0.25, 2.5, then 25 and stops at two decimals. The tolerance absorbs
    // floating-point error, and the loop ends at six decimals for a step that never becomes whole.
    const double scaled = step * std::pow(10.0, decimals);
    if (std::abs(scaled - std::round(scaled)) < 1e-9) break;
    ++decimals;
  }
  return decimals;
}

}  // namespace

SavingsHistoryModel::SavingsHistoryModel(QObject* parent) : QObject(parent) {}

SavingsHistoryModel::SavingsHistoryModel(Services services, QObject* parent) : QObject(parent) { attach(services); }

SavingsHistoryModel::~SavingsHistoryModel() = default;

void SavingsHistoryModel::provide(QQmlEngine& engine, Services services) {
  zendrel::qml::provide(engine, *new SavingsHistoryServices(services, &engine));
}

void SavingsHistoryModel::componentComplete() {
  // A model built with its services is already attached; attaching again would connect didChange
  // twice and reload twice for each change.
  if (m_services) return;
  QQmlEngine* engine = qmlEngine(this);
  if (!engine) return;
  if (auto* provided = zendrel::qml::provided<SavingsHistoryServices>(engine)) {
    attach(provided->services);
    // Until now recordingEnabled() returned its default of true, so bindings that read it early
    // must read the stored switch. The overview needs no signal here because attach() has
    // announced it through reload().
    emit recordingEnabledChanged();
  }
}

void SavingsHistoryModel::attach(Services services) {
  // Must come before reload(), which does nothing while no services are set.
  m_services.emplace(services);
  connect(&services.history, &SavingsHistory::didChange, this, &SavingsHistoryModel::reload);
  reload();
}

void SavingsHistoryModel::reload() {
  if (!m_services) return;
  // Passes on an empty result too, so that a location that has disappeared also clears the figures
  // on screen.
  setOverview(m_services->history.overview(m_clock(), kMonths));
}

void SavingsHistoryModel::requestClear() {
  if (!m_services || !hasHistory()) return;
  Alert alert;
  alert.title = QCoreApplication::translate("Zendrel", "Clear the savings history?");
  alert.message =
      QCoreApplication::translate("Zendrel", "This deletes the totals of every month. Your images aren’t affected.");
  alert.buttons = {QCoreApplication::translate("Zendrel", "Clear History"),
                   QCoreApplication::translate("Zendrel", "Cancel")};
  // An index into the buttons above: 1 is Cancel, and the answer handler clears on 0. Reordering
  // the buttons means changing both numbers.
  alert.cancelButton = 1;
  alert.style = Alert::Style::Warning;
  // The handler captures the history itself and touches no member of the model; the new figures
  // arrive through didChange.
  SavingsHistory* history = &m_services->history;
  m_services->prompter.ask(alert, this, [history](AlertAnswer answer) {
    if (answer.button == 0) history->clear();
  });
}

void SavingsHistoryModel::setOverview(std::optional<zendrel::HistoryOverview> overview) {
  m_overview = std::move(overview);
  // The notify signal of every property derived from the overview. Nothing is cached, so bindings
  // recompute from the new value.
  emit overviewChanged();
}

// Picks the unit by the largest month so that its bar reads as at least 1 once it reaches a
// megabyte: 999,999 stays in kilobytes as 999.999, while 1,000,000 becomes 1 in megabytes.
SavingsHistoryModel::ChartUnit SavingsHistoryModel::chartUnitFor(std::uint64_t largestMonth) {
  if (largestMonth < 1'000'000) return {byteUnitText(ByteUnit::Kilobytes), 1'000};
  if (largestMonth < 1'000'000'000) return {byteUnitText(ByteUnit::Megabytes), 1'000'000};
  return {byteUnitText(ByteUnit::Gigabytes), 1'000'000'000};
}

QString SavingsHistoryModel::monthLabel(int year, unsigned month, const QLocale& locale) {
  // Only the month matters for the label. A month such as 0 or 13 makes the date invalid and leads
  // to the current month.
  QDate date(year, static_cast<int>(month), 15);
  if (!date.isValid()) date = QDate::currentDate();
  // The name a month has on its own, under a bar: Russian "май", not the "мая" of a date.
  return locale.standaloneMonthName(date.month(), QLocale::ShortFormat);
}

QString SavingsHistoryModel::sinceTextFor(std::int64_t since, const QLocale& locale) {
  // The local date decides the month: 30 June 22:30 UTC reads as July in Berlin.
  const QDate date = QDateTime::fromSecsSinceEpoch(since).toLocalTime().date();
  // Each language writes a month of a year its own way ("März 2024", "2024年3月"): the pattern is translated.
  //: How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as
  //: a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.
  const QString pattern = QCoreApplication::translate("Zendrel", "MMMM yyyy");
  //: The caption of the all-time card; the argument is a month and a year, such as "March 2024".
  return QCoreApplication::translate("Zendrel", "Since %1").arg(locale.toString(date, pattern));
}

QList<double> SavingsHistoryModel::axisTicksFor(double largest) {
  // Written as a negation so that NaN is caught along with zero and negative values. An empty
  // chart thus still gets an axis from 0 to 1.
  if (!(largest > 0) || !std::isfinite(largest)) return {0.0, 0.5, 1.0};
  const double rough = largest / 4;
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  const double normal = rough / magnitude;
  // Rounding the step up, never down, keeps the number of intervals at four or fewer. The last
  // choice, 10, moves to the next power of ten: 30 gives a rough 7.5 and ticks 0, 10, 20, 30.
  const double factor = normal <= 1 ? 1 : normal <= 2 ? 2 : normal <= 2.5 ? 2.5 : normal <= 5 ? 5 : 10;
  const double step = factor * magnitude;
  // The small subtraction keeps a quotient that is a hair above a whole number, such as 4 plus
  // rounding error, from adding an empty interval.
  const int count = static_cast<int>(std::ceil(largest / step - 1e-9));
  QList<double> ticks;
  // Multiplying instead of adding up the step avoids accumulated rounding error. At least one
  // interval is made, so the list always has two or more ticks.
  for (int i = 0; i <= std::max(count, 1); ++i) ticks << i * step;
  return ticks;
}

QVariantMap SavingsHistoryModel::overviewMap() const {
  if (!m_overview) return {};
  QVariantList recent;
  for (const zendrel::HistoryBucket& bucket : m_overview->recentMonths) recent << mapFrom(bucket);
  QVariantMap map{{QStringLiteral("thisMonth"), mapFrom(m_overview->thisMonth)},
                  {QStringLiteral("thisYear"), mapFrom(m_overview->thisYear)},
                  {QStringLiteral("allTime"), mapFrom(m_overview->allTime)},
                  {QStringLiteral("recentMonths"), recent}};
  // Left out rather than set to 0, which would read as a date in 1970.
  if (m_overview->since) map.insert(QStringLiteral("since"), static_cast<double>(*m_overview->since));
  return map;
}

void SavingsHistoryModel::setOverviewMap(const QVariantMap& map) {
  // Only a wholly empty map means no overview; a map that merely lacks some keys gives an overview
  // with zeros in their place.
  if (map.isEmpty()) {
    setOverview(std::nullopt);
    return;
  }
  std::vector<zendrel::HistoryBucket> recent;
  for (const QVariant& month : map.value(QStringLiteral("recentMonths")).toList()) recent.push_back(bucketFrom(month));
  std::optional<std::int64_t> since;
  // A key that is present but holds an invalid QVariant is treated like a missing one, instead of
  // becoming the instant 0.
  if (map.contains(QStringLiteral("since")) && map.value(QStringLiteral("since")).isValid())
    since = static_cast<std::int64_t>(map.value(QStringLiteral("since")).toDouble());
  setOverview(zendrel::HistoryOverview(bucketFrom(map.value(QStringLiteral("thisMonth"))),
                                       bucketFrom(map.value(QStringLiteral("thisYear"))),
                                       bucketFrom(map.value(QStringLiteral("allTime"))), std::move(recent), since));
}

QVariantList SavingsHistoryModel::cards() const {
  // A null bucket stands for no overview and gives a card of zeros, so the sheet has its three
  // cards in either case. The pointers lead into m_overview and are used only during this call.
  const auto card = [](const QString& title, const zendrel::HistoryBucket* bucket, const QString& caption) {
    const QString amount = byteText(bucket ? bucket->bytesSaved : 0);
    const QString files = QString::number(bucket ? bucket->files : 0);
    // What a screen reader says of the card after its title: all it shows, the caption included.
    const QString spoken =
        caption.isEmpty()
            //: A card of the savings history for screen readers: the amount saved, then the number of files.
            ? QCoreApplication::translate("Zendrel", "%1 saved, %2 file(s)").arg(amount, files)
            //: A card of the savings history for screen readers: the amount saved, the number of files, then the
            //: card's caption, such as "Since March 2024".
            : QCoreApplication::translate("Zendrel", "%1 saved, %2 file(s), %3").arg(amount, files, caption);
    return QVariantMap{{QStringLiteral("title"), title},
                       {QStringLiteral("bytesSaved"), bucket ? static_cast<double>(bucket->bytesSaved) : 0.0},
                       {QStringLiteral("amount"), amount},
                       {QStringLiteral("files"), bucket ? static_cast<double>(bucket->files) : 0.0},
                       {QStringLiteral("caption"), caption},
                       {QStringLiteral("spoken"), spoken}};
  };
  const bool has = m_overview.has_value();
  return {card(QCoreApplication::translate("Zendrel", "This month"), has ? &m_overview->thisMonth : nullptr, QString()),
          card(QCoreApplication::translate("Zendrel", "This year"), has ? &m_overview->thisYear : nullptr, QString()),
          card(QCoreApplication::translate("Zendrel", "All time"), has ? &m_overview->allTime : nullptr, sinceText())};
}

// Only the recent months count, since they are the bars; the yearly and all-time totals would push
// the unit too high. No months or all zeros give kilobytes.
SavingsHistoryModel::ChartUnit SavingsHistoryModel::chartUnit() const {
  std::uint64_t largest = 0;
  if (m_overview)
    for (const zendrel::HistoryBucket& bucket : m_overview->recentMonths)
      largest = std::max(largest, bucket.bytesSaved);
  return chartUnitFor(largest);
}

// The height the axis has to cover: with a largest month of 2,500,000 bytes the unit is megabytes
// and the result 2.5.
double SavingsHistoryModel::largestMonthInUnit() const {
  const ChartUnit unit = chartUnit();
  double largest = 0;
  if (m_overview)
    for (const zendrel::HistoryBucket& bucket : m_overview->recentMonths)
      largest = std::max(largest, static_cast<double>(bucket.bytesSaved) / static_cast<double>(unit.divisor));
  return largest;
}

QVariantList SavingsHistoryModel::months() const {
  QVariantList list;
  if (!m_overview) return list;
  const ChartUnit unit = chartUnit();
  const QLocale locale;
  for (const zendrel::HistoryBucket& bucket : m_overview->recentMonths) {
    // All bars share the divisor of the largest month, so their heights compare directly: beside
    // 2,500,000 bytes, a month of 40,000 has the value 0.04.
    list << QVariantMap{
        {QStringLiteral("label"), monthLabel(bucket.year, bucket.month, locale)},
        {QStringLiteral("bytes"), static_cast<double>(bucket.bytesSaved)},
        {QStringLiteral("bytesText"), byteText(bucket.bytesSaved)},
        {QStringLiteral("value"), static_cast<double>(bucket.bytesSaved) / static_cast<double>(unit.divisor)}};
  }
  return list;
}

QString SavingsHistoryModel::chartUnitLabel() const { return chartUnit().label; }

QVariantList SavingsHistoryModel::axisTicks() const {
  const QList<double> ticks = axisTicksFor(largestMonthInUnit());
  // The second tick equals the step, as the first is 0. All labels use its decimals, so a step of
  // 0.25 is written 0.00, 0.25, 0.50 and so on.
  const int decimals = ticks.size() > 1 ? decimalsFor(ticks[1]) : 0;
  const QLocale locale;
  QVariantList list;
  for (const double tick : ticks)
    list << QVariantMap{{QStringLiteral("value"), tick},
                        {QStringLiteral("text"), locale.toString(tick, 'f', decimals)}};
  return list;
}

// Uses the same input as axisTicks(), so the top of the axis is exactly the last tick; the list is
// never empty.
double SavingsHistoryModel::axisTop() const { return axisTicksFor(largestMonthInUnit()).back(); }

QString SavingsHistoryModel::sinceText() const {
  if (!m_overview || !m_overview->since) return {};
  return sinceTextFor(*m_overview->since, QLocale());
}

bool SavingsHistoryModel::recordingEnabled() const {
  return m_services ? storedHistoryEnabled(m_services->preferences) : true;
}

void SavingsHistoryModel::setRecordingEnabled(bool enabled) {
  // Setting the current value again writes nothing and emits nothing, which keeps a switch bound
  // in both directions from looping. Without services there is nowhere to store the choice, so it
  // is ignored.
  if (!m_services || recordingEnabled() == enabled) return;
  m_services->preferences.setBool(PrefKey::historyEnabled, enabled);
  emit recordingEnabledChanged();
}

}  // namespace zendrel::app
