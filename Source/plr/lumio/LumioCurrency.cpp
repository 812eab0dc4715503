// The currency's user data: the request pattern every enciphered currency
// request shares, the user-data fetch with its cache file and images, the
// intro and offers QML shows, the balance, the account page and statistics.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <boost/json.hpp>

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrLumioCurrency.h"
#include "plr/PlrPayloadCipher.h"
#include "plr/lumio/LumioCurrencyInt.h"
#include "plr/lumio/LumioInt.h"
#include "utl/UtlDirs.h"
#include "xpl/XguiThread.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr auto kImageTimeout = std::chrono::seconds(10);
const char* const kUserDataFile = "pebCoinUserData.json";
const char* const kLoginOffer = "PEBCOIN_LOGIN";
// A changed bound reaches only later requests: lumioBoundedAnswer copies the value when it is
// called, and a timer already set keeps its old one. It is atomic so that setter and reader may be
// on different threads.
std::atomic<int> g_requestBoundMs{25000};

bool currencyOn() { return confGetBool("tvx.feature.pebcoin"); }

// Only the login offer can be hidden, and only while this instance's configuration says sign-in is
// completed. Building the list and removing the offer later share this test, so a rebuild does not
// bring a removed offer back while the setting holds.
bool loginOfferHidden(const PebcoinOfferData* offer) {
    return offer->rewardOfferType() == QLatin1String(kLoginOffer) && confGetInstanceBool("pebcoin_signin_completed");
}

// The deciphered "offer_data" of an offer element; throws when it is missing or unreadable.
boost::json::value offerData(const boost::json::value& offer) {
    return boost::json::parse(plrDecryptPayload(xjsonGetString(offer, "offer_data")));
}

// Writes a fetched image beside the others: a temporary file renamed into place, so that a
// reader never finds half an image under the final name.
void writeImage(const std::string& url, const fs::path& path, const QByteArray& body) {
    // Every failure ends as a log line: the caller still has to count the fetch as finished, and
    // an exception leaving here would skip that.
    try {
        QSaveFile file(QString::fromStdString(utlPathToUtf8(path)));
        if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error(file.errorString().toStdString());
        // A short write counts as a failure too. Only commit() renames the temporary file, so
        // throwing before it leaves nothing new under the final name.
        if (file.write(body) != body.size() || !file.commit())
            throw std::runtime_error(file.errorString().toStdString());
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "Error in downloading reward icon, url: {}, outputPath: {}, exception: {}", url,
               utlPathToUtf8(path), e.what());
    }
}
}  // namespace

// ---- Shared by the currency's requests ----

