# The layers, lowest first. Each may include only itself and the layers below it:
# app -> content -> src -> kits -> engine.
set(PG_LAYER_FOLDERS engine kits src content app)

# One static library per layer, built from every source below its folder. A layer with
# no sources yet is an interface library, so the graph stays the same as it fills.
function(pg_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;INCLUDE;LINK" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ARG_INCLUDE})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# The include root of a layer: a folder of links to its own source folder and to those of
# the layers below it, and nothing else. A layer's sources compile against their root
# alone, so an upward include is not found and the build stops, naming both files:
#   engine/prefs/StorePath.cpp:3:10: fatal error: src/menu/Currency.h: No such file ...
function(pg_layer_root folder out)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  list(FIND PG_LAYER_FOLDERS ${folder} top)
  foreach(index RANGE ${top})
    list(GET PG_LAYER_FOLDERS ${index} below)
    # Made again at every configure, so a moved source folder cannot leave a stale link.
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${below} ${root}/${below} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

function(pg_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  # PG_SOURCES_LEFT_OUT: a pattern of source paths (from the top folder) the platform lacks.
  if(PG_SOURCES_LEFT_OUT)
    list(FILTER sources EXCLUDE REGEX "${PG_SOURCES_LEFT_OUT}")
  endif()
  pg_layer_root(${folder} root)
  pg_library(${name} SOURCES ${sources} INCLUDE ${root} LINK ${ARGN})
endfunction()
