#pragma once

#include "seams/desktop_notifications.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace dz {

// Notifications through the freedesktop notification service on the
// session bus, at normal urgency. Clicking one calls `activated`; a new
// one takes the place of the last.
class DBusNotifications final : public QObject, public DesktopNotifications {
    Q_OBJECT

public:
    explicit DBusNotifications(std::function<void()> activated, QDBusConnection bus = QDBusConnection::sessionBus());

    void Notify(const std::u16string& summary, const std::u16string& body) override;
    void Close() override;

private slots:
    void OnActionInvoked(uint id, const QString& action);

private:
    std::function<void()> activated_;
    QDBusConnection bus_;
    uint lastId_ = 0;  // 0: none shown, or closed
    int pending_ = 0;  // notifications sent whose number has not come back
    bool closeWhenShown_ = false;
};

}  // namespace dz
