// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMainWindow>
#include <QStringList>

class PlainNotification;
class PluginHost;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;
class QVBoxLayout;

// The window of the stand-in client: contacts with their status, one conversation per contact
// with the plugin's notices and rendered events, the plugin's notifications with their buttons,
// drops of files onto a contact and the plugin's menu entries.
class HostWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HostWindow)

public:
    explicit HostWindow(PluginHost *host, QWidget *parent = nullptr);

    // The conversation markup of the plugin as HTML: [b], [br] and [furl=target]label[/furl].
    static QString markupToHtml(const QString &markup);
    // The local path a [furl] target names.
    static QString linkTarget(const QString &target);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void refreshContacts();
    void showConversation();
    void append(const QByteArray &userId, const QString &html);
    void onNotification(const PlainNotification &notification);
    void onNotificationRemoved(const QByteArray &sessionId);
    void onChooseUsers(const QByteArray &token);
    void onLink(const QUrl &url);
    void onSendFiles();
    QByteArray selectedUser() const;

    PluginHost *host = nullptr;
    QListWidget *listContacts = nullptr;
    QTextBrowser *textConversation = nullptr;
    QLineEdit *editMessage = nullptr;
    QWidget *notificationArea = nullptr;
    QVBoxLayout *notificationLayout = nullptr;
    QHash<QByteArray, QStringList> conversations;
    QHash<QByteArray, QWidget *> notifications;
};
