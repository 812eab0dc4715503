// What the browser and the assistant chat need of the backend above them
// (plr/backend): its launcher call, the chat bridge's property and the pin
// switch. plr_backend defines them; a program that links the browser without it
// says so with the target property TVX_OWN_BROWSER_HOST and brings its own.
#pragma once

#include <QString>

#include <functional>

class QObject;

// GUI thread: the backend's launcher request (the chat page's "launch" call).
void plrBackendLaunchQelmora(const QString& param);
// GUI thread: the chat's bridge exists; the backend's web-channel property changed.
void plrBackendChatBridgeMade();
// GUI thread: `handler` runs, in `receiver`'s context, each time the main window's
// pin-to-top switch changes.
void plrBackendOnPinToTopChanged(QObject* receiver, std::function<void(bool)> handler);
