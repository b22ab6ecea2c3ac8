#include "model/cathode.hpp"
#include "model/colourtable.hpp"
#include "model/electrons.hpp"
#include "model/experiment.hpp"
#include "model/lab.hpp"
#include "model/planckfit.hpp"
#include "model/plotdata.hpp"
#include "model/quantities.hpp"
#include "model/readings.hpp"

#include <QPointF>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace lunawa;

namespace {

// Hands out prescribed draws and records every n it was asked for.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<int> draws) : draws_(std::move(draws)) {}
    // The reseed leaves the remaining script untouched, so prescribed draws keep their order
    // however often the code under test reseeds.
    void reseed() override {
        ++reseeds;
        drawsAtReseed.push_back(static_cast<int>(asked.size()));
    }
    // A request is recorded before the bound is looked at, so asked also shows bounds of zero or
    // less. Those return 0 and use up no scripted draw.
    int random(int n) override {
        asked.push_back(n);
        if (n <= 0) {
            return 0;
        }
        // An exhausted script goes on with zeros, so a test may prescribe just the first draws, or
        // none.
        const int v = draws_.empty() ? 0 : draws_.front();
        if (!draws_.empty()) {
            draws_.pop_front();
        }
        // Caps a draw at the largest value a real source could return: 30 asked with n = 24 gives
        // 23. A wrong bound in the model therefore shows up in asked rather than as an impossible
        // value.
        return v < n ? v : n - 1;
    }
    std::vector<int> asked;
    int reseeds = 0;
    std::vector<int> drawsAtReseed; // how many draws there had been at each reseed

private:
    std::deque<int> draws_;
};

// The braces fill position, height, speed and elapsed time in that order, while the parameters put
// the speed before y. Time starts at 0, and y can serve as a tag because the motion tests leave it
// alone.
void addElectron(Photoelectrons& s, double x, double vx, double y = 10.0) {
    s.add({x, y, vx, 0.0});
}

// The characters of the teacher's codes, and look-alikes a pupil may type for them.
constexpr std::string_view codeCharacters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::string_view lookAlikes = "01OIL";

// Codes as a teacher hands them out, each worked out by hand: the weighted sum 15 + 1 c1 + 2 c2
// + 3 c3 + 4 c4 of the characters' places in the alphabet above is a multiple of 31.
const char* const handedOutCodes[] = {"K7QX", "2226", "ZZZQ", "AB2F", "QRSK"};

} // namespace

class TestModel : public QObject {
    Q_OBJECT

private slots:
    void roundHalvesToEven_data();
    void roundHalvesToEven();
    void wavelengthQuantities_data();
    void wavelengthQuantities();
    void voltageQuantities_data();
    void voltageQuantities();
    void intensityQuantities_data();
    void intensityQuantities();
    void experimentRules_data();
    void experimentRules();
    void experimentDerived_data();
    void experimentDerived();
    void colourTable_data();
    void colourTable();
    void motionWindowEdges_data();
    void motionWindowEdges();
    void electronLeavesAtStep130();
    void turningSpeedAtMinusOneStep_data();
    void turningSpeedAtMinusOneStep();
    void voltageChangeBendsWholePath();
    void sweepRemovesNeighbouringFrozenKeepingOrder();
    void randomOfZeroAndNegative();
    void seededRandomStaysInRange();
    void clockRandomReseedsFromTheClock();
    void emissionDrawOrderAndSpeedBounds_data();
    void emissionDrawOrderAndSpeedBounds();
    void emissionIntervalBounds_data();
    void emissionIntervalBounds();
    void emissionSweepsBeforeAppending();
    void everyEmissionTickReseedsFirst();
    void planckFit_data();
    void planckFit();
    void planckFitNeedsTwoFrequencies();
    void uncertaintySource_data();
    void uncertaintySource();
    void meterZeroFromTheStoppingVoltage();
    void roundAxes_data();
    void roundAxes();
    void planckFromStoppingVoltagesOfTheSlider();
    void readingAgainstStoppingVoltage_data();
    void readingAgainstStoppingVoltage();
    void readingFieldsAndDelimitedLines();
    void labSeries();
    void savedReadingsFile_data();
    void savedReadingsFile();

    // Cathodes of other metals.
    void metalList();
    void cathodeQuantities_data();
    void cathodeQuantities();
    void energyLineOfTheCathode_data();
    void energyLineOfTheCathode();
    void energyDataWithoutTheLine();
    void labSeriesOfACathode();

    // The teacher's codes.
    void teacherCodeAsTyped_data();
    void teacherCodeAsTyped();
    void teacherCodeCatchesTypos();
    void teacherCodeMetal_data();
    void teacherCodeMetal();
    void classCodesForAClass();
    void classCodesCount_data();
    void classCodesCount();

    // The series' file with its cathode.
    void savedSeriesFile_data();
    void savedSeriesFile();
    void standardSeriesKeepsTheFirstFormat();
    void hiddenCathodeFileNamesNoMetal();

    // Every character of the codes as pupils type it.
    void everyCodeCharacterAsTyped_data();
    void everyCodeCharacterAsTyped();
};

// Exact halves go to the even neighbour: 21.5 becomes 22 but 64.5 becomes 64. Adding 0.5 and
// cutting would give 65 for the latter. The beam opacities further down depend on this.
void TestModel::roundHalvesToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("21.5") << 21.5 << 22;
    QTest::newRow("64.5") << 64.5 << 64;
    QTest::newRow("136.5") << 136.5 << 136;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("2.49") << 2.49 << 2;
    QTest::newRow("2.51") << 2.51 << 3;
    QTest::newRow("-2.6") << -2.6 << -3;
}

void TestModel::roundHalvesToEven() {
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(Round(value), expected);
}

void TestModel::wavelengthQuantities_data() {
    QTest::addColumn<int>("lambda");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("kmax");
    QTest::addColumn<bool>("emission");
    QTest::newRow("350") << 350 << 8.571 << 1.400 << true;
    QTest::newRow("450") << 450 << 6.667 << 0.613 << true;
    QTest::newRow("578") << 578 << 5.190 << 0.00360 << true;
    // With 1239 / lambda - 2.14 the threshold lies at 1239 / 2.14 = 578.97 nm, so 578 and 579 are
    // the whole wavelengths on either side of it.
    QTest::newRow("579") << 579 << 5.181 << -0.00010 << false;
    QTest::newRow("760") << 760 << 3.947 << -0.510 << false;
}

void TestModel::wavelengthQuantities() {
    QFETCH(int, lambda);
    QFETCH(double, f);
    QFETCH(double, kmax);
    QFETCH(bool, emission);
    QVERIFY(qAbs(frequency(lambda) - f) < 5e-4);
    QVERIFY(qAbs(maxKineticEnergy(lambda, standardWorkFunction) - kmax) < 5e-4);
    QCOMPARE(stoppingVoltage(lambda, standardWorkFunction),
             -maxKineticEnergy(lambda, standardWorkFunction));
    QCOMPARE(emits(lambda, standardWorkFunction), emission);
    QCOMPARE(photonEnergy(lambda) - standardWorkFunction,
             maxKineticEnergy(lambda, standardWorkFunction));
}

// Whether the electrons move and new ones come out, after a script of user actions: I<n>, U<n>,
// L<n> set a slider, P is "Pauza", K "Kontynuacja".
void TestModel::experimentRules_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("motion");
    QTest::addColumn<bool>("emission");
    QTest::addColumn<bool>("paused");
    QTest::newRow("start") << "" << false << false << false;
    QTest::newRow("light on") << "I1" << true << true << false;
    QTest::newRow("light off again") << "I1 I0" << true << false << false;
    // A pause stops both motion and emission, and a voltage change leaves it that way, as the next
    // row shows.
    QTest::newRow("pause") << "I5 P" << false << false << true;
    QTest::newRow("pause, voltage") << "I5 P U10" << false << false << true;
    // Choosing an emitting wavelength during a pause starts emission again while motion stays
    // stopped and the pause stays on. The two flags are thus independent and must not be merged
    // into one.
    QTest::newRow("pause, wavelength 500") << "I5 P L500" << false << true << true;
    QTest::newRow("pause, wavelength 600") << "I5 P L600" << false << false << true;
    QTest::newRow("pause, 600, then 500") << "I5 P L600 L500" << false << true << true;
    QTest::newRow("pause, continue") << "I5 P K" << true << true << false;
    QTest::newRow("continue at 600") << "I5 L600 P K" << true << false << false;
    // Continuing sets motion going even with no light, so motion does not imply that electrons are
    // coming out.
    QTest::newRow("continue in the dark") << "P K" << true << false << false;
    QTest::newRow("wavelength 600 while running") << "I5 L600" << true << false << false;
    QTest::newRow("600 then 578") << "I5 L600 L578" << true << true << false;
    QTest::newRow("600 then 579") << "I5 L600 L579" << true << false << false;
    QTest::newRow("light on at 600") << "L600 I3" << true << false << false;
    QTest::newRow("voltage while running") << "I3 U-40" << true << true << false;
    QTest::newRow("wavelength in the dark") << "L500" << false << false << false;
    // Setting the intensity ends a pause, unlike setting voltage or wavelength. It does so even
    // for intensity 0, where motion runs on without emission.
    QTest::newRow("intensity after pause") << "I3 P I4" << true << true << false;
    QTest::newRow("dark intensity after pause") << "I3 P I0" << true << false << false;
}

