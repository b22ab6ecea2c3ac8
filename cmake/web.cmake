# How a program of ours is linked for the browser: the program itself and the bare window that
# the page's first paint is measured against (web/), the same way.

# The program's dialogs are shown without a nested event loop, so the program runs without
# Emscripten's asyncify, which would make the download a good deal larger. What the page
# downloads is built for size: our own code compiled with -Oz (Qt's libraries are built for size
# already) and every program linked with -Oz, which both come out smaller than -Os.
add_compile_options(-Oz)

# Qt reads the target's settings for the browser when it finishes the target, at the end of the
# folder that made it: call this there.
function(lunawa_web_program target)
    target_link_options(${target} PRIVATE -Oz)
    # The readings are kept in the browser's IndexedDB through Emscripten's IDBFS, mounted by
    # the page before the program starts (web/page.js), with the run dependencies and the
    # environment it needs.
    target_link_options(${target} PRIVATE -lidbfs.js)
    set_target_properties(${target} PROPERTIES
        QT_WASM_EXTRA_EXPORTED_METHODS "ENV,addRunDependency,removeRunDependency")
endfunction()
