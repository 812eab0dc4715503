// The currency's data objects as QML sees them: the programme's introduction,
// one reward offer, one entry of a won reward and the result of a claim. Each
// is a parentless QObject whose values are properties with a change signal of
// their own: a property write stores and signals only a changed value, the
// plain setters (setTitle, ...) store and signal always.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <boost/json/fwd.hpp>

#include <string>

// Turns decoded JSON of the currency service into objects that QML can bind to. Text values pass
// through accessors generated by one macro, so a new text needs a macro use, a Q_PROPERTY line and
// a signal that agree on their names. Introduction and offer objects come from a static fromJson
// or from plain strings. A claim result instead owns a growing list of entries, filled by
// setRewards or addReward and handed to QML as plain QObject pointers. Signals carry no value: a
// receiver reads the property again.
class LumioBackend;

// Pastes one text's accessors and field from its name: Title gives pTitle(), setPTitle(),
// setTitle() and the field Title_. It declares neither the signal nor the Q_PROPERTY, so the class
// must write both. Each use opens with public: and ends with private:, so whatever follows a use
// is private until the next access label. Both setters store before they emit, so a directly
// connected slot already reads the new value. QString treats null and empty as equal, so
// setPTitle("") on a fresh object signals nothing, while setTitle("") does.
#define PEBCOIN_TEXT(Name, Setter, Signal)      \
public:                                         \
    QString p##Name() const { return Name##_; } \
    void setP##Name(const QString& v) {         \
        if (Name##_ == v) return;               \
        Name##_ = v;                            \
        emit Signal();                          \
    }                                           \
    void Setter(const QString& v) {             \
        Name##_ = v;                            \
        emit Signal();                          \
    }                                           \
                                                \
private:                                        \
    QString Name##_;

// Flat set of texts with no link between them: changing one signals that one alone, so a caller
// that replaces several causes one signal for each.
class PebcoinIntroData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pTitle READ pTitle WRITE setPTitle NOTIFY titleChanged)
    Q_PROPERTY(QString pDescription READ pDescription WRITE setPDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString pDetailsLinkText READ pDetailsLinkText WRITE setPDetailsLinkText NOTIFY detailsLinkTextChanged)
    Q_PROPERTY(
        QString pPrimaryOfferIcon READ pPrimaryOfferIcon WRITE setPPrimaryOfferIcon NOTIFY primaryOfferIconChanged)
    Q_PROPERTY(
        QString pPrimaryOfferText READ pPrimaryOfferText WRITE setPPrimaryOfferText NOTIFY primaryOfferTextChanged)
    Q_PROPERTY(QString pSecondaryOfferIcon READ pSecondaryOfferIcon WRITE setPSecondaryOfferIcon NOTIFY
                   secondaryOfferIconChanged)
    Q_PROPERTY(QString pSecondaryOfferText READ pSecondaryOfferText WRITE setPSecondaryOfferText NOTIFY
                   secondaryOfferTextChanged)
    Q_PROPERTY(QString pConversionText READ pConversionText WRITE setPConversionText NOTIFY conversionTextChanged)
    Q_PROPERTY(QString pLoginOfferHeaderText READ pLoginOfferHeaderText WRITE setPLoginOfferHeaderText NOTIFY
                   loginOfferHeaderTextChanged)
    Q_PROPERTY(QString pLoginOfferHeaderSubText READ pLoginOfferHeaderSubText WRITE setPLoginOfferHeaderSubText NOTIFY
                   loginOfferHeaderSubTextChanged)
    Q_PROPERTY(QString pLoginOfferBodyText READ pLoginOfferBodyText WRITE setPLoginOfferBodyText NOTIFY
                   loginOfferBodyTextChanged)
