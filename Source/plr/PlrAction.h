// Click actions of notifications, promotions and ads.
#pragma once

#include <string>

class PlrAction {
public:
    virtual ~PlrAction() = default;
    // Carries the action out: a store page, the game centre, a link in the guest or the host browser, or nothing.
    virtual void perform() = 0;
};

// The click action that the notification's click members name
// ("clickGenericAction" with its package and value); null when none. The caller owns it.
PlrAction* plrNotificationActionParseFromJson(const std::string& notificationJson);
