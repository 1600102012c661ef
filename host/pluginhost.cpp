// SPDX-License-Identifier: MIT
#include "pluginhost.h"

#include "hostrecord.h"
#include "hostrendersource.h"
#include "hosttransport.h"
#include "tlssession.h"
#include "wireformat.h"

#include "lib_qelvan/handover.h"
#include "lib_qelvan/tlsmanager.h"
#include "lib_qelvan/xmlnode.h"
#include "pluginapi/iplugin.h"
#include "pluginapi/ivariable.h"
#include "pluginapi/plainchatevent.h"
#include "pluginapi/plainimage.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QThread>

namespace {

using CreatePlugin = IPlugin *(*)(qelvan::TLSManager *);

// Gives an absolute, normalised UTF-8 path, so the plugin gets a char pointer with no "." parts
// and no trailing separator.
QByteArray folderBytes(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath()).toUtf8();
}

QImage initials(const QString &name, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A given name always maps to the same hue in 0..359; saturation and value are fixed, so only
    // the hue tells names apart.
    const uint hue = qHash(name) % 360;
    painter.setBrush(QColor::fromHsv(static_cast<int>(hue), 120, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(0, 0, size, size);
    QString letters;
    // Takes the first letter of each of the first two non-empty words, upper-cased: "ada king
    // lovelace" gives "AK". SkipEmptyParts keeps word.at(0) valid, and a blank name draws a plain
    // disc.
    for (const QString &word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (letters.size() < 2)
            letters += word.at(0).toUpper();
    }
    QFont font = painter.font();
    // The letters are 2/5 of the side: 48 * 2 / 5 = 19 pixels for the pictures userPicture asks
    // for.
    font.setPixelSize(size * 2 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letters);
    return image;
}

} // namespace

PluginHost::PluginHost(const Roster &roster, QByteArray userId, QByteArray loginKey, HostTransport *transport,
                       Options hostOptions, QObject *parent)
    : QObject(parent), rosterData(roster), ownUserId(std::move(userId)), ownLoginKey(std::move(loginKey)),
      options(std::move(hostOptions)), network(transport)
{
    // Kept as UTF-8 byte arrays because documentsFolder() and pluginDataFolder() return their
    // constData() to the plugin, so the pointers stay valid for as long as the host lives.
    documents = folderBytes(options.profileFolder + QStringLiteral("/Documents"));
    dataFolder = folderBytes(options.profileFolder + QStringLiteral("/data"));
    skinFolder = options.profileFolder + QStringLiteral("/skin");
}

PluginHost::~PluginHost()
{
    // A host destroyed while running still logs the plugin out and closes the transport's links.
    stop();
}

// The steps run in a fixed order: roster check, folders, skin icons, library, plugin object,
// signal wiring, login, and listening last. An early failure fills error and returns false with
// running still false, so stop() makes no call into the plugin.
bool PluginHost::start(QString &error)
{
    const Roster::User *self = rosterData.findUser(ownUserId);
    // The own user must be in the roster and must own the login key; a key owned by another user,
    // or by nobody, fails.
    if (!self || rosterData.ownerOfLogin(ownLoginKey) != self) {
        error = QStringLiteral("the user or the login is not in the roster");
        return false;
    }
    for (const QByteArray &folder : {documents, dataFolder}) {
        if (!QDir().mkpath(QString::fromUtf8(folder))) {
            error = QStringLiteral("cannot make %1").arg(QString::fromUtf8(folder));
            return false;
        }
    }
    if (!drawSkin()) {
        error = QStringLiteral("cannot draw the skin icons into %1").arg(skinFolder);
        return false;
    }
    library.setFileName(options.pluginPath);
    // ResolveAllSymbolsHint makes unresolved symbols fail when the library loads, so resolve
    // returns null and the message carries errorString().
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    const auto create = reinterpret_cast<CreatePlugin>(library.resolve("createPlugin"));
    if (!create) {
        error = QStringLiteral("cannot load the plugin: %1").arg(library.errorString());
        return false;
    }
    loaded = create(qelvan::TLSManager::instance());
    if (!loaded) {
        error = QStringLiteral("the plugin gave no object");
        return false;
    }
    network->setPluginVersion(loaded->version());
    // Both directions go to one slot, which recomputes presence from the roster and the transport
    // rather than from which signal fired.
    connect(network, &HostTransport::linkUp, this, &PluginHost::onLinkChanged);
    connect(network, &HostTransport::linkDown, this, &PluginHost::onLinkChanged);
    connect(network, &HostTransport::documentArrived, this, &PluginHost::onDocument);
    connect(network, &HostTransport::chatArrived, this, &PluginHost::onChat);
    connect(network, &HostTransport::eventArrived, this, &PluginHost::onEvent);
    connect(network, &HostTransport::contactChanged, this, &PluginHost::onContactChanged);
    connect(network, &HostTransport::dataConnectionArrived, this, &PluginHost::onDataConnection);

    // setHost comes before setLanguage and onLogin so the plugin can already call back into the
    // host while logging in.
    loaded->setHost(this);
    loaded->setLanguage(options.language.toUtf8().constData());
    loaded->onLogin();
    // running is set before listen; if listen fails, start returns false but stop() still logs the
    // plugin out.
    running = true;
    return network->listen(error);
}

void PluginHost::stop()
{
    // The links stay up while the plugin shuts down: it may still tell partners something.
    if (running && loaded) {
        // running is cleared before the plugin calls, so a second stop, or one reached from inside
        // onLogout, skips them; closeAll runs on every call.
        running = false;
        loaded->onLogout();
        loaded->shutdown();
    }
    if (network)
        network->closeAll();
}

quint16 PluginHost::port() const
{
    // 0 when there is no transport.
    return network ? network->port() : 0;
}

// Draws four 32x32 status icons into skin/filetransfer, overwriting existing files, and stops with
// false at the first folder or save failure. skinResource serves only these four names.
bool PluginHost::drawSkin()
{
    const QDir folder(skinFolder + QStringLiteral("/filetransfer"));
    if (!folder.mkpath(QStringLiteral(".")))
        return false;
    struct Icon {
        const char *name;
        QColor colour;
        int shape; // 0 tick, 1 cross, 2 bars, 3 exclamation
    };
    const Icon icons[] = {{"completed.png", QColor(46, 160, 67), 0},
                          {"failed.png", QColor(208, 52, 44), 1},
                          {"pause.png", QColor(90, 110, 140), 2},
                          {"bug.png", QColor(214, 136, 0), 3}};
    // Each icon is a coloured disc with a one-pixel margin, then a white glyph four pixels wide
    // with round caps.
    for (const Icon &icon : icons) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(icon.colour);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(1, 1, 30, 30);
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        switch (icon.shape) {
        case 0:
            painter.drawPolyline(QPolygon({QPoint(9, 16), QPoint(14, 21), QPoint(23, 11)}));
            break;
        case 1:
            painter.drawLine(10, 10, 22, 22);
            painter.drawLine(22, 10, 10, 22);
            break;
        case 2:
            painter.drawLine(12, 9, 12, 23);
            painter.drawLine(20, 9, 20, 23);
            break;
        // Any shape above 2 draws the exclamation mark: a stroke from y 8 to 18 and a dot at y 24.
        default:
            painter.drawLine(16, 8, 16, 18);
            painter.drawPoint(16, 24);
            break;
        }
        // Ends painting before saving, so the image is no longer held by an active painter.
        painter.end();
        if (!image.save(folder.filePath(QString::fromLatin1(icon.name))))
            return false;
    }
    return true;
}