public:
    // Leaves every text a null QString, which QML sees as an empty string.
    PebcoinIntroData() = default;
    // Eleven strings in a row, in the order of the properties above. The compiler cannot notice
    // two swapped arguments, so keep both orders the same when adding one.
    PebcoinIntroData(const QString& title, const QString& description, const QString& detailsLinkText,
                     const QString& primaryOfferIcon, const QString& primaryOfferText,
                     const QString& secondaryOfferIcon, const QString& secondaryOfferText,
                     const QString& conversionText, const QString& loginOfferHeaderText,
                     const QString& loginOfferHeaderSubText, const QString& loginOfferBodyText);
    // The "intro_data" object (members that are absent or of another kind read as empty).
    static PebcoinIntroData* fromJson(const boost::json::value& intro);

signals:
    // Each name here must match both the NOTIFY of its property and the third argument of its
    // macro use below; a mismatch fails the build.
    void titleChanged();
    void descriptionChanged();
    void detailsLinkTextChanged();
    void primaryOfferIconChanged();
    void primaryOfferTextChanged();
    void secondaryOfferIconChanged();
    void secondaryOfferTextChanged();
    void conversionTextChanged();
    void loginOfferHeaderTextChanged();
    void loginOfferHeaderSubTextChanged();
    void loginOfferBodyTextChanged();

    PEBCOIN_TEXT(Title, setTitle, titleChanged)
    PEBCOIN_TEXT(Description, setDescription, descriptionChanged)
    PEBCOIN_TEXT(DetailsLinkText, setDetailsLinkText, detailsLinkTextChanged)
    PEBCOIN_TEXT(PrimaryOfferIcon, setPrimaryOfferIcon, primaryOfferIconChanged)
    PEBCOIN_TEXT(PrimaryOfferText, setPrimaryOfferText, primaryOfferTextChanged)
    PEBCOIN_TEXT(SecondaryOfferIcon, setSecondaryOfferIcon, secondaryOfferIconChanged)
    PEBCOIN_TEXT(SecondaryOfferText, setSecondaryOfferText, secondaryOfferTextChanged)
    PEBCOIN_TEXT(ConversionText, setConversionText, conversionTextChanged)
    PEBCOIN_TEXT(LoginOfferHeaderText, setLoginOfferHeaderText, loginOfferHeaderTextChanged)
    PEBCOIN_TEXT(LoginOfferHeaderSubText, setLoginOfferHeaderSubText, loginOfferHeaderSubTextChanged)
    PEBCOIN_TEXT(LoginOfferBodyText, setLoginOfferBodyText, loginOfferBodyTextChanged)
};

// Joins values from two JSON objects: the offer type and id come from the separately passed offer
// data, the other texts from the offer element itself.
class PebcoinOfferData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pRewardValueText READ pRewardValueText WRITE setPRewardValueText NOTIFY rewardValueTextChanged)
    Q_PROPERTY(
        QString pRewardDescription READ pRewardDescription WRITE setPRewardDescription NOTIFY rewardDescriptionChanged)
    Q_PROPERTY(QString pRewardIcon READ pRewardIcon WRITE setPRewardIcon NOTIFY rewardIconChanged)
    Q_PROPERTY(QString pRewardBtnText READ pRewardBtnText WRITE setPRewardBtnText NOTIFY rewardBtnTextChanged)
    Q_PROPERTY(QString pRewardTncUrl READ pRewardTncUrl WRITE setPRewardTncUrl NOTIFY rewardTncUrlChanged)
    Q_PROPERTY(
        QString pRewardTncSummary READ pRewardTncSummary WRITE setPRewardTncSummary NOTIFY rewardTncSummaryChanged)
    Q_PROPERTY(QString pRewardAppPkg READ pRewardAppPkg WRITE setPRewardAppPkg NOTIFY rewardAppPkgChanged)
    Q_PROPERTY(
        QString pRewardActionType READ pRewardActionType WRITE setPRewardActionType NOTIFY rewardActionTypeChanged)
    Q_PROPERTY(QString pRewardOfferType READ pRewardOfferType WRITE setPRewardOfferType NOTIFY rewardOfferTypeChanged)
    Q_PROPERTY(QString pRewardOfferId READ pRewardOfferId WRITE setPRewardOfferId NOTIFY rewardOfferIdChanged)
