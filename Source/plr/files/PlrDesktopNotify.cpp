// The guest's notifications: the quest bar inside the player window, and
// desktop notifications through the session bus's notification service, whose
// click brings the player back and performs the notification's action.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QUrl>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "hcall/HcallHost.h"
#include "plr/PlrAction.h"
#include "plr/PlrFiles.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "utl/UtlHost.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// The notifications this player has on the desktop, by the service's id, with their click work.
class PlrDesktopNotifier : public QObject {
    Q_OBJECT
public:
    // 0 when the service took the notification, else 1 (its error is logged).
    int show(const QString& summary, const QString& body, bool autoHide, std::function<void()> clicked) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
        call << QStringLiteral("Tarvix") << 0u << QString() << summary << body
             << QStringList{QStringLiteral("default"), QObject::tr("Open")} << QVariantMap() << (autoHide ? -1 : 0);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            XLOGE(kLogModule, "%s: the notification service refused: %s", "plrOnAppNotificationReceivedHcall",
                  reply.errorMessage().toUtf8().constData());
            return 1;
        }
        std::lock_guard lock(mutex_);
        clicks_[reply.arguments().front().toUInt()] = std::move(clicked);
        return 0;
    }

    void clear() {
        std::map<uint, std::function<void()>> shown;
        {
            std::lock_guard lock(mutex_);
            shown.swap(clicks_);
        }
        for (const auto& entry : shown) {
            QDBusMessage close =
                QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
            close << entry.first;
            QDBusConnection::sessionBus().send(close);
        }
    }

public slots:
    void onActionInvoked(uint id, const QString&) {
        std::function<void()> clicked;
        {
            std::lock_guard lock(mutex_);
            auto it = clicks_.find(id);
            if (it == clicks_.end()) return;  // another program's notification
            clicked = std::move(it->second);
            clicks_.erase(it);
        }
        if (clicked) clicked();
    }

    void onClosed(uint id, uint) {
        std::lock_guard lock(mutex_);
        clicks_.erase(id);
    }

private:
    std::mutex mutex_;
    std::map<uint, std::function<void()>> clicks_;
};

// Made once, on first use; null for good when there is no session bus. Its
// signals arrive on the application's thread. Only the service's owner is
// heard: the connection matches the signals' sender to the service name.
std::atomic<PlrDesktopNotifier*> g_made{nullptr};

PlrDesktopNotifier* notifier() {
    static PlrDesktopNotifier* made = []() -> PlrDesktopNotifier* {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || !QDBusConnection::sessionBus().isConnected()) {
            XLOGW(kLogModule, "%s: no session bus: no desktop notifications", "plrOnAppNotificationReceivedHcall");
            return nullptr;
        }
        auto* n = new PlrDesktopNotifier;
        n->moveToThread(app->thread());
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), n,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), n, SLOT(onClosed(uint, uint)));
        g_made = n;
        return n;
    }();
    return made;
}

bool osVersionKnown() { return utlGetOsVersion().substr(0, utlGetOsVersion().find('.')) != "0"; }

// The members this handler reads, checked for their types.
struct Notification {
    std::string package;
    std::string promotionId;
    bool hasTag = false;
    QStringList tags;
    QString title, text, buttonText;
    bool redDot = false;
    std::string tagText;  // the tags as JSON, what the statistics carry
};

