// The Firebase App and Firestore interface the live stream uses, for Linux: an
// in-memory store per project id. Callbacks run on the stand-in's own
// delivery thread, except a completion registered on a future that is already
// complete, which runs at once on the caller's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace firebase {

enum InitResult { kInitResultSuccess = 0, kInitResultFailedMissingDependency };

// A future with no shared state behind it reports kFutureStatusInvalid; one with a state reports
// whatever that state's status() gives.
enum FutureStatus { kFutureStatusComplete, kFutureStatusPending, kFutureStatusInvalid };

// Each setter copies its text into a std::string, so the caller's buffer may go away afterwards,
// but a null pointer must not be passed. The getters return pointers into those strings, valid
// until the same field is set again or the object dies.
class AppOptions {
public:
    void set_api_key(const char* v) { apiKey_ = v; }
    void set_app_id(const char* v) { appId_ = v; }
    void set_project_id(const char* v) { projectId_ = v; }
    const char* api_key() const { return apiKey_.c_str(); }
    const char* app_id() const { return appId_.c_str(); }
    const char* project_id() const { return projectId_.c_str(); }

private:
    std::string apiKey_;
    std::string appId_;
    std::string projectId_;
};

// The constructor is private and copying is deleted, so apps are made through Create and handled
// by pointer. The options are copied in, and later edits to the caller's AppOptions do not reach
// the app.
class App {
public:
    // A name already created gives that app (its first options stay).
    static App* Create(const AppOptions& options, const char* name);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    const char* name() const { return name_.c_str(); }
    const AppOptions& options() const { return options_; }

private:
    App(const AppOptions& options, const char* name) : options_(options), name_(name) {}
    AppOptions options_;
    std::string name_;
};

namespace internal {

// The shared state of one future; completes once.
struct FutureBase {
    virtual ~FutureBase() = default;
    void complete(int error, const std::string& message);
    void onCompletion(std::function<void()> callback);
    FutureStatus status() const;
    int error() const;
    std::string errorMessage() const;

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex_;
    bool done_ = false;
    int error_ = 0;
    std::string message_;
    std::function<void()> callback_;
};

// A void future has no value to store, so a char takes its place and the struct still compiles.
// The value has no lock of its own: whoever produces it must write it before calling complete(),
// because readers take its address once the status is complete.
template <typename T>
struct FutureState : FutureBase {
    std::conditional_t<std::is_void_v<T>, char, T> value{};
};

}  // namespace internal

// A handle on shared state: copies refer to the same operation and see the same completion. A
// default-constructed one has no state, and each method copes with that.
template <typename T>
class Future {
public:
    Future() = default;
    explicit Future(std::shared_ptr<internal::FutureState<T>> state) : state_(std::move(state)) {}
    FutureStatus status() const { return state_ ? state_->status() : kFutureStatusInvalid; }
    // -1 for an invalid future.
    int error() const { return state_ ? state_->error() : -1; }
    // The text is copied into this handle, so the pointer outlives the state but is overwritten by
    // the next call on the same Future. That cache is unlocked, so threads should each use their
    // own copy of the handle.
    const char* error_message() const {
        message_ = state_ ? state_->errorMessage() : std::string("invalid future");
        return message_.c_str();
    }
    // U repeats T so that the void check happens when result() is called; Future<void> can then be
    // instantiated and simply has no result().
    template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
    const U* result() const {
        // Completion is the sole condition, not success: a failed operation also gives a non-null
        // pointer, so check error() first. The pointer leads into the shared state and dies with
        // the last handle on it.
        return state_ && status() == kFutureStatusComplete ? &state_->value : nullptr;
    }
    // Replaces an earlier callback; runs at once when already complete.
    void OnCompletion(std::function<void(const Future<T>&)> callback) const {
        // On an invalid future the callback is dropped without being called.
        if (!state_) return;
        // The callback carries its own handle, so the state is still there when it runs, even if
        // the caller has released or destroyed the original future.
        Future<T> self(state_);
        state_->onCompletion([callback = std::move(callback), self] { callback(self); });
    }
    // Lets go of this handle alone. Other copies keep the state, while this one now reports
    // kFutureStatusInvalid and error -1.
    void Release() { state_.reset(); }

private:
    std::shared_ptr<internal::FutureState<T>> state_;
    mutable std::string message_;
};

// The initializer is a plain function pointer and cannot capture anything, so whatever it needs
// travels through the context pointer.
class ModuleInitializer {
public:
    using InitializerFn = InitResult (*)(App* app, void* context);
    // Runs the initializer and completes with its result (the simulator may
    // hold or fail the start, firebase/FirebaseSim.h).
    Future<void> Initialize(App* app, void* context, InitializerFn initFn);
};

