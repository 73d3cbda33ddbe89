#include "RunSteps.h"
#include "TickTimer.h"
#include "Tracker.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

using namespace std::chrono_literals;

namespace {

class QuietSteps : public RunSteps
{
public:
    TickTimer *timer = nullptr;
    void startSound() override {}
    void setTickTimerEnabled(bool enabled) override { timer->setEnabled(enabled); }
    void setReminderEnabled(bool) override {}
    void setTrayHint(const std::string &) override {}
    void notificationCheck() override {}
    void inactivityCheck() override {}
    void stopSound() override {}
    bool saveSettings() override { return true; }
    bool appendLogLine(const std::string &, std::int32_t, std::int32_t) override { return true; }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QuietSteps steps;
    TickTimer timer(1000ms);
    steps.timer = &timer;
    Tracker tracker(steps);
    tracker.showElapsedTime(0);
    tracker.showTaskTotal();

    QWidget window;
    auto *display = new QLabel;
    auto *total = new QLabel;
    auto *start = new QPushButton("Start");
    auto *stop = new QPushButton("Stop");
    auto mirror = [&] {
        display->setText(QString::fromStdString(tracker.displayText()));
        total->setText(QString::fromStdString(tracker.totalText()));
        start->setEnabled(tracker.controls().startEnabled);
        stop->setEnabled(tracker.controls().stopEnabled);
    };
    QObject::connect(start, &QPushButton::clicked, [&] { tracker.start(); mirror(); });
    QObject::connect(stop, &QPushButton::clicked, [&] { tracker.stop(); mirror(); });
    QObject::connect(&timer, &TickTimer::timeout, [&] { tracker.tick(); mirror(); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(start);
    buttons->addWidget(stop);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(display);
    layout->addWidget(total);
    layout->addLayout(buttons);
    mirror();
    window.show();
    return app.exec();
}
