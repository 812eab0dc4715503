// The interprocess folder and the objects in it: named semaphores, shared
// memory and the clean-up of stale files.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include <boost/interprocess/exceptions.hpp>
#include <boost/interprocess/file_mapping.hpp>
#include <boost/interprocess/mapped_region.hpp>
#include <boost/interprocess/sync/interprocess_semaphore.hpp>

#include "plr/PlrLaunch.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;
namespace bip = boost::interprocess;

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kFolderName = "tvx_boost_interprocess";
constexpr uint32_t kSemaphoreMagic = 0x534d5650;  // written last: the semaphore is made

// Callers pass errno straight away, before another call can change it. The exception derives from
// std::exception, which is what the catch blocks below rely on.
[[noreturn]] void throwErrno(int err) { throw bip::interprocess_exception(bip::error_info(err)); }

// Owns one descriptor and closes it on every way out, exceptions included. Closing it also drops
// the flock taken through it, so the lock in open() lasts exactly as long as this object.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

int lockFile(int fd, int operation) {
    int rc;
    // A signal can interrupt the wait for the lock, so EINTR tries again; any other failure is
    // returned as its errno value, and 0 means locked.
    do rc = ::flock(fd, operation);
    while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

}  // namespace

void plrGetInterprocessDir(std::string& out) {
    std::string objects;
    int err = xplObjectDir(&objects);
    // A positive err is used as an errno value; any other non-zero one, such as -1, is reported as
    // EACCES.
    if (err != 0)
        throw fs::filesystem_error("create_directory", fs::path(objects),
                                   std::error_code(err > 0 ? err : EACCES, std::generic_category()));
    fs::path dir = fs::path(objects) / kFolderName;
    // Another process may make the folder between the two calls; create_directory accepts a
    // directory that already exists, so that is no error.
    if (!fs::exists(dir)) fs::create_directory(dir);
    out = dir.string();
}

std::string plrGetInterprocessPath(const std::string& name) {
    std::string dir;
    plrGetInterprocessDir(dir);
    // The object folder's own name mapping makes the file name; only its last
    // element is taken.
    std::string mapped;
    int err = xplObjectPath(name, "", &mapped);
    if (err != 0)
        throw fs::filesystem_error("object name", fs::path(name),
                                   std::error_code(err > 0 ? err : EINVAL, std::generic_category()));
    // Taking the last element keeps the file inside the interprocess folder: a mapped path
    // /a/b/plr_x becomes plr_x under dir.
    return (fs::path(dir) / fs::path(mapped).filename()).string();
}

// This is the file's layout, shared by all processes that map it. If its size changes, an existing
// file no longer matches: openers get ENOENT and makers reset it.
struct PlrNamedSemaphore::Block {
    uint32_t magic;
    bip::interprocess_semaphore semaphore;
};

PlrNamedSemaphore::PlrNamedSemaphore(bip::open_only_t, const std::string& name) { open(name, false, 0); }

PlrNamedSemaphore::PlrNamedSemaphore(bip::open_or_create_t, const std::string& name, uint32_t initialCount) {
    open(name, true, initialCount);
}

PlrNamedSemaphore::~PlrNamedSemaphore() {
    // Only this process's mapping goes away. The file and its count stay for others until remove()
    // is called.
    if (block_ != nullptr) ::munmap(block_, sizeof(Block));
}

