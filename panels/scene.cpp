// The photocell scene: the tube with its electrons, the lamp and its beam, and the circuit.

#include "panels/panels.hpp"
#include "panels/surface.hpp"

#include <QCoreApplication>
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
static_assert(lampTop + lampHeight == stripTop + stripHeight, "the copy lands on the strip");
static_assert(sceneMotionArea == QRect(cathodeX, lampTop, lampWidth, lampHeight),
              "a frame of the animation redraws the lamp's box");
// In the lamp picture: the lamp, a star of rays around its centre, and the tip of the beam that
// widens from there down over the strip's left edge.
constexpr QPoint lampCentre{67, 8};
constexpr int straightRay = 5;
constexpr int diagonalRay = 4;
constexpr QPoint beamTip{65, 10};
// Two half circles of radius 25 around the middle of the plates, joined by lines, make the tube.
constexpr int tubeRadius = 25;
constexpr int axisY = stripTop + stripHeight / 2; // 95: the tube's axis and the wires along it
constexpr int tubeTop = axisY - tubeRadius;
constexpr int tubeBottom = axisY + tubeRadius;
// The circuit: a wire down the left side, the potentiometer, the voltmeter on a branch, the
// source's two plates at the bottom and the milliammeter on the tube's axis behind the anode.
constexpr int leftWireX = 20;
constexpr QRect potentiometer{100, 225, 101, 20}; // its tap slides along the top edge
constexpr int potentiometerY = potentiometer.y() + potentiometer.height() / 2; // 235
constexpr int meterSize = 30;       // both meters are circles 30 px across
constexpr int voltmeterX = 130;     // left edge of the voltmeter
constexpr int voltmeterY = 155;     // the branch it sits on
constexpr int milliammeterGap = 45; // from the anode to the milliammeter
constexpr int returnWireGap = 105;  // from the anode to the return wire
constexpr int plateWidth = 4;
constexpr int plateHeight = 30;
constexpr int leftPlateX = 130;
constexpr int rightPlateX = 150;
constexpr int platesTop = 270;
constexpr int sourceY = platesTop + plateHeight / 2; // 285: the wires meet the plates here
constexpr int tapY = 190;                            // the tap's wire from the return wire
constexpr QPoint arrowArm{5, 13}; // the arrow head's arms, aside and up from its point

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

void electrons(Surface& strip, std::span<const Electron> electrons) {
    strip.setPenColour(blue);
    strip.setBrushColour(blue);
    DotCorners across;
    DotCorners down;
    // Electrons that share a dot are stamped once. A dot's top-left corner lies between -4 and
    // the strip's size.
    constexpr int dotColumns = stripWidth + 5;
    constexpr int dotRows = stripHeight + 5;
    std::array<bool, static_cast<std::size_t>(dotColumns * dotRows)> stamped{};
    for (const Electron& e : electrons) {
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
    const QPoint beam[] = {
        {0, lampHeight - stripHeight}, {0, lampHeight}, beamTip, {0, lampHeight - stripHeight}};
    picture.polygon(beam);
    picture.setPenStyle(PenStyle::Solid);
    picture.setPenColour(c);
    picture.setPenWidth(1);
    // An eight-ray star.
    const QPoint o = lampCentre;
    const int r = straightRay;
    const int d = diagonalRay;
    const QLine rays[] = {{o + QPoint(0, -r), o + QPoint(0, r)},
                          {o + QPoint(-r, 0), o + QPoint(r, 0)},
                          {o + QPoint(-d, -d), o + QPoint(d, d)},
                          {o + QPoint(d, -d), o + QPoint(-d, d)}};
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

void text(Surface& s, int points, int x, int y, const QString& t) {
    s.setFontSize(points);
    s.textOut(x, y, t);
}

void text(Surface& s, int points, int x, int y, const char* t) {
    text(s, points, x, y, QString::fromLatin1(t));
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
        s.moveTo(x, stripTop);
        s.lineTo(x, stripTop + stripHeight);
    };
    electrode(cathodeX, left);
    electrode(cathodeX + L, right);
    s.setPenColour(black);
    s.setPenWidth(1);
}

// The source's plates and the electrodes in the colours of their poles, with their signs: "+" in
// 10 pt, "-" in 12 pt. Without voltage the electrodes are named K and A instead, in 11 pt.
void polarity(Surface& s, int pU, int L) {
    const auto [left, right] = poles(pU);
    const auto plate = [&s](int x, QRgb c) {
        s.setPenColour(c);
        s.setBrushColour(c);
        s.rectangle(x, platesTop, x + plateWidth, platesTop + plateHeight);
    };
    plate(leftPlateX, left);
    plate(rightPlateX, right);
    s.setPenColour(black);
    s.setBrushColour(white);
    const int leftSignX = leftPlateX - 15;
    const int rightSignX = rightPlateX + 10;
    if (pU < 0) {
        text(s, 10, leftSignX, sourceY + 5, "+");
        text(s, 12, rightSignX, sourceY + 3, "-");
    } else if (pU > 0) {
        text(s, 12, leftSignX, sourceY + 3, "-");
        text(s, 10, rightSignX, sourceY + 5, "+");
    }
    electrodes(s, pU, L);
    s.setBrushColour(white);
    const int anodeX = cathodeX + L;
    const int signY = axisY + 2;
    if (pU == 0) {
        text(s, 11, cathodeX - 8, tubeBottom + 2, "K");
        text(s, 11, anodeX + 2, tubeBottom, "A");
    } else if (pU < 0) {
        text(s, 12, anodeX + 5, signY, "-");
        text(s, 10, cathodeX - 11, signY, "+");
    } else {
        text(s, 12, cathodeX - 10, signY, "-");
        text(s, 10, anodeX + 5, signY, "+");
    }
}

// The strip with the electrons and over it the lamp with its beam, fading in with the intensity:
// all that moves from one frame to the next, inside the lamp picture's box.
void lampAndElectrons(Surface& s, const SceneInput& in) {
    // Without a table of the caller's the renderer fills one of its own; frames never pay for it.
    std::optional<SpectrumColours> ownTable;
    const SpectrumColours* colours = in.colours;
    if (colours == nullptr) {
        colours = &ownTable.emplace();
    }
    Surface strip(stripWidth, stripHeight, s.scale());
    electrons(strip, in.electrons);

    Surface picture(lampWidth, lampHeight, s.scale());
    picture.copyRect(box(0, 60, 100, 90), strip, box(0, 0, 100, 30));
    lamp(picture, toQRgb(colours->colour(in.lambda)));

    // The strip goes down opaque; the lamp picture fades in with the intensity. Its copy of the
    // strip lands on the strip itself, so the electrons keep their colour except where the beam
    // lies over them.
    s.draw(cathodeX, stripTop, strip);
    s.drawBlended(cathodeX, lampTop, picture, beamOpacity(in.pI));
}

// The tube: two half circles joined by the top and bottom lines.
void tube(Surface& s, int L) {
    const int anodeX = cathodeX + L;
    s.setPenColour(black);
    s.setPenWidth(1);
    s.arc(cathodeX - tubeRadius, tubeTop, cathodeX + tubeRadius, tubeBottom, cathodeX, tubeTop,
          cathodeX, tubeBottom);
    polyline(s, {{cathodeX, tubeTop}, {anodeX, tubeTop}});
    polyline(s, {{cathodeX, tubeBottom}, {anodeX, tubeBottom}});
    s.arc(anodeX - tubeRadius, tubeTop, anodeX + tubeRadius, tubeBottom, anodeX, tubeBottom, anodeX,
          tubeTop);
}

// The wire from the anode to the milliammeter.
void anodeWire(Surface& s, int L) {
    polyline(s, {{cathodeX + L, axisY}, {cathodeX + L + milliammeterGap, axisY}});
}

// A circle of the meters' size with its left edge at x and its centre on the wire at y.
void meter(Surface& s, int x, int y) {
    s.ellipse(x, y - meterSize / 2, x + meterSize, y + meterSize / 2);
}

} // namespace