void TestModel::experimentRules() {
    QFETCH(QString, script);
    QFETCH(bool, motion);
    QFETCH(bool, emission);
    QFETCH(bool, paused);
    Experiment x;
    // Skipping empty parts makes the empty script of the start row give no steps. Otherwise one
    // empty step would come out, and step.at(0) would read past its end.
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // P and K carry no number, so toInt gives 0 here and their branches ignore it. A sign is
        // accepted, as in U-40.
        const int value = step.mid(1).toInt();
        switch (step.at(0).toLatin1()) {
        case 'I':
            x.setIntensityStep(value);
            break;
        case 'U':
            x.setVoltageStep(value);
            break;
        case 'L':
            x.setWavelength(value);
            break;
        case 'P':
            x.pause();
            break;
        case 'K':
            x.resume();
            break;
        default:
            // QFAIL also returns from the test, so a mistyped letter in a script fails its row
            // instead of being passed over.
            QFAIL(qPrintable(step));
        }
    }
    QCOMPARE(x.motionRuns(), motion);
    QCOMPARE(x.emissionRuns(), emission);
    QCOMPARE(x.paused(), paused);
}

// What follows from the settings, worked out by hand: I = 0.1 pI exp(-4.605 exp(-4.5 (U - U0)))
// with U0 = -(1239 / lambda - 2.14).
void TestModel::experimentDerived_data() {
    QTest::addColumn<int>("pI");
    QTest::addColumn<int>("pU");
    QTest::addColumn<int>("lambda");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("stopping");
    QTest::addColumn<double>("current");
    // At start: U0 = -0.6133 V; 0 V is 0.6133 V above it.
    QTest::newRow("start") << 0 << 0 << 450 << 0.0 << -0.6133 << 0.0;
    // exp(-4.605 exp(-2.760)) = exp(-0.2915) = 0.7472.
    QTest::newRow("full light, 0 V") << 10 << 0 << 450 << 0.0 << -0.6133 << 0.7472;
    // Just above the stopping voltage (-0.60 V is 0.0133 V above it): 1.31 % of 0.5, as
    // exp(-4.605 exp(-0.060)) = exp(-4.3368) = 0.01308.
    QTest::newRow("half light, -0.60 V") << 5 << -12 << 450 << -0.60 << -0.6133 << 0.006539;
    // Here U - U0 = -1.387 V, so the inner exponential is about exp(6.24) = 513 and the current is
    // exp(-4.605 * 513), which is 0 in a double.
    QTest::newRow("retarding beyond U0") << 10 << -40 << 450 << -2.0 << -0.6133 << 0.0;
    // U - U0 = 3.4 V makes the inner term about 1e-6, so the current has reached its limit of 0.1
    // * 10 = 1.
    QTest::newRow("saturated at +2 V") << 10 << 40 << 350 << 2.0 << -1.4000 << 1.0;
    // The formula alone would give about 0.999 at this voltage. The expected 0 requires the model
    // to cut the current off when the wavelength does not emit.
    QTest::newRow("below the threshold") << 10 << 40 << 579 << 2.0 << 0.0001 << 0.0;
}

void TestModel::experimentDerived() {
    QFETCH(int, pI);
    QFETCH(int, pU);
    QFETCH(int, lambda);
    QFETCH(double, volts);
    QFETCH(double, stopping);
    QFETCH(double, current);
    Experiment x;
    x.setIntensityStep(pI);
    x.setVoltageStep(pU);
    x.setWavelength(lambda);
    QCOMPARE(x.intensityPercent(), 10 * pI);
    QCOMPARE(x.voltage(), volts);
    QVERIFY(qAbs(x.frequency() - 3000.0 / lambda) < 1e-12);
    QVERIFY(qAbs(x.photonEnergy() - 1239.0 / lambda) < 1e-12);
    // Half a unit in the fourth decimal, fine enough to keep the tiny positive 0.0001 V at 579 nm
    // apart from zero.
    QVERIFY2(qAbs(x.stoppingVoltage() - stopping) < 5e-5,
             qPrintable(QString::number(x.stoppingVoltage())));
    QCOMPARE(x.emits(), stopping < 0);
    // The allowance grows with the current, from 0.0005 near zero to 0.001 at 1, so that small and
    // large currents can share one check.
    QVERIFY2(qAbs(x.photocurrent() - current) < 5e-4 * (1 + current),
             qPrintable(QString::number(x.photocurrent(), 'g', 6)));
}

// One slider step is 0.05 V and 1.65 px/s^2, so -40 steps give -2.0 V and -66 px/s^2. The sign
// carries through: a negative voltage slows electrons that fly towards larger x.
void TestModel::voltageQuantities_data() {
    QTest::addColumn<int>("pU");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("accel");
    QTest::newRow("-40") << -40 << -2.0 << -66.0;
    QTest::newRow("0") << 0 << 0.0 << 0.0;
    QTest::newRow("40") << 40 << 2.0 << 66.0;
    QTest::newRow("-1") << -1 << -0.05 << -1.65;
}

void TestModel::voltageQuantities() {
    QFETCH(int, pU);
    QFETCH(double, volts);
    QFETCH(double, accel);
    QCOMPARE(voltage(pU), volts);
    QVERIFY(qAbs(acceleration(pU) - accel) < 1e-12);
}

void TestModel::intensityQuantities_data() {
    QTest::addColumn<int>("pI");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<int>("bound");
    // These are 21.5 * pI with halves rounded to even: 21.5 gives 22, 64.5 gives 64, 107.5 gives
    // 108 and 150.5 gives 150. Rounding halves up would break the entries for 3 and 7.
    const int opacities[] = {0, 22, 43, 64, 86, 108, 129, 150, 172, 194, 215};
    // From 1 on the entries equal 4000 / (2 pI - 1) rounded, for example 4000 / 19 = 210.5, giving
    // 211 for 10. The leading 0 just keeps the array index equal to pI.
    const int bounds[] = {0, 4000, 1333, 800, 571, 444, 364, 308, 267, 235, 211};
    for (int pI = 0; pI <= 10; ++pI) {
        QTest::addRow("pI=%d", pI) << pI << 10 * pI << opacities[pI] << bounds[pI];
    }
}

void TestModel::intensityQuantities() {
    QFETCH(int, pI);
    QFETCH(int, percent);
    QFETCH(int, opacity);
    QFETCH(int, bound);
    QCOMPARE(intensityPercent(pI), percent);
    QCOMPARE(beamOpacity(pI), opacity);
    QCOMPARE(saturationCurrent(pI), pI / 10.0);
    // At intensity 0 the divisor of the interval would make no sense as a waiting time, so the
    // bound is not asked for and the table's 0 is not compared.
    if (pI > 0) {
        QCOMPARE(emissionIntervalBound(pI), bound);
    }
}

// The rows sit on both sides of the places where a colour component changes its slope or jumps, so
// a shift of the table by one entry is noticed. Everything below 380 nm shares index 0; from there
// the index is lambda - 379, so 760 gives 381.
void TestModel::colourTable_data() {
    QTest::addColumn<int>("lambda");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("350 ultraviolet") << 350 << 0 << 64 << 64 << 64;
    QTest::newRow("379 ultraviolet") << 379 << 0 << 64 << 64 << 64;
    QTest::newRow("380") << 380 << 1 << 122 << 0 << 255;
    QTest::newRow("420") << 420 << 41 << 2 << 0 << 255;
    QTest::newRow("421") << 421 << 42 << 0 << 5 << 255;
    QTest::newRow("450 start") << 450 << 71 << 0 << 150 << 255;
    QTest::newRow("475") << 475 << 96 << 0 << 250 << 155;
    QTest::newRow("476") << 476 << 97 << 0 << 255 << 150;
    QTest::newRow("488") << 488 << 109 << 0 << 255 << 90;
    QTest::newRow("500") << 500 << 121 << 0 << 255 << 30;
    QTest::newRow("501") << 501 << 122 << 2 << 255 << 24;
    QTest::newRow("510") << 510 << 131 << 20 << 255 << 15;
    QTest::newRow("520 blue 5") << 520 << 141 << 40 << 255 << 5;
    QTest::newRow("521 blue step to 0") << 521 << 142 << 43 << 255 << 0;
    QTest::newRow("560 red 160") << 560 << 181 << 160 << 255 << 0;
    // Red falls back from 160 to 143 here and then climbs by 4 per nm, reaching 143 + 4 * 28 = 255
    // at 589 nm. The jump is part of the expected table, so smoothing it would fail this row.
    QTest::newRow("561 red step to 143") << 561 << 182 << 143 << 255 << 0;
    QTest::newRow("589") << 589 << 210 << 255 << 255 << 0;
    QTest::newRow("590") << 590 << 211 << 255 << 255 << 0;
    QTest::newRow("605") << 605 << 226 << 255 << 225 << 0;
    QTest::newRow("620") << 620 << 241 << 255 << 195 << 0;
    QTest::newRow("621") << 621 << 242 << 255 << 191 << 0;
    QTest::newRow("630") << 630 << 251 << 255 << 155 << 0;
    QTest::newRow("640") << 640 << 261 << 255 << 115 << 0;
    QTest::newRow("697") << 697 << 318 << 255 << 1 << 0;
    QTest::newRow("698") << 698 << 319 << 253 << 0 << 0;
    QTest::newRow("760") << 760 << 381 << 129 << 0 << 0;
}

