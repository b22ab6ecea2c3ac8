# How a program of ours is linked for the browser: the program itself and the bare window that
# the page's first paint is measured against (web/), the same way.

# Modal dialogs (exec()) wait in a nested event loop, which in a browser needs Emscripten's
# asyncify: the program's dialogs and questions are written that way on the desktop.
# LUNAWA_WEB_ASYNCIFY=OFF builds without it, to measure what it costs; dialogs then do not
# wait.
option(LUNAWA_WEB_ASYNCIFY "Modal dialogs in the browser through Emscripten's asyncify" ON)

# Qt reads the target's settings for the browser when it finishes the target, at the end of the
# folder that made it: call this there.
function(lunawa_web_program target)
    if(LUNAWA_WEB_ASYNCIFY)
        target_link_options(${target} PRIVATE -sASYNCIFY -Os)
    endif()
    # The readings are kept in the browser's IndexedDB through Emscripten's IDBFS, mounted by
    # the page before the program starts (web/page.js), with the run dependencies and the
    # environment it needs.
    target_link_options(${target} PRIVATE -lidbfs.js)
    set_target_properties(${target} PROPERTIES
        QT_WASM_EXTRA_EXPORTED_METHODS "ENV,addRunDependency,removeRunDependency")
endfunction()
