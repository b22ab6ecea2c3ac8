/*
 * Turns the lab's readings and the experiment's curves into text tables, and a reading's
 * StopOffset into a short mark and a longer explanation. The table builders share one order: a
 * cathode line where one is due, then the heading lines, then the rows of numbers. The curves'
 * numbers come from the model's functions, and the caller's decimalPoint is handed on to the
 * formatting unchanged. Nothing is kept between calls.
 */
#include "lab/datatables.hpp"

#include "lab/cathodetexts.hpp"
#include "model/plotdata.hpp"

#include <QCoreApplication>

namespace lunawa {

namespace {

// toStdString() encodes as UTF-8, so λ, the arrows and the Polish letters survive in the fields.
std::vector<std::string> line(std::initializer_list<QString> fields) {
    std::vector<std::string> result;
    for (const QString& field : fields) {
        result.push_back(field.toStdString());
    }
    return result;
}

void appendNumbers(TextTable& table, const NumberTable& numbers, char decimalPoint) {
    // Rows go after whatever the table already holds, so the headings must be pushed before this
    // is called.
    for (std::size_t row = 0; row < numbers.rows.size(); ++row) {
        table.push_back(tableFields(numbers, row, decimalPoint));
    }
}

// Which cathode the numbers come from, as the table's first line; none for the photocell's own,
// which every table said nothing of before there were others.
void startWithCathode(TextTable& table, const Cathode& cathode) {
    // With such a cathode the header moves down one row, so code that reads a table cannot take
    // row 0 for it.
    if (!cathode.standard()) {
        table.push_back(line({cathodeCaption(cathode)}));
    }
}

} // namespace

QString markText(StopOffset offset) {
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // StopOffset gains one. The return after the switch answers a value outside the enumeration.
    switch (offset) {
    case StopOffset::atStop:
        return {};
    case StopOffset::raiseVoltage:
        return QCoreApplication::translate("DataTables", "↑ zwiększ U");
    case StopOffset::lowerVoltage:
        return QCoreApplication::translate("DataTables", "↓ zmniejsz U");
    case StopOffset::noEmission:
        return QCoreApplication::translate("DataTables", "brak emisji");
    }
    return {};
}

QString markExplanation(StopOffset offset) {
    // Empty for the same cases as markText(), so a reading has both a mark and an explanation or
    // neither; a new case belongs in both.
    switch (offset) {
    case StopOffset::atStop:
        return {};
    case StopOffset::raiseVoltage:
        return QCoreApplication::translate(
            "DataTables",
            "Przy tym napięciu prąd już nie płynie: napięcie hamowania jest wyższe o więcej "
            "niż jeden krok suwaka.");
    case StopOffset::lowerVoltage:
        return QCoreApplication::translate(
            "DataTables",
            "Przy tym napięciu prąd jeszcze płynie: napięcie hamowania jest niższe o więcej "
            "niż jeden krok suwaka.");
    case StopOffset::noEmission:
        return QCoreApplication::translate(
            "DataTables",
            "Częstotliwość światła jest mniejsza od granicznej: elektrony nie wychodzą z "
            "katody przy żadnym napięciu.");
    }
    return {};
}

std::vector<QString> readingsHeader() {
    // The order is tied to readingsTable(), which writes the fields of readingFields() first and
    // the mark last.
    return {QCoreApplication::translate("DataTables", "λ [nm]"),
            QCoreApplication::translate("DataTables", "f [10^14 Hz]"),
            QCoreApplication::translate("DataTables", "U [V]"),
            QCoreApplication::translate("DataTables", "I [j.u.]"),
            QCoreApplication::translate("DataTables", "Uwagi")};
}

TextTable readingsTable(const Lab& lab, char decimalPoint) {
    TextTable table;
    startWithCathode(table, lab.cathode());
    std::vector<std::string> header;
    for (const QString& name : readingsHeader()) {
        header.push_back(name.toStdString());
    }
    table.push_back(std::move(header));
    for (const Reading& reading : lab.readings()) {
        // The work function is the lab's, not the reading's, so one value serves all rows.
        const auto fields = readingFields(reading, lab.cathode().workFunction(), decimalPoint);
        std::vector<std::string> row(fields.begin(), fields.end());
        row.push_back(markText(lab.stopOffset(reading)).toStdString());
        table.push_back(std::move(row));
    }
    return table;
}

TextTable characteristicTable(const Experiment& experiment, char decimalPoint) {
    TextTable table;
    startWithCathode(table, experiment.cathode());
    // The conditions take a line of their own above the column names, so the numbers start in the
    // third row, or in the fourth when a cathode line stands first.
    table.push_back(
        line({QCoreApplication::translate("DataTables", "λ = %1 nm").arg(experiment.wavelength()),
              QCoreApplication::translate("DataTables", "natężenie światła = %1 %")
                  .arg(experiment.intensityPercent())}));
    table.push_back(line({QCoreApplication::translate("DataTables", "U [V]"),
                          QCoreApplication::translate("DataTables", "I [j.u.]"),
                          QCoreApplication::translate("DataTables", "I w punkcie pracy [j.u.]")}));
    // Intensity and voltage go in as slider steps here, while the line above shows the intensity
    // in percent.
    appendNumbers(table,
                  characteristicData(experiment.intensityStep(), experiment.wavelength(),
                                     experiment.voltageStep(), experiment.workFunction()),
                  decimalPoint);
    return table;
}

TextTable energyTable(const Experiment& experiment, char decimalPoint) {
    TextTable table;
    startWithCathode(table, experiment.cathode());
    // All three names stay even for a hidden cathode, for which energyData() below gets false as
    // its last argument.
    table.push_back(
        line({QCoreApplication::translate("DataTables", "f [10^14 Hz]"),
              QCoreApplication::translate("DataTables", "Kmax [eV]"),
              QCoreApplication::translate("DataTables", "Kmax przy obecnej częstotliwości [eV]")}));
    // A hidden cathode's line is not drawn, and not given here: only the present point.
    appendNumbers(table,
                  energyData(experiment.wavelength(), experiment.workFunction(),
                             !experiment.cathode().hidden()),
                  decimalPoint);
    return table;
}

} // namespace lunawa