namespace firestore {

// The values follow the gRPC status codes, so they are fixed numbers and must not be reordered or
// renumbered.
enum Error {
    kErrorOk = 0,
    kErrorCancelled = 1,
    kErrorUnknown = 2,
    kErrorInvalidArgument = 3,
    kErrorDeadlineExceeded = 4,
    kErrorNotFound = 5,
    kErrorAlreadyExists = 6,
    kErrorPermissionDenied = 7,
    kErrorResourceExhausted = 8,
    kErrorFailedPrecondition = 9,
    kErrorAborted = 10,
    kErrorOutOfRange = 11,
    kErrorUnimplemented = 12,
    kErrorInternal = 13,
    kErrorUnavailable = 14,
    kErrorDataLoss = 15,
    kErrorUnauthenticated = 16,
};

// A plain pair of numbers: the constructor neither checks the range of the nanoseconds nor carries
// them over into seconds.
class Timestamp {
public:
    Timestamp() = default;
    Timestamp(int64_t seconds, int32_t nanoseconds) : seconds_(seconds), nanoseconds_(nanoseconds) {}
    static Timestamp Now();
    int64_t seconds() const { return seconds_; }
    int32_t nanoseconds() const { return nanoseconds_; }

private:
    int64_t seconds_ = 0;
    int32_t nanoseconds_ = 0;
};

class GeoPoint {
public:
    GeoPoint() = default;
    GeoPoint(double latitude, double longitude) : latitude_(latitude), longitude_(longitude) {}
    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }

private:
    double latitude_ = 0;
    double longitude_ = 0;
};

// Declared ahead because the map alias names FieldValue while the class itself takes and returns
// that map.
class FieldValue;
using MapFieldValue = std::unordered_map<std::string, FieldValue>;

// A tagged value: type_ tells which of the payload fields counts. Maps and arrays sit behind
// shared pointers to const data, so copying a deeply nested value copies no children.
class FieldValue {
public:
    // The entries from kDelete on are instructions for a write rather than data to read back. They
    // have no is_ helper, so test them through type().
    enum class Type {
        kNull,
        kBoolean,
        kInteger,
        kDouble,
        kTimestamp,
        kString,
        kBlob,
        kReference,
        kGeoPoint,
        kArray,
        kMap,
        kDelete,
        kServerTimestamp,
        kArrayUnion,
        kArrayRemove,
        kIncrementInteger,
        kIncrementDouble,
    };
    FieldValue() = default;
    static FieldValue Null() { return FieldValue(); }
    static FieldValue Boolean(bool v);
    static FieldValue Integer(int64_t v);
    static FieldValue Double(double v);
    // Inside this class the bare name Timestamp means this factory, so the type needs its
    // namespace; GeoPoint below has the same clash.
    static FieldValue Timestamp(firestore::Timestamp v);
    static FieldValue String(std::string v);
    static FieldValue Blob(const uint8_t* data, size_t size);
    static FieldValue Reference(const std::string& path);
    static FieldValue GeoPoint(firestore::GeoPoint v);
    static FieldValue Array(std::vector<FieldValue> v);
    static FieldValue Map(MapFieldValue v);
    static FieldValue Delete();
    static FieldValue ServerTimestamp();
    static FieldValue ArrayUnion(std::vector<FieldValue> v);
    static FieldValue ArrayRemove(std::vector<FieldValue> v);
    // A plain int argument is ambiguous between the two overloads, since it converts equally well
    // to either. Pass int64_t{1} or 1.0 to choose.
    static FieldValue Increment(int64_t v);
    static FieldValue Increment(double v);

    Type type() const { return type_; }
    bool is_null() const { return type_ == Type::kNull; }
    bool is_boolean() const { return type_ == Type::kBoolean; }
    bool is_integer() const { return type_ == Type::kInteger; }
    bool is_double() const { return type_ == Type::kDouble; }
    bool is_timestamp() const { return type_ == Type::kTimestamp; }
    bool is_string() const { return type_ == Type::kString; }
    bool is_map() const { return type_ == Type::kMap; }
    bool is_array() const { return type_ == Type::kArray; }
    // Booleans share integer_ with integers and the type is not checked, so an integer value of 5
    // reads as true and a null value as false.
    bool boolean_value() const { return integer_ != 0; }
    // The scalar getters return their field without checking type_ or converting. Asking a double
    // of 2.5 for integer_value() does not give 2, so test the type first.
    int64_t integer_value() const { return integer_; }
    double double_value() const { return double_; }
    firestore::Timestamp timestamp_value() const { return timestamp_; }
    const std::string& string_value() const { return string_; }
    // An empty map for a value of another type.
    const MapFieldValue& map_value() const;
    const std::vector<FieldValue>& array_value() const;

private:
    Type type_ = Type::kNull;
    int64_t integer_ = 0;
    double double_ = 0;
    firestore::Timestamp timestamp_;
    std::string string_;  // also blob bytes and reference path
    // Held by pointer because FieldValue is still incomplete here, and a standard map of an
    // incomplete type cannot portably be a member.
    std::shared_ptr<const MapFieldValue> map_;
    std::shared_ptr<const std::vector<FieldValue>> array_;
};

