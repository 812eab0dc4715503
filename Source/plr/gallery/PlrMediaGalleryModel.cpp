// The gallery's list model (with its path index) and the two proxies over it:
// newest first, then the selected tab's items one page at a time.
#include <QDir>
#include <QFileInfo>

#include "plr/PlrGlobal.h"
#include "plr/PlrMediaGallery.h"
#include "xpl/Xpl.h"

namespace {
// The path goes in as UTF-8 exactly as given, so the index tells apart spellings that name the
// same file: "C:/v/a.mp4" and "c:/v/a.mp4" are two keys.
std::string key(const QString& path) { return path.toStdString(); }
}  // namespace

PlrMediaGalleryViewModel::PlrMediaGalleryViewModel(QObject* parent) : QAbstractListModel(parent) {}
PlrMediaGalleryViewModel::~PlrMediaGalleryViewModel() = default;

// A backend set on the model wins over the global one. The result can be null, so callers test it
// before use.
MediaGalleryBackend* PlrMediaGalleryViewModel::backend() const {
    if (backend_) return backend_;
    return g_plr ? g_plr->mediaGallery : nullptr;
}

// A flat list has no children, so a valid parent must report 0 rows.
int PlrMediaGalleryViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant PlrMediaGalleryViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= int(items_.size()))
        return QVariant();
    // The dereference relies on items_ holding no null entries, which addItem() ensures by
    // refusing them.
    const PlrMediaGalleryItemInfo& item = *items_[size_t(index.row())];
    switch (role) {
        case NameRole: return item.name;
        case ThumbnailRole: return item.thumbnail;
        case VideoIdRole: return item.videoId;
        case CreatedAtRole: return item.createdAt;
        case IsMomentRole: return item.isMoment;
        case SyncedRole: return item.synced;
        case IsVisibleRole: return item.isVisible;
        case FilePathRole: return item.filePath;
        case IsPublishingRole: return item.isPublishing;
        case EditModeRole: return item.editMode;
        default: return QVariant();
    }
}

bool PlrMediaGalleryViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.isValid() && index.row() < int(items_.size())) {
        PlrMediaGalleryItemInfo& item = *items_[size_t(index.row())];
        switch (role) {
            case NameRole: item.name = value.toString(); break;
            case ThumbnailRole: item.thumbnail = value.toString(); break;
            case VideoIdRole: item.videoId = value.toString(); break;
            case IsMomentRole: item.isMoment = value.toBool(); break;
            case SyncedRole: item.synced = value.toBool(); break;
            case IsVisibleRole: item.isVisible = value.toBool(); break;
            case IsPublishingRole: item.isPublishing = value.toBool(); break;
            case EditModeRole: item.editMode = value.toBool(); break;
            default: break;  // the time and the path are the item's identity
        }
    }
    emit dataChanged(index, index, {role});
    return true;
}

// A role needs an entry here as well as a case in data(); QML delegates reach it by this name.
QHash<int, QByteArray> PlrMediaGalleryViewModel::roleNames() const {
    return {{NameRole, "name"},           {ThumbnailRole, "thumbnail"}, {VideoIdRole, "videoId"},
            {CreatedAtRole, "createdAt"}, {IsMomentRole, "isMoment"},   {SyncedRole, "synced"},
            {IsVisibleRole, "isVisible"}, {FilePathRole, "filePath"},   {IsPublishingRole, "isPublishing"},
            {EditModeRole, "editMode"}};
}

// Write the item before calling this, because directly connected views and proxies may read the
// new value while the signal is being emitted.
void PlrMediaGalleryViewModel::changed(int row, int role) {
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at, {role});
}

void PlrMediaGalleryViewModel::addItem(PlrMediaGalleryItem item, int row) {
    if (!item) return;
    const int count = int(items_.size());
    // Any row outside the list means append: with 3 items, -1 and 7 both become 3.
    const int target = row < 0 || row > count ? count : row;
    beginInsertRows(QModelIndex(), target, target);
    items_.insert(items_.begin() + target, std::move(item));
    endInsertRows();
    // An append moves no other row, so one new index entry is enough. An insert further up shifts
    // every later row and makes their stored numbers stale, hence the full rebuild.
    if (target == count)
        index_[key(items_.back()->filePath)] = count;
    else
        rebuildIndex();
}

// Looks the path up in the index instead of scanning, and returns null for an unknown path. The
// result refers to the model's own item, so a change made through it emits no dataChanged.
PlrMediaGalleryItem PlrMediaGalleryViewModel::getItemByFilePath(const QString& path) const {
    const auto found = index_.find(key(path));
    if (found == index_.end() || found->second < 0 || found->second >= int(items_.size())) return nullptr;
    return items_[size_t(found->second)];
}

PlrMediaGalleryItem PlrMediaGalleryViewModel::itemAt(int row) const {
    return row >= 0 && row < int(items_.size()) ? items_[size_t(row)] : nullptr;
}

// Ids are not indexed, so this scans and returns the first match in row order.
PlrMediaGalleryItem PlrMediaGalleryViewModel::itemByVideoId(const QString& videoId) const {
    for (const PlrMediaGalleryItem& item : items_)
        if (item->videoId == videoId) return item;
    return nullptr;
}

