#include "race/track/scenery.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kPointsToAChunk = 20;  // The way's points are one unit apart.

/// One row of props, as a theme writes it.
struct Row {
    Json use;         ///< A `shapes` entry that draws one prop.
    float every = 3;  ///< Along the way, between props on one side.
    Vec2 span;        ///< Nearest and farthest, from the middle of the way.
    Vec2 scale{1, 1};
    float height = 0;       ///< Of the ground that they stand on, in the level.
    bool facesWay = false;  ///< Turned so that its +x points at the way, as a lamp's arm does; else at random.
};

Row ReadRow(const Data& row) {
    row.AllowOnly({"use", "with", "every", "from", "to", "scale", "y", "facesWay"});
    Json use{{"use", row.Get<std::string>("use")}};
    if (row["with"]) use["with"] = row["with"].Raw();
    const Data scale = row["scale"];
    return {.use = use,
            .every = row.Get("every", 3.0f),
            .span = {row.Get<float>("from"), row.Get<float>("to")},
            .scale = !scale           ? Vec2(1)
                     : scale.IsList() ? scale.As<Vec2>()
                                      : Vec2(scale.As<float>()),
            .height = row.Get("y", 0.0f),
            .facesWay = row.Get("facesWay", false)};
}

float NearestOnWay(Vec2 spot, const std::vector<Vec3>& way) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vec3 point : way) nearest = std::min(nearest, glm::distance(spot, Vec2(point.x, point.z)));
    return nearest;
}

/// A stable seed from the level's name.
std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 1469598103934665603ULL;
    for (const char letter : name) seed = (seed ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
    return seed;
}

}  // namespace

void PlantScenery(Object& level, const Data& rows, const std::vector<Vec3>& way) {
    if (way.size() < 2) return;
    Generator chance(SeedOf(level.name));
    // Each side of each stretch apart, so that more of them fall outside the view.
    std::vector<Json> chunks(2 * ((way.size() + kPointsToAChunk - 1) / kPointsToAChunk), Json::array());

    for (const Data& description : rows.Items()) {
        const Row row = ReadRow(description);
        for (float along = chance.Range(0.0f, row.every); along < static_cast<float>(way.size() - 1);
             along += row.every) {
            const auto index = static_cast<std::size_t>(along);
            const Vec3 here = Lerp(way[index], way[index + 1], along - static_cast<float>(index));
            const Vec3 ahead = Normalized(way[index + 1] - way[index]);
            const Vec3 right = Normalized(Vec3(ahead.z, 0, -ahead.x));
            for (const float side : {-1.0f, 1.0f}) {
                const float off = chance.Range(row.span[0], row.span[1]);
                const float slip = chance.Range(-0.4f, 0.4f) * row.every;
                const Vec3 spot = here + right * (side * off) + ahead * slip;
                const float randomTurn = chance.Range(0.0f, 360.0f);
                const float turn =
                    row.facesWay ? glm::degrees(std::atan2(side * right.z, -side * right.x)) : randomTurn;
                const float size = chance.Range(row.scale[0], row.scale[1]);
                if (NearestOnWay({spot.x, spot.z}, way) < row.span[0]) continue;

                const Vec3 at = level.InverseTransformPoint(spot);
                Json prop = row.use;
                prop["position"] = {at.x, row.height, at.z};
                prop["rotation"] = {0, turn, 0};
                prop["scale"] = size;
                chunks[2 * (index / kPointsToAChunk) + (side > 0 ? 1 : 0)].push_back(std::move(prop));
            }
        }
    }

    Object& scenery = Object::Create("props", &level);
    for (Json& shapes : chunks) {
        if (shapes.empty()) continue;
        // Props stand off the road, where no racer's shadow falls: reading the shadow map for them would be waste.
        Spawn(Data(Json{{"name", "chunk"}, {"material", {{"receivesShadows", false}}}, {"shapes", std::move(shapes)}},
                   "a theme's props"),
              &scenery);
    }
}
