// The three form sets every cloud call starts from, their wire encoding and
// the identity query of the product's web pages.
#include <QNetworkRequest>
#include <QUrlQuery>

#include <array>
#include <iterator>
#include <optional>
#include <utility>

#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "xpl/Xpl.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Shorthand for the set builders and cldPostForm. The key is read as Latin-1 and so has to be
// plain ASCII to go out as written, while the value is taken as UTF-8 and may hold other text.
void add(QUrlQuery* form, const char* key, const std::string& value) {
    cldFormAdd(form, QString::fromLatin1(key), value);
}

std::string conf(const char* key) { return confGetString(key); }

std::string sessionId() { return std::to_string(confGetInstanceI64("status.session_id")); }

}  // namespace

// The escaping here and the fully decoded read in cldFormEncode are a pair: a value comes back as
// it was given only while both stay as they are.
void cldFormAdd(QUrlQuery* form, const QString& key, const std::string& value) {
    // QUrlQuery reads "%xx" in what it is given as an escape; keep the value's own '%' as text.
    QString v = QString::fromStdString(value);
    // Left alone, the value "50%41" would be stored as "50A". Escaped, it goes in as "50%2541" and
    // decodes back to "50%41".
    v.replace('%', QStringLiteral("%25"));
    QString k = key;
    k.replace('%', QStringLiteral("%25"));
    // Items keep the order they were added in, and a key that is already there gets a second item;
    // the earlier one is not replaced.
    form->addQueryItem(k, v);
}