int64_t lumioPlayerInstallAge() {
    const QDate today = QDate::currentDate();
    const std::string installDate = confGetString("tvx.install_date");
    if (installDate.empty()) {
        // The first call without a stored date makes today day 0. The format must stay the same as
        // the one parsed below, or the stored date could no longer be read back.
        confSetString("tvx.install_date", today.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
        return 0;
    }
    const QDate installed = QDate::fromString(QString::fromStdString(installDate), QStringLiteral("dd/MM/yyyy"));
    // Whole calendar days, so a date stored ten days ago gives 10. Text that does not parse as a
    // date counts as age 0 and stays in the configuration.
    return installed.isValid() ? installed.daysTo(today) : 0;
}

// Writes the JSON compactly, then enciphers the text. The callers here take an empty result as a
// reason to send nothing.
std::string lumioCurrencyPayload(const boost::json::value& payload) {
    std::ostringstream text;
    xjsonWriteCompact(payload, text);
    return plrEncryptPayload(text.str());
}

// Callers ask this before they build a payload, since payloads carry access tokens or account
// details. An empty setting has neither scheme nor host and is refused like a plain http address.
bool lumioCurrencyCloudAllowed(const char* operation) {
    const QUrl cloud(QString::fromStdString(confGetString("tvx.tarvix_cloud_url")), QUrl::TolerantMode);
    if (cloud.scheme() == QLatin1String("https") && !cloud.host().isEmpty()) return true;
    XLOGE(kLogModule, "%s: the cloud address is not an https address; nothing sent", operation);
    return false;
}

// The result says who ends the request. True means a token refresh was handed to the client with
// both continuations, so the request is still open; false means it is over and the caller must
// finish it. A first 401 leads to the refresh, and the retry must pass retried as true so that a
// second 401 returns false.
bool lumioCurrencyRequestFailed(int status, bool retried, const char* failureText, std::function<void()> retry,
                                std::function<void()> onRefreshFailed, const char* refreshFailureText) {
    // Only 401 is read as an expired token. Any other status, for example 500, would not be helped
    // by a new one and fails at once.
    if (status != 401) {
        XLOGE(kLogModule, "%s", failureText);
        return false;
    }
    if (retried) {
        // A token fresh from the service refused again: one resend after one refresh, no loop.
        XLOGE(kLogModule, "%s (refused again after a token refresh)", failureText);
        return false;
    }
    LumioCommunication* client = plrLumioCommunication();
    if (!client) return false;
    // Copied into a string because the callback may run after this function has returned. Without
    // a text of its own, a failed refresh is logged with the general failure text.
    const std::string text = refreshFailureText ? refreshFailureText : failureText;
    client->refreshExpiredToken("pebcoin", std::move(retry), [text, onRefreshFailed] {
        XLOGE(kLogModule, "%s", text.c_str());
        if (onRefreshFailed) onRefreshFailed();
    });
    return true;
}

void lumioSetCurrencyRequestBound(int ms) { g_requestBoundMs.store(ms); }

// The returned object is shared between the request and its timer, so that a reply and a time-out
// do not both end the request. The operation text is kept as a bare pointer until the timer fires,
// so it must live that long, as a string literal does.
std::shared_ptr<LumioOnce> lumioBoundedAnswer(const char* operation,
                                              std::function<void(const std::shared_ptr<LumioOnce>&)> fail) {
    auto once = std::make_shared<LumioOnce>();
    const int bound = g_requestBoundMs.load();
    // The timer lives on the GUI thread; the failure path runs off it, as a reply's would.
    plrPostToGui(
        [once, bound, operation, fail = std::move(fail)] {
            // The application object as context ties the timer to that object's life and thread:
            // once it is destroyed, the failure path no longer starts.
            QTimer::singleShot(bound, QCoreApplication::instance(), [once, operation, fail] {
                if (once->taken()) return;
                XLOGW(kLogModule, "%s: no answer in time: the request ends failed", operation);
                std::thread([once, fail] { fail(once); }).detach();
            });
        },
        Qt::QueuedConnection);
    return once;
}

// Gives the last path segment, percent-decoded and without the query: a path ending in
// "/a/my%20icon.png" gives "my icon.png". A path ending in a slash gives an empty string.
std::string lumioUrlFileName(const std::string& url) {
    const QUrl u(QString::fromStdString(url), QUrl::TolerantMode);
    return u.fileName(QUrl::FullyDecoded).toStdString();
}

fs::path lumioPebcoinImagePath(const fs::path& folder, const std::string& url, const std::string& name) {
    if (name.empty()) return folder;
    // The name is built from reply data, so it is used only if it stays one plain entry inside the
    // folder; "a/b.png", for example, falls through to the hashed name. The explicit length 3
    // makes the NUL part of the forbidden set, which a plain literal would drop.
    const bool plain = name != "." && name != ".." && name.size() <= 200 &&
                       name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (plain) return folder / name;
    // Hashing the URL gives the same file name on every run, so the cache still works for such
    // images. The result has a fixed length: "image-" plus 64 hex digits.
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(url), QCryptographicHash::Sha256);
    return folder / ("image-" + hash.toHex().toStdString());
}

// A missing key, a value that is not a string, or a non-object all give a null QString instead of
// an exception.
QString lumioJsonText(const boost::json::value& object, const char* key) {
    if (!object.is_object()) return QString();
    const boost::json::value* v = object.as_object().if_contains(key);
    if (!v || !v->is_string()) return QString();
    return QString::fromUtf8(v->as_string().data(), qsizetype(v->as_string().size()));
}