bool PlrMediaGalleryViewModel::isAnyItemPublishing(bool moments) const {
    for (const PlrMediaGalleryItem& item : items_)
        if (item->isPublishing && item->isMoment == moments) return true;
    return false;
}

// Tab 0 shows moments and tab 1 the other items; any other tab hides them all and gives a count of
// 0. The count covers the whole tab, not just the page on show.
int PlrMediaGalleryViewModel::updateVisibilityForTab(int tab) {
    int visible = 0;
    for (int row = 0; row < int(items_.size()); ++row) {
        PlrMediaGalleryItemInfo& item = *items_[size_t(row)];
        item.isVisible = item.isMoment ? tab == 0 : tab == 1;
        changed(row, IsVisibleRole);
        if (item.isVisible) ++visible;
    }
    if (MediaGalleryBackend* b = backend()) b->setVisibleItemCount(visible);
    return visible;
}

// Scans the list itself, so the answer does not depend on the index being up to date. If two items
// share a path this finds the first, while the index keeps the last.
int PlrMediaGalleryViewModel::rowOf(const QString& path) const {
    for (int row = 0; row < int(items_.size()); ++row)
        if (items_[size_t(row)]->filePath == path) return row;
    return -1;
}

void PlrMediaGalleryViewModel::rebuildIndex() {
    index_.clear();
    for (int row = 0; row < int(items_.size()); ++row) index_[key(items_[size_t(row)]->filePath)] = row;
}

// The equal sizes rule out leftover entries and duplicate paths, since two items with one path
// share a single entry. The loop then proves that each path leads to its own row.
bool PlrMediaGalleryViewModel::indexIsConsistent() const {
    if (index_.size() != items_.size()) return false;
    for (int row = 0; row < int(items_.size()); ++row) {
        const auto found = index_.find(key(items_[size_t(row)]->filePath));
        if (found == index_.end() || found->second != row) return false;
    }
    return true;
}

// Every item after the removed one moves up a row, so dropping a single index entry would not do
// and the index is rebuilt.
void PlrMediaGalleryViewModel::removeItemByFilePath(const QString& path) {
    const int row = rowOf(path);
    if (row < 0) return;
    beginRemoveRows(QModelIndex(), row, row);
    items_.erase(items_.begin() + row);
    endRemoveRows();
    rebuildIndex();
}

// Moments may be scattered among recordings, so each is removed in its own begin/end pair. After
// an erase the row number stays put because the next item has slid into it: with moments at 0 and
// 1, row 0 is removed twice. The loop never reads the index, so one rebuild at the end is enough.
void PlrMediaGalleryViewModel::removeMomentItems() {
    for (int row = 0; row < int(items_.size());) {
        if (!items_[size_t(row)]->isMoment) {
            ++row;
            continue;
        }
        beginRemoveRows(QModelIndex(), row, row);
        items_.erase(items_.begin() + row);
        endRemoveRows();
    }
    rebuildIndex();
}

void PlrMediaGalleryViewModel::setEditMode(const QString& path, bool on) {
    const int row = rowOf(path);
    if (row < 0) return;
    items_[size_t(row)]->editMode = on;
    changed(row, EditModeRole);
}

void PlrMediaGalleryViewModel::setPublishing(const QString& path, bool on) {
    const int row = rowOf(path);
    if (row < 0) return;
    items_[size_t(row)]->isPublishing = on;
    changed(row, IsPublishingRole);
}

void PlrMediaGalleryViewModel::setVideoId(const QString& path, const QString& videoId) {
    const int row = rowOf(path);
    if (row < 0) return;
    items_[size_t(row)]->videoId = videoId;
    changed(row, VideoIdRole);
}

// Being synced also ends publishing, so both flags change before either is announced. Only the
// first item with this id is updated.
void PlrMediaGalleryViewModel::markSyncedByVideoId(const QString& videoId) {
    for (int row = 0; row < int(items_.size()); ++row) {
        PlrMediaGalleryItemInfo& item = *items_[size_t(row)];
        if (item.videoId != videoId) continue;
        item.synced = true;
        item.isPublishing = false;
        changed(row, SyncedRole);
        changed(row, IsPublishingRole);
        return;
    }
}

// Changes the model's entry only; no file is renamed here. The new name comes without extension:
// "C:/v/a.mp4" renamed to "b" becomes "C:/v/b.mp4". The row stays the same, so the index needs one
// entry swapped, not a rebuild.
void PlrMediaGalleryViewModel::renameItem(const QString& newName, const QString& newThumbnail, const QString& oldPath) {
    const auto found = index_.find(key(oldPath));
    if (found == index_.end()) return;
    const int row = found->second;
    if (row < 0 || row >= int(items_.size())) return;
    QString folder = QFileInfo(oldPath).path();
    // QFileInfo::path() ends in a slash only for a root folder, so the check avoids a doubled one
    // there.
    if (!folder.endsWith('/')) folder += '/';
    PlrMediaGalleryItemInfo& item = *items_[size_t(row)];
    item.name = newName;
    item.thumbnail = newThumbnail;
    item.filePath = folder + newName + QStringLiteral(".mp4");
    // Erase before insert: if the new path equals the old one, the opposite order would write the
    // entry and then delete it.
    index_.erase(found);
    index_[key(item.filePath)] = row;
    changed(row, NameRole);
    changed(row, ThumbnailRole);
    changed(row, FilePathRole);
}