void PluginHost::onUiThread(std::function<void()> work)
{
    // Runs inline on the host's own thread, keeping order with the caller's code. From any other
    // thread the work is queued and runs only when the host's event loop next turns.
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, handedOver(std::move(work)), Qt::QueuedConnection);
}

// Ids not in the roster are offline. Users of kind 1 and the own user always count as online;
// everyone else is online only while the transport reports a link to them.
bool PluginHost::isOnline(const QByteArray &id) const
{
    const Roster::User *user = rosterData.findUser(id);
    if (!user)
        return false;
    if (user->kind == 1 || id == ownUserId)
        return true;
    return network && network->isUserLinked(*user);
}

bool PluginHost::fillUser(HostUser &user, const QByteArray &id) const
{
    const Roster::User *entry = rosterData.findUser(id);
    if (!entry)
        return false;
    user.userId = entry->id.toStdString();
    user.loginName = entry->login.toStdString();
    user.name = entry->displayName.toStdU16String();
    user.first = entry->firstName.toStdU16String();
    user.last = entry->lastName.toStdU16String();
    user.userKind = entry->kind;
    // Offline gives 0. Online passes the stored status through, except that 0 becomes 1: stored 3
    // gives 3, stored 0 gives 1.
    user.userStatus = isOnline(id) ? (entry->status == 0 ? 1 : entry->status) : 0;
    return true;
}

