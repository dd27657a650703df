# The browser's program: the renderer without the desktop's pieces (the headless EGL
# context, PNG files), the session and its sound, and the page's own platform in app/web (its sound through Emscripten's OpenAL). Writes
# parking-game.js and .wasm; scripts/web.sh adds the page.
file(GLOB_RECURSE WEB_RENDER_SOURCES CONFIGURE_DEPENDS app/render/*.cpp)
list(FILTER WEB_RENDER_SOURCES EXCLUDE REGEX
     "/app/render/(GlContext|PngFile)\\.cpp$|/app/render/png/")
pg_layer_root(app APP_ROOT)
pg_library(render SOURCES ${WEB_RENDER_SOURCES} INCLUDE ${APP_ROOT} ${STB_INCLUDE_DIR}
           LINK game)

# The session and its sound are the desktop's own code.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS app/web/*.cpp app/platform/*.cpp app/audio/*.cpp)
set(PG_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
add_executable(parking-game ${WEB_SOURCES} app/GameSession.cpp)
target_include_directories(parking-game PRIVATE ${APP_ROOT})
target_link_libraries(parking-game PRIVATE content render)
target_link_options(parking-game PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=ccall -lidbfs.js -lopenal --pre-js ${CMAKE_SOURCE_DIR}/web/shell/save.js
  # The text's font, at the path the desktop finds it at.
  --embed-file ${PG_WEB_FONT}@${PG_WEB_FONT})
set_property(TARGET parking-game APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell/save.js)