class DocumentSnapshot {
public:
    DocumentSnapshot() = default;
    DocumentSnapshot(std::string path, bool exists, MapFieldValue data);
    const std::string& id() const { return id_; }
    bool exists() const { return exists_; }
    // Returns a copy of the top-level map, so keep the result when reading several fields instead
    // of calling this for each.
    MapFieldValue GetData() const { return data_; }

private:
    std::string path_;
    std::string id_;
    bool exists_ = false;
    MapFieldValue data_;
};

class DocumentChange {
public:
    enum class Type { kAdded, kModified, kRemoved };
    DocumentChange() = default;
    DocumentChange(Type type, DocumentSnapshot document) : type_(type), document_(std::move(document)) {}
    Type type() const { return type_; }
    DocumentSnapshot document() const { return document_; }

private:
    Type type_ = Type::kAdded;
    DocumentSnapshot document_;
};

enum class MetadataChanges { kExclude, kInclude };

// A default-constructed snapshot has no data, and its accessors then give empty lists and a size
// of 0.
class QuerySnapshot {
public:
    QuerySnapshot() = default;
    QuerySnapshot(std::vector<DocumentChange> changes, std::vector<DocumentSnapshot> documents)
        : data_(std::make_shared<const Data>(Data{std::move(changes), std::move(documents)})) {}
    // The stand-in makes no metadata-only changes.
    std::vector<DocumentChange> DocumentChanges(MetadataChanges = MetadataChanges::kExclude) const {
        return data_ ? data_->changes : std::vector<DocumentChange>{};
    }
    // Copies the whole vector on each call; size() gives the count without that cost.
    std::vector<DocumentSnapshot> documents() const {
        return data_ ? data_->documents : std::vector<DocumentSnapshot>{};
    }
    // Counts documents, not changes: a snapshot made with one removed change and no documents has
    // size 0.
    size_t size() const { return data_ ? data_->documents.size() : 0; }

private:
    // A snapshot never changes once made: copies share it, as the service's handles do, so a
    // listener that posts its snapshot elsewhere copies no documents.
    struct Data {
        std::vector<DocumentChange> changes;
        std::vector<DocumentSnapshot> documents;
    };
    std::shared_ptr<const Data> data_;
};

// The listener is held as shared_ptr<void>, which keeps its type out of this header yet still
// destroys it correctly. There is no destructor that calls Remove(), so letting a registration go
// out of scope is not a substitute for calling it.
class ListenerRegistration {
public:
    ListenerRegistration() = default;
    explicit ListenerRegistration(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
    // No callback starts after this returns; one running on another thread is
    // waited for (one running on the calling thread is not).
    void Remove();
    bool is_valid() const { return listener_ != nullptr; }

private:
    std::shared_ptr<void> listener_;
};

using QueryListener = std::function<void(const QuerySnapshot&, Error, const std::string&)>;
using DocumentListener = std::function<void(const DocumentSnapshot&, Error, const std::string&)>;

// Just a project id and a path. Holding a reference says nothing about whether a document is
// there.
class DocumentReference {
public:
    DocumentReference() = default;
    DocumentReference(std::string project, std::string path);
    const std::string& path() const { return path_; }
    std::string id() const;
    // Tests for a non-empty path and nothing more.
    bool is_valid() const { return !path_.empty(); }
    ListenerRegistration AddSnapshotListener(DocumentListener listener) const;

private:
    std::string project_;
    std::string path_;
};

// Carries no filter, order or limit, so a query is identified by its project and collection path.
class Query {
public:
    Query() = default;
    Query(std::string project, std::string path) : project_(std::move(project)), path_(std::move(path)) {}
    ListenerRegistration AddSnapshotListener(QueryListener listener) const;

protected:
    std::string project_;
    std::string path_;
};

class CollectionReference : public Query {
public:
    using Query::Query;
    const std::string& path() const { return path_; }
    // Joins the parts without checking them: "live" with "abc" gives "live/abc", and an empty id
    // gives "live/", which still counts as valid.
    DocumentReference Document(const std::string& id) const { return DocumentReference(project_, path_ + "/" + id); }
    // A new document under an id of 20 random letters and digits.
    Future<DocumentReference> Add(const MapFieldValue& data) const;
};

// The references it hands out hold a copy of the project id instead of a pointer back here, and
// making one looks nothing up.
class Firestore {
public:
    // The app's one instance (made on first use).
    static Firestore* GetInstance(App* app, InitResult* result = nullptr);
    ~Firestore();
    Firestore(const Firestore&) = delete;
    Firestore& operator=(const Firestore&) = delete;
    CollectionReference Collection(const std::string& path) const { return CollectionReference(project_, path); }
    DocumentReference Document(const std::string& path) const { return DocumentReference(project_, path); }
    App* app() const { return app_; }

private:
    Firestore(App* app, std::string project) : app_(app), project_(std::move(project)) {}
    App* app_;
    std::string project_;
};

}  // namespace firestore
}  // namespace firebase
