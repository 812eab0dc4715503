/*
 * Puts the process-wide player state into a known condition around each test and renders received
 * guest calls as text. SetUp goes from logging to configuration to the fakes and g_plr, and starts
 * the guest call machine last, with the player already Ready. The guest reads nothing until
 * startGuest(), so a test can first make calls that have to wait.
 */
#include "ClbkFixture.h"

#include <sstream>

#include "PlrGuardedState.h"
#include "conf/Conf.h"
#include "gmsg/GcallCalls.h"
#include "plr/Plr.h"
#include "plr/PlrBackend.h"
#include "xpl/Xpl.h"

namespace tvxtest {

// The opcode's table row supplies the name, and texts is indexed in step with args. A mute flag of
// 1 and a volume of 3 give "gcallSetVolumeRpc(1, 3)".
std::string guestCallText(const GuestGcallMessage& message) {
    const GmsgCall* row = gcallRow(message.opcode);
    std::ostringstream out;
    out << (row != nullptr ? row->name : "unknown") << "(";
    for (size_t k = 0; k < message.args.size(); ++k) {
        if (k > 0) out << ", ";
        if (message.args[k].kind == GMSG_STR)
            out << message.texts[k];
        else
            out << message.args[k].i;
    }
    out << ")";
    return out.str();
}

void PlrGuestTest::SetUp() {
    ASSERT_EQ(xplInit(nullptr, dir_.file("player.log"), false), 0);
    log_.emplace();
    conf_ = dir_.file("tarvix.conf");
    writeFile(conf_, "tvx.instance.A.dpi=\"240\"\ntvx.instance.B.dpi=\"240\"\ntvx.locale=\"en-US\"\n");
    ASSERT_EQ(confInit(conf_, false, false), 0);
    confDiscard();

    clearCalls();
    plrfake::g_launchAllowed = true;
    plrfake::g_windowHandle = kFakeWindowHandle;
    apps_.apps.clear();
    plrfake::g_appCache = &apps_;
    g_plr->instanceName = "A";
    g_plr->isHidden = false;
    g_plr->adsBackend = std::make_shared<PlrAdsBackend>();
    g_plr->plrBackend = &backend_;
    plrtest::setCmdLaunchPackages({});
    g_plr->semaphoreHeld = false;
    g_plr->semaphorePackage.clear();
    // A promise can be fulfilled only once, so each test gets a new one, already fulfilled so that
    // launches do not wait.
    g_plr->readyPromise = std::promise<int>();
    g_plr->readyPromise.set_value(0);
    plrSetState(Ready);

    ASSERT_EQ(calls_.start(TVX_DEVSVC_PATH), 0);
}

void PlrGuestTest::TearDown() {
    calls_.stop();
    log_.reset();
    // The backend and the app cache are members of the test object, so the globals must not point
    // to them once it is gone.
    g_plr->plrBackend = nullptr;
    g_plr->adsBackend.reset();
    plrfake::g_appCache = nullptr;
}

void PlrGuestTest::startGuest() { ASSERT_EQ(reader_.start(calls_.driver), 0); }

std::vector<std::string> PlrGuestTest::guestCalls(size_t count) {
    // A timeout fails the test but does not end it, so the list returned can be shorter than
    // count; it can also be longer.
    EXPECT_TRUE(reader_.waitMessages(count, std::chrono::duration_cast<std::chrono::milliseconds>(kLong)))
        << "fewer than " << count << " guest calls";
    std::vector<std::string> out;
    for (const GuestGcallMessage& m : reader_.messages()) out.push_back(guestCallText(m));
    return out;
}

}  // namespace tvxtest