// Fills a local HostUser and lets assign copy it into the plugin's object; false on a null object
// or when the own id has left the roster.
bool PluginHost::currentUser(IUser *user)
{
    HostUser self;
    if (!user || !fillUser(self, ownUserId))
        return false;
    user->assign(&self);
    return true;
}

bool PluginHost::findUser(IUser *user, const char *userId)
{
    HostUser found;
    if (!user || !userId || !fillUser(found, QByteArray(userId)))
        return false;
    user->assign(&found);
    return true;
}

// Both strings are copied at once because the plugin's pointers need not outlive the call. The
// return value only says whether the user was linked when called, not whether the possibly queued
// send succeeds; an unknown user gives false and nothing is sent.
bool PluginHost::sendPluginMessage(const char *userId, const char *document)
{
    if (!userId || !document)
        return false;
    const QByteArray id(userId);
    const QByteArray text(document);
    const Roster::User *user = rosterData.findUser(id);
    if (!user)
        return false;
    onUiThread([this, id, text] {
        emit documentSent(id, text);
        // The user is looked up again because the work may run later; a user removed meanwhile
        // still gets documentSent but no send.
        if (const Roster::User *recipient = rosterData.findUser(id))
            network->sendDocument(*recipient, text);
    });
    return network->isUserLinked(*user);
}

qelvan::IModuleConnection *PluginHost::openModuleConnection(const char *partnerId, const char *partnerLoginKey,
                                                            const char *sessionId)
{
    if (!partnerId || !partnerLoginKey || !sessionId || !network || !loaded)
        return nullptr;
    const Roster::User *owner = rosterData.ownerOfLogin(QByteArray(partnerLoginKey));
    // The login key must belong to partnerId in the roster and must not be this host's own, so the
    // plugin cannot open a data connection to itself or to another user's login.
    if (!owner || owner->id != QByteArray(partnerId) || QByteArray(partnerLoginKey) == ownLoginKey)
        return nullptr;
    qelvan::IModuleConnection *connection =
        network->openDataConnection(QByteArray(partnerLoginKey), QByteArray(sessionId), QByteArray(loaded->version()));
    // A failed attempt may still have run TLS on the plugin's thread: its state goes now, as a
    // closed connection's does.
    if (!connection)
        TlsSession::releaseThreadState();
    return connection;
}

void PluginHost::onDataConnection(const QByteArray &fromUserId, qelvan::IModuleConnection *connection)
{
    HostUser peer;
    // While the plugin is not running, or the sender is not in the roster, the host closes the
    // connection itself.
    if (!loaded || !running || !fillUser(peer, fromUserId)) {
        connection->close();
        return;
    }
    // A ConnectionException is caught here so it never reaches the transport's signal emission;
    // other exception types pass on.
    try {
        loaded->onIncomingConnection(&peer, connection);
    } catch (const qelvan::IModuleConnection::ConnectionException &) {
        // The plugin has closed it already.
    }
}

void PluginHost::postChatEvent(const char *text, const char *userId, const char *sessionId, int, const char *)
{
    // Kind and module name are ignored; null strings become empty, and all three are copied before
    // the possibly queued emit.
    const QString body = QString::fromUtf8(text ? text : "");
    const QByteArray user(userId ? userId : "");
    const QByteArray session(sessionId ? sessionId : "");
    onUiThread([this, body, user, session] { emit chatPosted(user, session, body); });
}

