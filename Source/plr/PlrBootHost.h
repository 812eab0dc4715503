// What the player window needs of the boot-time data library above it (plr/boot):
// the start-up fetch and the exit promotions' click. plr_boot defines them;
// a program that links the window without it says so with the target property
// TVX_OWN_BOOT_HOST and brings its own.
#pragma once

#include <memory>
#include <string>

struct PlrExitPromotionInfo;

// Once, from the UI init (GUI thread): keeps the instance name and starts a
// detached worker that queues the boot-time data request. A worker the system
// refuses is logged; the player runs on without the data.
void plrGetBootTimeDataAsync(const std::string& instanceName);
// GUI thread: what a click on an exit promotion does (launch, store page, link),
// with its statistics.
void plrPerformExitPromotionAction(std::shared_ptr<PlrExitPromotionInfo> info);
