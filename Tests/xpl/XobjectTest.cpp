/*
 * Checks how object names turn into file names and how the folder that holds the files is chosen
 * and protected. Names go through xplObjectPath(), of whose result objectFile() keeps the last
 * part; the folder test changes the environment for one block at a time and looks at what
 * xplObjectDir() left on disk. TVX_OBJECT_DIR must already be set when the name test runs, as it
 * compares a full path with it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <optional>

#include "TestSupport.h"
#include "xpl/Xpl.h"

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old text is copied, because setenv may invalidate the string that getenv returned.
        // An empty old_ means the variable was not set, and the destructor then removes it again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

std::string objectFile(const std::string& name, const std::string& suffix = ".lock") {
    std::string path;
    // A failure becomes a text, so that it can stand in the case table beside real file names.
    if (xplObjectPath(name, suffix, &path) != 0) return "<error>";
    return path.substr(path.rfind('/') + 1);
}

TEST(XplObject, NamesBecomeOneSafeFileName) {
    // In "Global\\a/b\\c d" the prefix goes first, then the slash becomes %2F, the backslash %5C
    // and the blank %20. Only a leading dot is escaped: ".." turns into "%2E." and with the suffix
    // into "%2E..lock".
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {
        {"Global\\tvx_conf_vrd", "tvx_conf_vrd.lock"},
        {"global\\tvx_conf_vrd", "tvx_conf_vrd.lock"},
        {"Local\\tvx_conf_vrd", "tvx_conf_vrd.lock"},
        {"TRXObject", "TRXObject.lock"},
        {"Global\\Tarvix_Installer_Lockvrd", "Tarvix_Installer_Lockvrd.lock"},
        {"Global\\a/b\\c d", "a%2Fb%5Cc%20d.lock"},
        {"a_b", "a_b.lock"},
        {"a%5Fb", "a%255Fb.lock"},  // '%' itself is escaped, so no two names meet
        {"..", "%2E..lock"},
        {".hidden", "%2Ehidden.lock"},
        {"v1.2-x", "v1.2-x.lock"},
        {"\xc3\x9cml", "%C3%9Cml.lock"},
        {"Global\\Global\\x", "Global%5Cx.lock"},  // one namespace prefix only
        {"", "<error>"},
        {"Global\\", "<error>"},
    };
    for (const Case& c : cases) EXPECT_EQ(objectFile(c.name), c.file) << c.name;

    std::string path;
    ASSERT_EQ(xplObjectPath("Global\\tvx_conf_vrd", ".sock", &path), 0);
    EXPECT_EQ(path, std::string(std::getenv("TVX_OBJECT_DIR")) + "/tvx_conf_vrd.sock");
}

TEST(XplObject, LongNamesKeepTheirStartAndStayDistinct) {
    std::string base(300, 'n');
    std::string a = objectFile(base + "a");
    std::string b = objectFile(base + "b");
    // These 301-character names are too long for a file name and differ only in their last
    // character, so simply cutting the end would make them one.
    EXPECT_EQ(a.size(), static_cast<size_t>(NAME_MAX));
    EXPECT_NE(a, b);
    EXPECT_EQ(a.substr(0, 200), base.substr(0, 200));
    EXPECT_TRUE(xstrEndsWith(a, ".lock"));
    EXPECT_EQ(objectFile(base + "a"), a) << "the mapping is stable";
    // The longest name that stays whole: the 5 characters of ".lock" fill the rest up to NAME_MAX.
    std::string fits(NAME_MAX - 5, 'f');
    EXPECT_EQ(objectFile(fits), fits + ".lock");
}

TEST(XplObject, FolderIsChosenAndCreatedPrivate) {
    tvxtest::TempDir tmp;
    std::string dir;
    {
        // Neither a nor b exists yet, so the parent folders have to be made too.
        ScopedEnv over("TVX_OBJECT_DIR", tmp.file("a/b/objects").c_str());
        ASSERT_EQ(xplObjectDir(&dir), 0);
        EXPECT_EQ(dir, tmp.file("a/b/objects"));
        struct stat st;
        ASSERT_EQ(stat(dir.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    {
        ScopedEnv over("TVX_OBJECT_DIR", nullptr);
        ScopedEnv runtime("XDG_RUNTIME_DIR", tmp.path().c_str());
        ASSERT_EQ(xplObjectDir(&dir), 0);
        EXPECT_EQ(dir, tmp.file("tvx"));
    }
    {
        // An existing folder open to others is narrowed.
        ASSERT_EQ(mkdir(tmp.file("open").c_str(), 0755), 0);
        // The umask can narrow the mode given to mkdir, so chmod makes sure the folder really is
        // open to others.
        ASSERT_EQ(chmod(tmp.file("open").c_str(), 0755), 0);
        ScopedEnv over("TVX_OBJECT_DIR", tmp.file("open").c_str());
        ASSERT_EQ(xplObjectDir(&dir), 0);
        struct stat st;
        ASSERT_EQ(stat(dir.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    {
        tvxtest::writeFile(tmp.file("plain"), "x");
        ScopedEnv over("TVX_OBJECT_DIR", tmp.file("plain").c_str());
        EXPECT_NE(xplObjectDir(&dir), 0) << "a file in the folder's place";
        EXPECT_NE(xplObjectPath("x", ".lock", &dir), 0);
    }
}

}  // namespace
