// The currency's four data objects and how each is read from its JSON form.

#include <boost/json.hpp>

#include <utility>
#include <vector>

#include "plr/PlrLumio.h"
#include "plr/PlrLumioCurrency.h"
#include "plr/lumio/LumioCurrencyInt.h"

namespace {
// Builds the currency's value objects from a reply's JSON: plain texts for the intro and the
// offer, and a success object that owns a list of rewards. The two fromJson factories read members
// through lumioJsonText, so an absent or mistyped member becomes an empty text rather than an
// error. The success object is filled in a second step: setRewards flattens the reply's entries,
// has their icons fetched in one batch, and then lets addReward make one reward object for each
// entry before a single change signal goes out.
const boost::json::value& member(const boost::json::value& object, const char* key) {
    // The function returns a reference, so the null value for "not there" has to outlive the call;
    // a local one would dangle.
    static const boost::json::value none;
    if (!object.is_object()) return none;
    const boost::json::value* v = object.as_object().if_contains(key);
    // A found member is returned without a copy and stays valid only as long as the object passed
    // in.
    return v ? *v : none;
}
}  // namespace

PebcoinIntroData::PebcoinIntroData(const QString& title, const QString& description, const QString& detailsLinkText,
                                   const QString& primaryOfferIcon, const QString& primaryOfferText,
                                   const QString& secondaryOfferIcon, const QString& secondaryOfferText,
                                   const QString& conversionText, const QString& loginOfferHeaderText,
                                   const QString& loginOfferHeaderSubText, const QString& loginOfferBodyText)
    : Title_(title),
      Description_(description),
      DetailsLinkText_(detailsLinkText),
      PrimaryOfferIcon_(primaryOfferIcon),
      PrimaryOfferText_(primaryOfferText),
      SecondaryOfferIcon_(secondaryOfferIcon),
      SecondaryOfferText_(secondaryOfferText),
      ConversionText_(conversionText),
      LoginOfferHeaderText_(loginOfferHeaderText),
      LoginOfferHeaderSubText_(loginOfferHeaderSubText),
      LoginOfferBodyText_(loginOfferBodyText) {}

// The three offer groups are nested objects. A missing group reads as null here, and its texts
// then come out empty while the rest is still filled. The caller owns the new object.
PebcoinIntroData* PebcoinIntroData::fromJson(const boost::json::value& intro) {
    const boost::json::value& primary = member(intro, "primary_offer");
    const boost::json::value& secondary = member(intro, "secondary_offer");
    const boost::json::value& login = member(intro, "login_offer");
    return new PebcoinIntroData(
        lumioJsonText(intro, "title"), lumioJsonText(intro, "description"), lumioJsonText(intro, "details_link_text"),
        lumioJsonText(primary, "icon"), lumioJsonText(primary, "text"), lumioJsonText(secondary, "icon"),
        lumioJsonText(secondary, "text"), lumioJsonText(intro, "conversion_text"), lumioJsonText(login, "header_text"),
        lumioJsonText(login, "header_subtext"), lumioJsonText(login, "body_text"));
}

PebcoinOfferData::PebcoinOfferData(const QString& valueText, const QString& description, const QString& icon,
                                   const QString& btnText, const QString& tncUrl, const QString& tncSummary,
                                   const QString& appPkg, const QString& actionType, const QString& offerType,
                                   const QString& offerId)
    : RewardValueText_(valueText),
      RewardDescription_(description),
      RewardIcon_(icon),
      RewardBtnText_(btnText),
      RewardTncUrl_(tncUrl),
      RewardTncSummary_(tncSummary),
      RewardAppPkg_(appPkg),
      RewardActionType_(actionType),
      RewardOfferType_(offerType),
      RewardOfferId_(offerId) {}

// The texts come from two places: the type and id from offerData, all others from offer. A null
// offerData leaves just those two empty. The caller owns the result.
PebcoinOfferData* PebcoinOfferData::fromJson(const boost::json::value& offer, const boost::json::value* offerData) {
    // Being const like *offerData, this lets the conditional below bind a reference to either one
    // without copying the JSON.
    const boost::json::value none;
    const boost::json::value& data = offerData ? *offerData : none;
    return new PebcoinOfferData(lumioJsonText(offer, "reward_value_text"), lumioJsonText(offer, "description"),
                                lumioJsonText(offer, "reward_icon"), lumioJsonText(offer, "reward_btn_text"),
                                lumioJsonText(offer, "reward_tnc_url"), lumioJsonText(offer, "reward_tnc_summary"),
                                lumioJsonText(offer, "reward_app_pkg"), lumioJsonText(offer, "reward_action_type"),
                                lumioJsonText(data, "offer_type"), lumioJsonText(data, "offer_id"));
}

