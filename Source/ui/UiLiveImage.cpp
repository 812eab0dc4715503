/*
 * Keeps an image and a target size, asks for a repaint on each write, and draws the image
 * stretched to that size.
 */
#include "ui/UiLiveImage.h"

#include <QPainter>

void UiLiveImage::setImage(const QImage& image) {
    image_ = image;
    update();
}

void UiLiveImage::setPWidth(double width) {
    width_ = width;
    update();
}

void UiLiveImage::setPHeight(double height) {
    height_ = height;
    update();
}

void UiLiveImage::paint(QPainter* painter) {
    // Both sizes start at 0, so nothing is drawn until they are set.
    if (image_.isNull() || width_ <= 0 || height_ <= 0) return;
    painter->drawImage(QRectF(0, 0, width_, height_), image_);
}
