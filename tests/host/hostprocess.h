// SPDX-License-Identifier: MIT
#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

// One headless ft-host process of a test, with its printed lines.
class HostProcess final
{
public:
    HostProcess() = default;
    ~HostProcess();
    HostProcess(const HostProcess &) = delete;
    HostProcess &operator=(const HostProcess &) = delete;

    // Variables added to the next start's environment.
    void setVariable(const QString &name, const QString &value) { extraVariables.insert(name, value); }
    void start(const QStringList &arguments);
    qint64 pid() const { return process.processId(); }
    // Runs the host through this command (its arguments first), e.g. in another network namespace.
    void setLauncher(const QStringList &command) { launcher = command; }
    // Waits for a printed line that starts with prefix; the line, or empty when the process
    // ended or the bound passed first.
    QString waitForLine(const QString &prefix, int boundMs = 120000);
    // Waits for the process to end; its exit code, or -1 when it crashed or did not end. A
    // sanitizer report on its standard error fails the running test.
    int finish(int boundMs = 180000);
    void write(const QByteArray &command);
    void kill();
    bool hasLine(const QString &prefix);
    const QStringList &lines();
    QString transcript();

private:
    void readLines();
    void checkForSanitizerReport();

    QProcess process;
    QMap<QString, QString> extraVariables;
    QStringList launcher;
    QStringList printed;
    QByteArray partial;
    QByteArray errors;
    int scanned = 0;
};
