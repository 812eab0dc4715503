/*
 * Reads an SVG from the compiled-in resources, swaps its paint colours and rasterises it at the
 * wanted size. The colour is applied in two parts: its RGB goes into the SVG text before parsing,
 * its alpha becomes the painter's opacity, so 80ff0000 draws pure red at about half strength.
 * Without a valid colour the icon keeps its own paints.
 */
#include "ui/UiIconProvider.h"

#include <climits>

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_UI;
}

QImage UiIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString asset = id.section(QLatin1Char('/'), 0, 0);
    const QColor colour(QLatin1Char('#') + id.section(QLatin1Char('/'), 1, 1));
    QFile file(QStringLiteral(":/qrcAssets/") + asset + QStringLiteral(".svg"));
    if (asset.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        XLOGE(kLogModule, "%s: no icon %s", __func__, id.toUtf8().constData());
        return {};
    }
    QString svg = QString::fromUtf8(file.readAll());
    if (colour.isValid()) {
        // Only quoted hex paints match, so fill="none" survives and outlines stay hollow.
        static const QRegularExpression kPaint(QStringLiteral("(stroke|fill)=\"#[0-9A-Fa-f]{3,8}\""));
        svg.replace(kPaint, QStringLiteral("\\1=\"%1\"").arg(colour.name(QColor::HexRgb)));
    }
    QSvgRenderer renderer(svg.toUtf8());
    QSize out = renderer.defaultSize();
    // A missing dimension follows the aspect ratio: a 24x12 icon requested at width 48 becomes
    // 48x24.
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        out = requestedSize;
    else if (requestedSize.width() > 0)
        out = out.scaled(requestedSize.width(), INT_MAX, Qt::KeepAspectRatio);
    else if (requestedSize.height() > 0)
        out = out.scaled(INT_MAX, requestedSize.height(), Qt::KeepAspectRatio);
    QImage image(out, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (colour.isValid()) painter.setOpacity(colour.alphaF());
    renderer.render(&painter);
    painter.end();
    if (size != nullptr) *size = out;
    return image;
}
