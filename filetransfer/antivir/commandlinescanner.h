// SPDX-License-Identifier: MIT
#pragma once

#include "antivir/scanresult.h"

#include <QString>
#include <QStringList>

#include <atomic>

// Scans with the user's own command-line tool: its executable and an argument template in
// which "$path" stands for the file. The file name comes from the partner, so the command
// is never put together as one line for a shell: the template is split into arguments
// first and "$path" is replaced inside each of them.
class CommandLineScanner final
{
public:
    // A surrounding pair of double quotes is dropped; no shell will read it.
    void setExecutable(const QString &path);
    void setArgumentTemplate(const QString &argumentTemplate);
    const QString &executable() const { return program; }

    // Exit 0: clean, or gone when the tool removed the file; any other exit: virus, or gone.
    // Not started, crashed, or stopped through keepRunning: NotRun.
    ScanResult scan(const QString &path, const std::atomic<bool> &keepRunning) const;

    // The words of text as a shell would split them, without expanding anything: blanks
    // separate, '...' is literal, "..." keeps blanks and lets a backslash escape " \ $ `,
    // a backslash outside quotes escapes the next character.
    static QStringList splitArguments(const QString &text);
    // The arguments for path: the template's words with "$path" replaced in each; an empty
    // template gives the path alone, a template without "$path" gets the path appended.
    static QStringList buildArguments(const QString &argumentTemplate, const QString &path);

private:
    QString program;
    QString argumentTemplate;
};