// Joins the items as "key=value" pairs with '&', in form order and with repeated keys kept. An
// item with an empty value still goes out, as "token=", and an empty form gives an empty body.
QByteArray cldFormEncode(const QUrlQuery& form) {
    // QUrlQuery's own encoding leaves '+' as it is, which a form decoder reads as a blank.
    QByteArray out;
    // Full decoding takes back the "%25" of cldFormAdd; encoding the stored text as it stands
    // would escape that '%' a second time.
    for (const auto& [key, value] : form.queryItems(QUrl::FullyDecoded)) {
        // An item adds at least its '=', so the body is empty only before the first one.
        if (!out.isEmpty()) out += '&';
        // Both sides are encoded down to letters, digits and "-._~", so a '&' or '=' inside a
        // value can't split the form: "a+b c" goes out as "a%2Bb%20c".
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

// The settings are read on each call, as that is how a change is noticed; what a hit saves is
// building the form.
QUrlQuery* cldAddCommonFormFields() {
    // Every statistics event starts from this set, and its values change only with the settings: the
    // set last built on this thread is copied (shared until the caller adds to it) while they stay.
    static const QString keys[] = {u"android_id"_s,     u"android_image"_s, u"tarvix_account_id"_s,  u"campaign_hash"_s,
                                   u"country"_s,        u"guid"_s,          u"hypervisor"_s,         u"install_id"_s,
                                   u"instance"_s,       u"locale"_s,        u"machine_id"_s,         u"oem"_s,
                                   u"player_version"_s, u"session_id"_s,    u"version_machine_id"_s, u"lumio_email"_s,
                                   u"lumio_user_id"_s};
    // Paired with `keys` by position, so a new item needs its key and its value at the same index
    // in both lists. One value too many doesn't compile, but one too few would leave the last key
    // with an empty text.
    std::array<std::string, std::size(keys)> values = {confGetInstanceString("android_id"),
                                                       g_cld.imageName,
                                                       conf("tvx.tarvix_account_id"),
                                                       conf("tvx.campaign_hash"),
                                                       conf("tvx.country"),
                                                       conf("tvx.guid"),
                                                       conf("tvx.status.hypervisor"),
                                                       conf("tvx.install_id"),
                                                       g_cld.vmName,
                                                       conf("tvx.locale"),
                                                       conf("tvx.machine_id"),
                                                       "vrd",
                                                       cldProductVersion(),
                                                       sessionId(),
                                                       conf("tvx.version_machine_id"),
                                                       confGetInstanceString("lumio_email"),
                                                       confGetInstanceString("lumio_userId")};
    // One set per thread, so callers on different threads need no lock here.
    thread_local std::optional<std::pair<decltype(values), QUrlQuery>> last;
    if (!last || last->first != values) {
        QUrlQuery form;
        for (size_t i = 0; i < values.size(); ++i) cldFormAdd(&form, keys[i], values[i]);
        // `values` is moved from here on and must not be read below.
        last.emplace(std::move(values), std::move(form));
    }
    // A new object each time: the caller adds its own fields to it, and those must not get into
    // the kept set.
    return new QUrlQuery(last->second);
}

// Several values go under more than one key, so a change to one of them has to reach all its
// names. CldLegacyEvent::dropSetIdentity takes out "email", "utm_campaign" and "client_ver" only;
// "campaign_name" and the other version keys stay.
QUrlQuery* cldAddLegacyFormFields() {
    auto* form = new QUrlQuery;
    const std::string campaignName = conf("tvx.campaign_name");
    const std::string campaignHash = conf("tvx.campaign_hash");
    const std::string guid = conf("tvx.guid");
    const std::string locale = conf("tvx.locale");
    add(form, "campaign_name", campaignName);
    add(form, "utm_campaign", campaignName);
    add(form, "exit_utm_campaign", conf("tvx.exit_utm_campaign"));
    add(form, "campaign_md5", campaignHash);
    add(form, "campaign_hash", campaignHash);
    add(form, "email", conf("tvx.tarvix_account_id"));
    add(form, "engine_guid", guid);
    add(form, "guid", guid);
    add(form, "image_name", g_cld.imageName);
    add(form, "install_id", conf("tvx.install_id"));
    add(form, "lang", locale);
    add(form, "locale", locale);
    add(form, "oem", "vrd");
    for (const char* key : {"client_ver", "client_version", "eng_ver", "engine_ver", "engine_version", "prod_ver",
                            "product_version", "version"})
        add(form, key, cldProductVersion());
    add(form, "installation_type", "FullEdition");
    add(form, "launcher_version", "");
    add(form, "token", "");
    add(form, "version_machine_id", conf("tvx.version_machine_id"));
    // The two account items are instance settings and are left out altogether, not sent empty,
    // when no VM name is set.
    if (!g_cld.vmName.empty()) {
        add(form, "lumio_email", confGetInstanceString("lumio_email"));
        add(form, "lumio_user_id", confGetInstanceString("lumio_userId"));
    }
    return form;
}

// Reads nothing that belongs to one VM: no image, VM name, session or instance setting. An event
// about a certain instance has to name it in its own fields, as cldSendMimStats does.
QUrlQuery* cldAddLauncherFormFields() {
    auto* form = new QUrlQuery;
    add(form, "tarvix_account_id", conf("tvx.tarvix_account_id"));
    add(form, "campaign_hash", conf("tvx.campaign_hash"));
    add(form, "country", conf("tvx.country"));
    add(form, "guid", conf("tvx.guid"));
    add(form, "hypervisor", conf("tvx.status.hypervisor"));
    add(form, "install_id", conf("tvx.install_id"));
    add(form, "locale", conf("tvx.locale"));
    add(form, "launcher_guid", conf("tvx.launcher_guid"));
    add(form, "launcher_version", conf("tvx.launcher_version"));
    add(form, "machine_id", conf("tvx.machine_id"));
    add(form, "oem", "vrd");
    add(form, "player_version", cldProductVersion());
    add(form, "version_machine_id", conf("tvx.version_machine_id"));
    return form;
}

// Puts the '?' on itself, so `url` has to come without a query. The product version goes in twice,
// as "prod_ver" and "eng_ver".
std::string cldGetCommonUrlQuery(const std::string& url, bool mapChineseLocale) {
    std::string locale = conf("tvx.locale");
    // Only the whole tag is matched, in either case: "zh-cn" becomes "zh-TW", any other locale
    // stays as it is.
    if (mapChineseLocale && xstrEqualNoCase(locale, "zh-CN")) locale = "zh-TW";
    const std::string version = cldProductVersion();
    return url + "?oem=vrd&prod_ver=" + version + "&eng_ver=" + version + "&guid=" + conf("tvx.guid") +
           "&locale=" + locale + "&launcher_version=&installation_type=FullEdition";
}

int cldPostForm(const char* path, bool instanceHeaders, CldFormSet set, CldFields fields,
                CldResponseCallback callback) {
    // Has to come first, since the base URL and the settings read below may not be there before
    // the start. The callback is not called from here for a dropped request.
    if (!cldStarted()) return cldDropped(path);
    const QString url = g_cld.baseUrl + QString::fromLatin1(path);
    QNetworkRequest* request = instanceHeaders ? cldSetInstanceHeaders(url) : cldNewRequest(url);
    QUrlQuery* form = set == CldFormSet::Legacy     ? cldAddLegacyFormFields()
                      : set == CldFormSet::Launcher ? cldAddLauncherFormFields()
                                                    : cldAddCommonFormFields();
    // Added after the set, so a field that shares a key with it follows the set's item and doesn't
    // override it.
    for (const auto& [key, value] : fields) add(form, key, value);
    return cldSendPostForm(request, form, std::move(callback));
}
