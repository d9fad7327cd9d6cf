// The bouncing cascade: the cards gather in four stacks, then bounce off the screen one by one.
#include "winanim/Choreographies.h"

#include "app/Edition.h"

#include <algorithm>

namespace tablebright {
namespace {

constexpr int ticksBetweenReleases = 11;
/// Ten releases' time after the last card has left its stack.
constexpr int wonPanelTick = 62 * ticksBetweenReleases;
/// The cascade asks for the won panel itself, long before this.
constexpr float cascadeLength = 150;

/// One card's flight, in points and ticks.
struct BounceRecord {
    Vec2 position;
    /// Negative to the left.
    float vx = 0;
    /// Positive downwards.
    float vy = 0;
    float angle = 0;

    static BounceRecord releasedAt(Vec2 position, bool landscape) {
        const float speed = 0.45f * static_cast<float>(landscape ? randomInt(3, 7) : randomInt(2, 5));
        const float lift = 0.25f * static_cast<float>(landscape ? randomInt(3, 8) : randomInt(2, 6));
        const bool rightward = randomInt(0, 2) != 0;
        const bool thrown = randomInt(0, 2) == 0;
        return {position, rightward ? speed : -speed,
                thrown ? -(lift + static_cast<float>(randomInt(0, 6))) : 0};
    }

    bool hasLeft(float screenWidth, float cardWidth) const {
        return vx > 0 ? position.x >= screenWidth + 1.2f * cardWidth : position.x <= -1.2f * cardWidth;
    }

    void advance(float floor) {
        position += {vx, -vy};
        angle += vx;
        vy += 0.4f;
        if (position.y < floor) {
            position.y = floor;
            vy *= -0.8f;
        }
    }
};

/// The floor's height in half cards. It makes up for how far the table is moved on each shape of screen.
float floorHeight(Size screen) {
    const float halfCards = screen.height >= 2 * screen.width   ? 3.25f
                            : screen.width >= 2 * screen.height ? 0.75f
                                                                : 1.25f;
    return isEdition(Edition::Spider) ? 0.69f * halfCards : halfCards;
}

/// The cards themselves stay on their stacks, unseen; what bounces is a trail of fading copies.
class Bouncer : public Node {
public:
    Bouncer(const Celebration& celebration, Cards cards, bool spinTrails)
        : cards_(std::move(cards)), requestWonPanel_(celebration.requestWonPanel), spinTrails_(spinTrails) {}

    void start() {
        schedule("updateBounceTimer", frameSeconds, [this] { updateBounceTimer(); });
    }

private:
    void updateBounceTimer() {
        const Size screen = visibleSize();
        tickCounter_ = std::min(tickCounter_, wonPanelTick) + 1;
        if (tickCounter_ == wonPanelTick)
            requestWonPanel_();
        if (bounce_.size() < cards_.size() && std::ssize(bounce_) <= tickCounter_ / ticksBetweenReleases) {
            Card& card = *cards_[bounce_.size()];
            bounce_.push_back(BounceRecord::releasedAt(card.position(), screen.isLandscape()));
            vanish(card);
        }

        const float floor = floorHeight(screen);
        for (int i = 0; i < std::ssize(bounce_); ++i)
            if (!bounce_[i].hasLeft(screen.width, cards_[i]->boundingBox().size.width))
                bounce_[i].advance(floor * leaveTrail(i).boundingBox().size.height / 2);
    }

    Sprite& leaveTrail(int slot) {
        auto& copy = add<Sprite>({.at = bounce_[slot].position,
                                  .z = slot,
                                  .scale = cards_[slot]->scale(),
                                  .rotation = spinTrails_ ? bounce_[slot].angle : 0},
                                 cards_[slot]->frame());
        copy.run(trailLife_);
        return copy;
    }

    Cards cards_;
    /// One for each card released so far.
    std::vector<BounceRecord> bounce_;
    Action trailLife_ = sequence(delay(0.25f), fadeOut(0.18f), removeSelf());
    std::function<void()> requestWonPanel_;
    int tickCounter_ = 0;
    bool spinTrails_;
};

/// Deals from the end of the list, so that its first cards, which are released first, lie on top. Answers
/// when the last card has landed.
float buildStacks(const Celebration& celebration, const Cards& cards) {
    const auto [width, height] = celebration.screen;
    const bool phoneUpright = !celebration.tablet && celebration.screen.isPortrait();
    const float y = height - (phoneUpright ? 3 : 1.2f) * celebration.cardHeight();
    constexpr int stackCount = 4;
    constexpr float flight = 0.3f;

    float start = 1.25f;
    float landed = start;
    for (int stack = 0; stack < stackCount; ++stack) {
        const float x = width / 2 + (static_cast<float>(stack) - 1.5f) * (celebration.cardWidth() + 10);
        for (int i = celebration.count() - 1 - stack; i >= 0; i -= stackCount) {
            cards[i]->run(sequence(delay(start), toFront(), moveTo(flight, {x, y})));
            landed = start + flight;
            start += 0.03f;
        }
        start += 0.35f;
    }
    return landed;
}

float startCascade(const Celebration& celebration, bool spinTrails) {
    Cards cards = celebration.cards;
    if (isEdition(Edition::Klondike))
        std::ranges::sort(cards, {}, [](const Card* card) { return card->face().number(); });
    const float stacked = buildStacks(celebration, cards);
    auto& bouncer = celebration.layer.add<Bouncer>({}, celebration, std::move(cards), spinTrails);
    bouncer.after(stacked + 0.4f, [&bouncer] { bouncer.start(); });
    return cascadeLength;
}

} // namespace

float choreography::cascade(const Celebration& celebration) {
    return startCascade(celebration, false);
}

float choreography::spinningCascade(const Celebration& celebration) {
    return startCascade(celebration, true);
}

} // namespace tablebright
