// SPDX-License-Identifier: MIT
#include "pluginfixture.h"

// Each hook captures this, so it writes into the fixture's own lists. chooserResult starts empty,
// which makes a send stop right after the chooser.
void PluginFixture::SetUp()
{
    HostedPluginFixture::SetUp();
    // Hooks are installed only after the base setup succeeds; a fatal failure there ends setup at
    // once.
    if (HasFatalFailure())
        return;

    PluginHooks &hooks = context().hooks;
    hooks.chooseFiles = [this](const QStringList &recipients) {
        chooserCalls.push_back(recipients);
        return chooserResult;
    };
    hooks.indexFolders = [this](const QString &base, const QStringList &recipients, const QStringList &paths) {
        indexings.push_back({base, recipients, paths});
    };
    hooks.antivirusProductName = [this] { return antivirusName; };
    hooks.antivirusHasSignatures = [this] { return antivirusSignatures; };
    // Only the partner's id is recorded, so tests compare by id and never hold on to the user
    // object.
    hooks.startSending = [this](const IUser &partner, const QString &target, const std::vector<FileInfo> &entries,
                                int32_t count, uint64_t size) {
        sendings.push_back({partner.id(), target, entries, count, size});
    };
}
