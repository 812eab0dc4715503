// The account and currency operations of the backend, built with its sign-in.
#include "plr/PlrLumio.h"
#include "xpl/Xpl.h"

// The operations below have empty bodies: a call returns at once, reads none of its arguments and
// changes no state, so a caller gets no reply or signal from it. The definitions let such calls
// link.
XPL_PENDING void LumioBackend::sendPebcoinStats(const QString&, const QString&, const QString&, const QString&,
                                                const QString&, const QString&) {}
XPL_PENDING void LumioBackend::pebcoinLoginCompleted(const QString&, const QString&, bool) {}
XPL_PENDING void LumioBackend::signOutLumioAccount(const QString&, bool) {}
XPL_PENDING void LumioBackend::getPebcoinBalance() {}
XPL_PENDING void LumioBackend::checkAndClaimPebcoinReward(const QString&, double, const QString&, const QString&,
                                                          const QString&, const QString&) {}
