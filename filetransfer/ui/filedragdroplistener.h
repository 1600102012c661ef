// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <string>
#include <vector>

class IPluginHost;
class QDropEvent;

// Lets the user drop local files or folders on a partner's picture: they are handed to the host,
// which sends them to that partner. Installed as the picture's event filter.
class FileDragDropListener final : public QObject
{
public:
    FileDragDropListener(const std::string &targetUserId, IPluginHost *host, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sendDropped(const QDropEvent *event) const;

    std::string targetUserId;
    IPluginHost *host = nullptr;
    std::vector<std::string> userIds; // further recipients; none in the request dialog
};
