// The process-wide media record, shared by the recorder, the gallery and the screenshot handler.
#pragma once

#include <atomic>
#include <functional>
#include <string>

// The media gallery's record: which tab it shows on opening (0 moments, 1 recordings, 2 screenshots).
// openingTab is also the kind of the last saved media (0 moment, 1 full recording, 2 screenshot).
struct PlrMediaGlobal {
    std::atomic<int> openingTab{0};
    // The longest video the gallery uploads, in seconds (the boot-time data may change it).
    std::atomic<int> maxUploadSeconds{900};
    // The gallery's folders (UTF-8), set once when the gallery starts; empty before.
    std::string recordingsFolder;
    std::string momentsFolder;
    // The gallery's entry points, set once when it starts (empty before): a saved video joins its
    // list (any thread), a tagged moment is uploaded, the side bar's media loader is switched.
    std::function<void(const std::string& path, bool isMoment)> addToGallery;
    std::function<void(const std::string& path)> uploadMoment;
    std::function<void(bool on)> toggleLoader;
    // What the account flows tell it: the signed-in flag, the channel handle (then the list) to fetch,
    // a page of the uploaded videos, and the service account's sign-out (GUI thread).
    std::function<void(bool signedIn)> setSignedIn;
    std::function<void(bool openChannel, bool announceGuest)> getChannelHandle;
    std::function<void(const std::string& cursor)> getVideoList;
    std::function<void()> signOut;
};
PlrMediaGlobal& plrMediaGlobal();
