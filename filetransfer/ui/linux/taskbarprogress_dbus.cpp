// SPDX-License-Identifier: MIT
#include "ui/taskbarprogress.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

namespace {

const char launcherInterface[] = "com.canonical.Unity.LauncherEntry";
const char launcherPathPrefix[] = "/com/canonical/unity/launcherentry/";

QString applicationUri()
{
    QString name = QGuiApplication::desktopFileName();
    if (name.isEmpty())
        name = QCoreApplication::applicationName();
    if (!name.endsWith(QLatin1String(".desktop")))
        name += QLatin1String(".desktop");
    return QLatin1String("application://") + name;
}

// The launcher-entry protocol of the session bus: docks and panels that know it draw the
// progress on the application's entry and mark it urgent.
class DBusTaskbarProgress final : public QObject, public TaskbarProgress
{
public:
    explicit DBusTaskbarProgress(QWidget *window)
        : window(window)
        , appUri(applicationUri())
        , objectPath(QLatin1String(launcherPathPrefix) + QString::number(qHash(appUri)))
    {
        // The filter watches for activation so it can clear the urgent mark that flash sets.
        if (window)
            window->installEventFilter(this);
    }

    ~DBusTaskbarProgress() override
    {
        // Clears what this object turned on, so the dock keeps no stale bar or urgency after it is
        // gone.
        if (visible || urgent)
            update({{QStringLiteral("progress-visible"), false}, {QStringLiteral("urgent"), false}});
    }

    void setValue(int value) override
    {
        visible = true;
        // Input is in thousandths. For example, 250 gives 0.25, and values outside 0..1000 are
        // clamped, so 1500 shows a full bar.
        update({{QStringLiteral("progress"), qBound(0, value, 1000) / 1000.0},
                {QStringLiteral("progress-visible"), true}});
    }

    void setNoProgress() override
    {
        visible = false;
        update({{QStringLiteral("progress-visible"), false}});
    }

    void flash() override
    {
        // A timeout of 0 keeps the alert until the window is activated.
        if (window)
            QApplication::alert(window, 0);
        urgent = true;
        update({{QStringLiteral("urgent"), true}});
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the first activation after a flash clears urgency. Other events pass by untouched.
        if (urgent && watched == window && event->type() == QEvent::WindowActivate) {
            urgent = false;
            update({{QStringLiteral("urgent"), false}});
        }
        // Returns the base result, so no event is consumed here.
        return QObject::eventFilter(watched, event);
    }

private:
    void update(const QVariantMap &properties) const
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Without a session bus, every update is dropped with no error.
        if (!bus.isConnected())
            return;
        QDBusMessage signal = QDBusMessage::createSignal(objectPath, QLatin1String(launcherInterface),
                                                         QStringLiteral("Update"));
        signal << appUri << properties;
        bus.send(signal);
    }

    // The pointer becomes null if the window is destroyed first, so flash and the filter never
    // touch a deleted widget.
    QPointer<QWidget> window;
    const QString appUri;
    const QString objectPath;
    bool visible = false;
    bool urgent = false;
};

} // namespace

std::unique_ptr<TaskbarProgress> TaskbarProgress::create(QWidget *window)
{
    return std::make_unique<DBusTaskbarProgress>(window);
}
