// Objects the players of this user share outside any one process: a counting
// semaphore per Android package that limits how many instances run it at once,
// and small shared-memory objects. Each is a file of the interprocess folder,
// named after the object.
#pragma once

#include <cstdint>
#include <string>

#include <boost/interprocess/creation_tags.hpp>

// The interprocess folder: "tvx_boost_interprocess" in the per-user object
// folder, created when missing. Throws std::filesystem::filesystem_error when
// it cannot be tested or made.
void plrGetInterprocessDir(std::string& out);
// The file behind the object `name`: its name with the bytes a file name cannot
// hold safely written as %XX, so a name never reaches outside the folder.
// Throws as plrGetInterprocessDir.
std::string plrGetInterprocessPath(const std::string& name);

// A named counting semaphore of the interprocess folder: a Boost.Interprocess
// semaphore in a shared mapping of its file. The handle is meant to live only
// around one operation; the semaphore stays when it is closed.
class PlrNamedSemaphore {
public:
    // Opens an existing semaphore. Throws boost::interprocess::interprocess_exception
    // when there is none (or only one whose maker died before it was made) or
    // its file cannot be opened, and std::filesystem::filesystem_error when the
    // folder cannot be made.
    PlrNamedSemaphore(boost::interprocess::open_only_t, const std::string& name);
    // Opens the semaphore, making it with `initialCount` when it does not exist.
    PlrNamedSemaphore(boost::interprocess::open_or_create_t, const std::string& name, uint32_t initialCount);
    ~PlrNamedSemaphore();
    PlrNamedSemaphore(const PlrNamedSemaphore&) = delete;
    PlrNamedSemaphore& operator=(const PlrNamedSemaphore&) = delete;

    // Takes one count when one is left, atomically against every process.
    bool tryWait();
    // Gives one count back.
    void post();
    // Deletes the semaphore's file; false when there was none or it stays.
    static bool remove(const std::string& name);

private:
    void open(const std::string& name, bool create, uint32_t initialCount);

    struct Block;
    Block* block_ = nullptr;
};

// The activity that launches `package`: the store's and the quest app's own,
// else the launchable activity of an installed user app in the app cache;
// false when there is none.
bool plrGetLaunchActivity(const std::string& package, std::string& activity);

// The name of a package's launch semaphore: "plr_" + package + "_launch".
std::string plrPackageSemaphoreName(const std::string& package);
// Takes one count of the package's launch semaphore without waiting; when none
// is left, stops the package in the guest (sent from a thread of its own, so
// any thread may call this). A missing semaphore lets the launch
// go on without a count. A player holds at most one count: a count already held
// for this package is kept, one for another package is given back first.
void plrAcquirePackageSemaphore(const std::string& package);
// Gives back the count that this player holds, if any.
void plrReleasePackageSemaphore();
// Whether the launch semaphore `name` has a free count, made with `count` when
// missing; an existing one keeps its own count, as other players (seen by the
// instance tracker or not yet) may hold counts of it. Leaves its counts as found.
// Counts of players that died go at the first player's start (below). A semaphore
// that cannot be made is logged and answers true: no limit is known.
bool plrProbePackageSemaphore(const std::string& name, uint32_t count);
// The launch check (plrIsAppLaunchAllowedHcall of hcall/HcallHost.h) lives in
// this library: the guest's call, the player IPC and the command line all ask it.
// (Re)creates the named 4-byte object, zeroed; a failure is logged.
void plrCreateSharedMemoryObject(const std::string& name);
// Whether the player of another configured instance holds its lifetime mutex.
bool plrIsOtherPlayerRunning();
// Deletes the stale "plr_" files of the interprocess folder (subfolders
// included), so counts of players that ended without giving them back are
// made anew. Only while no other player runs. Failures are logged; the rest
// of the folder is still cleaned.
void plrRemoveBoostInterprocessFiles();
