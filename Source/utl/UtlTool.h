// Whether one of the product's maintenance tools is at work: each holds a
// named mutex while it runs. Probes never fail: an error counts as held.
#pragma once

bool utlIsInstallerRunning();  // installer, micro-installer or uninstaller
bool utlIsDataManagerRunning();
bool utlIsDiskCompactionRunning();
bool utlIsDiskOptimizationRunning();
// 1 when another process holds the presence mutex "TRXObject", else 0. The
// objects of this platform leave files behind, so "exists" is read as "held".
int utlCreatePresenceMutex();
