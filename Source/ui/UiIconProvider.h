// Serves the SVG icons of the asset folder in a theme colour: "image://uiicon/<asset>/<rrggbb or aarrggbb>".
#pragma once

#include <QQuickImageProvider>

class UiIconProvider : public QQuickImageProvider {
public:
    UiIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
