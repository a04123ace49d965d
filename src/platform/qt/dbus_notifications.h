#pragma once

#include "platform/desktop_notifications.h"

#include <QObject>

#include <functional>

namespace dz {

// Notifications through the freedesktop notification service on the
// session bus. Clicking one calls `activated`.
class DBusNotifications final : public QObject, public DesktopNotifications {
    Q_OBJECT

public:
    explicit DBusNotifications(std::function<void()> activated);

    void Notify(const std::u16string& summary, const std::u16string& body) override;

private slots:
    void OnActionInvoked(uint id, const QString& action);

private:
    std::function<void()> activated_;
    uint lastId_ = 0;
};

}  // namespace dz