std::optional<Notification> parse(const std::string& json) {
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    Notification n;
    auto text = [&o](const char* key, QString& out) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return true;
        out = v.toString();
        return v.isString();
    };
    QString package, promotion;
    if (!o.value(QLatin1String("packageName")).isString() || !text("packageName", package) ||
        !text("promotionId", promotion) || !text("contentTitle", n.title) || !text("contentText", n.text) ||
        !text("clickActionTitle", n.buttonText))
        return std::nullopt;
    const QJsonValue redDot = o.value(QLatin1String("showReddotOnRewardCenter"));
    if (!redDot.isUndefined() && !redDot.isBool()) return std::nullopt;
    n.redDot = redDot.toBool(false);
    const QJsonValue tag = o.value(QLatin1String("tag"));
    if (!tag.isUndefined()) {
        if (!tag.isArray()) return std::nullopt;
        n.hasTag = true;
        for (const QJsonValue& t : tag.toArray()) {
            if (!t.isString()) return std::nullopt;
            n.tags << t.toString();
        }
        n.tagText = QJsonDocument(tag.toArray()).toJson(QJsonDocument::Compact).toStdString();
    }
    n.package = package.toStdString();
    n.promotionId = promotion.toStdString();
    return n;
}

// Never the title or the text: the statistics name the sender, the promotion and the tags.
void sendStats(const char* event, const Notification& n) {
    cldSendNotificationStats(event, n.package, n.promotionId, "", n.tagText);
}

// A host browser opens only for the product's own services, and only on a web address.
bool mayPerform(const std::string& json, const Notification& n) {
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    if (o.value(QLatin1String("clickGenericAction")).toString() != QLatin1String("UserBrowser")) return true;
    const QUrl url(o.value(QLatin1String("clickActionValue")).toString(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (n.package.rfind("com.tarvix.", 0) == 0 && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return true;
    XLOGW(kLogModule, "%s: refused host browser link of %s", "plrOnAppNotificationReceivedHcall", n.package.c_str());
    return false;
}

void onDesktopClick(const std::string& json, const Notification& n) {
    // Clears the hidden mark; restores the window unless the player is stopping.
    plrShowPlayer(false);
    if (mayPerform(json, n))
        if (std::unique_ptr<PlrAction> action{plrNotificationActionParseFromJson(json)}) action->perform();
    sendStats("notification_desktop_clicked", n);
}

}  // namespace

void plrOnAppNotificationReceivedHcall(const std::string& notificationJson) {
    const std::optional<Notification> parsed = parse(notificationJson);
    if (!parsed) {
        XLOGE(kLogModule, "%s: malformed notification dropped", __func__);
        return;
    }
    const Notification& n = *parsed;
    sendStats("notification_received_windows", n);

    if (n.tags.contains(QStringLiteral("notification_bar"))) {
        g_plr->homeOnboardingAllowed = false;
        if (QQuickWindow* main = g_plr->mainWindow)
            QMetaObject::invokeMethod(main, "fShowQuestNotificationWindow", Qt::AutoConnection,
                                      Q_ARG(QVariant, QString::fromStdString(notificationJson)),
                                      Q_ARG(QVariant, n.title), Q_ARG(QVariant, n.text), Q_ARG(QVariant, n.buttonText),
                                      Q_ARG(QVariant, n.redDot));
        sendStats("notification_bar_impression", n);
    }
    if (n.hasTag && !n.tags.contains(QStringLiteral("desktop"))) return;
    if (!confGetInstanceBool("enable_notifications")) {
        XLOGW(kLogModule, "Desktop app notifications disabled from tarvix settings");
        return;
    }
    if (!osVersionKnown()) {
        XLOGW(kLogModule, "Desktop app notifications not supported for the current OS");
        return;
    }
    PlrDesktopNotifier* desktop = notifier();
    if (!desktop) return;
    const bool autoHide = confGetInstanceBool("autohide_notifications");
    const int result =
        desktop->show(n.title, n.text, autoHide, [json = notificationJson, n] { onDesktopClick(json, n); });
    if (result != 0) {
        XLOGFW(kLogModule, "Failed to show desktop notification error: {}", result);
        return;
    }
    sendStats("notification_desktop_impression", n);
}

// Nothing was shown before the first notification: the bus is not even asked.
void plrFilesClearDesktopNotifications() {
    if (!osVersionKnown()) return;
    if (PlrDesktopNotifier* desktop = g_made) desktop->clear();
}

#include "PlrDesktopNotify.moc"
