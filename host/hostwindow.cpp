// SPDX-License-Identifier: MIT
#include "hostwindow.h"

#include "pluginhost.h"

#include "pluginapi/iplugin.h"
#include "pluginapi/plainnotification.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Draws a 32x32 filled circle with the name's first letter in white, upper-cased; an empty name
// gives a circle with no letter.
QIcon initialsIcon(const QString &name, bool online)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // An online contact gets a hue of the name's hash modulo 360 (0..359), so equal names share a
    // colour; an offline contact is always grey.
    painter.setBrush(online ? QColor::fromHsv(static_cast<int>(qHash(name) % 360), 120, 200) : QColor(160, 160, 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(0, 0, 32, 32);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, name.left(1).toUpper());
    // The style's tint of a selected row would wash the initial out.
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

} // namespace

HostWindow::HostWindow(PluginHost *pluginHost, QWidget *parent) : QMainWindow(parent), host(pluginHost)
{
    setupUi();
    connect(host, &PluginHost::presenceChanged, this, &HostWindow::refreshContacts);
    connect(host, &PluginHost::contactChanged, this, &HostWindow::refreshContacts);
    connect(host, &PluginHost::noticeShown, this,
            [this](const QString &text) { append(selectedUser(), QStringLiteral("<i>%1</i>").arg(text.toHtmlEscaped())); });
    connect(host, &PluginHost::chatPosted, this, [this](const QByteArray &user, const QByteArray &, const QString &text) {
        append(user, markupToHtml(text));
    });
    connect(host, &PluginHost::eventStored, this,
            [this](const QByteArray &partner, const QByteArray &, const std::string &text, bool fromPartner) {
                // The plugin renders the stored text. The partner id is parsed as a number, which
                // gives 0 when it is not numeric.
                append(partner, markupToHtml(host->render(text, fromPartner, partner.toULongLong())));
            });
    connect(host, &PluginHost::chatMessage, this, [this](const QByteArray &user, const QString &text, bool fromPartner) {
        HostUser who;
        // The name shown is the partner's for incoming text and the host user's own for outgoing
        // text, but the line is always filed under the partner's conversation.
        host->fillUser(who, fromPartner ? user : host->userId());
        append(user, QStringLiteral("<b>%1:</b> %2").arg(QString::fromStdU16String(who.name).toHtmlEscaped(),
                                                         text.toHtmlEscaped()));
    });
    connect(host, &PluginHost::notificationShown, this, &HostWindow::onNotification);
    connect(host, &PluginHost::notificationRemoved, this, &HostWindow::onNotificationRemoved);
    connect(host, &PluginHost::chooseUsersRequested, this, &HostWindow::onChooseUsers);
    connect(host, &PluginHost::linkOpened, this, [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    // Fills the list once at start; with nothing selected yet, the first contact becomes current.
    refreshContacts();
}

void HostWindow::setupUi()
{
    // Every window of the client without one of its own, the contact picker included.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("user-available"), initialsIcon(QStringLiteral("T"), true)));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *splitter = new QSplitter(central);
    listContacts = new QListWidget(splitter);
    listContacts->setObjectName(QStringLiteral("listContacts"));
    // Drops land on the viewport, so it must accept them. Its events go through eventFilter, which
    // turns a file drop into a send.
    listContacts->setAcceptDrops(true);
    listContacts->viewport()->setAcceptDrops(true);
    listContacts->viewport()->installEventFilter(this);
    textConversation = new QTextBrowser(splitter);
    textConversation->setObjectName(QStringLiteral("textConversation"));
    // Link clicks reach onLink through anchorClicked instead of the browser trying to navigate to
    // a furl: URL.
    textConversation->setOpenLinks(false);
    // The conversation pane takes the extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    editMessage = new QLineEdit(central);
    editMessage->setObjectName(QStringLiteral("editMessage"));
    connect(editMessage, &QLineEdit::returnPressed, this, [this] {
        // Nothing is sent without a selected contact or with a blank message. The text goes out
        // untrimmed and the field is cleared only after a send.
        if (selectedUser().isEmpty() || editMessage->text().trimmed().isEmpty())
            return;
        host->sendChat(selectedUser(), editMessage->text());
        editMessage->clear();
    });
    layout->addWidget(editMessage);
    notificationArea = new QWidget(central);
    notificationArea->setObjectName(QStringLiteral("notificationArea"));
    notificationLayout = new QVBoxLayout(notificationArea);
    notificationLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(notificationArea);
    setCentralWidget(central);

    IPlugin *plugin = host->plugin();
    // Without a plugin the menu and its send entry still exist, with empty titles, so their object
    // names are always present.
    QMenu *menu = menuBar()->addMenu(plugin ? QString::fromUtf16(plugin->menuTitle()) : QString());
    menu->setObjectName(QStringLiteral("menuPlugin"));
    QAction *send = menu->addAction(plugin ? QString::fromUtf16(plugin->actionTitle()) : QString());
    send->setObjectName(QStringLiteral("actionSendFiles"));
    connect(send, &QAction::triggered, this, &HostWindow::onSendFiles);
    QAction *settings = menu->addAction(tr("Settings…"));
    settings->setObjectName(QStringLiteral("actionSettings"));
    connect(settings, &QAction::triggered, this, [this] {
        if (IPlugin *loaded = host->plugin())
            loaded->showSettings();
    });

    connect(listContacts, &QListWidget::currentItemChanged, this, &HostWindow::showConversation);
    connect(listContacts, &QListWidget::itemDoubleClicked, this, &HostWindow::onSendFiles);
    connect(textConversation, &QTextBrowser::anchorClicked, this, &HostWindow::onLink);
    // Runs after the widgets exist, because it sets the placeholder of editMessage.
    retranslateUi();
    resize(720, 480);
}

void HostWindow::retranslateUi()
{
    HostUser self;
    // The result of fillUser is not checked, so the title shows whatever name it leaves in self.
    host->fillUser(self, host->userId());
    setWindowTitle(tr("Tavrin - %1").arg(QString::fromStdU16String(self.name)));
    editMessage->setPlaceholderText(tr("Message"));
}

QByteArray HostWindow::selectedUser() const
{
    const QListWidgetItem *item = listContacts->currentItem();
    return item ? item->data(Qt::UserRole).toByteArray() : QByteArray();
}

void HostWindow::refreshContacts()
{
    // The selection is kept by user id, because clear() destroys every item.
    const QByteArray selected = selectedUser();
    listContacts->clear();
    for (const Roster::User &user : host->roster().users()) {
        if (user.id == host->userId())
            continue;
        const bool online = host->isOnline(user.id);
        auto *item = new QListWidgetItem(initialsIcon(user.displayName, online),
                                         QStringLiteral("%1 (%2)").arg(user.displayName,
                                                                       online ? tr("online") : tr("offline")),
                                         listContacts);
        item->setData(Qt::UserRole, user.id);
        // A previously selected id is selected again when its contact is re-added. With no earlier
        // selection, count() is 1 right after the first item, so that first contact is selected.
        if (user.id == selected || (selected.isEmpty() && listContacts->count() == 1))
            listContacts->setCurrentItem(item);
    }
}

void HostWindow::showConversation()
{
    // An id with no history gives an empty list and so an empty view.
    textConversation->setHtml(conversations.value(selectedUser()).join(QStringLiteral("<br>")));
}

void HostWindow::append(const QByteArray &userId, const QString &html)
{
    // History is kept for every contact but redrawn only for the shown one. Each redraw replaces
    // the whole HTML of the view.
    conversations[userId].append(html);
    if (userId == selectedUser())
        showConversation();
}

QString HostWindow::markupToHtml(const QString &markup)
{
    // Escaping comes before the tags are replaced, so the plugin's text cannot add other HTML.
    // Because of this, the [furl] target and label are already escaped, and onLink undoes that.
    QString html = markup.toHtmlEscaped();
    html.replace(QStringLiteral("[b]"), QStringLiteral("<b>"));
    html.replace(QStringLiteral("[/b]"), QStringLiteral("</b>"));
    html.replace(QStringLiteral("[br]"), QStringLiteral("<br>"));
    // A target runs up to the first "]" and a label up to the nearest "[/furl]", so links do not
    // nest. For example, "[furl=C:\a]x[/furl]" becomes a link to "furl:C%3A%5Ca" labelled "x".
    static const QRegularExpression link(QStringLiteral("\\[furl=([^\\]]*)\\](.*?)\\[/furl\\]"));
    QString out;
    int at = 0;
    auto matches = link.globalMatch(html);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Text between links is copied unchanged.
        out += html.mid(at, match.capturedStart() - at);
        // Every byte of the target but letters and digits is encoded: it cannot leave the attribute.
        const QString href = QStringLiteral("furl:") + QString::fromLatin1(QUrl::toPercentEncoding(match.captured(1)));
        out += QStringLiteral("<a href=\"%1\">%2</a>").arg(href, match.captured(2));
        at = match.capturedEnd();
    }
    // The tail after the last link; with no link at all the result equals the escaped text.
    out += html.mid(at);
    return out;
}

QString HostWindow::linkTarget(const QString &target)
{
    QString path = target;
    // Characters 2 and 3 become "[" and "]", since a "]" would end the target in markupToHtml's
    // pattern. Backslashes become slashes, so "C:\x\y" becomes "C:/x/y".
    path.replace(QChar(2), QLatin1Char('['));
    path.replace(QChar(3), QLatin1Char(']'));
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

void HostWindow::onLink(const QUrl &url)
{
    // Links of any other scheme are ignored.
    if (url.scheme() != QLatin1String("furl"))
        return;
    // The text was HTML-escaped before it became a link.
    QString target = QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    target.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#x27;"), QStringLiteral("'"));
    const QString path = linkTarget(target);
    // Only a path that exists is opened; otherwise the click does nothing.
    if (QFileInfo::exists(path))
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HostWindow::onNotification(const PlainNotification &notification)
{
    // A new notification for the same session replaces the earlier frame.
    onNotificationRemoved(QByteArray::fromStdString(notification.session));
    auto *frame = new QWidget(notificationArea);
    frame->setObjectName(QStringLiteral("notification"));
    auto *row = new QHBoxLayout(frame);
    // The description is escaped and then newlines become <br> under rich text, so line breaks
    // show while the text cannot add markup.
    auto *text = new QLabel(QString::fromStdU16String(notification.description).toHtmlEscaped().replace(
                                QLatin1Char('\n'), QStringLiteral("<br>")),
                            frame);
    text->setTextFormat(Qt::RichText);
    row->addWidget(text, 1);
    for (const PlainNotification::Action &action : notification.actions) {
        auto *button = new QPushButton(QString::fromStdU16String(action.label), frame);
        button->setObjectName(QStringLiteral("btnNotification%1").arg(action.id));
        button->setToolTip(QString::fromStdU16String(action.description));
        row->addWidget(button);
        const unsigned id = action.id;
        // The notification is captured by value. Each click hands the plugin a fresh copy together
        // with the action id of its own button.
        connect(button, &QPushButton::clicked, this, [this, notification, id] {
            PlainNotification copy = notification;
            if (IPlugin *plugin = host->plugin())
                plugin->onNotificationAction(&copy, static_cast<int>(id));
        });
    }
    notificationLayout->addWidget(frame);
    // Frames are found by session id. Each frame is owned by notificationArea, and the map is what
    // lets onNotificationRemoved find it.
    notifications.insert(QByteArray::fromStdString(notification.session), frame);
}

void HostWindow::onNotificationRemoved(const QByteArray &sessionId)
{
    // An unknown session does nothing. take() drops the entry, so a second removal is also a
    // no-op. Deletion is deferred to the event loop.
    if (QWidget *frame = notifications.take(sessionId))
        frame->deleteLater();
}

// Shows a modal list of every contact except the host user, all unchecked, and returns the checked
// ids.
void HostWindow::onChooseUsers(const QByteArray &token)
{
    QDialog picker(this);
    picker.setObjectName(QStringLiteral("contactPicker"));
    picker.setWindowTitle(tr("Choose contacts"));
    auto *layout = new QVBoxLayout(&picker);
    auto *list = new QListWidget(&picker);
    list->setObjectName(QStringLiteral("listPicker"));
    for (const Roster::User &user : host->roster().users()) {
        if (user.id == host->userId())
            continue;
        auto *item = new QListWidgetItem(user.displayName, list);
        item->setData(Qt::UserRole, user.id);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &picker);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &picker, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &picker, &QDialog::reject);
    QStringList chosen;
    // Cancel leaves the list empty, but the host is still answered for the token.
    if (picker.exec() == QDialog::Accepted) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked)
                chosen << QString::fromUtf8(list->item(i)->data(Qt::UserRole).toByteArray());
        }
    }
    host->answerChooseUsers(token, chosen);
}

