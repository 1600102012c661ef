// SPDX-License-Identifier: MIT
#include "userobj.h"

#include <QCoreApplication>
#include <QString>

namespace {

std::string utf8(const char *text)
{
    return text ? std::string(text) : std::string();
}

std::u16string utf16(const char16_t *text)
{
    return text ? std::u16string(text) : std::u16string();
}

std::u16string toU16(const QString &text)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size()));
}

QString fromU16(const std::u16string &text)
{
    return QString::fromUtf16(text.data(), static_cast<int>(text.size()));
}

} // namespace

void UserObj::clear()
{
    assign(nullptr);
}

void UserObj::assign(const IUser *other)
{
    if (other == this)
        return;
    if (!other) {
        reset();
        return;
    }
    copyFields(*other);
    // A contact of kind 1 always reads as online.
    if (userKind == 1)
        userStatus = 1;
    statusName = toU16(statusNameOf(userStatus));
    if (shownName.empty())
        shownName = nameFromParts();
}

void UserObj::reset()
{
    userId.clear();
    loginName.clear();
    shownName.clear();
    first.clear();
    last.clear();
    for (auto &detail : details)
        detail.clear();
    items.clear();
    extra.clear();
    statusMessage.clear();
    statusName.clear();
    userStatus = 0;
    userKind = 0;
    userTag.clear();
}

void UserObj::copyFields(const IUser &other)
{
    userStatus = other.status();
    // The other's status text is its custom text when it has one; the name is ours to make.
    statusMessage = other.hasStatusMessage() ? utf16(other.statusText()) : std::u16string();
    userId = utf8(other.id());
    shownName = utf16(other.displayName());
    loginName = utf8(other.login());
    first = utf16(other.firstName());
    last = utf16(other.lastName());
    details[0] = utf16(other.detail1());
    details[1] = utf16(other.detail2());
    details[2] = utf16(other.detail3());
    details[3] = utf16(other.detail4());
    details[4] = utf16(other.detail5());
    items.clear();
    const int count = other.listCount();
    for (int i = 0; i < count; ++i)
        items.push_back(utf8(other.listItem(i)));
    extra = utf16(other.extraText());
    userKind = other.kind();
    userTag = utf8(other.tag());
}

QString UserObj::statusNameOf(unsigned status)
{
    switch (status) {
    case 0: return QCoreApplication::translate("QObject", "Offline");
    case 1: return QCoreApplication::translate("QObject", "Online");
    case 2: return QCoreApplication::translate("QObject", "Away");
    case 3: return QCoreApplication::translate("QObject", "Busy");
    default: return QString();
    }
}

// First and last name, or the login when both are empty.
std::u16string UserObj::nameFromParts() const
{
    QString full = fromU16(first);
    if (!last.empty())
        full += QLatin1Char(' ') + fromU16(last);
    full = full.trimmed();
    return full.isEmpty() ? toU16(QString::fromStdString(loginName)) : toU16(full);
}

const char16_t *UserObj::statusText() const
{
    return statusMessage.empty() ? statusName.c_str() : statusMessage.c_str();
}

const char *UserObj::listItem(int i) const
{
    if (i < 0 || i >= static_cast<int>(items.size()))
        return nullptr;
    return items[static_cast<size_t>(i)].c_str();
}
