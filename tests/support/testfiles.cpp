// SPDX-License-Identifier: MIT
#include "testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace TestFiles {

QByteArray patternBytes(qint64 size, int seed)
{
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    // The state starts from seed, and each byte is the top 8 bits of the next linear congruential
    // step, so the same size and seed always give the same bytes.
    quint32 state = 2166136261u ^ static_cast<quint32>(seed);
    for (qint64 i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[static_cast<int>(i)] = static_cast<char>(state >> 24);
    }
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes, qint64 modified)
{
    // mkpath creates any missing parent folders; its result is not checked, so a failure shows up
    // when open fails.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Flushed before the time is set, or the write on close would move it again.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    // modified is in seconds since the epoch; a value of 0 or less keeps the time of the write.
    if (modified > 0)
        file.setFileTime(QDateTime::fromSecsSinceEpoch(modified), QFileDevice::FileModificationTime);
    return true;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives marker bytes, so comparing it with expected contents
    // fails instead of matching an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList filesUnder(const QString &folder)
{
    QStringList found;
    // Hidden and System bring in files the default filter would skip, and sorting makes the list
    // independent of walk order.
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext())
        found << QDir(folder).relativeFilePath(walk.next());
    found.sort();
    return found;
}

} // namespace TestFiles
