// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files the host tests send and check: reproducible contents and a sorted listing.
namespace hostfiles {

// size bytes that depend on seed alone.
QByteArray patternBytes(qint64 size, int seed);
// Writes bytes to path, making its folders; with modified > 0 the file gets that time.
bool writeFile(const QString &path, const QByteArray &bytes, qint64 modified = 0);
// The file's bytes, or "<missing>".
QByteArray readFile(const QString &path);
// Every file below folder, hidden ones included, relative and sorted.
QStringList filesUnder(const QString &folder);

} // namespace hostfiles