void PluginHost::showNotice(const char *text, int length)
{
    if (!text || length < 0)
        return;
    // Exactly length bytes are read, so the text need not end in a zero; length 0 shows an empty
    // notice.
    const QString body = QString::fromUtf8(text, length);
    onUiThread([this, body] { emit noticeShown(body); });
}

bool PluginHost::userPicture(const char *userId, IImage *image, int, int)
{
    HostUser user;
    if (!image || !userId || !fillUser(user, QByteArray(userId)))
        return false;
    // The network's picture of the contact when it has one, else its initials.
    const Roster::User *entry = rosterData.findUser(QByteArray(userId));
    // Both flag arguments are ignored. The result fits in 48x48: a 96x64 network picture becomes
    // 48x32, and the initials fallback is 48x48.
    QImage picture = network && entry ? network->userPicture(*entry) : QImage();
    picture = picture.isNull() ? initials(QString::fromStdU16String(user.name), 48)
                               : picture.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_ARGB32);
    // picture is local, so its bits are valid only during this call.
    image->setImage(picture.constBits(), picture.width(), picture.height());
    return true;
}

const char *PluginHost::skinResource(const char *name)
{
    if (!name)
        return nullptr;
    const QString wanted = QString::fromUtf8(name);
    static const QStringList drawn{QStringLiteral("filetransfer/completed.png"), QStringLiteral("filetransfer/failed.png"),
                                   QStringLiteral("filetransfer/pause.png"), QStringLiteral("filetransfer/bug.png")};
    // Only the names drawSkin made are answered: "filetransfer/pause.png" gives the skin folder
    // path plus that name, and anything else gives null.
    if (!drawn.contains(wanted))
        return nullptr;
    // The result points into the single skinPath member, so it stays valid only until the next
    // call; the lock serialises the assignments.
    std::lock_guard<std::mutex> guard(skinLock);
    skinPath = (skinFolder + QLatin1Char('/') + wanted).toStdString();
    return skinPath.c_str();
}

void PluginHost::dropFilesOnUsers(const char *const *userIds, int userCount, const char *const *paths, int pathCount,
                                  const char *)
{
    QStringList users;
    QStringList files;
    for (int i = 0; userIds && i < userCount; ++i)
        users << QString::fromUtf8(userIds[i]);
    for (int i = 0; paths && i < pathCount; ++i)
        files << QString::fromUtf8(paths[i]);
    // Always queued, even on the host's thread, so the plugin gets the drop after its current call
    // returns, not from inside it. Null arrays count as empty, and the last argument is ignored.
    QMetaObject::invokeMethod(this, handedOver([this, users, files] { sendFiles(users, files); }), Qt::QueuedConnection);
}

void PluginHost::sendFiles(const QStringList &userIds, const QStringList &paths)
{
    if (!loaded || !running)
        return;
    // Builds a "DRAG_DROP_FILES" command with one child under "users" named by each id and one
    // under "files" named by each path. partnerMayDeliver refuses this command from partners, so
    // only the host issues it.
    qelvan::XmlNode root;
    root.addChild("command")->setValue("DRAG_DROP_FILES");
    qelvan::XmlNode *users = root.addChild("users");
    for (const QString &id : userIds)
        users->addChild(id.toStdString());
    qelvan::XmlNode *files = root.addChild("files");
    for (const QString &path : paths)
        files->addChild(path.toStdString());
    const std::string document = root.toString();
    // The host's own order: no sender.
    loaded->onPluginMessage(nullptr, document.c_str());
}

void PluginHost::sendChat(const QByteArray &userId, const QString &text)
{
    const Roster::User *user = rosterData.findUser(userId);
    // Unknown users, the own user and text that is blank after trimming are ignored; the untrimmed
    // text is sent and echoed with fromPartner false.
    if (!user || userId == ownUserId || text.trimmed().isEmpty() || !network)
        return;
    network->sendChat(*user, text);
    emit chatMessage(userId, text, false);
}