// Full encoding keeps characters with a meaning in URLs part of the path: a "#" in a folder name
// becomes "%23" instead of starting a fragment.
std::string lumioFileUrl(const std::string& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded).toStdString();
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647. Only integers are converted, so a
// floating-point 12.0 gives the fallback, as does a string.
int lumioSaturatedInt(const boost::json::value& number, int fallback) {
    if (number.is_int64()) return int(std::clamp<int64_t>(number.get_int64(), INT_MIN, INT_MAX));
    if (number.is_uint64()) return int(std::min<uint64_t>(number.get_uint64(), uint64_t(INT_MAX)));
    return fallback;
}

// ---- The backend's currency state ----

void LumioBackend::initCurrency() {
    // An empty object stands in until the first intro arrives, when applyPebcoinIntroData replaces
    // it.
    introData_ = new PebcoinIntroData();
    // Once the start-up that made the backend has finished (the configuration may not be read yet).
    QPointer<LumioBackend> self(this);
    plrPostToGui(
        [self] {
            if (self) self->getPebcoinUserDataFromFile();
        },
        Qt::QueuedConnection);
}

// Called from the GUI thread and from worker threads, hence the call_once. The first call fixes
// the folder for the life of the backend, so a later change of the current instance is not
// followed.
const fs::path& LumioBackend::pebcoinFolder() {
    // Not at construction: a backend made before the data folder is known (tests) never needs it.
    std::call_once(pebcoinFolderOnce_,
                   [this] { pebcoinFolder_ = utlDataDir() / "Engine" / confGetCurrentInstance() / "pebCoin"; });
    return pebcoinFolder_;
}

LumioBackend::~LumioBackend() {
    qDeleteAll(userRewards_);
    delete introData_;
}

// Returns a copy made under the lock, so the caller can walk it while claims are added or removed.
std::vector<PebcoinClaimRequest> LumioBackend::pendingPebcoinClaims() const {
    XplLock lock(claimsMutex_);
    return pendingClaims_;
}

// ---- The user data ----

void LumioBackend::getPebcoinUserData() { requestPebcoinUserData(false); }

// Builds the whole request anew each time, so the resend after a refresh reads the token from the
// store again instead of repeating the refused one. The flag travels through the reply handler to
// stop a second refresh.
void LumioBackend::requestPebcoinUserData(bool retried) {
    XLOGI(kLogModule, "getPebcoinUserData");
    if (!currencyOn() || !lumioCurrencyCloudAllowed("getPebcoinUserData")) return;
    const int64_t age = lumioPlayerInstallAge();
    boost::json::object payload;
    payload["access_token"] = LumioTokenStore::get(LumioTokenStore::accessEntry("pebcoin"));
    const std::string data = lumioCurrencyPayload(payload);
    if (data.empty()) return;
    XLOGD(kLogModule, "GetPebcoinUserData encrypted data sent..");
    cldGetPebcoinUserData(data, age, [this, retried](int error, const QByteArray& body) {
        // Taken before the hand-over to the worker thread, as close to this reply as possible,
        // because the call gives the last status and is not tied to a particular request.
        const int status = cldGetLastHttpStatusCode();
        // Downloads and the user-data lock must not hold up the cloud client's thread.
        std::thread([this, error, status, body, retried] {
            handleUserDataReply(error, status, body, retried);
        }).detach();
    });
}