PebcoinRewardData::PebcoinRewardData(const QString& id, const QString& icon, const QString& description,
                                     const QString& detailsLinkText, const QString& detailsLinkArticleKey)
    : Id_(id),
      Icon_(icon),
      Description_(description),
      DetailsLinkText_(detailsLinkText),
      DetailsLinkArticleKey_(detailsLinkArticleKey) {}

// A QObject cannot be copied, so the base starts afresh: the copy has the same texts but no parent
// and no signal connections.
PebcoinRewardData::PebcoinRewardData(const PebcoinRewardData& other)
    : QObject(),
      Id_(other.Id_),
      Icon_(other.Icon_),
      Description_(other.Description_),
      DetailsLinkText_(other.DetailsLinkText_),
      DetailsLinkArticleKey_(other.DetailsLinkArticleKey_) {}

PebcoinRewardSuccessData::PebcoinRewardSuccessData(const QString& title, const QString& description, int pebcoinWon)
    : Title_(title), Description_(description), pebcoinWon_(pebcoinWon) {}

PebcoinRewardSuccessData::PebcoinRewardSuccessData(const PebcoinRewardSuccessData& other)
    : QObject(), Title_(other.Title_), Description_(other.Description_), pebcoinWon_(other.pebcoinWon_) {
    // Each reward is cloned because the destructor deletes the list; two objects sharing the
    // pointers would delete them twice.
    for (const PebcoinRewardData* r : other.rewards_) rewards_.append(new PebcoinRewardData(*r));
}

PebcoinRewardSuccessData::~PebcoinRewardSuccessData() { qDeleteAll(rewards_); }

// The list is new but its pointers are borrowed: they stay owned by this object and end with the
// next setRewards or with its destruction.
QList<QObject*> PebcoinRewardSuccessData::pPebcoinRewards() const {
    QList<QObject*> out;
    for (PebcoinRewardData* r : rewards_) out.append(r);
    return out;
}

// Replaces the whole list. A null backend is allowed: nothing is downloaded and the icons keep the
// text the reply gave.
void PebcoinRewardSuccessData::setRewards(const boost::json::value& rewardsWon, LumioBackend* backend) {
    qDeleteAll(rewards_);
    rewards_.clear();
    // The entries in order, each under the member name it stands in.
    std::vector<std::pair<QString, boost::json::value>> entries;
    // as_object throws on any other kind of value, and the old rewards are already gone by then,
    // so callers must pass an object.
    for (const auto& m : rewardsWon.as_object()) {
        const QString id = QString::fromUtf8(m.key().data(), qsizetype(m.key().size()));
        // One id may stand for several rewards: {"a": [x, y], "b": z} gives (a, x), (a, y), (b,
        // z), and an empty array gives none.
        if (m.value().is_array())
            for (const boost::json::value& e : m.value().as_array()) entries.emplace_back(id, e);
        else
            entries.emplace_back(id, m.value());
    }
    // All icons at once, under one deadline.
    std::vector<std::pair<std::string, std::string>> images;
    // Maps a position in images back to its entry. With three entries of which the middle one has
    // no icon, it holds {0, 2}, so paths[1] belongs to entry 2.
    std::vector<size_t> withIcon;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string icon = lumioJsonText(entries[i].second, "icon").toStdString();
        if (icon.empty() || !backend) continue;
        images.emplace_back(icon, lumioUrlFileName(icon));
        withIcon.push_back(i);
    }
    if (!images.empty()) {
        // The loop below relies on one path for each image, in the order they were asked for.
        const std::vector<std::string> paths =
            backend->downloadPebcoinImages(images, std::chrono::steady_clock::now() + std::chrono::seconds(10));
        // Only an object can have yielded a non-empty icon text, so as_object does not throw here.
        // The entries are copies, and the caller's reply keeps its URLs.
        for (size_t k = 0; k < withIcon.size(); ++k)
            entries[withIcon[k]].second.as_object()["icon"] = lumioFileUrl(paths[k]);
    }
    // Runs after the icons are rewritten, since a reward takes its icon text when it is
    // constructed.
    for (const auto& [id, entry] : entries) addReward(id, entry);
    emit pebcoinRewardsChanged();
}

// Appends without emitting pebcoinRewardsChanged; setRewards does that once for the whole list.
void PebcoinRewardSuccessData::addReward(const QString& id, const boost::json::value& entry) {
    rewards_.append(new PebcoinRewardData(id, lumioJsonText(entry, "icon"), lumioJsonText(entry, "description"),
                                          lumioJsonText(entry, "details_link_text"),
                                          lumioJsonText(entry, "details_link_article_key")));
}
