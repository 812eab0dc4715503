#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <chrono>
#include <future>
#include <string>

#include "xpl/Xhandoff.h"

namespace {

// Under ThreadSanitizer a plain function here is reported (Qt's queue orders the sender's writes
// before the call with locks the sanitizer cannot see); the wrapped one is not. Elsewhere the
// wrapper must still carry the function, its captures and its result.
TEST(XplHandoff, AFunctionQueuedToAnotherThreadSeesWhatItsSenderWrote) {
    int argc = 1;
    char name[] = "test_xpl";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QThread thread;
    QObject receiver;
    receiver.moveToThread(&thread);
    thread.start();
    std::promise<std::string> seen;
    std::future<std::string> result = seen.get_future();
    // Written after the thread started: only the queue orders it before the call.
    std::string text(64, 'x');
    text += " written by the sender";
    ASSERT_TRUE(QMetaObject::invokeMethod(&receiver, xplHandedOff([text, &seen] {
        seen.set_value(text + " on " + QThread::currentThread()->objectName().toStdString());
    }),
                                          Qt::QueuedConnection));
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(result.get(), std::string(64, 'x') + " written by the sender on ");
    thread.quit();
    thread.wait();
}

}  // namespace