// Only ever clears flags: an item whose id is among the uploaded videos keeps its state, and all
// others lose both flags. Without a backend every item is cleared.
void PlrMediaGalleryViewModel::refreshSyncState() {
    MediaGalleryBackend* b = backend();
    for (int row = 0; row < int(items_.size()); ++row) {
        PlrMediaGalleryItemInfo& item = *items_[size_t(row)];
        if (b && b->uploadedVideos.contains(item.videoId)) continue;
        item.synced = false;
        item.isPublishing = false;
        changed(row, SyncedRole);
        changed(row, IsPublishingRole);
    }
}

PlrMediaItemsSortModel::PlrMediaItemsSortModel(QObject* parent) : QSortFilterProxyModel(parent) {
    // Keeps the order up to date as the source changes, once sort() has been called on the proxy.
    setDynamicSortFilter(true);
}

// "Less" means created later, so an ascending sort puts the newest first. The source must be the
// gallery model itself; with any other model all rows compare as equal.
bool PlrMediaItemsSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (!left.isValid() || !right.isValid()) return false;
    const auto* model = qobject_cast<const PlrMediaGalleryViewModel*>(sourceModel());
    if (!model) return false;
    const PlrMediaGalleryItem l = model->itemAt(left.row());
    const PlrMediaGalleryItem r = model->itemAt(right.row());
    if (l && r) return l->createdAt > r->createdAt;
    return !l && r;
}

PlrMediaItemsFilterModel::PlrMediaItemsFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setDynamicSortFilter(false);
    connect(this, &QAbstractItemModel::layoutChanged, this, [this] { filterPassDone = true; });
}

MediaGalleryBackend* PlrMediaItemsFilterModel::backend() const {
    if (backend_) return backend_;
    return g_plr ? g_plr->mediaGallery : nullptr;
}

// Despite being const this counts each row it accepts in the backend and updates the load-more
// button. Within a refresh pass it must therefore run once per row, starting from zeroed counters.
bool PlrMediaItemsFilterModel::decide(int sourceRow, const QModelIndex& sourceParent) const {
    MediaGalleryBackend* b = backend();
    if (!b) return false;
    const int tab = b->pSelectedTabIndex();
    if (tab > 1) return false;
    // Past the page: refused in a refresh pass, let through uncounted at any other time.
    if ((tab == 0 && b->shownMoments >= b->maxVisibleMoments) ||
        (tab == 1 && b->shownRecordings >= b->maxVisibleRecordings))
        return filterPassDone;
    if (!sourceModel()) return false;
    const QModelIndex at = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!at.isValid()) return false;
    const bool moment = at.data(PlrMediaGalleryViewModel::IsMomentRole).toBool();
    if (tab == 0) {
        // Rows of the other kind leave before the counter moves, so they take up no place on the
        // page.
        if (!moment) return false;
        ++b->shownMoments;
        // Set again for each accepted row, so the last one settles it. With 12 moments and a page
        // of 10 it ends visible (10 < 12); with 10 moments the tenth hides it.
        b->setLoadMoreBtnVisible(b->shownMoments < b->pVisibleItemCount());
        return true;
    }
    if (tab == 1) {
        if (moment) return false;
        ++b->shownRecordings;
        b->setLoadMoreBtnVisible(b->shownRecordings < b->pVisibleItemCount());
        return true;
    }
    return false;
}

bool PlrMediaItemsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // During a refresh the answers are already fixed, so the proxy may ask in any order and more
    // than once without touching the counters.
    if (inPass_) return passAccepted_.contains(sourceRow);
    return decide(sourceRow, sourceParent);
}

void PlrMediaItemsFilterModel::refreshFilter() {
    MediaGalleryBackend* b = backend();
    // Must be cleared before the loop below, or decide() would let through the rows past the page.
    filterPassDone = false;
    if (b) {
        b->shownMoments = 0;
        b->shownRecordings = 0;
        // A starting value that stands only if no row is accepted; otherwise decide() overwrites
        // it.
        b->setLoadMoreBtnVisible(b->pVisibleItemCount() > 0 && b->pSelectedTabIndex() == 1);
    }
    // The proxy re-checks its rows in an order of its own (those it shows first), so the pass is decided
    // here in the sorted order, newest first, and the proxy only applies it.
    passAccepted_.clear();
    if (QAbstractItemModel* source = sourceModel())
        for (int row = 0; row < source->rowCount(); ++row)
            if (decide(row, QModelIndex())) passAccepted_.insert(row);
    // invalidateFilter() calls filterAcceptsRow() before it returns, so the flag has to surround
    // it. Without the flag decide() would run a second time on counters that are already full.
    inPass_ = true;
    invalidateFilter();
    inPass_ = false;
    filterPassDone = true;
}
