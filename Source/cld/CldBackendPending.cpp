// Until these API calls land the reply is a network failure, given at once,
// so that the settings pages show their "not received" state.
#include <QNetworkReply>

#include "cld/Cld.h"
#include "xpl/Xpending.h"

XPL_PENDING int cldGetDeviceProfileList(CldResponseCallback callback) {
    if (callback) callback(QNetworkReply::UnknownNetworkError, QByteArray());
    return 0;
}
XPL_PENDING int cldCheckUpgrade(const std::string&, CldResponseCallback callback) {
    if (callback) callback(QNetworkReply::UnknownNetworkError, QByteArray());
    return 0;
}
