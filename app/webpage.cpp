#include "app/webpage.hpp"

#include <QCoreApplication>
#include <emscripten/val.h>

namespace lunawa {

void describePage(const QString& language) {
    emscripten::val document = emscripten::val::global("document");
    document["documentElement"].set("lang", language.toStdString());
    document.set("title",
                 QCoreApplication::translate(
                     "WebPage", "Lunawa – symulacja zjawiska fotoelektrycznego zewnętrznego")
                     .toStdString());
}

} // namespace lunawa