void HostWindow::onSendFiles()
{
    IPlugin *plugin = host->plugin();
    const QByteArray id = selectedUser();
    HostUser user;
    // Needs a loaded plugin, a selected contact and a user that fillUser can fill; otherwise the
    // action does nothing.
    if (!plugin || id.isEmpty() || !host->fillUser(user, id))
        return;
    plugin->sendTo(&user, 0);
}

bool HostWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the contact list's viewport is handled here; every other object gets the base handling.
    if (watched != listContacts->viewport())
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto *drag = static_cast<QDropEvent *>(event);
        // A drag is accepted only when it carries URLs and hovers over a contact. Returning false
        // leaves the event to the list's own handling.
        if (drag->mimeData()->hasUrls() && listContacts->itemAt(drag->pos())) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QListWidgetItem *item = listContacts->itemAt(drop->pos());
        QStringList paths;
        for (const QUrl &url : drop->mimeData()->urls()) {
            // Only local files are kept. A drop with none of them, or one off any contact, is not
            // accepted.
            if (url.isLocalFile())
                paths << url.toLocalFile();
        }
        if (!item || paths.isEmpty())
            return false;
        drop->acceptProposedAction();
        // The files go to the single contact under the drop point.
        host->sendFiles({QString::fromUtf8(item->data(Qt::UserRole).toByteArray())}, paths);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void HostWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Emitted after the base handling. main quits on this signal because the application does not
    // quit when its last window closes.
    emit closed();
}