void drawScene(QImage& panel, const SceneInput& in) {
    const int L = electrodeDistance;
    const int anodeX = cathodeX + L;
    const int returnWireX = anodeX + returnWireGap;
    const int milliammeterX = anodeX + milliammeterGap;
    Surface s(panel, sceneSize);

    // Frame, clearing the panel.
    s.setPenColour(grey);
    s.rectangle(0, 0, sceneSize.width(), sceneSize.height());

    lampAndElectrons(s, in);
    tube(s, L);

    // The fixed circuit: cathode to potentiometer, potentiometer, source, voltmeter.
    s.setBrushColour(white);
    polyline(s, {{cathodeX, axisY},
                 {leftWireX, axisY},
                 {leftWireX, potentiometerY},
                 {potentiometer.x(), potentiometerY}});
    s.rectangle(potentiometer.x(), potentiometer.y(), potentiometer.x() + potentiometer.width(),
                potentiometer.y() + potentiometer.height());
    polyline(s, {{leftWireX, potentiometerY}, {leftWireX, sourceY}, {leftPlateX, sourceY}});
    polyline(s, {{leftWireX, voltmeterY}, {voltmeterX, voltmeterY}});
    meter(s, voltmeterX, voltmeterY);
    // The meters' unit letters in the reader's script, as the plots' axes have them.
    text(s, 11, voltmeterX + 11, voltmeterY - 9, QCoreApplication::translate("Plots", "V"));
    polyline(s, {{voltmeterX + meterSize, voltmeterY}, {returnWireX, voltmeterY}});

    polarity(s, in.pU, L);

    // Milliammeter and the return wire to the source's right plate.
    anodeWire(s, L);
    meter(s, milliammeterX, axisY);
    text(s, 10, milliammeterX + 5, axisY - 9, QCoreApplication::translate("Plots", "mA"));
    polyline(s, {{milliammeterX + meterSize, axisY},
                 {returnWireX, axisY},
                 {returnWireX, sourceY},
                 {rightPlateX + plateWidth, sourceY}});

    // The potentiometer's tap moves right with the size of the voltage, whatever its sign.
    const QPoint tip(potentiometer.x() + std::abs(in.pU), potentiometer.y());
    polyline(s, {{returnWireX, tapY}, {tip.x(), tapY}, tip});
    polyline(s, {tip, tip + QPoint(arrowArm.x(), -arrowArm.y())});
    polyline(s, {tip, tip - arrowArm});
}

void drawSceneMotion(QImage& panel, const SceneInput& in) {
    const QRect moving = sceneMotionArea;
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
}

} // namespace lunawa
