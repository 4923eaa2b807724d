/*
 * Answers the cues of a robot's clips, and the showing of hidden child objects, with bursts,
 * trails, a glint and glows. Emitter lists come from one kit, read at first use, and are copied
 * and recoloured for the robot that asks. Bursts are drawn from a small pool per effect name and
 * placed where the animator's puppet has its fists, feet or wound at that moment. Swings draw
 * nothing until addTrails has filled the trails that they look up.
 */
#include "art/moves/robot_effects.h"

#include "art/emitter_reader.h"
#include "art/moves/robot_animator.h"
#include "art/shape_kit.h"
#include "platform/core/per_run.h"

namespace ib::art {
namespace {

constexpr std::size_t kBurstsOfAKind = 3;
constexpr float kSwitchSeconds = 0.04f;
constexpr float kSwingSeconds = 0.34f;
constexpr float kGlintSeconds = 0.2f;
const Color kGlintColor = rgb(0xff8860);
const Color kPowerColor = rgb(0xff7a1e, 0.9f);
const Color kShieldColor = rgb(0x4fd8ff, 0.65f);

struct EffectKit {
    std::map<std::string, std::vector<Emitter>, std::less<>> emitters;
    MeshPtr shield;
};

auto& loaded = perRun<std::optional<EffectKit>>();

const EffectKit& effectKit() {
    if (!loaded) {
        // The kit has to exist before the file is read, because the reader below fills it in
        // place.
        loaded.emplace();
        readAsset("moves/effects.json", [](const AssetField& file) {
            for (const auto& [name, list] : file["particles"].members()) loaded->emitters[name] = readEmitters(list);
            ShapeKit kit;
            kit.learn(file);
            loaded->shield = std::make_shared<const Mesh>(kit.build(file["shield"]));
        });
    }
    return *loaded;
}

/// Acts when its object is shown. The burst it starts outlives it, so that it is soon ready for the next.
class Switch : public Component {
public:
    // With hidesItself the object is soon ready to be shown again; without it, hiding is left to
    // whoever showed it.
    Switch(std::function<void()> action, bool hidesItself) : action_(std::move(action)), hidesItself_(hidesItself) {}

private:
    void shown() override {
        action_();
        if (hidesItself_) restartTimer("Hide", kSwitchSeconds, [this] { object().hide(); });
    }

