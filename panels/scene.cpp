// The photocell scene: the tube with its electrons, the lamp and its beam, and the circuit.

#include "panels.hpp"
#include "surface.hpp"

#include <QLine>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace lunawa {

namespace {

// The electron strip is the gap between the plates: 100 x 30 px, at (65, 80) on the panel.
constexpr int stripWidth = 100;
constexpr int stripHeight = 30;
constexpr int cathodeX = 65;
constexpr int stripTop = 80;
// The lamp picture carries a copy of the strip in its bottom 30 rows and lands at (65, 20).
constexpr int lampWidth = 100;
constexpr int lampHeight = 90;
constexpr int lampTop = 20;

// A dot of 4 px across around every electron.
constexpr Stamp electronDot = ellipseStamp(4, 4);

QRect box(int x1, int y1, int x2, int y2) {
    return {x1, y1, x2 - x1, y2 - y1};
}

// The corners of a dot along one axis, Round(v - 2) and Round(v + 2), kept for the last value
// that fell into each of 1024 slots. A long pause leaves hundreds of thousands of electrons but
// only a few dozen distinct positions: they were all emitted at rest and move together from the
// resume, so the electrons of one speed share x, and y takes 24 values.
class DotCorners {
public:
    std::pair<int, int> operator()(double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        Slot& s = slots_[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - slotBits)];
        if (!s.used || s.bits != bits) {
            s = {bits, true, Round(v - 2), Round(v + 2)};
        }
        return {s.low, s.high};
    }

private:
    static constexpr int slotBits = 10;
    struct Slot {
        std::uint64_t bits = 0;
        bool used = false;
        int low = 0;
        int high = 0;
    };
    std::array<Slot, std::size_t{1} << slotBits> slots_{};
};

void electrons(Surface& strip, std::span<const czastka> czastki) {
    strip.setPenColour(blue);
    strip.setBrushColour(blue);
    DotCorners across;
    DotCorners down;
    // Electrons that share a dot are stamped once. A dot's top-left corner lies between -4 and
    // the strip's size.
    constexpr int dotColumns = stripWidth + 5;
    constexpr int dotRows = stripHeight + 5;
    std::array<bool, static_cast<std::size_t>(dotColumns * dotRows)> stamped{};
    for (const czastka& e : czastki) {
        // A dot shows only if its box reaches into the strip, which needs -1.5 < x < 101.5 and
        // -1.5 < y < 31.5. This drops the frozen electrons, usually nearly the whole list,
        // before any rounding; the comparison is false for NaN too.
        // One branch, nearly always taken the same way, rather than four.
        const bool nearStrip =
            (e.x > -2.0) & (e.x < stripWidth + 2.0) & (e.y > -2.0) & (e.y < stripHeight + 2.0);
        if (!nearStrip) {
            continue;
        }
        const auto [x1, x2] = across(e.x);
        const auto [y1, y2] = down(e.y);
        if (x2 - x1 == electronDot.width && y2 - y1 == electronDot.height) {
            const int dot = (y1 + 4) * dotColumns + x1 + 4;
            bool& done = stamped[static_cast<std::size_t>(dot)];
            if (!done) {
                done = true;
                strip.stamp(electronDot, x1, y1, blue);
            }
        } else {
            strip.ellipse(x1, y1, x2, y2);
        }
    }
}

void lamp(Surface& picture, QRgb c) {
    picture.setBrushColour(c);
    picture.setPenStyle(PenStyle::Clear);
    const QPoint beam[] = {{0, 60}, {0, 90}, {65, 10}, {0, 60}};
    picture.polygon(beam);
    picture.setPenStyle(PenStyle::Solid);
    picture.setPenColour(c);
    picture.setPenWidth(1);
    // An eight-ray star.
    const QLine rays[] = {{67, 3, 67, 13}, {62, 8, 72, 8}, {63, 4, 71, 12}, {71, 4, 63, 12}};
    for (const QLine& ray : rays) {
        picture.moveTo(ray.x1(), ray.y1());
        picture.lineTo(ray.x2(), ray.y2());
    }
}

void polyline(Surface& s, std::initializer_list<QPoint> points) {
    const QPoint* p = points.begin();
    s.moveTo(p->x(), p->y());
    for (++p; p != points.end(); ++p) {
        s.lineTo(p->x(), p->y());
    }
}

void text(Surface& s, int points, int x, int y, const char* t) {
    s.setFontSize(points);
    s.textOut(x, y, QString::fromLatin1(t));
}

// The colours of the poles, left and right: red positive, blue negative, grey without voltage.
std::pair<QRgb, QRgb> poles(int pU) {
    return {pU == 0 ? grey : pU < 0 ? red : blue, pU == 0 ? grey : pU < 0 ? blue : red};
}

// The cathode and the anode, 3 px wide, in the colours of their poles.
void electrodes(Surface& s, int pU, int L) {
    const auto [left, right] = poles(pU);
    const auto electrode = [&s](int x, QRgb c) {
        s.setPenColour(c);
        s.setPenWidth(3);
        s.moveTo(x, 80);
        s.lineTo(x, 110);
    };
    electrode(cathodeX, left);
    electrode(cathodeX + L, right);
    s.setPenColour(black);
    s.setPenWidth(1);
}

