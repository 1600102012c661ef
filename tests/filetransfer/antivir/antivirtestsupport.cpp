// SPDX-License-Identifier: MIT
#include "antivirtestsupport.h"

#include "antivir/antivirusmanager.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

#include <functional>

namespace antivirtest {

QByteArray eicar()
{
    return QByteArrayLiteral("X5O!P%@AP[4\\PZX54(P^)7CC)7}$EICAR-STANDARD-ANTIVIRUS-TEST-FILE!$H+H*");
}

// Builds one line in ClamAV's hash-database form: the hex MD5 of the content, its size in bytes
// and a signature name, joined by colons. If the file cannot be opened, nothing is written but the
// path is still returned.
QString writeSignatureDatabase(const QString &folder)
{
    const QByteArray test = eicar();
    const QString path = folder + QStringLiteral("/tests.hdb");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QCryptographicHash::hash(test, QCryptographicHash::Md5).toHex() + ':'
                   + QByteArray::number(test.size()) + ":Eicar-Test-Signature\n");
    return path;
}

// The body goes after a shell line and gets a trailing newline. The owner-only read, write and
// execute bits are set after close so the file can be started as a program. A failed open still
// returns the path, which then names no file.
QString writeScript(const QString &folder, const QString &name, const QByteArray &body)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("#!/bin/sh\n" + body + '\n');
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return path;
}

bool waitFor(const std::function<bool()> &done)
{
    // A limit only so that a broken build fails instead of hanging; not a timing check.
    return QTest::qWaitFor(done, 120000);
}

} // namespace antivirtest

// Each of the three manager signals appends one line to events. The connections use this recorder
// as context, so they end when it is destroyed, and the lambdas run on the recorder's thread even
// if the manager emits elsewhere.
ScanRecorder::ScanRecorder(AntivirusManager &manager)
{
    connect(&manager, &AntivirusManager::scanCompleted, this, [this](const QString &path, bool haveViruses) {
        events << (haveViruses ? QStringLiteral("virus ") : QStringLiteral("clean ")) + path;
    });
    connect(&manager, &AntivirusManager::scanError, this,
            [this](const QString &path) { events << QStringLiteral("error ") + path; });
    connect(&manager, &AntivirusManager::allFilesScanned, this, [this] { events << QStringLiteral("all"); });
}
