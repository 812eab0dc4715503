// The disk windows and limits as tests replace them.
#pragma once

#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>

class QObject;

// Makes the windows of the disk flows (by QML file and initial properties)
// instead of the QML engine; an empty factory restores the engine.
void plrSetDiskWindowFactory(std::function<QObject*(const QString& url, const QVariantMap& properties)> factory);
// The repair tool's limit (30 seconds); 0 restores it.
void plrSetRepairToolLimitMs(int64_t limitMs);
