# Gathers the site: cmake -DSITE=... -DPAGE_FILES=... -DPROGRAM_DIR=... -DPROGRAM=lunawa
# -DPICTURES_DIR=... -DVERSION=... -P site.cmake. PROGRAM names the program's files
# (PROGRAM.js, PROGRAM.wasm), which the page loads. The service worker's cache is named by a hash of every file it
# keeps, so a new build replaces the old files in a visitor's browser at the next visit, whole.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons)
string(REPLACE "|" ";" page_files "${PAGE_FILES}")
file(COPY ${page_files} DESTINATION ${SITE})
file(COPY ${PROGRAM_DIR}/${PROGRAM}.js ${PROGRAM_DIR}/${PROGRAM}.wasm ${PROGRAM_DIR}/qtloader.js
     DESTINATION ${SITE})
if(NOT PROGRAM STREQUAL "lunawa")
    file(READ ${SITE}/index.html page)
    string(REPLACE "lunawa.js" "${PROGRAM}.js" page "${page}")
    string(REPLACE "<script src=\"page.js\">" "<script src=\"page.js\" data-program=\"${PROGRAM}\">"
           page "${page}")
    file(WRITE ${SITE}/index.html "${page}")
endif()
foreach(size 32 64 128 256)
    file(COPY ${PICTURES_DIR}/icon-${size}.png DESTINATION ${SITE}/icons)
endforeach()

file(GLOB_RECURSE kept RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM kept sw.js)
list(SORT kept)
set(hashes)
foreach(f IN LISTS kept)
    file(SHA256 ${SITE}/${f} h)
    string(APPEND hashes "${h}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 12 version)
list(TRANSFORM kept PREPEND "'./")
list(TRANSFORM kept APPEND "'")
list(JOIN kept ",\n    " files)
file(READ ${SITE}/sw.js worker)
string(REPLACE "@CACHE_NAME@" "lunawa-${VERSION}-${version}" worker "${worker}")
string(REPLACE "@FILES@" "'./',\n    ${files}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
