// SPDX-License-Identifier: MIT
#include "userobj.h"

#include <QCoreApplication>
#include <QString>

namespace {

std::u16string toU16(const QString &text)
{
    // Copies the QString's UTF-16 code units as they are. The length counts code units, not
    // characters.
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
    // Assigning from itself returns early and keeps every field as it is.
    if (other == this)
        return;
    PlainUser::assign(other);
    // clear goes through this null path: the base is assigned from null and the status name is
    // emptied here.
    if (!other) {
        statusName.clear();
        return;
    }
    // A contact of kind 1 always reads as online.
    if (userKind == 1)
        userStatus = 1;
    // Uses the status after the kind-1 override. A status outside 0–3 gives an empty name.
    statusName = toU16(statusNameOf(userStatus));
    // A fallback name is made only when the host gave none.
    if (name.empty())
        name = nameFromParts();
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
    // Trimming drops the space left when first is empty: last "Smith" gives " Smith", which
    // becomes "Smith". When both parts are empty, the login is used.
    full = full.trimmed();
    return full.isEmpty() ? toU16(QString::fromStdString(loginName)) : toU16(full);
}

const char16_t *UserObj::statusText() const
{
    // A custom message is preferred to the status name. The pointer refers into a member string,
    // so it stays valid until that string changes.
    return statusMessage.empty() ? statusName.c_str() : statusMessage.c_str();
}
