/*
 * Turns a video recipe into clips and stills. The recipe's art becomes SVG definitions that the
 * clips share, and a layer refers to one of them by name and moves it along its curves. For each
 * frame BakeClip builds a whole SVG document from the layers' positions at that time and has it
 * drawn; the encoder asks for the frames one by one through a callback.
 */
#include "bake/video/clip.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/fields.h"
#include "bake/video/theora_encoder.h"

namespace Bake {
namespace {

constexpr float kFar = 10000;
constexpr float kLongestClip = 60;  // Seconds.
constexpr float kLargestSide = 1024;

/// A piece of art that moves. Each curve runs through its values once in a period.
struct Layer {
    std::string art;
    // An empty curve means the default of its property, and a single value holds still.
    std::vector<float> x, y, turn, scale, opacity;
    float period = 1;  ///< Seconds.
    float phase = 0;   ///< The share of a period that has passed at the start.
    bool linear = false;

    float At(const std::vector<float>& curve, float seconds, float fallback) const {
        if (curve.size() < 2) return curve.empty() ? fallback : curve.front();
        // With three values and a period of 2 seconds, 1.5 seconds is 0.75 of the way, so the
        // place is 1.5: halfway from the second value to the third. After the last value the curve
        // starts again at the first without a transition, so a smooth loop needs both to be equal.
        const float place = std::fmod(seconds / period + phase, 1.0f) * static_cast<float>(curve.size() - 1);
        // Rounding can lift the place to the very end of the curve; the limit keeps `from + 1`
        // inside it.
        const auto from = std::min(static_cast<std::size_t>(place), curve.size() - 2);
        const float share = place - static_cast<float>(from);
        return std::lerp(curve[from], curve[from + 1], linear ? share : share * share * (3 - 2 * share));
    }

    std::string Svg(float seconds) const {
        // SVG applies the rightmost transform first: the art is scaled and turned about its own
        // origin, then moved.
        return fmt::format("<use href='#{}' transform='translate({} {}) rotate({}) scale({})' opacity='{}'/>", art,
                           At(x, seconds, 0), At(y, seconds, 0), At(turn, seconds, 0), At(scale, seconds, 1),
                           At(opacity, seconds, 1));
    }
};

Layer ReadLayer(const Json& json, const Json& art, float clipSeconds) {
    Fields fields(json);
    // By default the curves run once in a clip. A still has a length of 0, so it gets a period of
    // 1, as At divides by it.
    Layer layer{.art = fields.Text("art"),
                .x = fields.Numbers("x", -kFar, kFar),
                .y = fields.Numbers("y", -kFar, kFar),
                .turn = fields.Numbers("turn", -kFar, kFar),
                .scale = fields.Numbers("scale", 0, kFar),
                .opacity = fields.Numbers("opacity", 0, 1),
                .period = fields.Number("period", clipSeconds > 0 ? clipSeconds : 1, 0.01f, kLongestClip),
                .phase = fields.Number("phase", 0, 0, 1),
                .linear = fields.Find("linear") && json.at("linear").get<bool>()};
    fields.RejectOthers();
    if (!art.contains(layer.art)) throw std::runtime_error(fmt::format("there is no art named \"{}\"", layer.art));
    return layer;
}

std::string Definitions(const Json& art) {
    std::string svg;
    for (const auto& [name, lines] : art.items()) {
        svg += fmt::format("<g id='{}'>", name);
        for (const Json& line : lines) svg += line.get<std::string>();
        svg += "</g>";
    }
    return svg;
}

Output BakeClip(const std::string& name, const Json& json, const Json& art) {
    Fields fields(json);
    const auto size = fields.Pair("size", kLargestSide, kLargestSide);
    const float seconds = fields.Number("seconds", 0, 0, kLongestClip);
    // The encoder takes whole frames per second, and the times in `draw` must use the same rate.
    const float rate = std::round(fields.Number("rate", 20, 1, 60));
    std::vector<Layer> layers;
    for (const Json& layer : fields.Get("layers")) layers.push_back(ReadLayer(layer, art, seconds));
    fields.RejectOthers();

    // The definitions are the same in every frame, so they are put together once.
    const std::string opening =
        fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}'><defs>{}</defs>", size.first,
                    size.second, Definitions(art));
    const auto draw = [&](int frame) {
        std::string svg = opening;
        for (const Layer& layer : layers) svg += layer.Svg(static_cast<float>(frame) / rate);
        return DrawSvg(svg + "</svg>");
    };
    if (seconds == 0) return {"/" + name + ".png", EncodePng(draw(0))};
    // A started frame counts: 1.01 seconds at 20 frames a second make 20.2, so 21 frames.
    return {"/" + name + ".ogv",
            EncodeTheora(static_cast<int>(std::ceil(seconds * rate)), static_cast<int>(rate), draw)};
}

}  // namespace

Outputs BakeVideo(const std::string& source) {
    const Json recipe = Json::parse(source);
    Fields fields(recipe);
    const Json& art = fields.Get("art");
    Outputs outputs;
    for (const auto& clip : fields.Get("clips").items()) {
        outputs.push_back(Within(clip.key(), [&] { return BakeClip(clip.key(), clip.value(), art); }));
    }
    fields.RejectOthers();
    return outputs;
}

}  // namespace Bake
