// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

#include <string>

class IUser;
class QCloseEvent;
class QWidget;

// What the transfer window and its frames ask of the plugin and the host. Every call is
// harmless without a plugin context (no host connected).
namespace frameservices {

QString applicationName();
QString menuTitle();
// The host lets the window close without asking.
bool allowClose(QCloseEvent *event);
// A question box with Yes and No, No being the default; true for Yes.
bool askQuestion(QWidget *parent, const QString &title, const QString &text);
// The close-when-finished default of a new frame.
bool autoCloseSetting(bool sending);
// The host's skin picture of that name, empty when it has none.
QIcon skinIcon(const char *name);
// The partner's display name in the host's shown form.
QString formatDisplayName(const IUser &user);
// The user's picture from the host; null when there is none.
QImage userPicture(const char *userId);
// Whether files dropped on a frame may go to that user.
bool canSendTo(const IUser &user);
// Sends the paths ("/" form) to one recipient.
void sendFiles(const char *userId, const QStringList &paths);
void removeSession(const std::string &sessionId);

} // namespace frameservices