void TestModel::colourTable() {
    QFETCH(int, lambda);
    QFETCH(int, index);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    SpectrumColours t;

    QCOMPARE(SpectrumColours::index(lambda), index);
    const Rgb c = t.colour(lambda);
    QCOMPARE(c, (Rgb{r, g, b}));
    // Red takes the lowest byte and blue the third: 380 nm gives 122 + 65536 * 255 = 16711802.
    // Swapping red and blue would change the number for nearly every row.
    QCOMPARE(c.value(), static_cast<std::uint32_t>(r + 256 * g + 65536 * b));
    // Every filled component is a valid byte.
    for (int i = 0; i <= 381; ++i) {
        const Rgb row = t.row(i);
        QVERIFY2(row.r >= 0 && row.r <= 255 && row.g >= 0 && row.g <= 255 && row.b >= 0 &&
                     row.b <= 255,
                 qPrintable(QString::number(i)));
    }
}

// Both edges, -4 and 104, belong to the window. The rows a millionth beyond them fix the
// comparison as inclusive.
void TestModel::motionWindowEdges_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("moves");
    QTest::newRow("104") << 104.0 << true;
    QTest::newRow("-4") << -4.0 << true;
    QTest::newRow("50") << 50.0 << true;
    QTest::newRow("104.000001") << 104.000001 << false;
    QTest::newRow("-4.000001") << -4.000001 << false;
}

void TestModel::motionWindowEdges() {
    QFETCH(double, x);
    QFETCH(bool, moves);
    Photoelectrons s;
    addElectron(s, x, 30.0);
    // Freezing follows from the position alone, so an electron added outside the window counts at
    // once, before a step has run.
    QCOMPARE(s.frozenCount(), moves ? 0U : 1U);
    s.advance(0);
    const Electron c = s.electrons()[0];
    if (moves) {
        QCOMPARE(c.t, motionStepSeconds);
        QCOMPARE(c.x,
                 30.0 * motionStepSeconds); // recomputed from the closed form, not from the old x
    } else {
        // A frozen electron keeps its time as well as its place. QCOMPARE on doubles is relative,
        // so a comparison with 0.0 demands an exact zero.
        QCOMPARE(c.t, 0.0);
        QCOMPARE(c.x, x);
    }
}

// At 20 px/s and 0.04 s a step, the electron gains 0.8 px each time: 99.2 after 124 steps, 100
// after 125 and 103.2 after 129. Step 130 lands nominally on 104, which is still inside, so the
// outcome hangs on the last bits of the time.
void TestModel::electronLeavesAtStep130() {
    Photoelectrons s;
    addElectron(s, 0.0, 20.0);
    for (int step = 1; step <= 124; ++step) {
        s.advance(0);
    }
    QVERIFY(s.electrons()[0].x < 100.0);
    s.advance(0); // step 125, t = 5 s
    QVERIFY(qAbs(s.electrons()[0].x - 100.0) < 1e-9);
    for (int step = 126; step <= 129; ++step) {
        s.advance(0);
        QVERIFY2(s.electrons()[0].x <= 104.0, qPrintable(QString::number(step)));
    }
    QCOMPARE(s.frozenCount(), 0U);
    s.advance(0); // step 130: t slightly above 5.2 s
    const Electron at130 = s.electrons()[0];
    QVERIFY(at130.x > 104.0);
    // Adding 0.04 s 130 times leaves a rounding excess that puts t just above 5.2 and x just above
    // 104. A time computed as step count times 0.04 could miss that and let the electron take one
    // more step.
    QVERIFY(at130.t > 5.2);
    QCOMPARE(s.frozenCount(), 1U);
    // One more step must change nothing, since the electron is now outside the window.
    s.advance(0);
    QCOMPARE(s.electrons()[0].t, at130.t);
    QCOMPARE(s.electrons()[0].x, at130.x);
}

// One step of retarding voltage gives -1.65 px/s^2, so the electron turns at vx^2 / 3.3: 102.6 px
// for 18.4 and 104.8 px for 18.6. Only the second gets past the edge at 104, and it stays beyond
// it for about 2 s, long enough for a 0.04 s step to land there.
void TestModel::turningSpeedAtMinusOneStep_data() {
    QTest::addColumn<double>("vx");
    QTest::addColumn<bool>("reachesAnode");
    QTest::newRow("18.4 turns back") << 18.4 << false;
    QTest::newRow("18.6 passes") << 18.6 << true;
    QTest::newRow("5 turns back") << 5.0 << false;
    QTest::newRow("40 passes") << 40.0 << true;
}

void TestModel::turningSpeedAtMinusOneStep() {
    QFETCH(double, vx);
    QFETCH(bool, reachesAnode);
    Photoelectrons s;
    addElectron(s, 0.0, vx);
    int steps = 0;
    // The limit on steps ends the loop if the electron does not freeze; the check after it then
    // fails instead of the test hanging.
    while (s.frozenCount() == 0 && steps < 100000) {
        s.advance(-1);
        ++steps;
    }
    QCOMPARE(s.frozenCount(), 1U);
    // The side on which the electron froze tells the two outcomes apart: past the right edge it
    // got across, past the left edge it came back.
    QCOMPARE(s.electrons()[0].x > windowRight, reachesAnode);
    QCOMPARE(s.electrons()[0].x < windowLeft, !reachesAnode);
}

void TestModel::voltageChangeBendsWholePath() {
    // The position is the closed form with today's voltage, so a change acts from emission on.
    Photoelectrons s;
    addElectron(s, 0.0, 10.0);
    for (int i = 0; i < 10; ++i) {
        s.advance(0);
    }
    // After ten steps without voltage t is 0.4 s and x is 4 px. This step makes t = 0.44 s and x =
    // 33 * 0.1936 + 4.4 = 10.79 px, whereas carrying the old position and speed forward would give
    // about 4.45 px.
    s.advance(40);
    const double t = s.electrons()[0].t;
    QVERIFY(qAbs(s.electrons()[0].x - (0.5 * 66.0 * t * t + 10.0 * t)) < 1e-12);
}

void TestModel::sweepRemovesNeighbouringFrozenKeepingOrder() {
    Photoelectrons s;
    // Frozen ones stand at indices 1, 2, 3 and 5. The three in a row catch a removal loop that
    // skips the element after each one it erases; -4 and 104 lie on the edges and must stay.
    const double xs[] = {10, 105, 106, -5, 20, 200, 30, -4, 104};
    for (int i = 0; i < 9; ++i) {
        // The index goes in as y, so the order of the survivors can be read back after the sweep.
        addElectron(s, xs[i], 1.0, i);
    }
    QCOMPARE(s.frozenCount(), 4U);
    s.sweep();
    QCOMPARE(s.frozenCount(), 0U);
    const std::vector<double> expected{0, 4, 6, 7, 8};
    std::vector<double> ys;
    for (const Electron& c : s.electrons()) {
        ys.push_back(c.y);
    }
    QCOMPARE(ys, expected);

    // Electrons that leave in the motion step are counted and swept too.
    addElectron(s, 0.0, 3000.0, 9); // 120 px after one step
    // The five survivors restart from the closed form at 0.04 s and 1 px/s, so they all land at x
    // = 0.04. Only the fast one leaves the window.
    s.advance(0);
    QCOMPARE(s.frozenCount(), 1U);
    s.sweep();
    QCOMPARE(static_cast<int>(s.electrons().size()), 5);
    // The last tag is 8 again, which shows that the electron tagged 9 was the one removed.
    QCOMPARE(s.electrons().back().y, 8.0);
}

void TestModel::randomOfZeroAndNegative() {
    SeededRandom r(7);
    for (int i = 0; i < 100; ++i) {
        // Bounds of 0 and below give 0 instead of an error, and a bound of 1 leaves 0 as the sole
        // value, since the upper bound is excluded.
        QCOMPARE(r.random(0), 0);
        QCOMPARE(r.random(-3), 0);
        QCOMPARE(r.random(1), 0);
    }
}

void TestModel::seededRandomStaysInRange() {
    SeededRandom a(42);
    SeededRandom b(42);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.random(24);
        QCOMPARE(b.random(24), v); // same seed, same draws
        QVERIFY(v >= 0 && v < 24);
        sawLow |= v == 0;
        sawHigh |= v == 23;
    }
    // Both ends have to turn up in 2000 draws, so a range cut short by one, such as 0 to 22,
    // fails. The fixed seed makes the outcome repeatable.
    QVERIFY(sawLow && sawHigh);
}

