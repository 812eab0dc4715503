// Stand-ins for what later work builds: the currency (balance, user data, rewards,
// gift cards, statistics) (Source/PENDING.md).
#include "plr/PlrBackend.h"
#include "plr/PlrLumio.h"
#include "xpl/Xpl.h"

XPL_PENDING void LumioBackend::getPebcoinBalance() {}
XPL_PENDING void LumioBackend::getPebcoinUserData() {}
XPL_PENDING void LumioBackend::removePebcoinLoginOffer() {}
XPL_PENDING void LumioBackend::checkPebcoinGuestReward(const QString&, double, const QString&, const QString&,
                                                       const QString&, const QString&) {}
XPL_PENDING void LumioBackend::checkAndClaimPebcoinReward(const QString&, double, const QString&, const QString&,
                                                          const QString&, const QString&) {}
XPL_PENDING void LumioBackend::sendPebcoinStats(const QString&, const QString&, const QString&, const QString&,
                                                const QString&, const QString&) {}
XPL_PENDING void LumioBackend::openPebcoinAccountPage() {}
XPL_PENDING void LumioBackend::handleRewardActionClicked(const QString&, const QString&, const QString&) {}
XPL_PENDING void LumioBackend::redeemPebcoinGiftCard(const QString&) {}
