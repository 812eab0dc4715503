// A QML item that paints an image computed at run time, stretched to a given size.
#pragma once

#include <QImage>
#include <QQuickPaintedItem>

class UiLiveImage : public QQuickPaintedItem {
    Q_OBJECT
    // Bindings re-run only through their own sources; each write repaints the item.
    Q_PROPERTY(QImage image READ image WRITE setImage)
    Q_PROPERTY(double pWidth READ pWidth WRITE setPWidth)
    Q_PROPERTY(double pHeight READ pHeight WRITE setPHeight)
public:
    explicit UiLiveImage(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}
    QImage image() const { return image_; }
    double pWidth() const { return width_; }
    double pHeight() const { return height_; }
    void setImage(const QImage& image);
    void setPWidth(double width);
    void setPHeight(double height);
    void paint(QPainter* painter) override;

private:
    QImage image_;
    double width_ = 0;
    double height_ = 0;
};