void PlrNamedSemaphore::open(const std::string& name, bool create, uint32_t initialCount) {
    const std::string path = plrGetInterprocessPath(name);
    Fd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0600));
    if (fd.get() < 0) throwErrno(errno);
    // The maker holds the file exclusively until the magic is written, so an
    // opener never sees a half-made semaphore; a maker that died leaves none.
    if (int err = lockFile(fd.get(), create ? LOCK_EX : LOCK_SH); err != 0) throwErrno(err);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throwErrno(errno);
    const bool sized = st.st_size == static_cast<off_t>(sizeof(Block));
    if (!sized) {
        if (!create) throwErrno(ENOENT);
        // Cutting to zero first makes the regrown file read as all zeros, so no old magic survives
        // and the branch below builds the semaphore afresh.
        if (::ftruncate(fd.get(), 0) != 0 || ::ftruncate(fd.get(), sizeof(Block)) != 0) throwErrno(errno);
    }
    // The mapping outlives the descriptor, so fd may close when this function returns.
    void* map = ::mmap(nullptr, sizeof(Block), PROT_READ | PROT_WRITE, MAP_SHARED, fd.get(), 0);
    if (map == MAP_FAILED) throwErrno(errno);
    auto* block = static_cast<Block*>(map);
    std::atomic_ref<uint32_t> magic(block->magic);
    if (magic.load(std::memory_order_acquire) != kSemaphoreMagic) {
        if (!create) {
            ::munmap(map, sizeof(Block));
            throwErrno(ENOENT);
        }
        // initialCount counts only here, when the semaphore is made. Opening an existing one keeps
        // its current count: made with 1 and taken once, it is still 0 for the next
        // open_or_create.
        new (&block->semaphore) bip::interprocess_semaphore(initialCount);
        // The release store pairs with the acquire load above: whoever sees the magic also sees
        // the finished semaphore. Storing it earlier would break that.
        magic.store(kSemaphoreMagic, std::memory_order_release);
    }
    block_ = block;
}

// Does not block: it takes one from the count, or returns false when the count is 0.
bool PlrNamedSemaphore::tryWait() { return block_->semaphore.try_wait(); }

void PlrNamedSemaphore::post() { block_->semaphore.post(); }

// Removes the name only. A process that has the semaphore mapped goes on using the old one, while
// a later open_or_create makes a new one with its own count. False means that nothing was removed,
// be it a missing file or an error.
bool PlrNamedSemaphore::remove(const std::string& name) {
    try {
        std::error_code ec;
        return fs::remove(plrGetInterprocessPath(name), ec);
    } catch (const std::exception&) {
        return false;
    }
}

void plrCreateSharedMemoryObject(const std::string& name) {
    try {
        const std::string path = plrGetInterprocessPath(name);
        ::unlink(path.c_str());
        // Per-user scope: the folder admits this user only, so the file needs
        // no wider permissions than its owner's.
        Fd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        // The old file was unlinked and O_EXCL demands a new one, so processes that still map the
        // old object do not share memory with this one.
        if (fd.get() < 0) throwErrno(errno);
        // The object is a single 32-bit value. The file must have its full size before it is
        // mapped, as touching a page beyond its end raises SIGBUS.
        if (::ftruncate(fd.get(), sizeof(uint32_t)) != 0) throwErrno(errno);
        bip::file_mapping file(path.c_str(), bip::read_write);
        bip::mapped_region region(file, bip::read_write, 0, sizeof(uint32_t));
        const uint32_t zero = 0;
        std::memcpy(region.get_address(), &zero, sizeof zero);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: failed to create shared memory object: sharedMemoryName {}, exc {}",
               "plrCreateSharedMemoryObject", name, e.what());
    }
}

void plrRemoveBoostInterprocessFiles() {
    XLOGFI(kLogModule, "{}", "plrRemoveBoostInterprocessFiles");
    std::string folder;
    try {
        plrGetInterprocessDir(folder);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: no interprocess folder: {}", "plrRemoveBoostInterprocessFiles", e.what());
        return;
    }
    XLOGFI(kLogModule, "Clearing boost interprocess folder: {}", folder);
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    // A failed increment sets ec and ends the walk, so the files not yet reached stay; the warning
    // after the loop reports it.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;  // entered, never deleted
        // Only names with this prefix are deleted: plr_x goes, while x_plr_ stays.
        if (!it->path().filename().string().starts_with("plr_")) continue;
        std::error_code removeError;
        // remove() also returns false, but without an error, when the file is already gone; that
        // case is not worth a warning.
        if (!fs::remove(it->path(), removeError) && removeError)
            XLOGFW(kLogModule, "{}: cannot delete {}: {}", "plrRemoveBoostInterprocessFiles", it->path().string(),
                   removeError.message());
    }
    if (ec) XLOGFW(kLogModule, "{}: cannot walk {}: {}", "plrRemoveBoostInterprocessFiles", folder, ec.message());
}
