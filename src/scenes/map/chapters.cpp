// The map's column: for each chapter a view of its arena, its title, and the road that winds through its levels.
#include "scenes/map/chapters.h"

#include "art/arenas.h"
#include "menus/level_nodes.h"
#include "platform/core/per_run.h"
#include "platform/graphics/camera.h"
#include "scenes/kit/kit.h"
#include "scenes/live_text.h"
#include "scenes/map/map_scene.h"
#include "shell/localisation.h"

namespace ib {
namespace {

constexpr float kHeight = Levelshandler::kChapterHeight;
constexpr int kPerChapter = Levelshandler::kLevelsPerChapter;

/// From the chapter's centre. Every other chapter is mirrored, so that each starts below the last one's boss.
constexpr std::array<Vec2, kPerChapter> kNodePlaces{{
    {-430, 128},
    {-240, 104},
    {-40, 124},
    {170, 108},
    {400, 96},
    {250, -30},
    {90, -24},
    {-70, -42},
    {-230, -26},
    {-410, -104},
    {-250, -196},
    {-90, -180},
    {70, -200},
    {230, -184},
    {420, -150},
}};

/// In the column's space.
Vec2 placeOf(int level) {
    const int chapter = Levelshandler::chapterOf(level);
    const Vec2 place = kNodePlaces.at((level - 1) % kPerChapter);
    return {chapter % 2 ? -place.x : place.x, place.y - Levelshandler::columnY(chapter)};
}

/// The arena from high up, so that the road lies on its floor. Drawn once a run: the map is built again after every
/// fight, and six wide views are the costliest part of its first frame.
auto& panoramas = perRun<std::map<std::pair<int, int>, PicturePtr>>();

PicturePtr panorama(int arena, float height) {
    PicturePtr& picture = panoramas[{arena, int(height)}];
    if (picture) return picture;
    return picture = stagedPicture(1680, int(height), [arena](Object& stage) {
               buildArena(stage, arena);
               Object& eye = stage.addChild("Camera", {0, 4.2f, -8});
               eye.lookAt({0, 0.55f, 3});
               eye.add<Camera>().fieldOfView = 40;
           });
}

void addScenery(Object& column, int index) {
    const Chapter& chapter = chapters()[index];
    Object& band = kit::group(column, "Scenery", {0, -Levelshandler::columnY(index)});
    // The first and the last chapter reach further, to fill a tall screen.
    constexpr float kOverhang = 200;
    const float above = index == 0 ? kOverhang : 0;
    const float below = index == Levelshandler::kChapters - 1 ? kOverhang : 0;
    const float height = above + kHeight + below;
    Image& view = kit::picture(band, "View", panorama(chapter.arena, height),
                               {{0, (above - below) / 2}, {kDesignSize.x, height}});
    view.fit = Image::Fit::Cover;
    view.stretch = {1, 0};
    view.gradient = Image::Gradient{.end = glm::mix(chapter.color, theme::Night, 0.35f)};
    if (index == 0) return;
    Image& seam = kit::block(band, "Seam", {{0, kHeight / 2}, {kDesignSize.x, 4}}, chapter.color);
    seam.stretch = {1, 0};
    seam.shadow = {24, {0, 0, 0, 0.9f}};
}

void addStroke(Object& road, Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 way = to - from;
    Image& stroke = kit::block(road, "Stroke", {(from + to) / 2.f, {glm::length(way) + width, width}}, color);
    stroke.rounded = true;
    stroke.corners = Vec4(width / 2);
    stroke.object().localRotation = fromEuler({0, 0, glm::degrees(std::atan2(way.y, way.x))});
}

/// The way from one level to the next, as points on a curve that joins its neighbours smoothly.
std::vector<Vec2> leg(int level) {
    constexpr int kPieces = 6;
    const auto at = [](int number) { return placeOf(std::clamp(number, 1, Levelshandler::kCampaignLevels)); };
    const Vec2 from = at(level), to = at(level + 1);
    const Vec2 leaving = from + (to - at(level - 1)) / 5.f, arriving = to - (at(level + 2) - from) / 5.f;
    std::vector<Vec2> points;
    for (int piece = 0; piece <= kPieces; ++piece) {
        const float t = float(piece) / kPieces, s = 1 - t;
        points.push_back(s * s * s * from + 3 * s * s * t * leaving + 3 * s * t * t * arriving + t * t * t * to);
    }
    return points;
}

/// A dark road whose centre line is lit as far as the player has come.
void addRoad(Object& column) {
    Object& bed = kit::group(column, "Road");
    Object& line = kit::group(column, "Road line");
    for (int level = 1; level < Levelshandler::kCampaignLevels; ++level) {
        const std::vector<Vec2> points = leg(level);
        const bool travelled = level < Levelshandler::highestUnlocked();
        const Color color = chapters()[Levelshandler::chapterOf(level)].color;
        for (std::size_t i = 1; i < points.size(); ++i) {
            addStroke(bed, points[i - 1], points[i], 22, theme::Night);
            if (travelled) {
                addStroke(line, points[i - 1], points[i], 8, color);
            } else {
                addStroke(line, glm::mix(points[i - 1], points[i], 0.35f), glm::mix(points[i - 1], points[i], 0.65f), 4,
                          glm::mix(color, theme::Night, 0.45f));
            }
        }
    }
}

void addTitle(Levelshandler& map, Object& parent, int index) {
    const Chapter& chapter = chapters()[index];
    Object& plate =
        kit::panel(parent, "Title",
                   {{0, 236 - Levelshandler::columnY(index)}, {640, 56}, kit::Surface::Raised, chapter.color})
            .object();
    live(
        kit::text(
            plate, "Number", "",
            {.at = {-300, 0}, .size = {116, 0}, .style = theme::Caption, .align = Align::Left, .color = chapter.color}),
        [index] { return localised("Chapter {}", index + 1); });
    kit::label(plate, chapter.key, {.at = {-176, 0}, .size = {270, 0}, .style = theme::Heading, .align = Align::Left});
    kit::icon(plate, "xp", {128, 0}, 32, chapter.color);
    map.Xpstatustexts.push_back(kit::text(
        plate, "Experience", "", {.at = {224, 9}, .size = {140, 0}, .style = theme::Caption, .color = theme::Bright}));
    map.GetXpvaluesnow.push_back(kit::bar(plate, "Experience bar", {{224, -11}, {144, 10}}, chapter.color));
}

/// A pin that stands over its node. It waits out of view until the map moves it.
void addPlayerIcon(Levelshandler& map, Object& column) {
    Object& icon = kit::group(column, "Player icon", {-3000, 0});
    Object& pin = kit::group(icon, "Pin", {0, 72});
    kit::block(pin, "Tip", {{0, -24}, {22, 22}}, theme::Cyan).object().localRotation = fromEuler({0, 0, 45});
    kit::disc(pin, "Ring", {}, 60, theme::Steel).edge = {3, theme::Cyan};
    Image& portrait = kit::picture(pin, "Portrait", nullptr, {{}, {54, 54}});
    portrait.rounded = true;
    portrait.corners = Vec4(27);
    kit::bob(pin, {0, 4}, 1.2f);
    map._Roboiconimg = icon;
    map._Charimg = portrait;
}

} // namespace

void addChapters(Levelshandler& map) {
    Object& column = *map.Chapterset;
    for (int index = 0; index < Levelshandler::kChapters; ++index) addScenery(column, index);
    addRoad(column);
    for (int index = 0; index < Levelshandler::kChapters; ++index) {
        Object& chapter = kit::group(column, fmt::format("Chapter set {}", index + 1));
        map.Newlevelsets.push_back(chapter);
        addTitle(map, chapter, index);
        auto& container = chapter.add<Levelsdetailscontainer>();
        for (int level = index * kPerChapter + 1; level <= (index + 1) * kPerChapter; ++level) {
            Object& node = addLevelNode(chapter, level);
            node.localPosition = Vec3(placeOf(level), 0);
            container.AllLevelobjs.push_back(node);
        }
    }
    addPlayerIcon(map, column);
}

} // namespace ib