void LumioBackend::handleUserDataReply(int error, int status, const QByteArray& body, bool retried) {
    XLOGI(kLogModule, "getPebcoinUserData thread executed");
    if (error != 0) {
        lumioCurrencyRequestFailed(status, retried, "Failed to get pebcoin user data",
                                   [this] { requestPebcoinUserData(true); });
        return;
    }
    // Held through parsing, saving and image downloads, so that two replies, or a reply and the
    // cache-file load, cannot mix their work in the folder. It also guards lastResponseId_ and
    // userDataLoaded_.
    XplLock lock(userDataMutex_);
    lumioParsing("Failed to parse pebcoin user data. exc {}", [&] {
        userDataMutex_.assertHeld();  // run at once, under the lock above
        XLOGFD(kLogModule, "pebcoin user data.. {}", body.toStdString());
        const boost::json::value reply = lumioParseReply(body);
        if (!xjsonGetBool(reply, "success", true)) return;
        const std::string responseId = xjsonGetString(reply, "pebcoin_response_id", "");
        // Saving empties the folder, so it must come before the images below are fetched. A reply
        // with the known id skips it, and the images already on disk are used again.
        if (responseId != lastResponseId_) {
            savePebcoinUserDataToFile(reply);
            lastResponseId_ = responseId;
        }
        // One deadline for every image of the reply: a silent image host costs one time-out.
        const Clock::time_point deadline = Clock::now() + kImageTimeout;
        const boost::json::object& o = reply.as_object();
        if (const boost::json::value* intro = o.if_contains("intro_data")) preparePebcoinIntroData(*intro, deadline);
        if (const boost::json::value* offers = o.if_contains("data")) preparePebcoinUserRewards(*offers, deadline);
        // Set last: if anything above throws, the flag stays as it was and a waiting cache-file
        // load may still supply data.
        userDataLoaded_ = true;
    });
}

void LumioBackend::getPebcoinUserDataFromFile() {
    XLOGI(kLogModule, "getPebcoinUserDataFromFile");
    if (!currencyOn()) return;
    const fs::path path = pebcoinFolder() / kUserDataFile;
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::thread([this, path] {
        XLOGI(kLogModule, "getPebcoinUserDataFromFile thread executed");
        XplLock lock(userDataMutex_);
        // A reply may have taken the lock first. Its data is newer than the file, which must then
        // not replace it.
        if (userDataLoaded_) return;
        try {
            const boost::json::value cached = xjsonReadFromFile(path);
            // Remembering the cached id lets the next reply with the same id keep the file and its
            // images.
            lastResponseId_ = xjsonGetString(cached, "pebcoin_response_id", "");
            const Clock::time_point deadline = Clock::now() + kImageTimeout;
            const boost::json::object& o = cached.as_object();
            if (const boost::json::value* intro = o.if_contains("intro_data"))
                preparePebcoinIntroData(*intro, deadline);
            if (const boost::json::value* offers = o.if_contains("data")) preparePebcoinUserRewards(*offers, deadline);
        } catch (const std::exception& e) {
            XLOGFE(kLogModule, "Failed to parse pebcoin user data from file. exc {}", e.what());
        }
    }).detach();
}

void LumioBackend::savePebcoinUserDataToFile(const boost::json::value& reply) {
    XLOGI(kLogModule, "savePebcoinUserDataToFile");
    try {
        // Must precede the loop: iterating over a folder that does not exist throws.
        fs::create_directories(pebcoinFolder());
        // The old file and every cached image go together: none of them may outlive its reply.
        for (const fs::directory_entry& entry : fs::directory_iterator(pebcoinFolder())) fs::remove_all(entry.path());
        // The saved copy keeps the original icon URLs and the enciphered offers. Loading it
        // therefore takes the same path as a reply, and images missing from the folder are fetched
        // again.
        boost::json::value copy = reply;
        copy.as_object().erase("success");
        xjsonWriteToFile(copy, pebcoinFolder() / kUserDataFile);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "Failed to save pebcoin user data to file. exc {}", e.what());
    }
}

std::string LumioBackend::downloadPebcoinImagesSync(const std::string& url, const std::string& fileName) {
    return downloadPebcoinImages({{url, fileName}}, Clock::now() + kImageTimeout).front();
}