// The program's source draws anew after every reseed: the draws that follow depend on the moment
// of the reseed and not on what was drawn before, so two reseeds at different moments, or two
// sources made at different moments, give different draws.
void TestModel::clockRandomReseedsFromTheClock() {
    using Draws = std::array<int, 4>;
    const auto draws = [](RandomSource& r) {
        Draws d{};
        for (int& v : d) {
            // The bound of 2^30 makes a chance match of four independent draws practically
            // impossible, so equal arrays mean equal sequences.
            v = r.random(1 << 30);
        }
        return d;
    };
    // The pause lets the clock move on between two seedings; seeded at the same reading, two
    // sources could start the same sequence.
    const auto later = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };

    ClockRandom first;
    later();
    ClockRandom second;
    QVERIFY(draws(first) != draws(second));

    ClockRandom r;
    ClockRandom unseeded = r; // goes on from where r stands without a reseed
    later();
    r.reseed();
    const Draws afterFirst = draws(r);
    // The copy holds the state r would have had without the reseed, so a reseed that did nothing
    // would make both sets of draws equal and fail here.
    QVERIFY(afterFirst != draws(unseeded));
    later();
    r.reseed();
    QVERIFY(draws(r) != afterFirst);
}

// The bounds equal 70 * sqrt(Kmax) rounded: at 450 nm sqrt(0.6133) = 0.7832, and 54.8 gives 55. At
// 578 nm 4.2 gives 4, so close to the threshold few speeds remain.
void TestModel::emissionDrawOrderAndSpeedBounds_data() {
    QTest::addColumn<int>("lambda");
    QTest::addColumn<int>("speedBound");
    QTest::newRow("578 near threshold") << 578 << 4;
    QTest::newRow("450") << 450 << 55;
    QTest::newRow("350") << 350 << 83;
}

void TestModel::emissionDrawOrderAndSpeedBounds() {
    QFETCH(int, lambda);
    QFETCH(int, speedBound);
    const double b = std::sqrt(maxKineticEnergy(lambda, standardWorkFunction));
    for (const int draw : {0, speedBound - 1}) {
        Photoelectrons s;
        ScriptedRandom r({5, draw, 0});
        const int interval = s.eject(lambda, standardWorkFunction, 10, r);
        QCOMPARE(r.reseeds, 1);
        QCOMPARE(r.asked, (std::vector<int>{24, speedBound, 211})); // y, vx, interval
        QCOMPARE(interval, 1);
        const Electron c = s.electrons().back();
        QCOMPARE(c.x, 0.0);
        QCOMPARE(c.y, 8.0);
        QCOMPARE(c.t, 0.0);
        QCOMPARE(c.vx, draw + 10.0 * b);
    }
}

void TestModel::emissionIntervalBounds_data() {
    QTest::addColumn<int>("pI");
    QTest::addColumn<int>("longest");
    QTest::newRow("pI=1") << 1 << 4000;
    QTest::newRow("pI=10") << 10 << 211;
}

void TestModel::emissionIntervalBounds() {
    QFETCH(int, pI);
    QFETCH(int, longest);
    Photoelectrons s;
    ScriptedRandom low({0, 0, 0});
    QCOMPARE(s.eject(450, standardWorkFunction, pI, low), 1);
    ScriptedRandom high({23, 54, longest - 1});
    QCOMPARE(s.eject(450, standardWorkFunction, pI, high), longest);
    QCOMPARE(s.electrons().back().y, 26.0);

    SeededRandom seeded(3);
    for (int i = 0; i < 500; ++i) {
        const int next = s.eject(450, standardWorkFunction, pI, seeded);
        QVERIFY(next >= 1 && next <= longest);
    }
}

void TestModel::emissionSweepsBeforeAppending() {
    Photoelectrons s;
    addElectron(s, 0.0, 5.0, 1);
    addElectron(s, 150.0, 5.0, 2);
    addElectron(s, -10.0, 5.0, 3);
    SeededRandom r(1);
    (void)s.eject(450, standardWorkFunction, 5, r);
    QCOMPARE(static_cast<int>(s.electrons().size()), 2);
    QCOMPARE(s.electrons()[0].y, 1.0);
    QCOMPARE(s.electrons()[1].x, 0.0);
    QCOMPARE(s.frozenCount(), 0U);
}

// Each tick re-seeds the source before it draws, whatever the list holds: the first tick, ticks
// with electrons in flight and ticks that sweep.
void TestModel::everyEmissionTickReseedsFirst() {
    Photoelectrons s;
    ScriptedRandom r({});
    std::vector<int> expected;
    for (int tick = 0; tick < 5; ++tick) {
        expected.push_back(3 * tick); // three draws a tick: y, vx, interval
        (void)s.eject(450, standardWorkFunction, 10, r);
        s.advance(40);
    }
    QCOMPARE(r.drawsAtReseed, expected);
    QCOMPARE(static_cast<int>(r.asked.size()), 15);
}

// Readings as (f in 10^14 Hz, U0 in V); the expected figures are worked by hand from the sums
// of the least-squares line Kmax = h f - W, Kmax in eV being -U0 in V; -1 for no uncertainty.
void TestModel::planckFit_data() {
    QTest::addColumn<QList<QPointF>>("readings");
    // Counted in 10^-34 J s: a slope of 1 eV per 10^14 Hz is 1.602e-33 J s, hence the factor 16.02
    // in the rows below.
    QTest::addColumn<double>("planck");
    QTest::addColumn<double>("work");
    // With two readings the line passes through both and n - 2 = 0 degrees of freedom remain, so
    // no uncertainty can be given. The threshold column uses -1 in the same way.
    QTest::addColumn<double>("planckSigma");
    QTest::addColumn<double>("workSigma");
    QTest::addColumn<double>("threshold");
    // Slope 0.7 / 2 = 0.35 eV per 10^14 Hz, h = 0.35 * 16.02176634; W = 0.35 * 6 - 0.3.
    QTest::newRow("two readings fix the line")
        << QList<QPointF>{{6, -0.3}, {8, -1.0}} << 5.6076182 << 1.8 << -1.0 << -1.0 << 5.1428571;
    // Kmax = 0.4 f - 2 exactly: no scatter, so the rounding to 0.05 V bounds the uncertainty:
    // s = 0.05 / sqrt(12) = 0.0144338, Sff = 2.5, mean f = 6.5;
    // sigma h = s / sqrt(Sff) * 16.0218, sigma W = s * sqrt(1/5 + 6.5^2 / 2.5).
    QTest::newRow("five readings on a line")
        << QList<QPointF>{{5.5, -0.2}, {6, -0.4}, {6.5, -0.6}, {7, -0.8}, {7.5, -1.0}} << 6.4087065
        << 2.0 << 0.1462581 << 0.0596867 << 5.0;
    // Mean f 7, mean Kmax 0.7, Sff 2, Sfk 0.7: slope 0.35, W 1.75; residuals -0.05, 0.1, -0.05,
    // s^2 = 0.015 / (3 - 2); sigma slope = sqrt(0.015 / 2) = 0.0866025,
    // sigma W = sqrt(0.015 (1/3 + 49/2)) = 0.6103278.
    QTest::newRow("three readings with scatter")
        << QList<QPointF>{{6, -0.3}, {7, -0.8}, {8, -1.0}} << 5.6076182 << 1.75 << 1.3875254
        << 0.6103278 << 5.0;
    // A falling line (slope -0.35, W = -(1.0 + 0.35 * 6)) is a fit all the same, but it has no
    // threshold.
    QTest::newRow("falling line") << QList<QPointF>{{6, -1.0}, {8, -0.3}} << -5.6076182 << -3.1
                                  << -1.0 << -1.0 << -1.0;
}

void TestModel::planckFit() {
    QFETCH(QList<QPointF>, readings);
    QFETCH(double, planck);
    QFETCH(double, work);
    QFETCH(double, planckSigma);
    QFETCH(double, workSigma);
    QFETCH(double, threshold);
    std::vector<StoppingReading> points;
    for (const QPointF& p : readings) {
        points.push_back({p.x(), p.y()});
    }
    // The second argument is the step to which voltages are rounded. It sets a floor for the
    // scatter, 0.05 / sqrt(12) = 0.0144 V; in the row with real scatter s = 0.1225 V lies above it
    // and counts instead.
    const auto fit = fitPlanck(points, 0.05);
    QVERIFY(fit.has_value());
    // Relative for values above 1 and absolute below, so small expected figures such as 0.0597 do
    // not demand more digits than the table holds.
    const auto near = [](double a, double b) { return qAbs(a - b) < 5e-7 * qMax(1.0, qAbs(b)); };
    QVERIFY2(near(fit->planck, planck), qPrintable(QString::number(fit->planck, 'g', 10)));
    QVERIFY2(near(fit->workFunction, work),
             qPrintable(QString::number(fit->workFunction, 'g', 10)));
    // Presence is compared before the values are read. QCOMPARE leaves the test on a mismatch, so
    // the dereferences below are reached only when both optionals are filled.
    QCOMPARE(fit->planckUncertainty.has_value(), planckSigma >= 0);
    QCOMPARE(fit->workFunctionUncertainty.has_value(), workSigma >= 0);
    if (planckSigma >= 0) {
        QVERIFY2(near(*fit->planckUncertainty, planckSigma),
                 qPrintable(QString::number(*fit->planckUncertainty, 'g', 10)));
        QVERIFY2(near(*fit->workFunctionUncertainty, workSigma),
                 qPrintable(QString::number(*fit->workFunctionUncertainty, 'g', 10)));
    }
    // The falling line crosses zero at -3.1 / -0.35 = 8.86, a positive frequency, yet the result
    // must stay empty. The sign of the slope therefore matters, not just that of the quotient.
    QCOMPARE(fit->thresholdFrequency.has_value(), threshold >= 0);
    if (threshold >= 0) {
        QVERIFY(near(*fit->thresholdFrequency, threshold));
    }
}