// The source's plates and the electrodes in the colours of their poles, with their signs.
void polarity(Surface& s, int pU, int L) {
    const auto [left, right] = poles(pU);
    const auto plate = [&s](int x, QRgb c) {
        s.setPenColour(c);
        s.setBrushColour(c);
        s.rectangle(x, 270, x + 4, 300);
    };
    plate(130, left);
    plate(150, right);
    s.setPenColour(black);
    s.setBrushColour(white);
    if (pU < 0) {
        text(s, 10, 115, 290, "+");
        text(s, 12, 160, 288, "-");
    } else if (pU > 0) {
        text(s, 12, 115, 288, "-");
        text(s, 10, 160, 290, "+");
    }
    electrodes(s, pU, L);
    s.setBrushColour(white);
    if (pU == 0) {
        s.textOut(57, 122, QStringLiteral("K")); // in the size the voltmeter's label left
        s.textOut(67 + L, 120, QStringLiteral("A"));
    } else if (pU < 0) {
        text(s, 12, 70 + L, 97, "-");
        text(s, 10, 54, 97, "+");
    } else {
        text(s, 12, 55, 97, "-");
        text(s, 10, 70 + L, 97, "+");
    }
}

// The strip with the electrons and over it the lamp with its beam, fading in with the intensity:
// all that moves from one frame to the next, inside the lamp picture's box.
void lampAndElectrons(Surface& s, const SceneInput& in) {
    // Without a table of the caller's the renderer fills one of its own; frames never pay for it.
    std::optional<TablicaBarw> ownTable;
    const TablicaBarw* barwy = in.barwy;
    if (barwy == nullptr) {
        ownTable.emplace().barwy();
        barwy = &*ownTable;
    }
    Surface strip(stripWidth, stripHeight, s.scale());
    electrons(strip, in.czastki);

    Surface picture(lampWidth, lampHeight, s.scale());
    picture.copyRect(box(0, 60, 100, 90), strip, box(0, 0, 100, 30));
    lamp(picture, toQRgb(barwy->colour(in.lambda)));

    // The strip goes down opaque; the lamp picture fades in with the intensity. Its copy of the
    // strip lands on the strip itself, so the electrons keep their colour except where the beam
    // lies over them.
    s.draw(cathodeX, stripTop, strip);
    s.drawBlended(cathodeX, lampTop, picture, beamOpacity(in.pI));
}

// The tube: two half circles of radius 25 joined by the top and bottom lines.
void tube(Surface& s, int L) {
    s.setPenColour(black);
    s.setPenWidth(1);
    s.arc(40, 70, 90, 120, 65, 70, 65, 120);
    polyline(s, {{65, 70}, {65 + L, 70}});
    polyline(s, {{65, 120}, {65 + L, 120}});
    s.arc(40 + L, 70, 90 + L, 120, 65 + L, 120, 65 + L, 70);
}

// The wire from the anode to the milliammeter.
void anodeWire(Surface& s, int L) {
    polyline(s, {{65 + L, 95}, {110 + L, 95}});
}

} // namespace

void rysunek1(QImage& panel, const SceneInput& in) {
    const int L = in.odleglosc;
    Surface s(panel, sceneSize);

    // Frame, clearing the panel.
    s.setPenColour(grey);
    s.rectangle(0, 0, sceneSize.width(), sceneSize.height());

    lampAndElectrons(s, in);
    tube(s, L);

    // The fixed circuit: cathode to potentiometer, potentiometer, source, voltmeter.
    s.setBrushColour(white);
    polyline(s, {{65, 95}, {20, 95}, {20, 235}, {100, 235}});
    s.rectangle(100, 225, 201, 245);
    polyline(s, {{20, 235}, {20, 285}, {130, 285}});
    polyline(s, {{20, 155}, {130, 155}});
    s.ellipse(130, 140, 160, 170);
    text(s, 11, 141, 146, "V");
    polyline(s, {{160, 155}, {170 + L, 155}});

    polarity(s, in.pU, L);

    // Milliammeter and the return wire to the source's right plate.
    anodeWire(s, L);
    s.ellipse(110 + L, 80, 140 + L, 110);
    text(s, 10, 115 + L, 86, "mA");
    polyline(s, {{140 + L, 95}, {170 + L, 95}, {170 + L, 285}, {154, 285}});

    // The potentiometer's tap moves right with the size of the voltage, whatever its sign.
    const int d = std::abs(in.pU);
    polyline(s, {{170 + L, 190}, {100 + d, 190}, {100 + d, 225}});
    polyline(s, {{100 + d, 225}, {105 + d, 212}});
    polyline(s, {{100 + d, 225}, {95 + d, 212}});
}

QRect rysunek1Motion(QImage& panel, const SceneInput& in) {
    if (in.odleglosc != electrodeDistance) {
        rysunek1(panel, in);
        return {QPoint(0, 0), sceneSize};
    }
    const QRect moving = box(cathodeX, lampTop, cathodeX + lampWidth, lampTop + lampHeight);
    Surface s(panel, sceneSize);
    // Under the lamp lies what the frame left there, white.
    s.setPenColour(white);
    s.rectangle(moving.left(), moving.top(), moving.right() + 1, moving.bottom() + 1);
    lampAndElectrons(s, in);
    // Then, in the order of the whole drawing, everything it puts over the lamp's box: the tube,
    // the electrodes (over the end of the cathode's wire), and the anode's wire over the anode's
    // edge. Their parts outside the box come out as they already are.
    tube(s, electrodeDistance);
    electrodes(s, in.pU, electrodeDistance);
    anodeWire(s, electrodeDistance);
    return moving;
}

} // namespace lunawa
