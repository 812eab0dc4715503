// The image provider and the live image: every replacement is announced, and the item paints the
// current image stretched into its painted area.
#include <gtest/gtest.h>

#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "UiTestSupport.h"

namespace {

// Left half red, right half blue.
QImage halves(int width, int height, QColor left = Qt::red, QColor right = Qt::blue) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, left);
    // Takes the rest of the width, so an odd width leaves no gap: 5 gives 2 red and 3 blue
    // columns.
    painter.fillRect(width / 2, 0, width - width / 2, height, right);
    return image;
}

// Calls the item's paint() directly, without a window or scene. The canvas starts transparent and
// may be larger than the item, so pixels the item leaves alone can be told by their alpha of 0.
QImage paintInto(UiLiveImage& item, QSize canvas) {
    QImage out(canvas, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    item.paint(&painter);
    return out;
}

TEST(UiImage, ProviderAnnouncesEveryReplacement) {
    UiImageProvider provider;
    QSignalSpy spy(&provider, &UiImageProvider::imageChanged);
    const QImage image = halves(4, 4);
    provider.setImage(image);
    // The same image again, and then a null one, must each be announced, which makes three
    // signals.
    provider.setImage(image);
    provider.setImage(QImage());
    EXPECT_EQ(spy.count(), 3);
    EXPECT_TRUE(provider.image().isNull());
}

TEST(UiImage, LiveImageStretchesIntoItsPaintedArea) {
    uitest::start();
    UiLiveImage item;
    item.setImage(halves(1920, 1080));
    struct Case {
        double width, height;
        QPoint red, blue, outside;
    };
    // Half size, then stretched vertically; outside the painted area nothing is drawn.
    for (const Case& c :
         {Case{960, 540, {479, 539}, {480, 0}, {960, 0}}, Case{960, 960, {0, 959}, {959, 959}, {0, 961}}}) {
        item.setPWidth(c.width);
        item.setPHeight(c.height);
        // At 960 wide the 1920 pixel source is halved, so the colours meet at 480: column 479 is
        // red and 480 is blue. At 960 x 960 the picture fills rows 0 to 959, so row 959 is painted
        // and 961 is not.
        const QImage out = paintInto(item, {1000, 1000});
        EXPECT_EQ(out.pixelColor(c.red), QColor(Qt::red)) << c.height;
        EXPECT_EQ(out.pixelColor(c.blue), QColor(Qt::blue)) << c.height;
        EXPECT_EQ(out.pixelColor(c.outside).alpha(), 0) << c.height;
    }
    // With either side zero there is no area to paint, so the whole canvas must stay as
    // transparent as a fresh one.
    for (auto [width, height] : {std::pair{0.0, 540.0}, std::pair{960.0, 0.0}}) {
        item.setPWidth(width);
        item.setPHeight(height);
        const QImage out = paintInto(item, {100, 100});
        EXPECT_EQ(out, [] {
            QImage e(100, 100, QImage::Format_ARGB32_Premultiplied);
            e.fill(Qt::transparent);
            return e;
        }());
    }
}

TEST(UiImage, BoundLiveImageRefreshesWithTheProvider) {
    uitest::start();
    UiImageProvider provider;
    provider.setImage(halves(64, 32));
    // Must be set before the QML is created, since its binding looks the provider up by this name.
    uiSetContextProperty(QStringLiteral("LiveImageProvider"), &provider);
    tvxtest::LogCapture log;
    std::unique_ptr<QObject> object(uitest::create(R"(
import QtQuick
import QtQuick.Window
import UiLiveImage 1.0
Window {
    width: 64; height: 32; color: "black"; visible: true
    UiLiveImage { objectName: "live"; anchors.fill: parent; image: LiveImageProvider.image; pWidth: 64; pHeight: 32 }
})"));
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* live = window->findChild<UiLiveImage*>("live");
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->image(), provider.image());
    QImage frame = window->grabWindow();
    // The sample point is taken from the frame's own size, so it also holds where the screen scale
    // makes the grab larger than 64 x 32. At scale 1 this is column 16, in the left half; three
    // quarters is column 48, in the right.
    EXPECT_EQ(frame.pixelColor(frame.width() / 4, frame.height() / 2), QColor(Qt::red));

    provider.setImage(halves(64, 32, Qt::green, Qt::yellow));
    // No events are processed in between: the provider's signal must update the binding at once.
    EXPECT_EQ(live->image(), provider.image());
    frame = window->grabWindow();
    EXPECT_EQ(frame.pixelColor(frame.width() / 4, frame.height() / 2), QColor(Qt::green));
    EXPECT_EQ(frame.pixelColor(frame.width() * 3 / 4, frame.height() / 2), QColor(Qt::yellow));

    provider.setImage(QImage());  // a null image paints nothing: the window's own colour shows
    frame = window->grabWindow();
    EXPECT_EQ(frame.pixelColor(frame.width() / 4, frame.height() / 2), QColor(Qt::black));
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});
    // The provider dies with this test while the engine lives on, so its name is cleared from the
    // context.
    uiSetContextProperty(QStringLiteral("LiveImageProvider"), nullptr);
}

}  // namespace
