# Checks every source and header of the layers for an include of a layer above its own,
# headers too (the build alone sees only the headers that some source of the layer uses).
# Usage: cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

set(faults 0)
set(allowed "")
foreach(folder ${PG_LAYER_FOLDERS})
  list(APPEND allowed ${folder})
  string(JOIN "/, " allowedText ${allowed})
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h
       ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      string(REGEX REPLACE "/.*$" "" top "${included}")
      list(FIND PG_LAYER_FOLDERS ${top} layer)
      list(FIND allowed ${top} seen)
      if(NOT layer EQUAL -1 AND seen EQUAL -1)
        message(NOTICE "${file}: includes ${included}, but ${folder}/ may include only "
                       "${allowedText}/ (app -> content -> src -> kits -> engine)")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} upward include(s)")
endif()
message(STATUS "every layer includes only itself and the layers below it")