void PluginHost::chooseUsers(const char *token, IUser **, int, int, bool, int)
{
    // Only the token is used; the window answers through answerChooseUsers with the same token.
    const QByteArray copy(token ? token : "");
    QMetaObject::invokeMethod(this, handedOver([this, copy] { emit chooseUsersRequested(copy); }), Qt::QueuedConnection);
}

void PluginHost::answerChooseUsers(const QByteArray &token, const QStringList &userIds)
{
    if (!loaded || !running)
        return;
    std::vector<HostUser> users;
    for (const QString &id : userIds) {
        HostUser user;
        // Ids not in the roster are dropped; when none remain, the choice counts as cancelled, so
        // the plugin cannot tell an empty choice from one of unknown ids.
        if (fillUser(user, id.toUtf8()))
            users.push_back(user);
    }
    if (users.empty()) {
        loaded->onUsersChoiceCancelled(token.constData());
        return;
    }
    // The pointers refer into users, which must not grow after this; both vectors live until
    // onUsersChosen returns.
    std::vector<IUser *> pointers;
    for (HostUser &user : users)
        pointers.push_back(&user);
    loaded->onUsersChosen(pointers.data(), static_cast<int>(pointers.size()), token.constData());
}

bool PluginHost::showNotification(INotification *notification)
{
    // Only PlainNotification objects, such as createNotification makes, are shown; a copy is
    // emitted so the plugin may release its object at once.
    auto *shown = dynamic_cast<PlainNotification *>(notification);
    if (!shown)
        return false;
    const PlainNotification copy = *shown;
    onUiThread([this, copy] { emit notificationShown(copy); });
    return true;
}

INotification *PluginHost::createNotification()
{
    // Objects the plugin gets from a create call are freed by the matching release call on the
    // host's side.
    return new PlainNotification;
}

void PluginHost::releaseNotification(INotification *notification)
{
    delete notification;
}

void PluginHost::removeNotification(const char *sessionId)
{
    const QByteArray session(sessionId ? sessionId : "");
    onUiThread([this, session] { emit notificationRemoved(session); });
}

bool PluginHost::postRecord(IRecord *record)
{
    // Any non-null record is accepted; nothing is stored or sent.
    return record != nullptr;
}

IRecord *PluginHost::createRecord()
{
    return new HostRecord;
}

void PluginHost::releaseRecord(IRecord *record)
{
    delete record;
}

bool PluginHost::postEvent(IChatEvent *event)
{
    if (!event)
        return false;
    // The numeric partner id becomes decimal text to match roster ids: partner 42 finds the user
    // "42". The event is stored locally and, if that user is still in the roster when the work
    // runs, sent to them.
    const QByteArray partner = QByteArray::number(static_cast<qulonglong>(event->partnerId()));
    const std::string text = event->text() ? event->text() : "";
    const QByteArray session(event->sessionId() ? event->sessionId() : "");
    onUiThread([this, partner, text, session] {
        emit eventStored(partner, session, text, false);
        // The conversation is shared: the partner's client keeps the event too.
        if (const Roster::User *user = rosterData.findUser(partner))
            network->sendEvent(*user, QByteArray::fromStdString(text), session);
    });
    return true;
}

IChatEvent *PluginHost::createEvent(uint64_t partnerId, const char *text, int flag)
{
    return new PlainChatEvent(partnerId, text, flag);
}

void PluginHost::releaseEvent(IChatEvent *event)
{
    delete event;
}

IImage *PluginHost::createImage()
{
    return new PlainImage;
}

void PluginHost::releaseImage(IImage *image)
{
    delete image;
}

void PluginHost::openLink(const char *link, IVariable *)
{
    // The result variable is ignored; a null link opens an empty target.
    const QString target = QString::fromUtf8(link ? link : "");
    onUiThread([this, target] { emit linkOpened(target); });
}

