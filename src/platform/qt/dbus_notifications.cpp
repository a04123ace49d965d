#include "platform/qt/dbus_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace dz {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The action a click on the notification's body invokes.
const QString kDefaultAction = QStringLiteral("default");
// An alarm is ordinary news: critical ones stay on screen until clicked
// away, and some desktops put them above everything.
constexpr uchar kNormalUrgency = 1;
// The server's own time, for whoever does not see the notice.
constexpr int kServerExpiry = -1;

}  // namespace

DBusNotifications::DBusNotifications(std::function<void()> activated, QDBusConnection bus)
    : activated_(std::move(activated)), bus_(std::move(bus))
{
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(OnActionInvoked(uint, QString)));
}

void DBusNotifications::Notify(const std::u16string& summary, const std::u16string& body)
{
    if (!bus_.isConnected()) return;
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    message << QStringLiteral("Pelrin++") << lastId_ << QString() << QString::fromStdU16String(summary)
            << QString::fromStdU16String(body) << QStringList{kDefaultAction, QStringLiteral("表示")}
            << QVariantMap{{QStringLiteral("urgency"), QVariant::fromValue(kNormalUrgency)}} << kServerExpiry;
    closeWhenShown_ = false;
    ++pending_;
    // Without a notification service the call fails quietly; it never blocks.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<uint> reply = *call;
        --pending_;
        if (!reply.isError()) lastId_ = reply.value();
        call->deleteLater();
        if (pending_ == 0 && closeWhenShown_) Close();
    });
}

void DBusNotifications::Close()
{
    // A notice answered before the service told the notification's number
    // closes it as soon as the number arrives.
    if (pending_ > 0) {
        closeWhenShown_ = true;
        return;
    }
    closeWhenShown_ = false;
    if (lastId_ == 0) return;
    if (bus_.isConnected()) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
        message << lastId_;
        bus_.asyncCall(message);
    }
    lastId_ = 0;
}

void DBusNotifications::OnActionInvoked(uint id, const QString& action)
{
    if (id == lastId_ && action == kDefaultAction && activated_) activated_();
}

}  // namespace dz