// The uncertainties' source: readings on a line to the rounding of one step get the slider's
// resolution, 0.05 V / sqrt(12) = 0.0144 V; readings scattered by more get their scatter.
void TestModel::uncertaintySource_data() {
    QTest::addColumn<QList<QPointF>>("readings");
    QTest::addColumn<int>("source");
    QTest::newRow("on the line") << QList<QPointF>{{6, -0.4}, {7, -0.8}, {8, -1.2}}
                                 << int(UncertaintySource::resolution);
    QTest::newRow("a hair off, 0.005 V")
        << QList<QPointF>{{6, -0.4}, {7, -0.805}, {8, -1.2}} << int(UncertaintySource::resolution);
    QTest::newRow("one step off") << QList<QPointF>{{6, -0.4}, {7, -0.85}, {8, -1.2}}
                                  << int(UncertaintySource::scatter);
}

void TestModel::uncertaintySource() {
    QFETCH(QList<QPointF>, readings);
    QFETCH(int, source);
    std::vector<StoppingReading> points;
    for (const QPointF& p : readings) {
        points.push_back({p.x(), p.y()});
    }
    const auto fit = fitPlanck(points, voltage(1));
    QVERIFY(fit && fit->workFunctionUncertainty);
    QCOMPARE(int(fit->uncertaintySource), source);
}

// The milliammeter reads zero from the stopping voltage on, where no electron reaches the anode,
// and the characteristic's current above it: at the first slider step at or past U0 it shows
// zero, one step up it does not, for every cathode and light that emits.
void TestModel::meterZeroFromTheStoppingVoltage() {
    for (const MetalData& metal : metals()) {
        for (int lambda = 350; lambda <= 760; lambda += 7) {
            const double u0 = stoppingVoltage(lambda, metal.workFunction);
            if (!emits(lambda, metal.workFunction) || u0 < voltage(voltageRange.min)) {
                continue;
            }
            const int stop = static_cast<int>(std::floor(u0 / voltage(1) + 1e-9));
            const double at = meterCurrent(10, lambda, metal.workFunction, voltage(stop));
            const double above = meterCurrent(10, lambda, metal.workFunction, voltage(stop + 1));
            QVERIFY2(at == 0.0, qPrintable(QStringLiteral("%1 nm").arg(lambda)));
            QCOMPARE(above,
                     PhotocurrentCurve(10, lambda, metal.workFunction).at(voltage(stop + 1)));
            QVERIFY(above >= 0.0005); // 0,001 or more on the table's scale
        }
    }
}

// The fit plot's axes: round ends a whole number of steps of 1, 2 or 5 times a power of ten
// apart, the values inside with a margin, no more intervals than asked.
void TestModel::roundAxes_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("step");
    QTest::newRow("calcium's frequencies") << 6.97 << 8.57 << 0.5;
    QTest::newRow("caesium's energies") << 0.0 << 1.6 << 0.5;
    QTest::newRow("a small range, widened") << 0.05 << 0.15 << 0.1;
    QTest::newRow("one value") << 7.0 << 7.0 << 0.1;
    QTest::newRow("negative energies") << -0.3 << 0.2 << 0.2;
}

void TestModel::roundAxes() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, step);
    const Axis axis = roundAxis(low, high, 0.5, 6);
    QCOMPARE(axis.step, step);
    const double intervals = (axis.last - axis.first) / axis.step;
    QVERIFY(qAbs(intervals - std::round(intervals)) < 1e-9 && intervals <= 6.0 + 1e-9);
    const double firstTicks = axis.first / axis.step;
    QVERIFY(qAbs(firstTicks - std::round(firstTicks)) < 1e-9);
    QVERIFY2(axis.first < low && axis.last > high,
             qPrintable(QStringLiteral("%1 .. %2").arg(axis.first).arg(axis.last)));
}

void TestModel::planckFitNeedsTwoFrequencies() {
    const std::vector<StoppingReading> none;
    const std::vector<StoppingReading> one{{6.0, -0.4}};
    // Three readings but a single frequency: the spread Sff is 0 and the slope would divide by it,
    // so the number of readings alone is not enough to allow a fit.
    const std::vector<StoppingReading> sameLight{{6.0, -0.4}, {6.0, -0.45}, {6.0, -0.35}};
    QVERIFY(!fitPlanck(none, 0.05));
    QVERIFY(!fitPlanck(one, 0.05));
    QVERIFY(!fitPlanck(sameLight, 0.05));
}

// What a class measures: at 380, 420, 460, 500 and 540 nm, the voltage set on the slider nearest
// the stopping voltage. The line through them gives back h = 6.626e-34 J s within 3 % and the
// cathode's 2.14 eV within 0.1 eV.
void TestModel::planckFromStoppingVoltagesOfTheSlider() {
    std::vector<StoppingReading> readings;
    for (const int lambda : {380, 420, 460, 500, 540}) {
        const int step = Round(stoppingVoltage(lambda, standardWorkFunction) / voltage(1));
        readings.push_back({frequency(lambda), voltage(step)});
    }
    const auto fit = fitPlanck(readings, voltage(1));
    QVERIFY(fit.has_value());
    QVERIFY2(qAbs(fit->planck / 6.626 - 1.0) < 0.03, qPrintable(QString::number(fit->planck)));
    QVERIFY2(qAbs(fit->workFunction - 2.14) < 0.1, qPrintable(QString::number(fit->workFunction)));
    QVERIFY(fit->planckUncertainty.has_value() && *fit->planckUncertainty > 0.0);
    QVERIFY(qAbs(*fit->thresholdFrequency - thresholdFrequency(standardWorkFunction)) < 0.2);
}

// At 450 nm the stopping voltage is -(1239 / 450 - 2.14) = -0.613 V; one step is 0.05 V.
void TestModel::readingAgainstStoppingVoltage_data() {
    QTest::addColumn<int>("lambda");
    QTest::addColumn<int>("pU");
    QTest::addColumn<int>("offset");
    // The enumerators are passed as int so that they fit a plain int column and print as numbers
    // when a row fails.
    const auto at = int(StopOffset::atStop);
    // Both slider positions next to the stopping voltage count as being at it, 0.26 and 0.74 steps
    // away, while 1.26 and 1.74 do not. Requiring less than half a step would reject the second of
    // them.
    QTest::newRow("-0.60 V, 0.26 steps above") << 450 << -12 << at;
    QTest::newRow("-0.65 V, 0.74 steps below") << 450 << -13 << at;
    QTest::newRow("-0.55 V, 1.26 steps above") << 450 << -11 << int(StopOffset::lowerVoltage);
    QTest::newRow("-0.70 V, 1.74 steps below") << 450 << -14 << int(StopOffset::raiseVoltage);
    QTest::newRow("+1.00 V") << 450 << 20 << int(StopOffset::lowerVoltage);
    QTest::newRow("350 nm at -1.40 V") << 350 << -28 << at;
    // By distance alone 0 V would count as at the stop, since the formula gives 0.0001 V here.
    // Missing emission has to be decided first.
    QTest::newRow("579 nm, below the threshold") << 579 << 0 << int(StopOffset::noEmission);
}

void TestModel::readingAgainstStoppingVoltage() {
    QFETCH(int, lambda);
    QFETCH(int, pU);
    QFETCH(int, offset);
    QCOMPARE(int(stopOffset(Reading{lambda, pU, 10}, standardWorkFunction)), offset);
}

