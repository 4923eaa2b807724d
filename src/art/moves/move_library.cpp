#include "art/moves/move_library.h"

#include "art/emitter_reader.h"
#include "platform/core/per_run.h"

#include <algorithm>

namespace ib::art {
namespace {

constexpr float kStillLength = 0.4f;
/// A special move's blows leave room for the taunt before them and the fall after them.
constexpr float kFirstHit = 2.2f;
constexpr float kLastHit = 7.3f;

auto& library = perRun<std::shared_ptr<const MoveLibrary>>();

/// Three numbers leave the fourth as it is.
void readChannel(const AssetField& field, Vec4& channel) {
    std::ranges::copy(field.numbers(3, 4), &channel.x);
}

// The reference points into the map. Some callers drop it and want only the check. fail must not
// return, as the end iterator would be read next.
template <class Map>
const auto& named(const Map& known, const AssetField& name) {
    const auto found = known.find(name.text());
    if (found == known.end()) name.fail("unknown name");
    return found->second;
}

std::vector<Vec3> readPath(const AssetField& list) {
    std::vector<Vec3> points;
    for (const AssetField& point : list.items(1)) points.push_back(point.vec3());
    return points;
}

} // namespace

class MoveLibrary::Reader {
public:
    explicit Reader(MoveLibrary& moves) : moves_(moves) {}

    /// Each file names things of those before it, so the first broken one ends the reading.
    void readAll() {
        // The guard is looked up afresh for each entry: those read after "guard" build on the
        // file's guard, those before it, and "guard" itself, on the zeroed default.
        readEach("poses", moves_.poses_, [this](const AssetField& field) { return pose(field, moves_.guard()); });
        readEach("blows", moves_.blows_, [this](const AssetField& field) { return blow(field); });
        readEach("clips", moves_.clips_, [this](const AssetField& field) { return clip(field); });
        readEach("cameras", cameras_, [](const AssetField& field) {
            return CameraPaths{readPath(field["intro"]), readPath(field["special"]), readPath(field["finish"])};
        });
        const AssetField file = AssetField::open("moves/performances.json");
        for (int robot = 0; robot < kRobotCount; ++robot) {
            moves_.performances_[robot] = performance(file[kRobotNames[robot]]);
        }
    }

private:
    template <class T, class Read>
    static void readEach(const std::string& file, ByName<T>& into, Read read) {
        for (const auto& [name, field] : AssetField::open("moves/" + file + ".json").members())
            into[name] = read(field);
    }

    Pose pose(const AssetField& field, Pose pose) const {
        // "t", "ease", "travel" and "event" are let through because clip() reads them from the
        // same object; here they change nothing.
        static constexpr auto kKeys =
            std::to_array<std::string_view>({"pose", "body", "turn", "hips", "chest", "head", "hands", "lead", "rear",
                                             "feet", "leadFoot", "rearFoot", "t", "ease", "travel", "event"});
        field.allowOnly(kKeys);
        if (field.has("pose")) pose = named(moves_.poses_, field["pose"]);
        // Order matters, as later rows overwrite earlier ones: with "hands" [1, 2, 3] and "lead"
        // [4, 5, 6], the lead hand ends at 4, 5, 6 and the rear at 1, 2, 3.
        const std::pair<std::string_view, Vec4&> channels[]{
            {"body", pose.body},
            {"turn", pose.turn},
            {"hips", pose.hips},
            {"chest", pose.chest},
            {"head", pose.head},
            {"hands", pose.limbs[LeadHand]},
            {"hands", pose.limbs[RearHand]},
            {"lead", pose.limbs[LeadHand]},
            {"rear", pose.limbs[RearHand]},
            {"feet", pose.limbs[LeadFoot]},
            {"feet", pose.limbs[RearFoot]},
            {"leadFoot", pose.limbs[LeadFoot]},
            {"rearFoot", pose.limbs[RearFoot]},
        };
        for (const auto& [name, channel] : channels) {
            if (const auto numbers = field.find(name)) readChannel(*numbers, channel);
        }
        return pose;
    }

    Clip clip(const AssetField& list) const {
        Clip clip;
        // The time of -1 lets a first key at 0 pass the test for rising times.
        Key key{.time = -1, .pose = moves_.guard()};
        for (const AssetField& field : list.items(2)) {
            const float time = field["t"].number();
            if (time < 0 || time <= key.time) field["t"].fail("expected rising times from 0 on");
            const auto curve = easeFromName(field.text("ease", "InOutSine"));
            if (!curve) field["ease"].fail("unknown ease");
            // Pose and travel carry over from the key before where the field is silent; the ease
            // does not, and falls back to InOutSine.
            key = {time, pose(field, key.pose), *curve, field.number("travel", key.travel)};
            clip.keys.push_back(key);
            if (field.has("event")) clip.events.push_back({time, field["event"].text()});
        }
        return clip;
    }

