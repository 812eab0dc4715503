// The test side of the Firestore stand-in: documents changed as the cloud or
// the viewers would, errors and a held start.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "firebase/Firebase.h"

namespace firebase::sim {

// Creates or replaces the document at `path` ("<collection>/<id>"): listeners
// of the document and of its collection get an added or modified change.
void setDocument(const std::string& project, const std::string& path, const firestore::MapFieldValue& data);
// Removes it (a removed change); nothing when there is none.
void removeDocument(const std::string& project, const std::string& path);
// The documents of a collection, by id.
std::vector<std::pair<std::string, firestore::MapFieldValue>> documents(const std::string& project,
                                                                        const std::string& collection);
// Every listener of `path` (a collection or a document) gets the error.
void listenerError(const std::string& project, const std::string& path, firestore::Error error,
                   const std::string& message);
// The next start completes with this error (0: no failure).
void failNextStart(int error, const std::string& message);
// While held, starts stay pending; releasing completes them on the delivery thread.
void holdStarts(bool hold);
// The next document add fails with this error.
void failNextAdd(int error, const std::string& message);
// Waits until the delivery thread has run everything queued so far.
void waitIdle();
// How many listeners are registered now.
int listenerCount();
// Forgets every document and switch (listeners stay).
void reset();

}  // namespace firebase::sim
