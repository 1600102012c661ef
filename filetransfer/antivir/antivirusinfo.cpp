// SPDX-License-Identifier: MIT
#include "antivir/antivirusinfo.h"

#include "antivir/antivirusinfoprivate.h"

// The private object made here owns the discovery thread; every method forwards to it.
AntivirusInfo::AntivirusInfo() : d(std::make_unique<AntivirusInfoPrivate>())
{
}

AntivirusInfo::~AntivirusInfo() = default;

void AntivirusInfo::refresh()
{
    d->refresh();
}

void AntivirusInfo::requestQuery()
{
    d->requestQuery();
}

// Each getter copies the whole Product under the mutex, so two getters called in turn can see
// different queries.
QString AntivirusInfo::displayName() const
{
    return d->product().displayName;
}

QString AntivirusInfo::productExe() const
{
    return d->product().productExe;
}

QString AntivirusInfo::productFolder() const
{
    return d->product().productFolder;
}

bool AntivirusInfo::hasSignatures() const
{
    return d->product().hasSignatures;
}

QString AntivirusInfo::instanceGuid() const
{
    return d->product().instanceGuid;
}