// Returns one path per image in the order given, whether the file was cached, fetched, failed or
// is still on its way; callers match results by index. It blocks until the fetches end or the
// deadline passes, so it belongs on a worker thread.
std::vector<std::string> LumioBackend::downloadPebcoinImages(
    const std::vector<std::pair<std::string, std::string>>& images, Clock::time_point deadline) {
    // Shared with the reply callbacks: a reply after the deadline still writes its file.
    struct Wait {
        std::mutex mutex;
        std::condition_variable done;
        int open = 0;
    };
    auto wait = std::make_shared<Wait>();
    std::vector<std::string> paths;
    std::set<fs::path> started;
    for (const auto& [url, name] : images) {
        const fs::path path = lumioPebcoinImagePath(pebcoinFolder(), url, name);
        // Added before any skip below, so that the result stays aligned with the input. Two
        // entries with the same name yield two equal paths but one fetch.
        paths.push_back(utlPathToUtf8(path));
        std::error_code ec;
        const bool exists = fs::exists(path, ec);
        if (ec) throw fs::filesystem_error("exists", path, ec);
        // The cache is keyed by name: two offers with one name share one fetch.
        if (exists || !started.insert(path).second) continue;
        if (fs::create_directories(pebcoinFolder(), ec); ec && !fs::is_directory(pebcoinFolder()))
            throw fs::filesystem_error("create_directory", pebcoinFolder_, ec);
        {
            // Counted before sending, because the reply may arrive on another thread before the
            // call below returns.
            std::lock_guard lock(wait->mutex);
            ++wait->open;
        }
        // Both the reply and a refused send call finish; this flag lets only the first of them
        // lower the count.
        auto finished = std::make_shared<std::atomic<bool>>(false);
        auto finish = [wait, finished] {
            if (finished->exchange(true)) return;
            {
                std::lock_guard lock(wait->mutex);
                --wait->open;
            }
            wait->done.notify_all();
        };
        // clang 14 cannot capture a structured binding: the lambda takes a named copy.
        const std::string imageUrl = url;
        const int sent = cldGetUrlAsync(imageUrl, [imageUrl, path, finish](int error, const QByteArray& body) {
            // The file is written before finish() wakes the waiter, so a wait that ends with no
            // open fetches finds the successful ones on disk.
            if (error == 0) writeImage(imageUrl, path, body);
            finish();
        });
        if (sent != 0) finish();
    }
    std::unique_lock lock(wait->mutex);
    // Returns at once if nothing was sent, since open is still 0. The result is ignored on
    // purpose: after a time-out the paths are returned all the same.
    wait->done.wait_until(lock, deadline, [&] { return wait->open == 0; });
    return paths;
}

// Takes the intro by value because the icon URLs are replaced with local file URLs in this copy
// before it goes to the GUI thread.
void LumioBackend::preparePebcoinIntroData(boost::json::value intro, Clock::time_point deadline) {
    std::vector<std::pair<std::string, std::string>> images;
    std::vector<const char*> owners;
    for (const char* key : {"primary_offer", "secondary_offer"}) {
        const boost::json::value* offer = intro.as_object().if_contains(key);
        if (!offer) continue;
        const std::string icon = xjsonGetString(*offer, "icon", "");
        if (icon.empty()) continue;
        images.emplace_back(icon, lumioUrlFileName(icon));
        owners.push_back(key);
    }
    if (!images.empty()) {
        const std::vector<std::string> paths = downloadPebcoinImages(images, deadline);
        // owners[i] names the offer that paths[i] belongs to. If only the secondary offer has an
        // icon, both lists have one entry and paths[0] goes to "secondary_offer".
        for (size_t i = 0; i < owners.size(); ++i)
            intro.as_object()[owners[i]].as_object()["icon"] = lumioFileUrl(paths[i]);
    }
    plrPostToGui([this, intro] { applyPebcoinIntroData(intro); }, Qt::QueuedConnection);
}

void LumioBackend::applyPebcoinIntroData(const boost::json::value& intro) {
    XPL_ASSERT_GUI_THREAD();
    QObject* old = introData_;
    introData_ = PebcoinIntroData::fromJson(intro);
    // deleteLater keeps the old object alive until control is back in the event loop, so receivers
    // of the signal below can switch to the new one first.
    if (old) old->deleteLater();
    emit pebcoinIntroDataChanged();
}

