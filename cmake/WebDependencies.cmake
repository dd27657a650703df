# The libraries of the browser build, under the names the desktop build finds them by:
# Bullet and SQLite compiled with emcc into PG_WEB_DEPS (scripts/web.sh), the header-only
# ones from Debian's include folder through links there, HTTP through the browser's fetch.
set(PG_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Bullet and SQLite built for the web (scripts/web.sh build makes them)")
if(NOT EXISTS "${PG_WEB_DEPS}/lib/libsqlite3.a" OR NOT EXISTS "${PG_WEB_DEPS}/lib/libBulletDynamics.a")
  message(FATAL_ERROR "no Bullet and SQLite for the web in ${PG_WEB_DEPS}: run scripts/web.sh build")
endif()

function(pg_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDE;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDE})
  target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  target_link_options(${name} INTERFACE ${ARG_OPTIONS})
endfunction()

pg_web_library(SQLite::SQLite3 INCLUDE ${PG_WEB_DEPS}/include LIBS ${PG_WEB_DEPS}/lib/libsqlite3.a)
pg_web_library(PkgConfig::BULLET INCLUDE ${PG_WEB_DEPS}/include/bullet
               LIBS ${PG_WEB_DEPS}/lib/libBulletDynamics.a ${PG_WEB_DEPS}/lib/libBulletCollision.a
                    ${PG_WEB_DEPS}/lib/libLinearMath.a)
pg_web_library(glm::glm INCLUDE ${PG_WEB_DEPS}/include/web-headers)
pg_web_library(nlohmann_json::nlohmann_json INCLUDE ${PG_WEB_DEPS}/include/web-headers)
pg_web_library(web::fetch OPTIONS -sFETCH=1)
set(PG_HTTP_LIBRARY web::fetch)
set(STB_INCLUDE_DIR ${PG_WEB_DEPS}/include/web-headers/stb)

# The browser's standard library lacks a few C++20 and Linux pieces the engine uses.
add_compile_options(-include ${CMAKE_SOURCE_DIR}/web/LibraryGaps.h
                    -Wno-deprecated-experimental-coroutine -fexceptions
                    # EM_ASM blocks name their arguments $0, $1, ...
                    -Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions)
set(PG_SOURCES_LEFT_OUT
    "^engine/(services/(HttpClient|CurlLibrary|SharedLibrary|SystemBrowser)|prefs/StoreWriter)\\.cpp$")
