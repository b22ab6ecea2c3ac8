#include "model/colourtable.hpp"

namespace lunawa {

SpectrumColours::SpectrumColours() {
    // Index 0: everything below 380 nm is a dark grey.
    red_[0] = 64;
    green_[0] = 64;
    blue_[0] = 64;
    for (int i = 1; i <= 381; ++i) {
        int r = 0;
        int g = 0;
        int b = 0;
        if (i <= 41) { // 380-420 nm: violet
            r = 125 - 3 * i;
            b = 255;
        } else if (i <= 71) { // 421-450 nm: towards blue
            g = 5 * (i - 41);
            b = 255;
        } else if (i <= 96) { // 451-475 nm
            g = 150 + 4 * (i - 71);
            b = 255 - 4 * (i - 71);
        } else if (i <= 121) { // 476-500 nm: cyan to green
            g = 255;
            b = 155 - 5 * (i - 96);
        } else if (i <= 141) { // 501-520 nm
            r = 2 * (i - 121);
            g = 255;
            b = 25 - (i - 121);
        } else if (i <= 181) { // 521-560 nm; blue drops from 5 to 0 here
            r = 40 + 3 * (i - 141);
            g = 255;
        } else if (i <= 210) { // 561-589 nm; red steps down from 160 to 143 at the start
            r = 139 + 4 * (i - 181);
            g = 255;
        } else if (i <= 241) { // 590-620 nm: yellow to orange
            r = 255;
            g = 255 - 2 * (i - 211);
        } else if (i <= 261) { // 621-640 nm
            r = 255;
            g = 195 - 4 * (i - 241);
        } else if (i <= 318) { // 641-697 nm
            r = 255;
            g = 115 - 2 * (i - 261);
        } else { // 698-760 nm: red darkening
            r = 255 - 2 * (i - 318);
        }
        red_[i] = r;
        green_[i] = g;
        blue_[i] = b;
    }
}

} // namespace lunawa
