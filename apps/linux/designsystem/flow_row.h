#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

// A container that lays its visible children out with flowPlace at their implicit sizes. Its implicit width is the
// one-row width (no width proposed); its implicit height follows its actual width, so a parent that sets the width
// (an anchor or a layout) gets the wrapped height.
class FlowRow : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)

 public:
  explicit FlowRow(QQuickItem* parent = nullptr);

  qreal spacing() const { return m_spacing; }
  void setSpacing(qreal spacing);

 signals:
  void spacingChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void updatePolish() override;
  void componentComplete() override;

 private:
  QList<QQuickItem*> laidOutChildren() const;
  void watchChild(QQuickItem* child);

  qreal m_spacing = 0;
};
