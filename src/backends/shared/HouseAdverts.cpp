/*
 * Supplies rewarded adverts by building a card in the game's own scene. A load posts a fresh
 * advert to the caller, and show() builds the card and posts the opening events. From then on
 * either the countdown or the close button ends it through the same finish(), and only the
 * countdown passes the reward on. The adverts share the tip counter, canvas and dispatcher of the
 * object that made them, so it must outlive them.
 */
#include "backends/shared/HouseAdverts.h"

#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"

namespace platform::desktop {

namespace {

GameObject& element(Scene& scene, GameObject& parent, const char* name, Vec3 position, Vec3 size) {
    GameObject& o = scene.create(name, &parent);
    auto& rect = o.add<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

Text& label(GameObject& o, std::string text, float size, Color color) {
    auto& t = o.add<Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = color;
    return t;
}

// What the card says, with a picture of the section it speaks of.
struct Tip {
    const char* art;
    const char* words;
};
constexpr Tip kTips[] = {
    {"thumbs/thumb3", "Tip: spread two fingers or roll the wheel to look closely at busy corners."},
    {"thumbs/thumb9", "Finish a section's pictures to get coins and open the next section."},
    {"thumbs/thumb15", "Tip: a hint's lens glides to something you have not found yet."},
    {"thumbs/thumb35", "The Packs tab holds the snack, dog and animal magic pictures."},
    {"thumbs/thumb54", "Football fan? The Football tab has a whole pack of pictures."},
};

// Rounds up, so 4.2 seconds left reads "Reward in 5" and zero appears only when the time is over.
std::string rewardCountdownText(float left) { return "Reward in " + std::to_string(int(std::ceil(left))); }

}  // namespace

// Counts the advert's seconds down on the card and ends it when they are over.
class HouseAdverts::Countdown : public Cloneable<Countdown, Behaviour> {
public:
    std::function<void()> onOver;
    std::shared_ptr<RewardedAd> advert;  // the card on screen holds its advert; the scene owns both
    Text* text = nullptr;
    float left = kSeconds;

    void update() override {
        left -= engine().time.deltaTime();
        // A long frame can carry the time well below zero: 0.5 left minus a 1.7 second frame is
        // -1.2, which would read as -1 without the clamp.
        if (text) text->text = rewardCountdownText(std::max(0.f, left));
        if (left <= 0 && onOver) {
            // The callback is moved to a local and the member emptied before the call, so it runs
            // once even if another update follows, and what it captured lives until the call
            // returns.
            auto over = std::move(onOver);
            onOver = nullptr;
            over();
        }
    }
};

class HouseAdverts::Advert : public RewardedAd, public std::enable_shared_from_this<Advert> {
public:
    explicit Advert(HouseAdverts& sdk) : sdk_(sdk) {}

    bool canShowAd() const override { return !shown_ && !destroyed_; }
    std::string responseInfo() const override { return "house advert"; }
    void destroy() override {
        // Set before anything else, so events already posted by show() find it and stay silent.
        destroyed_ = true;
        removeCard();
    }

    void show(std::function<void()> onEarned) override {
        // Set even when there turns out to be no canvas: an advert gets one showing, and a failed
        // one counts.
        shown_ = true;
        GameObject* canvas = sdk_.engine_ ? sdk_.engine_->scene.canvas() : nullptr;
        if (!canvas) {
            // The posted task holds a shared pointer, so the advert still exists when the task
            // runs even if the caller has let go of it.
            sdk_.dispatcher_.post([self = shared_from_this()] {
                if (!self->destroyed_) self->fullScreenContentFailed.fire("no window to show the advert in");
            });
            return;
        }
        buildCard(*canvas, std::move(onEarned));
        sdk_.dispatcher_.post([self = shared_from_this()] {
            if (self->destroyed_) return;
            self->fullScreenContentOpened.fire();
            self->impressionRecorded.fire();
        });
    }

private:
    void buildCard(GameObject& canvas, std::function<void()> onEarned) {
        Scene& scene = canvas.scene();
        // A dark cover over the whole window catches every press meant for what lies beneath.
        GameObject& cover = scene.create(kCardName, &canvas);
        auto& stretch = cover.add<RectTransform>();
        stretch.anchorMin = {0, 0};
        stretch.anchorMax = {1, 1};
        stretch.sizeDelta = {0, 0};
        cover.add<Image>().color = {0.08f, 0.06f, 0.12f, 0.92f};

        GameObject& card = element(scene, cover, "houseAdvertCard", {0, 0}, {900, 600});
        auto& panel = card.add<Image>();
        panel.sprite = "ui/panel";
        panel.type = Image::Type::Sliced;
        GameObject& art = element(scene, card, "houseAdvertArt", {0, 10}, {640, 360});
        auto& picture = art.add<Image>();
        // The counter belongs to the shared HouseAdverts, so successive cards step through the
        // tips and wrap round: with five tips, the sixth card has counter 5, and 5 % 5 gives the
        // first tip again.
        const Tip& tip = kTips[sdk_.shown_++ % (sizeof kTips / sizeof kTips[0])];
        picture.sprite = tip.art;
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        // Two lines at most, clear of the close button at the card's top right corner.
        label(element(scene, card, "houseAdvertTitle", {0, 238}, {720, 96}), tip.words, 30, {0.25f, 0.16f, 0.32f, 1});
        Text& timer = label(element(scene, card, "houseAdvertTimer", {0, -230}, {600, 60}), rewardCountdownText(kSeconds),
                            34, {0.25f, 0.16f, 0.32f, 1});

        GameObject& close = element(scene, card, kCloseName, {420, 270}, {80, 80});
        auto& cross = close.add<Image>();
        cross.sprite = "ui/close";
        cross.preserveAspect = true;
        auto& button = close.add<Button>();
        button.actionNames = {"houseAdvert.close"};
        // The button and the countdown's callback hold the advert weakly; the one strong reference
        // kept by the card is the countdown's advert field.
        std::weak_ptr<Advert> weak = weak_from_this();
        button.actions.push_back([weak] {
            if (auto self = weak.lock()) self->finish(nullptr);
        });

        auto& countdown = cover.add<Countdown>();
        countdown.text = &timer;
        countdown.onOver = [weak, onEarned = std::move(onEarned)] {
            if (auto self = weak.lock()) self->finish(onEarned);
        };
        // Keeps the advert alive while its card is up, so the reward still comes if the caller
        // dropped its own pointer after show().
        countdown.advert = shared_from_this();
        card_ = &cover;
    }

    // Takes the card down; the reward (if earned) comes before the close event, as from a network.
    void finish(const std::function<void()>& onEarned) {
        // Whichever of the countdown and the close button comes first clears card_, so the later
        // one stops here and the close event fires once.
        if (!card_ || destroyed_) return;
        removeCard();  // the card goes at the end of the frame, and lets go of the advert then
        if (onEarned) onEarned();
        fullScreenContentClosed.fire();
    }

    void removeCard() {
        if (!card_) return;
        // Hides the card at once, since the destruction itself waits for the end of the frame.
        card_->setActive(false);
        card_->scene().destroy(*card_);
        card_ = nullptr;
    }

    HouseAdverts& sdk_;
    GameObject* card_ = nullptr;
    bool shown_ = false, destroyed_ = false;
};

void HouseAdverts::loadRewarded(const std::string&, LoadHandler onResult) {
    dispatcher_.post([this, onResult = std::move(onResult)] { onResult(std::make_shared<Advert>(*this), ""); });
}

}  // namespace platform::desktop
