// The exit promotions' list model. GUI thread only: the parser posts its calls here.
#include "plr/PlrExitPromotionViewModel.h"

#include "plr/PlrBootHost.h"
#include "xpl/XguiThread.h"

namespace {
// Case-sensitive match against the four actions that plrPerformExitPromotionAction branches on.
// setItem uses it so that a promotion whose click would do nothing never takes a slot.
bool isClickAction(const QString& action) {
    return action == QLatin1String("InstallPlay") || action == QLatin1String("OpenGameCenter") ||
           action == QLatin1String("UserBrowser") || action == QLatin1String("OpenGuestUrl");
}

// Gives the address of the member behind a role, so data reads and setData writes through one
// mapping. A role without a member gives null, which both callers check.
QString* field(PlrExitPromotionInfo& info, int role) {
    switch (role) {
        case PlrExitPromotionViewModel::NameRole: return &info.appLabel;
        case PlrExitPromotionViewModel::DescriptionRole: return &info.description;
        case PlrExitPromotionViewModel::ImageRole: return &info.imagePath;
        case PlrExitPromotionViewModel::ActionRole: return &info.action;
        default: return nullptr;
    }
}
}  // namespace

PlrExitPromotionViewModel::PlrExitPromotionViewModel(QObject* parent) : QAbstractListModel(parent) {}

int PlrExitPromotionViewModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is one of its rows, and a row has no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant PlrExitPromotionViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return {};
    const auto& info = rows_[size_t(index.row())];
    // A slot is empty from resizeItems until setItem fills it, so a view may ask about a row that
    // has no record yet.
    if (!info) return {};
    const QString* value = field(*info, role);
    return value ? QVariant(*value) : QVariant();
}

bool PlrExitPromotionViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return false;
    const auto& info = rows_[size_t(index.row())];
    if (info)
        if (QString* f = field(*info, role)) *f = value.toString();
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> PlrExitPromotionViewModel::roleNames() const {
    return {{NameRole, "name"}, {DescriptionRole, "description"}, {ImageRole, "image"}, {ActionRole, "action"}};
}

void PlrExitPromotionViewModel::setPTitleString(const QString& title) {
    title_ = title;
    emit pTitleStringChanged();
}

void PlrExitPromotionViewModel::setPReady(bool ready) {
    beginResetModel();
    // Slots that were never filled go here, so row numbers can shift. After resizeItems(3) with
    // only rows 0 and 2 set, two rows remain and the old row 2 is now row 1.
    std::erase_if(rows_, [](const auto& info) { return !info; });
    endResetModel();
    // Worked out after the erase, so a list whose promotions were all refused is not reported as
    // ready.
    ready_ = ready && !rows_.empty();
    emit pReadyChanged();
}

void PlrExitPromotionViewModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
    ready_ = false;
    emit pReadyChanged();
    processed_ = 0;
    title_.clear();
}

void PlrExitPromotionViewModel::resizeItems(int n) {
    beginResetModel();
    // Growing adds empty slots and keeps the filled ones; a negative count gives an empty list.
    rows_.resize(size_t(std::max(0, n)));
    endResetModel();
}

void PlrExitPromotionViewModel::setItem(std::shared_ptr<PlrExitPromotionInfo> info, int row) {
    // A refused record leaves its slot as it was; if that is empty, setPReady drops it later.
    if (!info || row < 0 || row >= int(rows_.size()) || !isClickAction(info->action)) return;
    rows_[size_t(row)] = std::move(info);
    const QModelIndex at = index(row);
    emit dataChanged(at, at);
}

std::shared_ptr<PlrExitPromotionInfo> PlrExitPromotionViewModel::item(int row) const {
    if (row < 0 || row >= int(rows_.size())) return {};
    return rows_[size_t(row)];
}

void PlrExitPromotionViewModel::perfomClickAction(int row) {
    XPL_ASSERT_GUI_THREAD();
    // The record stays alive through the click, whatever the model does meanwhile.
    if (std::shared_ptr<PlrExitPromotionInfo> info = item(row)) plrPerformExitPromotionAction(std::move(info));
}
