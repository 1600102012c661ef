// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files the tests write, send and compare.
namespace TestFiles {

// size bytes of a sequence that seed picks; the same every time.
QByteArray patternBytes(qint64 size, int seed);
// Writes the file (making its folder); modified, when not 0, becomes its modification time.
bool writeFile(const QString &path, const QByteArray &bytes, qint64 modified = 0);
// The file's bytes, or "<missing>".
QByteArray readFile(const QString &path);
// The files below folder, relative to it, sorted.
QStringList filesUnder(const QString &folder);

} // namespace TestFiles
