// SPDX-License-Identifier: MIT
#include "hostuser.h"

namespace {

template<typename Char>
std::basic_string<Char> copyText(const Char *text)
{
    return text ? std::basic_string<Char>(text) : std::basic_string<Char>();
}

} // namespace

void HostUser::assign(const IUser *other)
{
    if (!other || other == this)
        return;
    userId = copyText(other->id());
    loginName = copyText(other->login());
    name = copyText(other->displayName());
    first = copyText(other->firstName());
    last = copyText(other->lastName());
    statusMessage = other->hasStatusMessage() ? copyText(other->statusText()) : std::u16string();
    userStatus = other->status();
    userKind = other->kind();
    items.clear();
    for (int i = 0; i < other->listCount(); ++i)
        items.push_back(copyText(other->listItem(i)));
}

const char16_t *HostUser::statusText() const
{
    if (!statusMessage.empty())
        return statusMessage.c_str();
    switch (userStatus) {
    case 1:
        return u"Online";
    case 2:
        return u"Away";
    case 3:
        return u"Busy";
    default:
        return u"Offline";
    }
}

const char *HostUser::listItem(int i) const
{
    return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<size_t>(i)].c_str() : nullptr;
}