void PluginHost::formatDisplayName(IVariable *name, int maxLength)
{
    if (!name || maxLength <= 0)
        return;
    const QString text = QString::fromUtf8(name->value());
    // Only names longer than maxLength UTF-16 units change, and they end up exactly maxLength
    // long: "Alexandra" with 5 becomes "Alex…".
    if (text.size() <= maxLength)
        return;
    const QByteArray shortened = (text.left(maxLength - 1) + QChar(0x2026)).toUtf8();
    name->setValue(shortened.constData(), static_cast<unsigned>(shortened.size()));
}

QString PluginHost::render(const std::string &text, bool fromPartner, uint64_t partnerId)
{
    // Without a plugin the raw text comes back. Otherwise one HostRenderSource serves as both the
    // plugin's input and its output.
    if (!loaded)
        return QString::fromStdString(text);
    HostRenderSource source(text, fromPartner, partnerId);
    loaded->renderChatEvent(&source, &source);
    return QString::fromStdString(source.rendered);
}

bool PluginHost::partnerMayDeliver(const QByteArray &document)
{
    // Read the command exactly as the plugin will: with its own parser, up to the first zero.
    qelvan::XmlNode root;
    root.parse(std::string(document.constData()));
    // False only for the DRAG_DROP_FILES command; every other command may pass.
    return root.child("command")->value() != "DRAG_DROP_FILES";
}

void PluginHost::onLinkChanged(const QByteArray &loginKey)
{
    const Roster::User *user = rosterData.ownerOfLogin(loginKey);
    // Logins not in the roster are ignored.
    if (user)
        reportPresence(*user);
}

void PluginHost::reportPresence(const Roster::User &user)
{
    if (user.id == ownUserId || !loaded || !running)
        return;
    const bool online = isOnline(user.id);
    // A user with no earlier report counts as offline, so a first report is a change only when the
    // user is online, and repeated link signals produce one report.
    if (reportedOnline.value(user.id, false) == online)
        return;
    reportedOnline.insert(user.id, online);
    emit presenceChanged(user.id, online);
    HostUser copy;
    fillUser(copy, user.id);
    loaded->onUserStatusChanged(&copy);
}

void PluginHost::onContactChanged(const QByteArray &userId)
{
    if (!loaded || !running || userId == ownUserId)
        return;
    const Roster::User *user = rosterData.findUser(userId);
    if (!user) {
        // The transport reported it offline while it was still known.
        reportedOnline.remove(userId);
        emit contactChanged(userId, false);
        return;
    }
    HostUser copy;
    fillUser(copy, userId);
    loaded->onUserInfoChanged(&copy);
    emit contactChanged(userId, true);
    // The plugin learns the new details first, then presence is recomputed for the same user.
    reportPresence(*user);
}

const Roster::User *PluginHost::sender(const QByteArray &loginKey) const
{
    // Null while the plugin is not running, so document, chat and event traffic is dropped then.
    return loaded && running ? rosterData.ownerOfLogin(loginKey) : nullptr;
}

void PluginHost::onDocument(const QByteArray &loginKey, const QByteArray &document)
{
    const Roster::User *owner = sender(loginKey);
    if (!owner)
        return;
    // Checks run in order: size limit, then command filter; only a document passing both is
    // signalled and given to the plugin with the sender's details.
    if (document.size() > WireFormat::MaxDocument) {
        emit partnerDocumentRefused(owner->id, document.size());
        return;
    }
    if (!partnerMayDeliver(document)) {
        emit partnerDocumentDropped(owner->id);
        return;
    }
    HostUser from;
    fillUser(from, owner->id);
    emit documentReceived(owner->id, document);
    loaded->onPluginMessage(&from, document.constData());
}

void PluginHost::onChat(const QByteArray &loginKey, const QString &text)
{
    // Partner chat only reaches the window; the plugin is not called.
    if (const Roster::User *owner = sender(loginKey))
        emit chatMessage(owner->id, text, true);
}

void PluginHost::onEvent(const QByteArray &loginKey, const QByteArray &text, const QByteArray &sessionId)
{
    // The partner's copy of a conversation event: its partner is this side's user.
    if (const Roster::User *owner = sender(loginKey))
        emit eventStored(owner->id, sessionId, text.toStdString(), true);
}
