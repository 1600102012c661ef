// SPDX-License-Identifier: MIT
#include "testhost.h"

#include "lib_qelvan/thread.h"
#include "pluginapi/iplugin.h"

#include <QString>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

using CreatePlugin = IPlugin *(*)(qelvan::TLSManager *);

} // namespace

// The library as a host loads it: dlopen, the one exported symbol, then IPlugin only.
class PluginEntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Anything the plugin keeps under XDG_DATA_HOME lands in the temporary folder, which goes
        // away with the test.
        qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/xdg")).toUtf8());
        host.dataFolder = dir.path().toStdString();
        host.documents = dir.path().toStdString();
        // Kept loaded: the library's thread-registry lock lives until the process ends.
        handle = dlopen(FT_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        ASSERT_NE(handle, nullptr) << dlerror();
        // The symbol is looked up by its plain C name, matching the extern "C" signature in
        // CreatePlugin.
        create = reinterpret_cast<CreatePlugin>(dlsym(handle, "createPlugin"));
        ASSERT_NE(create, nullptr);
    }

    void TearDown() override
    {
        // Because of RTLD_NODELETE, dlclose drops the reference but leaves the library mapped.
        if (handle)
            dlclose(handle);
    }

    QTemporaryDir dir;
    TestHost host;
    void *handle = nullptr;
    CreatePlugin create = nullptr;
};

TEST_F(PluginEntryTest, ExportsCreatePluginAndNothingOfItsOwn)
{
    // Two of the library's own C++ symbols must not resolve, so the C entry point is the only way
    // in.
    EXPECT_EQ(dlsym(handle, "_ZN10PluginImpl8instanceEv"), nullptr);
    EXPECT_EQ(dlsym(handle, "_ZN6qelvan10TLSManager7installEPS0_"), nullptr);
}

TEST_F(PluginEntryTest, DrivenThroughTheEntryPoint)
{
    // A second call, even with nullptr, must return the same plugin object.
    IPlugin *plugin = create(qelvan::TLSManager::instance());
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(create(nullptr), plugin);
    EXPECT_STREQ(plugin->moduleName(), "file_transfer");
    EXPECT_EQ(plugin->typeCode(), 32568);

    plugin->setHost(&host);
    plugin->onLogin();
    // A request from our own account is refused with reply 0 and our version, and the answer goes
    // out as one message.
    plugin->onPluginMessage(&host.self, "<xml command=\"REQUEST_SEND_FILES\" version=\"2.0\" session_id=\"s1\"/>");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].document,
              "<xml command=\"RESPONSE_SEND_FILES\" session_id=\"s1\" login_session_key=\"key1\" reply=\"0\" "
              "version=\"2.0\"/>");

    // Partner id 1; a ":8" record read on our side names us.
    PlainRenderSource source(":8\nFile transfer has been canceled", false, 1);
    TestRenderSink sink;
    plugin->renderChatEvent(&source, &sink);
    EXPECT_EQ(sink.text, "You canceled the transfer");

    PlainImage icon;
    // fillIcon1 must report success and leave a positive width.
    EXPECT_TRUE(plugin->fillIcon1(&icon));
    EXPECT_GT(icon.w, 0);

    // Logs out before shutting down, the reverse of setHost followed by login.
    plugin->onLogout();
    plugin->shutdown();
}
