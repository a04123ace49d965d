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

}  // namespace

DBusNotifications::DBusNotifications(std::function<void()> activated) : activated_(std::move(activated))
{
    QDBusConnection::sessionBus().connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                                          SLOT(OnActionInvoked(uint, QString)));
}

void DBusNotifications::Notify(const std::u16string& summary, const std::u16string& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    message << QStringLiteral("Pelrin++") << lastId_ << QString() << QString::fromStdU16String(summary)
            << QString::fromStdU16String(body) << QStringList{kDefaultAction, QStringLiteral("表示")}
            << QVariantMap{{QStringLiteral("urgency"), QVariant::fromValue(uchar{2})}} << -1;
    // Without a notification service the call fails quietly; it never blocks.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<uint> reply = *call;
        if (!reply.isError()) lastId_ = reply.value();
        call->deleteLater();
    });
}

void DBusNotifications::OnActionInvoked(uint id, const QString& action)
{
    if (id == lastId_ && action == kDefaultAction && activated_) activated_();
}

}  // namespace dz
