#pragma once

#include "alarm/alarm_notice_ticker.h"

#include <QDialog>
#include <QTimer>

namespace dz {

class Sound;
struct AlarmNotice;
struct Settings;

// Dialog 112, the alarm notice: the alarm text with OK and two snoozes,
// and below the text the alarms missed beside it, when there are any. It
// sounds while open, closes itself as if OK were pressed after the set
// time, and ends with the id of the button that closed it, or kClosedBox.
class AlarmNoticeDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kOk = 1;
    static constexpr int kText = 1071;
    static constexpr int kSnoozeFive = 1072;
    static constexpr int kSnoozeSet = 1073;
    static constexpr int kClosedBox = 2;
    static constexpr int kMissed = 1074;

    AlarmNoticeDialog(const Settings& settings, Sound& sound, const AlarmNotice& notice, QWidget* owner);
    ~AlarmNoticeDialog() override;

    // The control of that id; its object name is the id.
    QWidget* Control(int id) const;
    // One tick of the dialog's 100 ms timer.
    void Tick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void BuildControls(const Settings& settings, const AlarmNotice& notice);

    AlarmNoticeTicker ticker_;
    QTimer timer_;
    bool closed_ = false;
};

}  // namespace dz
