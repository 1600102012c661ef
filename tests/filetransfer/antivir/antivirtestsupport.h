// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class AntivirusManager;

namespace antivirtest {

// The industry's harmless test file that every scanner reports as infected.
QByteArray eicar();
// A ClamAV signature database of our own that knows only the test file; returns its path.
QString writeSignatureDatabase(const QString &folder);
// An executable shell script with that body; returns its path.
QString writeScript(const QString &folder, const QString &name, const QByteArray &body);
// Waits for the event until the limit, serving the event loop meanwhile.
bool waitFor(const std::function<bool()> &done);

} // namespace antivirtest

// Collects a manager's reports on this thread: "clean <path>", "virus <path>",
// "error <path>" and "all", in the order they arrive.
class ScanRecorder final : public QObject
{
    Q_OBJECT
public:
    explicit ScanRecorder(AntivirusManager &manager);
    int allScanned() const { return static_cast<int>(events.count(QStringLiteral("all"))); }

    QStringList events;
};