public:
    PebcoinOfferData() = default;
    // The parameters follow the property order, but drop the "Reward" prefix: valueText fills
    // pRewardValueText, offerId fills pRewardOfferId.
    PebcoinOfferData(const QString& valueText, const QString& description, const QString& icon, const QString& btnText,
                     const QString& tncUrl, const QString& tncSummary, const QString& appPkg, const QString& actionType,
                     const QString& offerType, const QString& offerId);
    // One element of "data" with its deciphered "offer_data" (null: offer type and id empty).
    static PebcoinOfferData* fromJson(const boost::json::value& offer, const boost::json::value* offerData);
    // The same field that pRewardOfferType() returns, under a name without the property prefix.
    // The macro declares RewardOfferType_ further down, which works because member bodies are
    // compiled against the complete class.
    QString rewardOfferType() const { return RewardOfferType_; }

signals:
    void rewardValueTextChanged();
    void rewardDescriptionChanged();
    void rewardIconChanged();
    void rewardBtnTextChanged();
    void rewardTncUrlChanged();
    void rewardTncSummaryChanged();
    void rewardAppPkgChanged();
    void rewardActionTypeChanged();
    void rewardOfferTypeChanged();
    void rewardOfferIdChanged();

    PEBCOIN_TEXT(RewardValueText, setRewardValueText, rewardValueTextChanged)
    PEBCOIN_TEXT(RewardDescription, setRewardDescription, rewardDescriptionChanged)
    PEBCOIN_TEXT(RewardIcon, setRewardIcon, rewardIconChanged)
    PEBCOIN_TEXT(RewardBtnText, setRewardBtnText, rewardBtnTextChanged)
    PEBCOIN_TEXT(RewardTncUrl, setRewardTncUrl, rewardTncUrlChanged)
    PEBCOIN_TEXT(RewardTncSummary, setRewardTncSummary, rewardTncSummaryChanged)
    PEBCOIN_TEXT(RewardAppPkg, setRewardAppPkg, rewardAppPkgChanged)
    PEBCOIN_TEXT(RewardActionType, setRewardActionType, rewardActionTypeChanged)
    PEBCOIN_TEXT(RewardOfferType, setRewardOfferType, rewardOfferTypeChanged)
    PEBCOIN_TEXT(RewardOfferId, setRewardOfferId, rewardOfferIdChanged)
};

// Used as the element type of the claim result's list, which keeps pointers because a QObject
// cannot be stored by value.
class PebcoinRewardData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pId READ pId WRITE setPId NOTIFY idChanged)
    Q_PROPERTY(QString pIcon READ pIcon WRITE setPIcon NOTIFY iconChanged)
    Q_PROPERTY(QString pDescription READ pDescription WRITE setPDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString pDetailsLinkText READ pDetailsLinkText WRITE setPDetailsLinkText NOTIFY detailsLinkTextChanged)
    Q_PROPERTY(QString pDetailsLinkArticleKey READ pDetailsLinkArticleKey WRITE setPDetailsLinkArticleKey NOTIFY
                   detailsLinkArticleKeyChanged)
public:
    PebcoinRewardData() = default;
    // The id comes first here, then the icon; all five are strings, so a wrong order compiles
    // silently.
    PebcoinRewardData(const QString& id, const QString& icon, const QString& description,
                      const QString& detailsLinkText, const QString& detailsLinkArticleKey);
    // QObject forbids copying, so this cannot be defaulted and must name each field itself: a text
    // added to the class has to be added to it too. Signal connections of the other object do not
    // carry over.
    PebcoinRewardData(const PebcoinRewardData& other);