void TestModel::readingFieldsAndDelimitedLines() {
    // 450 nm at -0.60 V and full light: I = exp(-4.605 exp(-4.5 * 0.01333)) = 0.01308.
    const Reading reading{450, -12, 10};
    using Fields = std::array<std::string, 4>;
    QCOMPARE(readingFields(reading, standardWorkFunction, ','),
             (Fields{"450", "6,67", "-0,60", "0,013"}));
    QCOMPARE(readingFields(reading, standardWorkFunction, '.'),
             (Fields{"450", "6.67", "-0.60", "0.013"}));
    QCOMPARE(readingFields(Reading{500, 0, 5}, standardWorkFunction, '.')[2], std::string("0.00"));
    QCOMPARE(readingFields(Reading{600, 40, 10}, standardWorkFunction, '.')[3],
             std::string("0.000"));

    QCOMPARE(csvSeparator(','), ';');
    QCOMPARE(csvSeparator('.'), ',');
    const std::vector<std::string> fields{"U [V]", "-0,60", "a;b", "say \"hi\""};
    QCOMPARE(delimitedLine(fields, ';'), std::string(R"(U [V];-0,60;"a;b";"say ""hi""")"));
    QCOMPARE(delimitedLine(fields, ','), std::string(R"(U [V],"-0,60",a;b,"say ""hi""")"));
    QCOMPARE(delimitedLine(fields, '\t'), std::string("U [V]\t-0,60\ta;b\t\"say \"\"hi\"\"\""));
    QCOMPARE(delimitedText({{"a", "b"}, {"1"}}, ';', "\r\n"), std::string("a;b\r\n1\r\n"));

    // A value that rounds to zero is written without a sign; the sign of others stays.
    QCOMPARE(fixedText(-0.004, 2, ','), std::string("0,00"));
    QCOMPARE(fixedText(-0.005001, 2, ','), std::string("-0,01"));
    QCOMPARE(fixedText(-12.0, 0, '.'), std::string("-12"));
}

// The series keeps the order of recording; a removal closes the gap; a row that is not there
// removes nothing; the fit needs two frequencies.
void TestModel::labSeries() {
    Lab lab;
    QVERIFY(!lab.fit());
    for (const int lambda : {400, 450, 500, 550}) {
        lab.record({lambda, -10, 5});
    }
    lab.remove(1);
    lab.remove(3);
    lab.remove(std::size_t(-1));
    const std::vector<Reading> left{{400, -10, 5}, {500, -10, 5}, {550, -10, 5}};
    QCOMPARE(lab.readings(), left);
    QVERIFY(lab.fit().has_value());
    // The same voltage, -0.5 V, at every frequency is a level line: h = 0 and W = -0.5 eV.
    QVERIFY(std::abs(lab.fit()->planck) < 1e-12);
    QVERIFY(std::abs(lab.fit()->workFunction + 0.5) < 1e-12);
    lab.clear();
    lab.record({450, 0, 1});
    lab.record({450, -5, 1});
    QVERIFY(!lab.fit());
}

void TestModel::savedReadingsFile_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("whole");
    QTest::newRow("no readings") << QByteArray("lunawa-readings 1\n") << true;
    QTest::newRow("two") << QByteArray("lunawa-readings 1\n450 -12 10\n380 -40 0\n") << true;
    QTest::newRow("cut in a line") << QByteArray("lunawa-readings 1\n450 -12 10\n380 -4") << false;
    // The cut leaves 450 -12 1, which looks like a complete reading with intensity 1 instead of
    // 10. Only the missing line break at the end gives it away, so the parser has to insist on
    // one.
    QTest::newRow("cut in the last number") << QByteArray("lunawa-readings 1\n450 -12 1") << false;
    QTest::newRow("cut at a break") << QByteArray("lunawa-readings 1\n450 -12") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("another format") << QByteArray("lunawa-readings 2\n") << false;
    // Without a break after the header its version digit runs into the first wavelength, so
    // checking just the opening characters would not be enough.
    QTest::newRow("header glued") << QByteArray("lunawa-readings 1450 -12 10\n") << false;
    // This row and the next two go one past 760 nm, 40 voltage steps and 10 intensity steps, and
    // one bad value rejects the whole text.
    QTest::newRow("wavelength out of range") << QByteArray("lunawa-readings 1\n761 0 0\n") << false;
    QTest::newRow("voltage out of range") << QByteArray("lunawa-readings 1\n450 41 0\n") << false;
    QTest::newRow("intensity out of range") << QByteArray("lunawa-readings 1\n450 0 11\n") << false;
    QTest::newRow("a fourth field") << QByteArray("lunawa-readings 1\n450 0 1 2\n") << false;
    QTest::newRow("two spaces") << QByteArray("lunawa-readings 1\n450  0 1\n") << false;
    QTest::newRow("blank line") << QByteArray("lunawa-readings 1\n\n") << false;
    // The length is given because a QByteArray made from a plain C string ends at the first zero
    // byte. It counts 18 characters of header line, three zeros and the last break.
    QTest::newRow("zeros of a crash") << QByteArray("lunawa-readings 1\n\0\0\0\n", 22) << false;
}

void TestModel::savedReadingsFile() {
    QFETCH(QByteArray, text);
    QFETCH(bool, whole);
    // Passing the size keeps embedded zero bytes in view; built from the pointer alone, the text
    // would end at the first one.
    const auto readings = parseSavedReadings(std::string_view(text.constData(), text.size()));
    QCOMPARE(readings.has_value(), whole);
    if (whole) {
        // What is read back is written again to the very same text.
        QCOMPARE(QByteArray::fromStdString(savedReadings(*readings)), text);
    }
    const std::vector<Reading> two{{450, -12, 10}, {380, -40, 0}};
    // The round trip the other way, from readings to text and back. It covers negative voltage
    // steps and intensity 0, and the order of the readings must survive.
    QCOMPARE(parseSavedReadings(savedReadings(two)), std::optional(two));
}

// The list of cathodes: the photocell's own first, then the metals from the lowest work function
// up; each found by its own value; codes stand for every metal after the first whose electrons
// the slider's shortest wavelength frees, in the list's order.
void TestModel::metalList() {
    const auto list = metals();
    QCOMPARE(list.front().metal, Metal::standard);
    QVERIFY(list.front().symbol.empty());
    std::vector<Metal> freedAt350;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const MetalData& m = list[i];
        QCOMPARE(&metalData(m.metal), &m);
        if (i > 1) {
            QVERIFY2(list[i - 1].workFunction < m.workFunction, m.key.data());
        }
        if (i > 0) {
            QVERIFY(!m.symbol.empty());
            if (emits(wavelengthRange.min, m.workFunction)) {
                freedAt350.push_back(m.metal);
            }
        }
    }
    const auto coded = codedMetals();
    QCOMPARE(std::vector<Metal>(coded.begin(), coded.end()), freedAt350);
    QCOMPARE(coded.size(), std::size_t(7));
}

// Each cathode's figures worked out by hand from its work function W: the longest wavelength
// that frees electrons, lambda < 1239 / W nm (0 where even 350 nm does not); the stopping
// voltage U0 = W - 1239 / lambda at 350, 400 and 450 nm; the threshold frequency 3000 W / 1239.
// Sodium's 1239 / 2.36 is exactly 525 nm: there the photons carry W and no more, so no electron
// comes out and 524 nm is the last.
void TestModel::cathodeQuantities_data() {
    QTest::addColumn<int>("metal");
    QTest::addColumn<double>("w");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QList<QPointF>>("stopping"); // (lambda in nm, U0 in V)
    QTest::addColumn<double>("f0");
    const struct {
        Metal metal;
        double w;
        int threshold;
        double u350, u400, u450;
        double f0;
    } figures[] = {
        {Metal::standard, 2.14, 578, -1.40, -0.9575, -0.61333, 5.18160},
        {Metal::caesium, 1.95, 635, -1.59, -1.1475, -0.80333, 4.72155},
        {Metal::rubidium, 2.261, 547, -1.279, -0.8365, -0.49233, 5.47458},
        {Metal::potassium, 2.29, 541, -1.25, -0.8075, -0.46333, 5.54479},
        {Metal::sodium, 2.36, 524, -1.18, -0.7375, -0.39333, 5.71429},
        {Metal::barium, 2.52, 491, -1.02, -0.5775, -0.23333, 6.10169},
        {Metal::calcium, 2.87, 431, -0.67, -0.2275, 0.11667, 6.94915},
        {Metal::lithium, 2.93, 422, -0.61, -0.1675, 0.17667, 7.09443},
        {Metal::zinc, 3.63, 0, 0.09, 0.5325, 0.87667, 8.78935},
    };
    for (const MetalData& m : metals()) {
        const auto* f = std::find_if(std::begin(figures), std::end(figures),
                                     [&m](const auto& row) { return row.metal == m.metal; });
        if (f == std::end(figures)) {
            // A metal added to the list without its figures here fails as a row of its own.
            QTest::newRow(m.key.data()) << int(m.metal) << -1.0 << -1 << QList<QPointF>{} << -1.0;
            continue;
        }
        QTest::newRow(m.key.data())
            << int(m.metal) << f->w << f->threshold
            << QList<QPointF>{{350, f->u350}, {400, f->u400}, {450, f->u450}} << f->f0;
    }
}

void TestModel::cathodeQuantities() {
    QFETCH(int, metal);
    QFETCH(double, w);
    QFETCH(int, threshold);
    QFETCH(QList<QPointF>, stopping);
    QFETCH(double, f0);
    QVERIFY2(w > 0, "no figures worked out for this metal");
    const Cathode cathode{.metal = Metal(metal), .code = {}, .revealed = false};
    QCOMPARE(cathode.workFunction(), w);
    for (int lambda = wavelengthRange.min; lambda <= wavelengthRange.max; ++lambda) {
        QVERIFY2(emits(lambda, w) == (lambda <= threshold), qPrintable(QString::number(lambda)));
    }
    for (const QPointF& at : stopping) {
        const int lambda = int(at.x());
        QVERIFY2(qAbs(stoppingVoltage(lambda, w) - at.y()) < 5e-6,
                 qPrintable(QString::number(stoppingVoltage(lambda, w), 'g', 8)));
        QVERIFY(qAbs(maxKineticEnergy(lambda, w) + at.y()) < 5e-6);
    }
    QVERIFY2(qAbs(thresholdFrequency(w) - f0) < 5e-6,
             qPrintable(QString::number(thresholdFrequency(w), 'g', 8)));

    // The experiment on this cathode follows the same figures from the moment it is set.
    Experiment x;
    x.setIntensityStep(10);
    x.setWavelength(450);
    x.setCathode(cathode);
    QCOMPARE(x.workFunction(), w);
    QCOMPARE(x.emits(), 450 <= threshold);
    QVERIFY(qAbs(x.stoppingVoltage() - stopping.at(2).y()) < 5e-6);
    QVERIFY(qAbs(x.thresholdFrequency() - f0) < 5e-6);
    QCOMPARE(x.photocurrent() > 0.0, 450 <= threshold);
}

