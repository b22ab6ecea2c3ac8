#pragma once

// The teacher's codes for a class on paper: slips to cut, one code for each student and no
// metal on any, and the key that says which metal each code stands for.

#include "model/cathode.hpp"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace lunawa {

struct CodeKeyEntry {
    std::string code;
    Metal metal;
};

// `count` codes for a class (classCodes), another set at every call, so that this year's class
// cannot use last year's list.
[[nodiscard]] std::vector<std::string> freshClassCodes(int count);

// The key of these codes, in the order of the codes, so that a code is quickly found.
[[nodiscard]] std::vector<CodeKeyEntry> codeKey(const std::vector<std::string>& codes);

// A line of the key as the command line prints it: "K7QX: potas (K), W = 2,29 eV".
[[nodiscard]] QString keyLine(const CodeKeyEntry& entry, const QLocale& locale = QLocale());

// The pages each sheet takes for `count` codes.
[[nodiscard]] int slipPages(int count);
[[nodiscard]] int keyPages(int count);

// Page `page` of the slips: a grid of slips with cut lines, each with one code and how to enter
// it; nothing of the metal.
void drawSlips(QPainter& painter, const QRectF& area, const std::vector<std::string>& codes,
               int page);

// Page `page` of the key: code, metal and work function in a table, under its title and date.
void drawKey(QPainter& painter, const QRectF& area, const std::vector<CodeKeyEntry>& key, int page,
             const QDate& date, const QLocale& locale = QLocale());

} // namespace lunawa
