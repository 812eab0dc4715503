// A window grab against a reviewed reference PNG: fails when more than 0.5 % of
// the pixels differ by more than 24 in a channel (hinting and antialiasing move
// a few edge pixels between runs). With TVX_UPDATE_SCREENSHOTS set the grab
// becomes the reference instead; the grab is also kept in `outDir` for review.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace tvxtest {

inline void expectScreenshot(const QImage& grab, const QString& referenceDir, const QString& name,
                             const QString& outDir = QString()) {
    const QString reference = referenceDir + "/" + name + ".png";
    const QImage shot = grab.convertToFormat(QImage::Format_RGB32);
    if (std::getenv("TVX_UPDATE_SCREENSHOTS") != nullptr) {
        ASSERT_TRUE(shot.save(reference)) << reference.toStdString();
        return;
    }
    if (!outDir.isEmpty()) {
        QDir().mkpath(outDir);
        shot.save(outDir + "/" + name + ".png");
    }
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no reference " << reference.toStdString();
    ASSERT_EQ(shot.size(), expected.size()) << name.toStdString();
    qint64 differing = 0;
    for (int y = 0; y < shot.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            if (std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                          std::abs(qBlue(a[x]) - qBlue(b[x]))}) > 24)
                ++differing;
    }
    EXPECT_LE(differing, qint64(shot.width()) * shot.height() / 200) << name.toStdString();
}

// The window once it has not changed for half a second, grabbed every 100 ms (a
// transition, a fade or a control's delayed fade-out, such as a scroll bar's, still
// running on a loaded machine would otherwise be caught midway); an endless animation
// gets its last grab after `bound` ms.
inline QImage steadyGrab(QQuickWindow* window, int bound = 4000) {
    QImage last = window->grabWindow();
    QElapsedTimer clock;
    clock.start();
    int alike = 0;
    while (alike < 5 && clock.elapsed() < bound) {
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QImage next = window->grabWindow();
        alike = next == last ? alike + 1 : 0;
        last = std::move(next);
    }
    return last;
}

}  // namespace tvxtest