// The energy line's corners, f in 10^14 Hz and Kmax in eV, worked out by hand: it starts on the
// f axis at 3, leaves it at the threshold frequency 3000 W / 1239 and ends at the light of
// 350 nm, 8.5714, with Kmax = 3.54 - W.
void TestModel::energyLineOfTheCathode_data() {
    QTest::addColumn<double>("w");
    QTest::addColumn<QList<QPointF>>("corners");
    QTest::newRow("the photocell's own, 2.14 eV")
        << 2.14 << QList<QPointF>{{3.0, 0.0}, {5.18160, 0.0}, {8.57143, 1.40}};
    QTest::newRow("caesium, 1.95 eV")
        << 1.95 << QList<QPointF>{{3.0, 0.0}, {4.72155, 0.0}, {8.57143, 1.59}};
    QTest::newRow("lithium, 2.93 eV")
        << 2.93 << QList<QPointF>{{3.0, 0.0}, {7.09443, 0.0}, {8.57143, 0.61}};
    // Zinc's threshold, 8.789 10^14 Hz (341 nm), lies beyond the plot's last frequency: the line
    // runs along the f axis to the plot's edge, with no knee and not below Kmax = 0.
    QTest::newRow("zinc, 3.63 eV") << 3.63 << QList<QPointF>{{3.0, 0.0}, {8.57143, 0.0}};
}

void TestModel::energyLineOfTheCathode() {
    QFETCH(double, w);
    QFETCH(QList<QPointF>, corners);
    const std::vector<EnergyPoint> line = energyLine(w);
    QCOMPARE(line.size(), std::size_t(corners.size()));
    for (std::size_t i = 0; i < line.size(); ++i) {
        const QPointF& expected = corners.at(qsizetype(i));
        QVERIFY2(qAbs(line[i].frequency - expected.x()) < 5e-6 &&
                     qAbs(line[i].energy - expected.y()) < 5e-6,
                 qPrintable(QStringLiteral("corner %1 at (%2, %3)")
                                .arg(i)
                                .arg(line[i].frequency, 0, 'g', 8)
                                .arg(line[i].energy, 0, 'g', 8)));
    }
}

// Without the line the plot's table holds the present point alone; with it, the knee is a row
// of its own where the line leaves the f axis.
void TestModel::energyDataWithoutTheLine() {
    const double caesium = metalData(Metal::caesium).workFunction;
    const NumberTable point = energyData(450, caesium, false);
    QCOMPARE(point.rows.size(), std::size_t(1));
    QVERIFY(qAbs(*point.rows[0][0] - 3000.0 / 450) < 1e-12);
    QVERIFY(qAbs(*point.rows[0][2] - (1239.0 / 450 - 1.95)) < 1e-12);

    const NumberTable line = energyData(450, caesium, true);
    QVERIFY(line.rows.size() > 50);
    const auto knee = std::find_if(line.rows.begin(), line.rows.end(),
                                   [](const auto& row) { return qAbs(*row[0] - 4.72155) < 5e-6; });
    QVERIFY(knee != line.rows.end());
    QCOMPARE(*(*knee)[1], 0.0);
    QVERIFY(*(*(knee + 1))[1] > 0.0);
    QVERIFY(*(*(knee - 1))[1] == 0.0);
}

// The readings belong to the cathode they were taken on: another cathode starts an empty series,
// revealing a hidden one keeps it, and the marks follow the series' cathode. At 450 nm caesium's
// stopping voltage is -0.80 V (step -16), the photocell's own -0.61 V.
void TestModel::labSeriesOfACathode() {
    Lab lab;
    const Reading atCaesiumStop{450, -16, 10};
    lab.record(atCaesiumStop);
    QCOMPARE(lab.stopOffset(atCaesiumStop), StopOffset::raiseVoltage);
    const Cathode caesium{.metal = Metal::caesium, .code = {}, .revealed = false};
    lab.setCathode(caesium);
    QVERIFY(lab.readings().empty());
    lab.record(atCaesiumStop);
    QCOMPARE(lab.stopOffset(atCaesiumStop), StopOffset::atStop);

    lab.setCathode(*cathodeOfCode("K7QX"));
    lab.record({400, -15, 5});
    lab.record({450, -8, 5});
    lab.revealCathode();
    QCOMPARE(lab.readings().size(), std::size_t(2));
    QVERIFY(lab.cathode().revealed && !lab.cathode().hidden());
    QCOMPARE(lab.cathode().code, std::string("K7QX"));

    Lab restored;
    restored.restore(*parseSavedSeries(savedSeries(lab.series())));
    QCOMPARE(restored.series(), lab.series());
}

// A code as a pupil may type it: small letters, spaces and dashes are forgiven; anything else
// that is not four characters of the code's alphabet with a right check is not a code.
void TestModel::teacherCodeAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code"); // empty: not a code
    const auto row = [](const char* name, const char* typed, const char* code) {
        QTest::newRow(name) << QString::fromUtf8(typed) << QString::fromUtf8(code);
    };
    row("as handed out", "K7QX", "K7QX");
    row("small letters, spaces around", " k7qx ", "K7QX");
    row("a dash in the middle", "K7-QX", "K7QX");
    row("spaced and a tab", "k 7\tq-x", "K7QX");
    row("empty", "", "");
    row("three characters", "K7Q", "");
    row("five characters", "K7QXK", "");
    row("a look-alike, O for Q", "K7OX", "");
    row("an underscore", "K7_QX", "");
    row("a letter not in it, wrong check", "K7QY", "");
    row("Polish letter", "K7Ą", "");
}

void TestModel::teacherCodeAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, code);
    const std::string text = typed.toStdString();
    const auto normalised = normalisedCode(text);
    QCOMPARE(normalised.has_value(), !code.isEmpty());
    QCOMPARE(cathodeOfCode(text).has_value(), !code.isEmpty());
    if (normalised) {
        QCOMPARE(QString::fromStdString(*normalised), code);
    }
}

// The check catches any one character mistyped, a look-alike included, and any two neighbours
// swapped, in every code.
void TestModel::teacherCodeCatchesTypos() {
    std::vector<std::string> codes(std::begin(handedOutCodes), std::end(handedOutCodes));
    for (const std::string& code : classCodes(20, 5)) {
        codes.push_back(code);
    }
    for (const std::string& code : codes) {
        QVERIFY2(normalisedCode(code) == code, code.c_str());
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (const std::string_view typed : {codeCharacters, lookAlikes}) {
                for (const char c : typed) {
                    std::string mistyped = code;
                    mistyped[i] = c;
                    QVERIFY2(mistyped == code || !normalisedCode(mistyped), mistyped.c_str());
                }
            }
            if (i + 1 < code.size() && code[i] != code[i + 1]) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                QVERIFY2(!normalisedCode(swapped), swapped.c_str());
            }
        }
    }
}

// A code's metal, however it is typed; the metals of codes handed out never change, whatever
// the machine or the language. Worked out apart from the program, from the mixing of the first
// three characters.
void TestModel::teacherCodeMetal_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("metal");
    const auto row = [](const char* typed, const char* code, Metal metal) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(code) << int(metal);
    };
    row("K7QX", "K7QX", Metal::sodium);
    row(" k7-qx", "K7QX", Metal::sodium);
    row("2226", "2226", Metal::caesium);
    row("zzzq", "ZZZQ", Metal::rubidium);
    row("AB2F", "AB2F", Metal::lithium);
    row("QR SK", "QRSK", Metal::calcium);
}

void TestModel::teacherCodeMetal() {
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(int, metal);
    const auto cathode = cathodeOfCode(typed.toStdString());
    QVERIFY(cathode.has_value());
    QCOMPARE(int(cathode->metal), metal);
    QCOMPARE(QString::fromStdString(cathode->code), code);
    QVERIFY(!cathode->revealed);
    QVERIFY(cathode->hidden());
    QVERIFY(!cathode->standard());
    QCOMPARE(cathode->workFunction(), metalData(Metal(metal)).workFunction);
}

// A class's codes: all different, all codes, the metals evenly spread and in no order that
// gives away which codes share one, the same for the same seed.
void TestModel::classCodesForAClass() {
    const std::vector<std::string> codes = classCodes(1000, 20240917);
    QCOMPARE(codes.size(), std::size_t(1000));
    QCOMPARE(std::set<std::string>(codes.begin(), codes.end()).size(), std::size_t(1000));
    std::map<Metal, int> count;
    std::vector<Metal> order;
    for (const std::string& code : codes) {
        const auto cathode = cathodeOfCode(code);
        QVERIFY2(cathode && cathode->code == code, code.c_str());
        ++count[cathode->metal];
        order.push_back(cathode->metal);
    }
    for (const Metal m : codedMetals()) {
        QVERIFY2(qAbs(count[m] - 1000.0 / 7) <= 1.0,
                 qPrintable(QStringLiteral("%1: %2 codes")
                                .arg(QString::fromUtf8(metalData(m).key.data()))
                                .arg(count[m])));
    }
    QCOMPARE(count.size(), codedMetals().size());
    // Dealt out in turn, every code would share its metal with the seventh before it; shuffled,
    // about one in seven does.
    int sameAsSeventhBefore = 0;
    for (std::size_t i = 7; i < order.size(); ++i) {
        sameAsSeventhBefore += order[i] == order[i - 7] ? 1 : 0;
    }
    QVERIFY2(sameAsSeventhBefore < 500, qPrintable(QString::number(sameAsSeventhBefore)));

    QCOMPARE(classCodes(1000, 20240917), codes);
    QVERIFY(classCodes(1000, 20240918) != codes);
}

