// The 7-Zip program and the checks that keep an archive's members inside the
// folder it is extracted into; the guest's unzip requests and dropped
// archives share them.
#include <QProcess>

#include <algorithm>
#include <mutex>
#include <sstream>
#include <vector>

#include "plr/PlrFiles.h"
#include "plr/PlrHcallInt.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {
// Lists an archive with the tool, refuses it when a member name could lead out of the target
// folder, and checks the links on disk once the archive has been extracted. The first check reads
// the listing and writes nothing to the folder; the second needs the extracted tree, so a caller
// runs them before and after the extraction. The tool's name is shared state under a mutex and is
// handed out as a copy.
constexpr int kLogModule = XLOG_MODULE_PLR;

std::mutex g_toolMutex;
std::string g_tool = "7zz";

// Tests whole path components and takes both slash kinds as separators: "a/../b" and "a\.." are
// caught, "a..b" is not. A ':' as second character counts as a drive prefix, as in "C:x".
bool isAbsoluteOrClimbs(const std::string& member) {
    if (member.empty()) return false;
    if (member[0] == '/' || member[0] == '\\') return true;
    if (member.size() >= 2 && member[1] == ':') return true;
    size_t start = 0;
    while (start <= member.size()) {
        size_t end = member.find_first_of("/\\", start);
        if (end == std::string::npos) end = member.size();
        if (member.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

void plrSetExtractTool(const std::string& program) {
    std::lock_guard lock(g_toolMutex);
    // An empty name brings back the default.
    g_tool = program.empty() ? "7zz" : program;
}

std::string plrExtractTool() {
    std::lock_guard lock(g_toolMutex);
    return g_tool;
}

// False with a reason when the tool fails or a member is refused. unpackedBytes is set once the
// listing has succeeded, even if a member is then refused.
bool plrArchiveMembersStayInside(const std::string& tool, const std::string& archive, std::string& reason,
                                 uint64_t* unpackedBytes) {
    QProcess list;
    list.start(QString::fromStdString(tool), {"l", "-slt", "-ba", QString::fromStdString(archive)},
               QIODevice::ReadWrite);
    if (!list.waitForStarted(-1)) {
        reason = "the tool could not be started";
        return false;
    }
    list.closeWriteChannel();  // a password prompt ends instead of waiting
    list.waitForFinished(-1);
    if (list.exitStatus() != QProcess::NormalExit || list.exitCode() != 0) {
        reason = "the archive could not be listed, exit code " + std::to_string(list.exitCode());
        return false;
    }
    std::vector<std::string> paths;
    std::vector<std::string> links;
    uint64_t total = 0;
    std::istringstream out(list.readAllStandardOutput().toStdString());
    std::string line;
    while (std::getline(out, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("Path = ", 0) == 0) {
            paths.push_back(line.substr(7));
        } else if (line.rfind("Size = ", 0) == 0) {
            // A size that does not read counts as the largest, so the space check refuses it.
            const std::string digits = line.substr(7);
            uint64_t size = UINT64_MAX;
            if (!digits.empty() && digits.size() <= 19 && digits.find_first_not_of("0123456789") == std::string::npos)
                size = std::stoull(digits);
            // The sum stops at UINT64_MAX instead of wrapping round to a small total.
            total = size > UINT64_MAX - total ? UINT64_MAX : total + size;
        } else if (line.rfind("Attributes = ", 0) == 0 && !paths.empty()) {
            // The mode is the text after the last blank; in "A lrwxrwxrwx" its first letter l
            // marks the latest Path as a link.
            size_t mode = line.find_last_of(' ');
            if (mode != std::string::npos && mode + 1 < line.size() && line[mode + 1] == 'l')
                links.push_back(paths.back());
        }
    }
    if (unpackedBytes) *unpackedBytes = total;
    for (const std::string& member : paths) {
        if (isAbsoluteOrClimbs(member)) {
            reason = "member " + member;
            return false;
        }
        // A link "a" refuses "a/b", which would be written wherever the link points, but not "ab"
        // or "a" itself.
        for (const std::string& link : links)
            if (member.size() > link.size() && member.compare(0, link.size(), link) == 0 &&
                (member[link.size()] == '/' || member[link.size()] == '\\')) {
                reason = "member " + member + " through link " + link;
                return false;
            }
    }
    return true;
}

bool plrLinksStayInside(const fs::path& folder) {
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec) return true;  // nothing was written
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_symlink(ec)) continue;
        // A relative target is taken from the link's own folder; an absolute one replaces that
        // folder when the paths are joined.
        fs::path target = fs::weakly_canonical(it->path().parent_path() / fs::read_symlink(it->path(), ec), ec);
        if (ec) return false;
        // Compares path components, so /x/out2 does not pass for a target inside /x/out.
        auto [r, t] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
        if (r != root.end()) {
            XLOGFE(kLogModule, "Link {} points outside the extraction folder", it->path().string());
            return false;
        }
    }
    return !ec;
}