signals:
    void idChanged();
    void iconChanged();
    void descriptionChanged();
    void detailsLinkTextChanged();
    void detailsLinkArticleKeyChanged();

    PEBCOIN_TEXT(Id, setId, idChanged)
    PEBCOIN_TEXT(Icon, setIcon, iconChanged)
    PEBCOIN_TEXT(Description, setDescription, descriptionChanged)
    PEBCOIN_TEXT(DetailsLinkText, setDetailsLinkText, detailsLinkTextChanged)
    PEBCOIN_TEXT(DetailsLinkArticleKey, setDetailsLinkArticleKey, detailsLinkArticleKeyChanged)
};

// Besides its two texts it holds a number, which the text macro cannot generate, and a list that
// QML can read but not assign, as its property has no WRITE.
class PebcoinRewardSuccessData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pTitle READ pTitle WRITE setPTitle NOTIFY titleChanged)
    Q_PROPERTY(QString pDescription READ pDescription WRITE setPDescription NOTIFY descriptionChanged)
    Q_PROPERTY(int pPebcoinWon READ pPebcoinWon WRITE setPPebcoinWon NOTIFY pebcoinWonChanged)
    Q_PROPERTY(QList<QObject*> pPebcoinRewards READ pPebcoinRewards NOTIFY pebcoinRewardsChanged)
public:
    PebcoinRewardSuccessData() = default;
    PebcoinRewardSuccessData(const QString& title, const QString& description, int pebcoinWon);
    // A deep copy: a new entry for each of the other's, in order.
    PebcoinRewardSuccessData(const PebcoinRewardSuccessData& other);
    // Destroying a QList of pointers frees the pointers and not the objects, and an entry without
    // a QObject parent has no other owner, so entries need an explicit delete.
    ~PebcoinRewardSuccessData() override;

    int pPebcoinWon() const { return pebcoinWon_; }
    // Signals only on change: on a fresh object, where the value is 0, writing 0 does nothing,
    // writing 50 signals once, and writing 50 again does nothing.
    void setPPebcoinWon(int won) {
        // This early return also ends a loop of bindings that keep writing the same value back.
        if (pebcoinWon_ == won) return;
        pebcoinWon_ = won;
        emit pebcoinWonChanged();
    }
    // Signals even for an equal value, so setPebcoinWon(0) on a fresh object still makes bindings
    // read it again.
    void setPebcoinWon(int won) {
        pebcoinWon_ = won;
        emit pebcoinWonChanged();
    }
    // Returned by value, since a list of the derived pointers does not convert to a list of
    // QObject pointers. The list is a snapshot that later additions do not reach, but its pointers
    // are the entries themselves and are valid only as long as those live.
    QList<QObject*> pPebcoinRewards() const;
    // Valid indexes for reward() run from 0 to one less than this. The cast narrows the list's
    // size type to the int used there.
    int rewardCount() const { return int(rewards_.size()); }
    // Out of range, negative included, value() yields null instead of asserting, so with 2 entries
    // reward(2) is null and callers must check. The entry stays owned by this object.
    PebcoinRewardData* reward(int i) const { return rewards_.value(i); }

    // Replaces the entries with those of a "rewards_won" object, fetching their icons through the
    // backend (null: the icons keep their URLs). Worker threads only when a backend is given.
    void setRewards(const boost::json::value& rewardsWon, LumioBackend* backend);
    // Appends one entry; its icon is expected to be final already.
    void addReward(const QString& id, const boost::json::value& entry);

signals:
    void titleChanged();
    void descriptionChanged();
    void pebcoinWonChanged();
    // The list property has no setter, so this signal is the only way a binding learns that
    // entries were replaced or added.
    void pebcoinRewardsChanged();

    PEBCOIN_TEXT(Title, setTitle, titleChanged)
    PEBCOIN_TEXT(Description, setDescription, descriptionChanged)

private:
    // The initialiser matters for the default constructor, which would otherwise leave an int
    // undefined.
    int pebcoinWon_ = 0;
    // Keeps the derived type so that C++ callers need no cast; the order is the one QML shows and
    // reward() indexes.
    QList<PebcoinRewardData*> rewards_;
};

#undef PEBCOIN_TEXT
