/*
 * Checks that DBusNotifications sends a Notify call and then a CloseNotification carrying the
 * number the service gave back. The test starts its own dbus-daemon and registers
 * FakeNotificationServer under the standard notification service name and path on one connection.
 * The program talks to it over a second connection to the same bus, and the event loop is spun
 * until both calls reach the fake or ten seconds pass.
 */
#include "platform/qt/dbus_notifications.h"
#include "qt/test_application.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <vector>

namespace dz {
namespace {

// Any fixed number would do, as long as the Close call carries this one back.
constexpr uint kShownNumber = 7;

// The notification service as far as the program talks to it: it keeps
// every call and numbers every notification 7.
class FakeNotificationServer final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        calls.push_back(message);
        // Notify is answered with the number of the shown notice, and every other call gets an
        // empty reply, so no method call is left waiting for an answer.
        connection.send(message.member() == QLatin1String("Notify")
                            ? message.createReply(QVariant::fromValue(kShownNumber))
                            : message.createReply());
        return true;
    }
    std::vector<QDBusMessage> calls;
};

// A message bus of the test's own, never the user's session.
class PrivateBus {
public:
    PrivateBus()
    {
        // --print-address makes the daemon write its bus address as its first line of output,
        // which becomes address. If nothing arrives within ten seconds, address stays empty.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (daemon_.waitForReadyRead(10000)) address = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // The named connections are dropped before the daemon is killed.
        for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
        daemon_.kill();
        daemon_.waitForFinished();
    }
    QDBusConnection Connect(const QString& name)
    {
        names_.push_back(name);
        return QDBusConnection::connectToBus(address, name);
    }

    QString address;

private:
    QProcess daemon_;
    std::vector<QString> names_;
};

TEST(DBusNotifications, NotifiesAtNormalUrgencyAndClosesWhatItShowed)
{
    // Qt's D-Bus connections need an application object to exist first.
    TestApplication();
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    QDBusConnection server = bus.Connect(QStringLiteral("fake notification server"));
    FakeNotificationServer fake;
    // The fake sits at the standard path and owns the standard service name, so the program's
    // connection reaches it as it would the desktop's own service.
    ASSERT_TRUE(server.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &fake));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.Notifications")));

    DBusNotifications notifications({}, bus.Connect(QStringLiteral("program")));
    notifications.Notify(u"meet @room 2", u"2001/11/28 9:45");
    // Answered before the service has told its number, the notice still
    // takes its notification with it once the number is known.
    notifications.Close();
    // Spinning the loop lets the reply to Notify arrive and the queued close go out, and the
    // deadline keeps a lost call from hanging the test.
    const QDeadlineTimer deadline(10000);
    while (fake.calls.size() < 2 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    ASSERT_EQ(fake.calls.size(), 2u);
    const QDBusMessage notify = fake.calls[0];
    EXPECT_EQ(notify.member(), QStringLiteral("Notify"));
    ASSERT_EQ(notify.arguments().size(), 8);
    // Notify takes eight arguments. Index 3 is the summary and index 6 the hints map, where
    // urgency 1 means normal.
    EXPECT_EQ(notify.arguments()[3].toString(), QStringLiteral("meet @room 2"));
    const QVariantMap hints = qdbus_cast<QVariantMap>(notify.arguments()[6]);
    EXPECT_EQ(hints.value(QStringLiteral("urgency")).toUInt(), 1u);
    const QDBusMessage close = fake.calls[1];
    EXPECT_EQ(close.member(), QStringLiteral("CloseNotification"));
    ASSERT_EQ(close.arguments().size(), 1);
    // Close names the number the fake returned, which shows the close waited for the reply.
    EXPECT_EQ(close.arguments()[0].toUInt(), kShownNumber);
}

}  // namespace
}  // namespace dz