    Blow blow(const AssetField& field) const {
        // The choices stand in the order of Limb, so the index is the bit to shift: "rear" is 1
        // and gives 2. "hands" is 4, which is no limb, and gives both hand bits, 3.
        const auto limb = readChoice(field["limb"], {"lead", "rear", "leadFoot", "rearFoot", "hands"});
        // Called for the check alone, so that each name from reactions() is a known pose.
        named(moves_.poses_, field["reaction"]);
        Blow blow{.limbs = limb < kLimbCount ? 1u << limb : 1u << LeadHand | 1u << RearHand,
                  .after = moves_.guard(),
                  .swing = field["swing"].number(),
                  .shots = field.has("shots") ? field["shots"].integer(1, 3) : 0,
                  .reaction = field["reaction"].text()};
        if (blow.swing <= 0) field["swing"].fail("expected a time above 0");
        blow.after.mark = field.number("mark", 0);
        // `after` doubles as the running pose, so each key builds on the one before, and the
        // closing pose on the last key.
        for (const AssetField& key : field["keys"].items(2)) blow.keys.push_back(blow.after = pose(key, blow.after));
        blow.after = pose(field["after"], blow.after);
        // Comes after `after` is worked out, which would otherwise inherit the aim. Only the
        // impact is drawn onto the other robot: limbs of 3 give an aim of 1, 1, 0, 0. A blow that
        // fires shots gets none.
        for (int each = 0; each < kLimbCount && blow.shots == 0; ++each)
            blow.keys.back().aim[each] = blow.limbs >> each & 1;
        return blow;
    }

    std::string clipName(const AssetField& field) const {
        named(moves_.clips_, field);
        return field.text();
    }

    Performance performance(const AssetField& field) const {
        // The camera paths are copied, since cameras_ goes away with the Reader.
        Performance own{.taunt = clipName(field["taunt"]), .camera = named(cameras_, field["camera"])};
        if (field.has("guard")) readChannel(field["guard"], own.guard);
        for (const AssetField& name : field["intro"].items(1)) own.intro.push_back(clipName(name));
        for (const AssetField& name : field["win"].items(1)) own.win.push_back(clipName(name));
        for (const AssetField& hit : field["special"].items(1)) {
            const auto pair = hit.items(2);
            // The lower bound is exclusive and the upper inclusive: a first hit at 2.2 fails, and
            // so does a second one at the time of the first.
            const float time = pair[0].number(), last = own.special.empty() ? kFirstHit : own.special.back().time;
            if (time <= last || time > kLastHit) pair[0].fail("expected rising times between 2.2 and 7.3");
            named(moves_.blows_, pair[1]);
            own.special.push_back({time, pair[1].text()});
        }
        return own;
    }

    MoveLibrary& moves_;
    ByName<CameraPaths> cameras_;
};

const MoveLibrary& MoveLibrary::shared() {
    if (!library) {
        const auto moves = std::make_shared<MoveLibrary>();
        reportingAssetErrors([&] { Reader(*moves).readAll(); });
        // Stored even if the reading broke off, so that what was read by then is kept and the
        // files are not read again this run.
        library = moves;
    }
    return *library;
}

const Pose& MoveLibrary::pose(std::string_view name) const {
    const auto found = poses_.find(name);
    // guard() itself calls pose("guard"). This cannot recurse for ever, because poses_ starts out
    // with that name and nothing removes it.
    return found != poses_.end() ? found->second : guard();
}

Clip MoveLibrary::clip(std::string_view name) const {
    const auto found = clips_.find(name);
    return found != clips_.end() ? found->second : Clip{.keys = {{kStillLength, guard()}}};
}

Blow MoveLibrary::blow(std::string_view name) const {
    const auto found = blows_.find(name);
    // Two keys, because a swing runs from a first key to a last. The empty reaction never shows up
    // in reactions(), which goes through blows_ only.
    return found != blows_.end() ? found->second : Blow{.keys = {guard(), guard()}, .after = guard()};
}

std::vector<std::string> MoveLibrary::reactions() const {
    std::vector<std::string> names;
    for (const auto& [name, blow] : blows_) {
        if (std::ranges::count(names, blow.reaction) == 0) names.push_back(blow.reaction);
    }
    return names;
}

} // namespace ib::art
