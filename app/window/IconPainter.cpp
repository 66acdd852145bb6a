#include "app/window/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "content/look/CoatPaint.h"
#include "content/look/Palette.h"
#include "engine/render/Material.h"

namespace desktop {

namespace {

using glm::vec2;
using glm::vec4;

constexpr int kSamplesPerSide = 3;    // supersampling per pixel side, for smooth edges
constexpr float kHoofShade = 0.3f;    // hooves: the coat darkened this much
constexpr float kLockedGrey = 0.6f;   // a locked picture's brightness against its own grey

// One filled shape in cell units (0..1 across, y down).
struct Shape {
    enum class Kind { Rect, Ellipse, Ring, Polygon } kind;
    vec4 color;
    vec2 a{0.f}, b{0.f};          // rect: corners; ellipse: centre and radii; ring: centre and radii (inner, outer)
    std::vector<vec2> points;     // polygon
    bool upperHalf = false;       // ring: only the half above its centre (a shackle)
    vec2 low{0.f}, high{0.f};     // bounds, to pass over most samples without the exact test

    void Bound() {
        switch (kind) {
            case Kind::Rect: low = a, high = b; break;
            case Kind::Ellipse: low = a - b, high = a + b; break;
            case Kind::Ring: low = a - vec2(b.y), high = a + vec2(b.y); break;
            case Kind::Polygon:
                low = high = points.front();
                for (const vec2 p : points) low = glm::min(low, p), high = glm::max(high, p);
                break;
        }
    }