void LumioBackend::preparePebcoinUserRewards(boost::json::value offers, Clock::time_point deadline) {
    std::vector<std::pair<std::string, std::string>> images;
    std::vector<size_t> owners;
    boost::json::array& list = offers.as_array();
    for (size_t i = 0; i < list.size(); ++i) {
        // An unreadable offer throws out of this method before anything is posted, so the list on
        // show stays as it was.
        const boost::json::value data = offerData(list[i]);
        const std::string icon = xjsonGetString(list[i], "reward_icon", "");
        if (icon.empty()) continue;
        // Type and id keep apart offers whose icons have the same file name: type "A", id "7" and
        // "icon.png" give "A_7_icon.png".
        const std::string name = xjsonGetString(data, "offer_type", "") + "_" + xjsonGetString(data, "offer_id", "") +
                                 "_" + lumioUrlFileName(icon);
        images.emplace_back(icon, name);
        owners.push_back(i);
    }
    if (!images.empty()) {
        const std::vector<std::string> paths = downloadPebcoinImages(images, deadline);
        for (size_t k = 0; k < owners.size(); ++k) list[owners[k]].as_object()["reward_icon"] = lumioFileUrl(paths[k]);
    }
    plrPostToGui([this, offers] { applyPebcoinUserRewards(offers); }, Qt::QueuedConnection);
}

void LumioBackend::applyPebcoinUserRewards(const boost::json::value& offers) {
    XPL_ASSERT_GUI_THREAD();
    qDeleteAll(userRewards_);
    userRewards_.clear();
    // Anything but an array leaves the list empty, and the signals are still sent so that QML
    // drops the old offers.
    if (offers.is_array()) {
        for (const boost::json::value& element : offers.as_array()) {
            boost::json::value data;
            bool deciphered = false;
            try {
                data = offerData(element);
                deciphered = true;
            } catch (const std::exception&) {}
            // The null pointer tells fromJson that the offer's data could not be deciphered; the
            // offer is built from the outer element alone.
            PebcoinOfferData* offer = PebcoinOfferData::fromJson(element, deciphered ? &data : nullptr);
            if (loginOfferHidden(offer))
                delete offer;
            else
                userRewards_.append(offer);
        }
    }
    emit pebcoinUserRewardsChanged();
    emit pebcoinUserRewardsCountChanged();
}

void LumioBackend::removePebcoinLoginOffer() {
    XPL_ASSERT_GUI_THREAD();
    QList<QObject*> kept;
    for (QObject* o : userRewards_) {
        // The cast relies on applyPebcoinUserRewards, which appends nothing but PebcoinOfferData
        // to this list.
        if (loginOfferHidden(static_cast<PebcoinOfferData*>(o)))
            delete o;
        else
            kept.append(o);
    }
    userRewards_ = kept;
    emit pebcoinUserRewardsChanged();
    emit pebcoinUserRewardsCountChanged();
}

// ---- Balance, account page, statistics ----

void LumioBackend::getPebcoinBalance() {
    if (!currencyOn() || !confGetInstanceBool("pebcoin_signin_completed")) return;
    LumioCommunication* client = plrLumioCommunication();
    if (!client) return;
    // The answer is posted to the GUI thread, so the balance is not set from whichever thread the
    // client calls back on.
    client->getPebcoinBalance([this](int balance) { plrPostToGui([this, balance] { setPebcoinBalance(balance); }); });
}

void LumioBackend::openPebcoinAccountPage() {
    LumioCommunication* client = plrLumioCommunication();
    if (!client) return;
    client->openPebcoinAccountPage();
    sendPebcoinStats(QStringLiteral("pebcoin_view_account"));
}

void LumioBackend::sendPebcoinStats(const QString& eventName, const QString& arg1, const QString& arg2,
                                    const QString& arg3, const QString& arg4, const QString& encryptedArg1) {
    if (!lumioCurrencyCloudAllowed("sendPebcoinStats")) return;
    boost::json::object payload;
    payload["user_id"] = confGetInstanceString("lumio_userId");
    payload["lumio_email"] = confGetInstanceString("lumio_email");
    // This argument travels inside the enciphered payload, while the event name and arg1 to arg4
    // are passed beside it in plain form. The key is left out when there is no value.
    if (!encryptedArg1.isEmpty()) payload["encrypted_arg"] = encryptedArg1.toStdString();
    const std::string data = lumioCurrencyPayload(payload);
    if (data.empty()) return;
    cldSendPebcoinStats(eventName.toStdString(), data, arg1.toStdString(), arg2.toStdString(), arg3.toStdString(),
                        arg4.toStdString());
}
