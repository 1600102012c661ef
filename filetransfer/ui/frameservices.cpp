// SPDX-License-Identifier: MIT
#include "ui/frameservices.h"

#include "messageboxes.h"
#include "plugincontext.h"
#include "pluginimpl.h"
#include "variableimpl.h"

#include "pluginapi/iimage.h"
#include "pluginapi/ipluginhost.h"
#include "pluginapi/iuser.h"

#include <QCloseEvent>
#include <QFileInfo>

#include <cstring>

namespace frameservices {

namespace {

// Every helper looks up PluginContext::instance() on each call and copes with a null result,
// returning an empty or false value instead.
IPluginHost *host()
{
    PluginContext *context = PluginContext::instance();
    return context ? context->host : nullptr;
}

} // namespace

QString applicationName()
{
    PluginContext *context = PluginContext::instance();
    return context ? context->applicationName() : QString();
}

QString menuTitle()
{
    // A null title gives an empty QString.
    const char16_t *title = PluginImpl::instance().menuTitle();
    return title ? QString::fromUtf16(title) : QString();
}

bool allowClose(QCloseEvent *event)
{
    IPluginHost *h = host();
    // With no host the answer is false.
    return h && h->allowClose(event);
}

bool askQuestion(QWidget *parent, const QString &title, const QString &text)
{
    return MessageBoxes::question(parent, title, text);
}

bool autoCloseSetting(bool sending)
{
    PluginContext *context = PluginContext::instance();
    if (!context)
        return false;
    // true picks the send flag and false the receive flag. With no context the answer is false.
    return sending ? context->settings.sendAutoClose : context->settings.receiveAutoClose;
}

QIcon skinIcon(const char *name)
{
    IPluginHost *h = host();
    const char *path = h ? h->skinResource(name) : nullptr;
    const QString file = QString::fromUtf8(path ? path : "");
    // The skin file is used only when the host gives a non-empty path that exists. Otherwise skin
    // is a null QIcon.
    const QIcon skin = !file.isEmpty() && QFileInfo::exists(file) ? QIcon(file) : QIcon();
    // The desktop's icon theme first, so that the states look like the rest of the desktop.
    static const struct {
        const char *skin;
        const char *theme;
    } themed[] = {
        {"filetransfer/completed.png", "emblem-ok-symbolic"},
        {"filetransfer/failed.png", "dialog-error"},
        {"filetransfer/pause.png", "media-playback-pause"},
        {"filetransfer/bug.png", "security-low"},
    };
    // Names are compared by content, so only an exact match such as "filetransfer/failed.png" uses
    // the theme icon with the skin as fallback. Every other name returns the skin icon directly.
    for (const auto &entry : themed) {
        if (qstrcmp(entry.skin, name) == 0)
            return QIcon::fromTheme(QLatin1String(entry.theme), skin);
    }
    return skin;
}

QString formatDisplayName(const IUser &user)
{
    const QString name = QString::fromUtf16(user.displayName());
    IPluginHost *h = host();
    if (!h)
        return name;
    // The display name goes into the variable as UTF-8. The host rewrites it in place, and the
    // result is read back as UTF-8.
    VariableImpl variable(name.toStdString());
    h->formatDisplayName(&variable, 32);
    return QString::fromUtf8(variable.value());
}

QImage userPicture(const char *userId)
{
    IPluginHost *h = host();
    if (!h)
        return QImage();
    IImage *image = h->createImage();
    if (!image)
        return QImage();
    QImage picture;
    // Pixels are copied only when the host filled the image and both sides are between 1 and 4096.
    // The copy assumes 4 bytes per pixel with no row padding, so 64×48 gives 12288 bytes. ARGB32
    // rows have no padding either.
    if (h->userPicture(userId, image, 0, 0) && image->bits() && image->width() > 0 && image->height() > 0
        && image->width() <= 4096 && image->height() <= 4096) {
        picture = QImage(image->width(), image->height(), QImage::Format_ARGB32);
        std::memcpy(picture.bits(), image->bits(), static_cast<size_t>(image->width()) * image->height() * 4);
    }
    // The image is released whether or not it was copied, once createImage has returned one.
    h->releaseImage(image);
    return picture;
}

bool canSendTo(const IUser &user)
{
    // const_cast is needed because canSendTo takes a non-const IUser pointer.
    return PluginImpl::instance().canSendTo(const_cast<IUser *>(&user), 4);
}

void sendFiles(const char *userId, const QStringList &paths)
{
    // The single user id becomes a one-element recipient list. With no context nothing is sent.
    if (PluginContext *context = PluginContext::instance())
        context->send({QString::fromUtf8(userId)}, paths);
}

void removeSession(const std::string &sessionId)
{
    if (PluginContext *context = PluginContext::instance())
        context->sessions.removeSession(sessionId);
}

} // namespace frameservices