void TestModel::classCodesCount_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("fewer than none") << -3 << 0;
    QTest::newRow("one of each metal") << 7 << 7;
    QTest::newRow("the most") << maxClassCodes << maxClassCodes;
    QTest::newRow("more than the most") << maxClassCodes + 1 << maxClassCodes;
}

void TestModel::classCodesCount() {
    QFETCH(int, count);
    QFETCH(int, size);
    const std::vector<std::string> codes = classCodes(count, 77);
    QCOMPARE(int(codes.size()), size);
    QCOMPARE(int(std::set<std::string>(codes.begin(), codes.end()).size()), size);
    if (size == 7) {
        std::set<Metal> metals;
        for (const std::string& code : codes) {
            metals.insert(cathodeOfCode(code)->metal);
        }
        QCOMPARE(metals.size(), std::size_t(7));
    }
}

// The series' file with a cathode other than the photocell's own: what is read, and that it is
// written back to the very same text; what is refused.
void TestModel::savedSeriesFile_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("metal");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("revealed");
    const auto whole = [](const char* name, const char* text, Metal metal, const char* code = "",
                          bool revealed = false) {
        QTest::newRow(name) << QByteArray(text) << true << int(metal) << code << revealed;
    };
    const auto refused = [](const char* name, const char* text) {
        QTest::newRow(name) << QByteArray(text) << false << 0 << "" << false;
    };
    whole("a metal by name", "lunawa-readings 2\ncathode K\n450 -12 10\n380 -40 0\n",
          Metal::potassium);
    whole("zinc, no readings", "lunawa-readings 2\ncathode Zn\n", Metal::zinc);
    whole("a hidden code", "lunawa-readings 2\ncathode code K7QX\n450 -12 10\n", Metal::sodium,
          "K7QX");
    whole("a revealed code", "lunawa-readings 2\ncathode code K7QX revealed\n450 -12 10\n",
          Metal::sodium, "K7QX", true);
    whole("the first format", "lunawa-readings 1\n450 -12 10\n", Metal::standard);
    refused("an unknown metal", "lunawa-readings 2\ncathode Xx\n450 -12 10\n");
    refused("a metal in small letters", "lunawa-readings 2\ncathode k\n");
    refused("an empty cathode", "lunawa-readings 2\ncathode \n");
    refused("a code that fails its check", "lunawa-readings 2\ncathode code K7QY\n");
    refused("a code as typed", "lunawa-readings 2\ncathode code k7-qx\n");
    refused("a code without its word", "lunawa-readings 2\ncathode K7QX\n");
    refused("no cathode line", "lunawa-readings 2\n450 -12 10\n");
    refused("a cathode in the first format", "lunawa-readings 1\ncathode K\n450 -12 10\n");
    refused("two cathodes", "lunawa-readings 2\ncathode K\ncathode Na\n");
    refused("more after the metal", "lunawa-readings 2\ncathode K extra\n");
    refused("more after revealed", "lunawa-readings 2\ncathode code K7QX revealed!\n");
    refused("garbage after the readings", "lunawa-readings 2\ncathode K\n450 -12 10\nxyz\n");
    refused("cut in the cathode line", "lunawa-readings 2\ncathode K");
    // Readings left out of the fit, in the third format only, and only while one is out: a
    // series with every reading in is written as before (the rows above read back as they are).
    whole("a reading out of the fit",
          "lunawa-readings 3\ncathode standard\n450 -12 10 out\n380 -40 0\n", Metal::standard);
    whole("a hidden code, a reading out", "lunawa-readings 3\ncathode code K7QX\n450 -12 10 out\n",
          Metal::sodium, "K7QX");
    refused("out in the second format", "lunawa-readings 2\ncathode K\n450 -12 10 out\n");
    refused("out in the first format", "lunawa-readings 1\n450 -12 10 out\n");
    refused("the third format without a cathode", "lunawa-readings 3\n450 -12 10 out\n");
    refused("another word than out", "lunawa-readings 3\ncathode K\n450 -12 10 off\n");
    refused("out twice", "lunawa-readings 3\ncathode K\n450 -12 10 out out\n");
}

void TestModel::savedSeriesFile() {
    QFETCH(QByteArray, text);
    QFETCH(bool, whole);
    QFETCH(int, metal);
    QFETCH(QString, code);
    QFETCH(bool, revealed);
    const auto series = parseSavedSeries(std::string_view(text.constData(), text.size()));
    QCOMPARE(series.has_value(), whole);
    if (whole) {
        const Cathode expected{
            .metal = Metal(metal), .code = code.toStdString(), .revealed = revealed};
        QCOMPARE(series->cathode, expected);
        QCOMPARE(QByteArray::fromStdString(savedSeries(*series)), text);
    }
}

// The photocell's own cathode is written in the first format, which earlier versions read, as
// they wrote it.
void TestModel::standardSeriesKeepsTheFirstFormat() {
    const std::vector<Reading> two{{450, -12, 10}, {380, -40, 0}};
    const std::string firstFormat = "lunawa-readings 1\n450 -12 10\n380 -40 0\n";
    SavedSeries standard;
    standard.readings = two;
    QCOMPARE(savedSeries(standard), firstFormat);
    QCOMPARE(savedReadings(two), firstFormat);
    const auto series = parseSavedSeries(firstFormat);
    QVERIFY(series.has_value());
    QVERIFY(series->cathode.standard());
    QCOMPARE(series->readings, two);
}

// A hidden cathode's file tells its code and nothing of its metal: with the code taken out, no
// metal's symbol or name in the file is left.
void TestModel::hiddenCathodeFileNamesNoMetal() {
    std::vector<std::string> codes = classCodes(7, 3); // one of each metal
    codes.emplace_back("K7QX");
    for (const std::string& code : codes) {
        const Cathode cathode = *cathodeOfCode(code);
        QVERIFY(cathode.hidden());
        std::string text = savedSeries({.cathode = cathode, .readings = {{450, -12, 10}}});
        const std::size_t at = text.find(code);
        QVERIFY2(at != std::string::npos, text.c_str());
        text.erase(at, code.size());
        for (const MetalData& m : metals()) {
            for (const std::string_view name : {m.symbol, m.key}) {
                QVERIFY2(name.empty() || text.find(name) == std::string::npos,
                         qPrintable(QStringLiteral("%1 of %2 in \"%3\"")
                                        .arg(QString::fromUtf8(name.data(), name.size()),
                                             QString::fromStdString(code),
                                             QString::fromStdString(text))));
            }
        }
    }
}

// Every character of the code's alphabet, capital or small, in each of the four places of a code:
// with '2' in two other places, exactly one character of the alphabet in the last free place
// makes the weighted check come out right. That code is taken as typed, wholly in small letters
// where the character is small, with spaces and a tab around it, and comes back in capitals; the
// look-alikes 0/O and 1/I/L in either case, in place of the character, are never a code.
void TestModel::everyCodeCharacterAsTyped_data() {
    QTest::addColumn<QChar>("character");
    for (const char c : codeCharacters) {
        QTest::addRow("%c", c) << QChar::fromLatin1(c);
        if (c >= 'A' && c <= 'Z') {
            const char small = static_cast<char>(c - 'A' + 'a');
            QTest::addRow("%c", small) << QChar::fromLatin1(small);
        }
    }
}

void TestModel::everyCodeCharacterAsTyped() {
    QFETCH(QChar, character);
    const bool small = character.isLower();
    const char capital = character.toUpper().toLatin1();
    for (std::size_t place = 0; place < 4; ++place) {
        const std::size_t check = place == 3 ? 0 : 3; // the place left for the check
        std::vector<std::string> codes;
        for (const char last : codeCharacters) {
            std::string code = "2222";
            code[place] = capital;
            code[check] = last;
            if (normalisedCode(code)) {
                codes.push_back(code);
            }
        }
        QVERIFY2(codes.size() == 1, qPrintable(QStringLiteral("%1 codes with '%2' in place %3")
                                                   .arg(codes.size())
                                                   .arg(character)
                                                   .arg(place + 1)));
        const std::string& code = codes.front();
        std::string typed = code;
        for (char& c : typed) {
            c = small && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        for (const std::string& around : {typed, " " + typed + " ", "\t " + typed + "  "}) {
            const auto normalised = normalisedCode(around);
            QVERIFY2(normalised == code,
                     qPrintable(QStringLiteral("\"%1\" read as %2")
                                    .arg(QString::fromStdString(around),
                                         QString::fromStdString(normalised.value_or("nothing")))));
            const auto cathode = cathodeOfCode(around);
            QVERIFY(cathode && cathode->code == code && cathode->hidden());
        }
        for (const char lookAlike : std::string_view("0Oo1IiLl")) {
            std::string wrong = small ? typed : code;
            wrong[place] = lookAlike;
            QVERIFY2(!normalisedCode(wrong) && !cathodeOfCode(wrong), wrong.c_str());
        }
    }
}

// Makes a main without an application object, which is enough because nothing here needs an event
// loop or a window.
QTEST_APPLESS_MAIN(TestModel)
#include "tst_model.moc"