    [[nodiscard]] bool Covers(vec2 p) const {
        if (p.x < low.x || p.y < low.y || p.x > high.x || p.y > high.y) return false;
        switch (kind) {
            case Kind::Rect: return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y;
            case Kind::Ellipse: {
                const vec2 d = (p - a) / b;
                return glm::dot(d, d) <= 1.f;
            }
            case Kind::Ring: {
                const float r = glm::length(p - a);
                return r >= b.x && r <= b.y && (!upperHalf || p.y <= a.y);
            }
            case Kind::Polygon: {
                bool inside = false;   // even-odd crossings of a ray to the right
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const vec2 u = points[i], v = points[j];
                    if ((u.y > p.y) != (v.y > p.y) && p.x < (v.x - u.x) * (p.y - u.y) / (v.y - u.y) + u.x) inside = !inside;
                }
                return inside;
            }
        }
        return false;
    }
};

using Drawing = std::vector<Shape>;

Shape Rect(vec2 from, vec2 to, vec4 c) { return {Shape::Kind::Rect, c, from, to, {}}; }
Shape Circle(vec2 centre, float r, vec4 c) { return {Shape::Kind::Ellipse, c, centre, vec2(r), {}}; }
Shape Ellipse(vec2 centre, vec2 radii, vec4 c) { return {Shape::Kind::Ellipse, c, centre, radii, {}}; }
Shape Polygon(std::vector<vec2> points, vec4 c) { return {Shape::Kind::Polygon, c, {}, {}, std::move(points)}; }
Shape Shackle(vec2 centre, float inner, float outer, vec4 c) {
    Shape s{Shape::Kind::Ring, c, centre, vec2(inner, outer), {}};
    s.upperHalf = true;
    return s;
}

vec4 Shade(vec4 c, float k) { return {glm::vec3(c) * k, c.a}; }
float Luma(vec4 c) { return content::CoatPaint::Luma({c.r, c.g, c.b, c.a}); }

const vec4 kGold{1.f, 0.8f, 0.1f, 1.f}, kGoldDark{0.8f, 0.55f, 0.05f, 1.f}, kGoldLight{1.f, 0.93f, 0.5f, 1.f};
const vec4 kInk{0.12f, 0.1f, 0.1f, 1.f}, kWhite{1.f, 1.f, 1.f, 1.f}, kSteel{0.62f, 0.66f, 0.72f, 1.f};
const vec4 kWood{0.55f, 0.32f, 0.15f, 1.f}, kCloth{0.8f, 0.12f, 0.15f, 1.f};

void AddCoin(Drawing& d, vec2 centre, float r) {
    d.push_back(Circle(centre, r, kGoldDark));
    d.push_back(Circle(centre, r * 0.82f, kGold));
    d.push_back(Circle(centre, r * 0.6f, kGoldLight));
    d.push_back(Rect(centre - vec2(r * 0.12f, r * 0.38f), centre + vec2(r * 0.12f, r * 0.38f), kGoldDark));
}

Drawing Coin() {
    Drawing d;
    AddCoin(d, {0.5f, 0.5f}, 0.42f);
    return d;
}

Drawing CoinPile() {
    Drawing d;
    AddCoin(d, {0.36f, 0.62f}, 0.26f);
    AddCoin(d, {0.64f, 0.62f}, 0.26f);
    AddCoin(d, {0.5f, 0.38f}, 0.28f);
    return d;
}

Drawing Cash() {
    const vec4 green{0.3f, 0.72f, 0.35f, 1.f}, dark{0.15f, 0.45f, 0.2f, 1.f};
    return {Rect({0.06f, 0.24f}, {0.94f, 0.76f}, dark), Rect({0.1f, 0.28f}, {0.9f, 0.72f}, green),
            Circle({0.5f, 0.5f}, 0.15f, dark), Circle({0.5f, 0.5f}, 0.1f, green),
            Circle({0.2f, 0.5f}, 0.05f, dark), Circle({0.8f, 0.5f}, 0.05f, dark)};
}

Drawing Chest() {
    return {Rect({0.1f, 0.42f}, {0.9f, 0.88f}, Shade(kWood, 0.7f)), Rect({0.14f, 0.46f}, {0.86f, 0.84f}, kWood),
            Ellipse({0.5f, 0.42f}, {0.4f, 0.22f}, Shade(kWood, 0.7f)), Ellipse({0.5f, 0.42f}, {0.36f, 0.18f}, kWood),
            Rect({0.1f, 0.4f}, {0.9f, 0.47f}, kGoldDark), Rect({0.44f, 0.36f}, {0.56f, 0.6f}, kGold),
            Circle({0.5f, 0.5f}, 0.03f, kInk)};
}

// Two lobes over a point, its darker rim drawn first a little larger, and a shine on the left lobe.
Drawing Heart() {
    const vec4 red{0.92f, 0.16f, 0.22f, 1.f}, rim = Shade(red, 0.6f);
    Drawing d;
    for (const auto& [colour, grow] : {std::pair{rim, 0.05f}, std::pair{red, 0.f}}) {
        d.push_back(Circle({0.31f, 0.36f}, 0.2f + grow, colour));
        d.push_back(Circle({0.69f, 0.36f}, 0.2f + grow, colour));
        d.push_back(Polygon({{0.1f - grow, 0.44f}, {0.9f + grow, 0.44f}, {0.5f, 0.88f + grow}}, colour));
    }
    d.push_back(Ellipse({0.27f, 0.3f}, {0.07f, 0.05f}, {1.f, 0.75f, 0.75f, 1.f}));
    return d;
}

void AddLock(Drawing& d, vec2 centre, float size) {
    const vec4 body{0.85f, 0.65f, 0.15f, 1.f};
    d.push_back(Shackle(centre - vec2(0.f, size * 0.1f), size * 0.22f, size * 0.34f, kSteel));
    d.push_back(Rect(centre + vec2(-size * 0.34f, -size * 0.12f), centre + vec2(size * 0.34f, size * 0.08f), kSteel));
    d.push_back(Rect(centre + vec2(-size * 0.48f, -size * 0.1f), centre + vec2(size * 0.48f, size * 0.5f), Shade(body, 0.7f)));
    d.push_back(Rect(centre + vec2(-size * 0.42f, -size * 0.04f), centre + vec2(size * 0.42f, size * 0.44f), body));
    d.push_back(Circle(centre + vec2(0.f, size * 0.14f), size * 0.08f, kInk));
    d.push_back(Rect(centre + vec2(-size * 0.03f, size * 0.14f), centre + vec2(size * 0.03f, size * 0.32f), kInk));
}

Drawing Lock() {
    Drawing d;
    AddLock(d, {0.5f, 0.42f}, 0.8f);
    return d;
}

vec4 Vec(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// A horse side on, facing right, in its skin: coat, mane and tail, markings and saddle-cloth.
Drawing HorseSide(const content::CoatPaint& paint) {
    const vec4 coat = Vec(paint.coat), mane = Vec(paint.mane), hoof = Shade(coat, kHoofShade);
    const vec4 sock = paint.socks ? Vec(*paint.socks) : coat;
    Drawing d;
    d.push_back(Polygon({{0.2f, 0.42f}, {0.1f, 0.5f}, {0.06f, 0.72f}, {0.12f, 0.7f}, {0.2f, 0.52f}}, mane));   // tail
    for (const float x : {0.26f, 0.36f, 0.6f, 0.7f}) {
        const bool far = x < 0.3f || x > 0.65f;   // the far legs, a shade darker
        d.push_back(Rect({x, 0.56f}, {x + 0.06f, 0.72f}, Shade(coat, far ? 0.8f : 1.f)));
        d.push_back(Rect({x, 0.72f}, {x + 0.06f, 0.84f}, Shade(sock, far ? 0.85f : 1.f)));
        d.push_back(Rect({x - 0.005f, 0.84f}, {x + 0.065f, 0.9f}, hoof));
    }
    d.push_back(Ellipse({0.48f, 0.5f}, {0.3f, 0.14f}, coat));                                               // body
    if (paint.spots)
        for (const vec2 at : {vec2(0.26f, 0.46f), vec2(0.32f, 0.54f), vec2(0.3f, 0.42f), vec2(0.37f, 0.47f)})
            d.push_back(Circle(at, 0.03f, Vec(*paint.spots)));
    d.push_back(Polygon({{0.64f, 0.46f}, {0.72f, 0.2f}, {0.82f, 0.2f}, {0.8f, 0.5f}}, coat));               // neck
    d.push_back(Polygon({{0.72f, 0.18f}, {0.8f, 0.12f}, {0.96f, 0.3f}, {0.92f, 0.36f}, {0.78f, 0.3f}}, coat));   // head
    if (paint.blaze) d.push_back(Polygon({{0.79f, 0.14f}, {0.82f, 0.13f}, {0.95f, 0.29f}, {0.93f, 0.32f}}, Vec(*paint.blaze)));
    d.push_back(Polygon({{0.76f, 0.16f}, {0.77f, 0.06f}, {0.81f, 0.14f}}, coat));                           // ear
    d.push_back(Polygon({{0.7f, 0.18f}, {0.77f, 0.14f}, {0.68f, 0.44f}, {0.62f, 0.44f}}, mane));            // mane
    d.push_back(Circle({0.83f, 0.22f}, 0.025f, kInk));                                                      // eye
    d.push_back(Rect({0.4f, 0.38f}, {0.56f, 0.58f}, Vec(paint.cloth)));                                     // saddle-cloth
    d.push_back(Rect({0.4f, 0.55f}, {0.56f, 0.59f}, Vec(paint.trim)));
    return d;
}

content::CoatPaint Plain(vec4 coat) { return content::CoatPaint::Of(engine::Material{"", {coat.r, coat.g, coat.b, coat.a}}); }

std::vector<vec2> StarPoints(vec2 centre, float outer, float inner) {
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + 3.1415927f * static_cast<float>(i) / 5.f;
        const float r = i % 2 ? inner : outer;
        points.push_back(centre + r * vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

// A bar from one point to another, as a four-cornered polygon.
Shape Bar(vec2 from, vec2 to, float width, vec4 c) {
    const vec2 side = glm::normalize(vec2(from.y - to.y, to.x - from.x)) * (width * 0.5f);
    return Polygon({from + side, to + side, to - side, from - side}, c);
}

const vec4 kSlate{0.22f, 0.26f, 0.36f, 1.f}, kLeaf{0.2f, 0.62f, 0.3f, 1.f}, kSky{0.2f, 0.5f, 0.92f, 1.f};

// The menu's buttons, each a picture beside its words; drawn strong and dark enough to stand on
// the pale orange of a small button.
Drawing StoreBag() {
    return {Shackle({0.5f, 0.4f}, 0.12f, 0.19f, kSlate), Rect({0.18f, 0.38f}, {0.82f, 0.9f}, Shade(kCloth, 0.7f)),
            Rect({0.22f, 0.42f}, {0.78f, 0.86f}, kCloth), Polygon(StarPoints({0.5f, 0.64f}, 0.17f, 0.07f), kGoldLight)};
}

Drawing Podium() {
    return {Rect({0.36f, 0.4f}, {0.64f, 0.9f}, kGold), Rect({0.08f, 0.56f}, {0.36f, 0.9f}, kSteel),
            Rect({0.64f, 0.66f}, {0.92f, 0.9f}, {0.8f, 0.5f, 0.25f, 1.f}), Rect({0.06f, 0.88f}, {0.94f, 0.94f}, kSlate),
            Polygon(StarPoints({0.5f, 0.22f}, 0.16f, 0.07f), kGoldDark)};
}

Drawing Medal() {
    return {Polygon({{0.22f, 0.04f}, {0.42f, 0.04f}, {0.58f, 0.46f}, {0.42f, 0.52f}}, kSky),
            Polygon({{0.58f, 0.04f}, {0.78f, 0.04f}, {0.58f, 0.52f}, {0.42f, 0.46f}}, kCloth),
            Circle({0.5f, 0.66f}, 0.28f, kGoldDark), Circle({0.5f, 0.66f}, 0.23f, kGold),
            Polygon(StarPoints({0.5f, 0.67f}, 0.16f, 0.07f), kGoldLight)};
}

Drawing Calendar() {
    Drawing d{Rect({0.12f, 0.18f}, {0.88f, 0.9f}, kSlate), Rect({0.15f, 0.21f}, {0.85f, 0.87f}, kWhite),
              Rect({0.15f, 0.21f}, {0.85f, 0.38f}, kCloth), Rect({0.3f, 0.1f}, {0.36f, 0.28f}, kSlate),
              Rect({0.64f, 0.1f}, {0.7f, 0.28f}, kSlate)};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const vec2 at{0.28f + 0.22f * static_cast<float>(col), 0.52f + 0.2f * static_cast<float>(row)};
            d.push_back(Rect(at - vec2(0.06f), at + vec2(0.06f), kSteel));
        }
    d.push_back(Bar({0.42f, 0.66f}, {0.52f, 0.78f}, 0.08f, kLeaf));
    d.push_back(Bar({0.52f, 0.78f}, {0.78f, 0.48f}, 0.08f, kLeaf));
    return d;
}

Drawing LittleWheel() {
    const vec4 colours[] = {{0.93f, 0.26f, 0.24f, 1.f}, {0.98f, 0.58f, 0.14f, 1.f}, {0.96f, 0.8f, 0.12f, 1.f},
                            {0.3f, 0.74f, 0.34f, 1.f},  {0.22f, 0.52f, 0.95f, 1.f}, {0.62f, 0.34f, 0.86f, 1.f}};
    const vec2 centre{0.5f, 0.54f};
    Drawing d{Circle(centre, 0.42f, kGoldDark)};
    for (int i = 0; i < 6; ++i) {
        std::vector<vec2> wedge{centre};
        for (int k = 0; k <= 6; ++k) {
            const float a = 1.0471976f * (static_cast<float>(i) + static_cast<float>(k) / 6.f);
            wedge.push_back(centre + 0.36f * vec2(std::cos(a), std::sin(a)));
        }
        d.push_back(Polygon(wedge, colours[i]));
    }
    d.push_back(Circle(centre, 0.08f, kGold));
    d.push_back(Polygon({{0.4f, 0.02f}, {0.6f, 0.02f}, {0.5f, 0.22f}}, kCloth));
    return d;
}

Drawing Gear() {
    std::vector<vec2> teeth;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 4; ++i) {
        const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / (kTeeth * 4);
        const float r = (i / 2) % 2 ? 0.3f : 0.43f;
        teeth.push_back(vec2(0.5f) + r * vec2(std::cos(a), std::sin(a)));
    }
    return {Polygon(teeth, kSlate), Circle(vec2(0.5f), 0.3f, kSlate), Circle(vec2(0.5f), 0.14f, kWhite)};
}

Drawing AdVideo();

Drawing NoAds() {
    Drawing d = AdVideo();
    d.push_back({Shape::Kind::Ring, kCloth, vec2(0.5f), vec2(0.36f, 0.46f), {}});
    d.push_back(Bar({0.2f, 0.2f}, {0.8f, 0.8f}, 0.1f, kCloth));
    return d;
}

Drawing RateStar() {
    return {Polygon(StarPoints({0.5f, 0.54f}, 0.48f, 0.21f), kGoldDark), Polygon(StarPoints({0.5f, 0.55f}, 0.38f, 0.16f), kGold)};
}

Drawing GamePad() {
    return {Circle({0.26f, 0.56f}, 0.2f, kSlate), Circle({0.74f, 0.56f}, 0.2f, kSlate), Rect({0.26f, 0.36f}, {0.74f, 0.76f}, kSlate),
            Rect({0.17f, 0.52f}, {0.37f, 0.6f}, kWhite), Rect({0.23f, 0.46f}, {0.31f, 0.66f}, kWhite),
            Circle({0.7f, 0.5f}, 0.05f, kCloth), Circle({0.8f, 0.6f}, 0.05f, kLeaf)};
}

Drawing Snowflake() {
    Drawing d;
    for (int i = 0; i < 3; ++i) {
        const float a = 1.0471976f * static_cast<float>(i);
        const vec2 arm = 0.42f * vec2(std::cos(a), std::sin(a));
        d.push_back(Bar(vec2(0.5f) - arm, vec2(0.5f) + arm, 0.08f, kSky));
        for (const float end : {-1.f, 1.f}) {   // a little fork near each tip
            const vec2 at = vec2(0.5f) + arm * (0.62f * end);
            const vec2 across = 0.12f * vec2(std::cos(a + 1.5707963f), std::sin(a + 1.5707963f));
            d.push_back(Bar(at - across + arm * (0.2f * end), at, 0.06f, kSky));
            d.push_back(Bar(at + across + arm * (0.2f * end), at, 0.06f, kSky));
        }
    }
    d.push_back(Circle(vec2(0.5f), 0.08f, kSky));
    return d;
}

// The store's mark on the coat the horse wears.
Drawing Tick() {
    return {Circle(vec2(0.5f), 0.46f, kWhite), Circle(vec2(0.5f), 0.4f, kLeaf), Bar({0.28f, 0.52f}, {0.44f, 0.68f}, 0.12f, kWhite),
            Bar({0.44f, 0.68f}, {0.74f, 0.34f}, 0.12f, kWhite)};
}

// The level run: a flag on its pole. The free run: a horse over a hurdle.
Drawing ModeLevels() {
    return {Rect({0.22f, 0.1f}, {0.28f, 0.92f}, kInk),
            Polygon({{0.28f, 0.12f}, {0.84f, 0.28f}, {0.28f, 0.46f}}, kCloth),
            Rect({0.1f, 0.88f}, {0.42f, 0.94f}, kInk)};
}

Drawing ModeFree() {
    Drawing d = HorseSide(content::CoatPaint::Of(*content::Palette::OwnLook()));
    for (Shape& s : d) {   // lifted over the bar
        for (vec2& p : s.points) p.y -= 0.08f;
        if (s.kind != Shape::Kind::Polygon) s.a.y -= 0.08f;
        if (s.kind == Shape::Kind::Rect) s.b.y -= 0.08f;
    }
    d.push_back(Rect({0.12f, 0.86f}, {0.88f, 0.92f}, kWhite));
    d.push_back(Rect({0.12f, 0.86f}, {0.18f, 0.98f}, kCloth));
    d.push_back(Rect({0.82f, 0.86f}, {0.88f, 0.98f}, kCloth));
    return d;
}

// An advert's stand-in: a screen with a play button, or a wide strip.
Drawing AdVideo() {
    return {Rect({0.06f, 0.18f}, {0.94f, 0.82f}, kInk), Rect({0.1f, 0.22f}, {0.9f, 0.78f}, {0.25f, 0.3f, 0.4f, 1.f}),
            Circle({0.5f, 0.5f}, 0.18f, kWhite), Polygon({{0.44f, 0.4f}, {0.6f, 0.5f}, {0.44f, 0.6f}}, kInk)};
}

Drawing AdBanner() {
    return {Rect({0.02f, 0.34f}, {0.98f, 0.66f}, {0.25f, 0.3f, 0.4f, 1.f}), Rect({0.06f, 0.4f}, {0.2f, 0.6f}, kGold),
            Rect({0.26f, 0.42f}, {0.8f, 0.47f}, kWhite), Rect({0.26f, 0.52f}, {0.64f, 0.57f}, kSteel)};
}

// What a name without its own drawing shows: a plain rounded tile with a ring, never text.
Drawing Neutral() {
    const vec4 grey{0.55f, 0.57f, 0.6f, 1.f};
    return {Circle({0.5f, 0.5f}, 0.44f, Shade(grey, 0.7f)), Circle({0.5f, 0.5f}, 0.4f, grey),
            Circle({0.5f, 0.5f}, 0.2f, Shade(grey, 1.3f)), Circle({0.5f, 0.5f}, 0.12f, grey)};
}

// A picture the player has not reached yet: its own drawing in grey with a lock over the corner.
Drawing Locked(Drawing d) {
    for (Shape& s : d) {
        const float g = Luma(s.color) * kLockedGrey;
        s.color = {g, g, g, s.color.a};
    }
    AddLock(d, {0.72f, 0.64f}, 0.42f);
    return d;
}

struct Entry {
    std::string name;
    vec4 color;   // the sprite's own colour, which the UI multiplies into the picture's tint
    Drawing drawing;
};

// The greyed colour the quest ladder gives a reward not reached yet.
vec4 LockedColor(vec4 c) {
    const float g = (c.r + c.g + c.b) / 3.f * kLockedGrey;
    return {g, g, g, 1.f};
}

// Every sprite the game names, each also as its locked quest-row version.
std::vector<Entry> Catalogue() {
    std::vector<Entry> entries;
    auto add = [&entries](const std::string& name, vec4 color, const Drawing& drawing) {
        entries.push_back({name, color, drawing});
        entries.push_back({name + "_Locked", LockedColor(color), Locked(drawing)});
    };
    const vec4 coinYellow{1.f, 0.84f, 0.f, 1.f};
    add("Coin", coinYellow, Coin());
    add("Icon_Coins", coinYellow, CoinPile());
    add("Icon_Cash", {0.3f, 0.75f, 0.35f, 1.f}, Cash());
    add("Chest", vec4(1.f), Chest());
    add("Lock", vec4(1.f), Lock());
    add("Heart", vec4(1.f), Heart());
    add("Mode_Levels", vec4(1.f), ModeLevels());
    add("Mode_Free", vec4(1.f), ModeFree());
    add("Ad_Video", vec4(1.f), AdVideo());
    add("Ad_Banner", vec4(1.f), AdBanner());
    // Pictures that are never locked: the menu's buttons and the store's marks.
    auto plain = [&entries](const std::string& name, const Drawing& drawing) { entries.push_back({name, vec4(1.f), drawing}); };
    plain("Icon_Store", StoreBag());
    plain("Icon_Leaderboard", Podium());
    plain("Icon_Achievements", Medal());
    plain("Icon_SignIn", Calendar());
    plain("Icon_Wheel", LittleWheel());
    plain("Icon_Settings", Gear());
    plain("Icon_NoAds", NoAds());
    plain("Icon_Rate", RateStar());
    plain("Icon_MoreGames", GamePad());
    plain("Mode_Winter", Snowflake());
    plain("Tick", Tick());
    // Icon 0 is the horse's own look, icon i + 1 skin index i: each painted from its material.
    const auto icons = content::Palette::SkinIcons();
    const auto skins = content::Palette::SkinMaterials();
    for (size_t i = 0; i < icons.size(); ++i) {
        const auto material = i == 0 ? content::Palette::OwnLook() : skins.at(i - 1);
        add(icons[i]->name, Vec(icons[i]->color), HorseSide(content::CoatPaint::Of(*material)));
    }
    // The opponents on the board as the same horse in the coat they race in, its mane and cloth
    // worked out from that coat as the race's model works them out.
    // No quest hands an opponent's coat over, so they have no locked versions.
    for (const auto& rival : content::Palette::OpponentIcons())
        entries.push_back({rival->name, Vec(rival->color), HorseSide(Plain(Vec(rival->color)))});
    return entries;
}

// The topmost shape at a point, or -1 where the picture is see-through.
int TopAt(const Drawing& drawing, const std::vector<int>& across, vec2 p) {
    for (auto it = across.rbegin(); it != across.rend(); ++it)
        if (drawing[static_cast<size_t>(*it)].Covers(p)) return *it;
    return -1;
}

// The shapes, bottom first, whose bounds reach into the band between two heights: only they can
// cover a point there, so a row's tests pass over the rest of the picture.
void ShapesAcross(const Drawing& drawing, float top, float bottom, std::vector<int>& out) {
    out.clear();
    for (size_t i = 0; i < drawing.size(); ++i)
        if (drawing[i].low.y <= bottom && drawing[i].high.y >= top) out.push_back(static_cast<int>(i));
}

// Straight-alpha RGBA of one cell. A pixel whose four corners show the same shape takes its
// colour; only pixels on an edge are supersampled, which keeps start-up quick.
void Rasterise(Drawing drawing, std::uint8_t* topLeft, int rowBytes) {
    for (Shape& s : drawing) s.Bound();
    constexpr int n = IconPainter::kCellPixels;
    constexpr float pixel = 1.f / static_cast<float>(n);
    std::vector<int> corners(static_cast<size_t>((n + 1) * (n + 1)));
    std::vector<int> across;
    for (int y = 0; y <= n; ++y) {
        ShapesAcross(drawing, static_cast<float>(y) * pixel, static_cast<float>(y) * pixel, across);
        for (int x = 0; x <= n; ++x) corners[static_cast<size_t>(y * (n + 1) + x)] = TopAt(drawing, across, vec2(x, y) * pixel);
    }
    for (int y = 0; y < n; ++y) {
        ShapesAcross(drawing, static_cast<float>(y) * pixel, static_cast<float>(y + 1) * pixel, across);
        for (int x = 0; x < n; ++x) {
            const int top = corners[static_cast<size_t>(y * (n + 1) + x)];
            const bool even = top == corners[static_cast<size_t>(y * (n + 1) + x + 1)] &&
                              top == corners[static_cast<size_t>((y + 1) * (n + 1) + x)] &&
                              top == corners[static_cast<size_t>((y + 1) * (n + 1) + x + 1)];
            glm::vec3 rgb(0.f);
            float alpha = 0.f;
            const int samples = even ? 1 : kSamplesPerSide;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const int hit = even ? top
                                         : TopAt(drawing, across, (vec2(x, y) + (vec2(sx, sy) + 0.5f) / static_cast<float>(samples)) * pixel);
                    if (hit < 0) continue;
                    const vec4 c = drawing[static_cast<size_t>(hit)].color;
                    rgb += glm::vec3(c) * c.a;
                    alpha += c.a;
                }
            std::uint8_t* out = topLeft + y * rowBytes + x * 4;
            if (alpha > 0.f) rgb /= alpha;
            alpha /= static_cast<float>(samples * samples);
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb[c], 0.f, 1.f) * 255.f));
            out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.f, 1.f) * 255.f));
        }
    }
}

} // namespace

void IconPainter::Paint() {
    std::vector<Entry> entries = Catalogue();
    entries.push_back({"", vec4(1.f), Neutral()});   // the placeholder, last
    const int count = static_cast<int>(entries.size());
    width = kCellsPerRow * kCellPixels;
    height = (count + kCellsPerRow - 1) / kCellsPerRow * kCellPixels;
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    cells.clear();
    const vec2 size(static_cast<float>(width), static_cast<float>(height));
    for (int i = 0; i < count; ++i) {
        const int x = i % kCellsPerRow * kCellPixels, y = i / kCellsPerRow * kCellPixels;
        Rasterise(entries[static_cast<size_t>(i)].drawing, pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4,
                  width * 4);
        const Cell cell{vec2(x, y) / size, vec2(x + kCellPixels, y + kCellPixels) / size, entries[static_cast<size_t>(i)].color};
        if (i + 1 == count) placeholder = cell;
        else cells.emplace(entries[static_cast<size_t>(i)].name, cell);
    }
}

const IconPainter::Cell& IconPainter::Find(const std::string& name) const {
    const auto it = cells.find(name);
    return it == cells.end() ? placeholder : it->second;
}

} // namespace desktop