    std::function<void()> action_;
    bool hidesItself_;
};

// Hides the child before the caller adds components, so a Switch is put on an object that is
// already hidden and its action waits for the next showing.
Object& addHidden(Object& parent, std::string name, Vec3 at = {}) {
    Object& child = parent.addChild(std::move(name), at);
    child.hide();
    return child;
}

} // namespace

RobotEffects::RobotEffects(RobotAnimator& animator, Color accent) : animator_(animator), accent_(accent) {
    onMessage(cue::kTell, &RobotEffects::tell);
    onMessage(cue::kAura, [this] {
        for (const Limb hand : {LeadHand, RearHand}) burstOn(hand, "aura");
    });
    onMessage(cue::kCrash, [this] { burst("crash", animator_.wound()); });
    onMessage(cue::kDeflect, [this] { burst("block", animator_.wound() + 0.3f * object().forward()); });
    onMessage(cue::kSwing, &RobotEffects::swing);
    onMessage(cue::kSurge, [this] { burst("surge", object().toWorld(animator_.puppet().pelvis())); });
    // Zeroing y drops the point to the floor of the model: a pelvis at {0.1, 1, -0.2} raises dust
    // at {0.1, 0, -0.2}.
    onMessage(cue::kDust, [this] { burst("dust", object().toWorld(animator_.puppet().pelvis() * Vec3{1, 0, 1})); });
}

// Works on a copy, so white stays white in the shared kit and another robot can put its own accent
// there. A name that the kit lacks gives an empty list, and so a burst without particles.
std::vector<Emitter> RobotEffects::emitters(std::string_view effect) const {
    const auto found = effectKit().emitters.find(effect);
    std::vector<Emitter> kinds = found != effectKit().emitters.end() ? found->second : std::vector<Emitter>{};
    for (Emitter& kind : kinds) {
        if (kind.color == kWhite) kind.color = accent_;
        if (kind.endColor == kWhite) kind.endColor = accent_;
    }
    return kinds;
}

// The pool grows by one per call until it holds three, and meanwhile `next` points at the one just
// added. The fourth call wraps round to index 0 and reuses the oldest burst, even if it is still
// in the air.
Particles& RobotEffects::burst(const std::string& effect, Vec3 worldPoint) {
    Pool& pool = pools_[effect];
    if (pool.bursts.size() < kBurstsOfAKind)
        pool.bursts.push_back(&object().addChild(effect).add<Particles>(emitters(effect)));
    Particles& particles = *pool.bursts[pool.next++ % kBurstsOfAKind];
    particles.object().setPosition(worldPoint);
    // A pooled burst may come back from burstOn, which leaves it following a limb.
    particles.follows = false;
    particles.restart();
    return particles;
}

Vec3 RobotEffects::tipOf(Limb limb) const {
    return object().toWorld(animator_.puppet().tip(limb));
}

Object& RobotEffects::addSwitch(std::string name, std::function<void()> action, bool hidesItself) {
    Object& added = addHidden(object(), std::move(name));
    added.add<Switch>(std::move(action), hidesItself);
    return added;
}

Object& RobotEffects::addHitEffect() {
    return addSwitch(
        "Hit", [this] { burst("hit", animator_.wound()); }, true);
}

Object& RobotEffects::addBlockEffect() {
    // The point is worked out when the object is shown, not when it is made: halfway between the
    // wound and the lead fist.
    return addSwitch(
        "Blockhit1", [this] { burst("block", glm::mix(animator_.wound(), tipOf(LeadHand), 0.5f)); }, false);
}

Object& RobotEffects::addShotEffect(Limb hand) {
    const auto shoot = [this, hand] {
        Particles& shot = burst("shot", tipOf(hand));
        shot.object().lookAt(animator_.target());
        // burst() has already started it facing the old way, so it starts again once it is turned
        // to the target.
        shot.restart();
    };
    return addSwitch("Shot", shoot, true);
}

Object& RobotEffects::addFistGlow(Limb hand) {
    const Puppet& puppet = animator_.puppet();
    // Being a child of the fist, the glow moves with it and needs no update of its own.
    Object& glow = addHidden(puppet.extremity(hand), "Power", centreOf(hand));
    glow.add<Particles>(emitters("power")).headStart = 1;
    auto& halo = glow.add<Billboard>(kPowerColor, 1.1f);
    halo.lift = 0.3f;
    halo.pulse = 0.3f;
    halo.pulseRate = 5;
    return glow;
}

void RobotEffects::addShield() {
    const Puppet& puppet = animator_.puppet();
    const Proportions& build = puppet.proportions();
    // Hung on the pelvis so that it moves with the body. Taking off hipHeight turns a height above
    // the floor into an offset from that bone: at height 2 and hips at 1, the offset is 0.1.
    Object& shell =
        addHidden(puppet.bone(Pelvis), "Shield_Shell", {0, 0.55f * build.height() - build.hipHeight(), 0.08f});
    shell.localScale = {build.shoulderWidth + 0.55f, 0.6f * build.height(), build.shoulderWidth + 0.55f};
    shell.add<MeshView>(effectKit().shield,
                        Material{.shading = Shading::Shell, .blend = Blend::Additive, .color = kShieldColor});
    shell.add<Particles>(emitters("shield")).headStart = 2;
}

void RobotEffects::addTrails() {
    const Puppet& puppet = animator_.puppet();
    for (const Limb limb : {LeadHand, RearHand, LeadFoot, RearFoot}) {
        trails_[limb] = &addHidden(puppet.extremity(limb), "Trail", centreOf(limb))
                             .add<Trail>(withAlpha(accent_, 0.7f), 0.6f, 0.16f);
    }
}

// The order matters: burst() places the particles in the world and clears `follows`, so the
// parent, the local position and the flag are set after it. The point passed to it is a dummy that
// localPosition replaces.
void RobotEffects::burstOn(Limb limb, const std::string& effect) {
    Particles& particles = burst(effect, {});
    particles.object().setParent(&animator_.puppet().extremity(limb));
    particles.object().localPosition = centreOf(limb);
    particles.follows = true;
}

Vec3 RobotEffects::centreOf(Limb limb) const {
    // The test relies on the hands coming before the feet in Limb. The offset for a hand grows
    // with the fist, while that for a foot is fixed.
    return limb <= RearHand ? Vec3{0, -0.55f * animator_.puppet().proportions().fist, 0} : Vec3{0, -0.05f, 0.12f};
}

/// Always the eyes, so that the player has one place to watch.
void RobotEffects::tell() {
    // Made at the first tell and reused from then on.
    if (!glint_) {
        const Puppet& puppet = animator_.puppet();
        glint_ = addHidden(puppet.bone(Head), "Glint", Vec3{0, 0.5f, 0.5f} * puppet.proportions().head);
        glint_->add<Billboard>(kGlintColor, 1.2f, Sprite::Flare).lift = 0.6f;
    }
    glint_->show();
    // A second tell within this time starts the wait over, so the first one's timer does not cut
    // it short.
    restartTimer("Glint", kGlintSeconds, [this] { glint_->hide(); });
}

// `limbs` is a bit mask with bit n for limb n: 5 is binary 101 and sets off limbs 0 and 2. Limbs
// without a trail are passed over.
void RobotEffects::swing(int limbs) {
    for (int limb = 0; limb < kLimbCount; ++limb) {
        Trail* trail = trails_[limb];
        if (!trail || !(limbs >> limb & 1)) continue;
        // Showing it afresh also restarts whatever hides it later.
        trail->object().hide();
        trail->object().show();
        trail->emitting = true;
        // The limb's number in the timer's name lets several limbs swing at once without
        // cancelling one another. When time is up the trail stops emitting but is not hidden here,
        // so what it has drawn can run out.
        restartTimer("Swing" + std::to_string(limb), kSwingSeconds, [trail] { trail->emitting = false; });
    }
}

} // namespace ib::art
